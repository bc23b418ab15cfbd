#pragma once

#include "store/top_ten.h"

#include <cstdint>
#include <string_view>

namespace tarvo {

// What follows a name typed into the top-ten table before the slot cuts it to
// ten characters: a blank and twelve dots.
inline constexpr std::string_view name_filler = " ............";

// Offers a finished game's score to the table (pass take_final_score()).
// Returns the rank 1..10 the score now holds, or 0 when it does not enter:
// a score of 0 (or below), or one not greater than entry 10. An entering
// score makes sure the file exists (taking in what another copy of the game
// may have written to it since), ranks below every equal score already
// there, moves the lower entries down a row (entry 10 drops out) and is set
// at its rank; the name there stays the old one until commit_name.
int offer_score(ScoreTable& table, std::int32_t new_score);

// What a commit did: the rank the score holds now (0 when it no longer makes
// the table), and why it could not be saved, if it could not.
struct Commit {
    int rank = 0;
    FileFailure failure;
};

// Stores the name typed for the entry at rank (1..10) and writes the file.
// The typed text is in the file's code page (see code_page.h); only the
// characters it shows are kept (no control character, no undefined byte), a
// blank and twelve dots are added and the slot keeps the first ten.
// The file is read again under its lock first: when another copy of the game
// has written its scores since, the score and name are ranked into the table
// found there, so that both copies' scores are kept.
Commit commit_name(ScoreTable& table, int rank, std::string_view typed);

} // namespace tarvo
