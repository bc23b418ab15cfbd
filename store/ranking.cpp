#include "store/ranking.h"

#include "store/code_page.h"

#include <algorithm>
#include <string>

namespace tarvo {

namespace {

// Scores are compared as unsigned numbers.
std::uint32_t as_unsigned(std::int32_t s)
{
    return static_cast<std::uint32_t>(s);
}

// Ranks the score below every equal score, moves the entries from its rank
// down a row (entry 10 drops out) and sets it there. Returns the rank, or 0
// when the score is not above entry 10.
int rank_into(ScoreTable& table, std::int32_t new_score)
{
    if (new_score <= 0 || as_unsigned(new_score) <= as_unsigned(table.score(score_entries))) {
        return 0;
    }
    int lower = 0;
    for (int k = 1; k <= score_entries; ++k) {
        if (as_unsigned(table.score(k)) < as_unsigned(new_score)) {
            ++lower;
        }
    }
    const int new_rank = std::max(1, score_entries + 1 - lower);
    for (int k = score_entries - 1; k >= new_rank; --k) {
        table.copy_entry(k, k + 1);
    }
    table.set_score(new_rank, new_score);
    return new_rank;
}

} // namespace

int offer_score(ScoreTable& table, std::int32_t new_score)
{
    // A score equal to the tenth does not enter.
    if (new_score <= 0 || as_unsigned(new_score) <= as_unsigned(table.score(score_entries))) {
        return 0;
    }
    // Make sure the file exists before the name is typed.
    table.open_scores();
    table.refresh_scores();
    table.close_scores();
    return rank_into(table, new_score);
}

Commit commit_name(ScoreTable& table, int rank, std::string_view typed)
{
    if (rank < 1 || rank > score_entries) {
        return {};
    }
    std::string name;
    for (char c : typed) {
        if (cp1252_shown(static_cast<std::uint8_t>(c))) {
            name.push_back(c);
        }
    }
    name += name_filler;
    const std::int32_t new_score = table.score(rank);
    table.set_entry_name(name, rank);

    table.open_scores();
    if (table.refresh_scores()) {
        rank = rank_into(table, new_score);
        if (rank != 0) {
            table.set_entry_name(name, rank);
        }
    }
    table.write_scores();
    table.close_scores();
    return {rank, table.failure()};
}

} // namespace tarvo
