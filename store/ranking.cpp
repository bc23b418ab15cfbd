#include "store/ranking.h"

#include <algorithm>
#include <string>

namespace tarvo {

namespace {

// Scores are compared as unsigned numbers.
std::uint32_t as_unsigned(std::int32_t s)
{
    return static_cast<std::uint32_t>(s);
}

bool printable(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte <= 0x7E;
}

} // namespace

int offer_score(ScoreTable& table, std::int32_t new_score)
{
    if (new_score <= 0) {
        return 0;
    }
    // A score equal to the tenth does not enter.
    if (as_unsigned(new_score) <= as_unsigned(table.score(score_entries))) {
        return 0;
    }

    // Make sure the file exists before the name is typed.
    table.open_scores();
    table.close_scores();

    int lower = 0;
    for (int k = 1; k <= score_entries; ++k) {
        if (as_unsigned(table.score(k)) < as_unsigned(new_score)) {
            ++lower;
        }
    }
    const int new_rank = std::max(1, score_entries + 1 - lower);

    // Move the entries from the new rank down a row, bottom first; the old
    // entry 10 drops out.
    for (int k = score_entries - 1; k >= new_rank; --k) {
        table.copy_entry(k, k + 1);
    }
    table.set_score(new_rank, new_score);
    return new_rank;
}

void commit_name(ScoreTable& table, int rank, std::string_view typed)
{
    if (rank < 1 || rank > score_entries) {
        return;
    }
    std::string name;
    for (char c : typed) {
        if (printable(c)) {
            name.push_back(c);
        }
    }
    name += name_filler;
    table.set_entry_name(name, rank);

    table.open_scores();
    table.write_scores();
    table.close_scores();
}

} // namespace tarvo
