#pragma once

#include "store/top_ten.h"

#include <cstdint>
#include <span>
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
// the table), why it could not be saved, if it could not, and whether it
// waits in the table for another program to let go of the file.
struct Commit {
    int rank = 0;
    FileFailure failure;
    bool waiting = false;
};

// Stores the name typed for the entry at rank (1..10) and writes the file.
// The typed text is in the file's code page (see code_page.h); only the
// characters it shows are kept (no control character, no undefined byte), a
// blank and twelve dots are added and the slot keeps the first ten.
// The file is read again under its lock first: when another copy of the game
// has written its scores since, the score and name are ranked into the table
// found there, so that both copies' scores are kept.
// The file is never written without its lock: while another program holds
// it, the score and name wait in the table (waiting is set) for
// save_unsaved.
Commit commit_name(ScoreTable& table, int rank, std::string_view typed);

// What came of trying again to write the names that wait in the table.
struct Saving {
    FileFailure failure;
    bool waiting = false; // the file is still busy
};

// Tries once, without waiting, to write the names committed while the file
// was busy, taking in first, as commit_name does, what another copy of the
// game has written since. Nothing to write is a success.
Saving save_unsaved(ScoreTable& table);

// Ranks into the table, once it has been read, the names that were still
// waiting for its file when an earlier run ended (see WaitingScores), and
// tries once to write them. A score the table already holds under the same
// name is not entered twice.
Saving restore_waiting(ScoreTable& table, std::span<const ScoreEntry> waiting);

} // namespace tarvo
