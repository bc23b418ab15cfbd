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

// Once the table has taken in the file: ranks the entries the file does not
// have yet into it again, in the order they were committed. Returns the rank
// of the last one (0 when it no longer makes the table).
int rank_unsaved(ScoreTable& table)
{
    int rank = 0;
    for (const ScoreEntry& entry : table.unsaved()) {
        rank = rank_into(table, entry.score);
        if (rank != 0) {
            table.set_entry_name(entry.name, rank);
        }
    }
    return rank;
}

// Writes the table, under the file's lock, into what the file holds now.
// `rank` is where the last unsaved entry stands in the table; the result
// tells where it stands after.
Commit save(ScoreTable& table, int rank)
{
    table.open_scores();
    if (table.refresh_scores()) {
        rank = rank_unsaved(table);
    }
    table.write_scores();
    const bool waiting = table.file_busy() && !table.unsaved().empty();
    table.close_scores();
    return {rank, table.failure(), waiting};
}

// Whether an entry of the table has this score and the name the slot keeps
// of this text.
bool holds(const ScoreTable& table, const ScoreEntry& entry)
{
    // A slot keeps the first ten bytes of a name; zero bytes are no letters.
    std::string kept = entry.name.substr(0, name_slot_size - 1);
    kept.erase(std::remove(kept.begin(), kept.end(), '\0'), kept.end());
    for (int k = 1; k <= score_entries; ++k) {
        if (table.score(k) == entry.score && table.entry_name(k) == kept) {
            return true;
        }
    }
    return false;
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
    if (table.refresh_scores()) {
        rank_unsaved(table);
    }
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
    table.set_entry_name(name, rank);
    table.keep_unsaved({table.score(rank), name});
    return save(table, rank);
}

Saving save_unsaved(ScoreTable& table)
{
    if (table.unsaved().empty()) {
        return {table.failure(), false};
    }
    const Commit done = save(table, 0);
    return {done.failure, done.waiting};
}

Saving restore_waiting(ScoreTable& table, std::span<const ScoreEntry> waiting)
{
    for (const ScoreEntry& entry : waiting) {
        if (holds(table, entry)) {
            continue;
        }
        const int rank = rank_into(table, entry.score);
        if (rank != 0) {
            table.set_entry_name(entry.name, rank);
            table.keep_unsaved(entry);
        }
    }
    return save_unsaved(table);
}

} // namespace tarvo
