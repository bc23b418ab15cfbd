/*
 * Keeps the top-ten tables read this run, keyed by path, and reads each file only once. A table
 * read for the first time takes in the scores that were left waiting under its path. everyEntry
 * collects the names and scores of all these tables and of pack tables found on disk, for deciding
 * which replays to keep. keepWaiting, at the end, puts scores that still could not be saved into
 * the waiting file.
 */
#include "ui/session/score_keeper.h"

#include "game/level_pack.h"
#include "store/ranking.h"
#include "store/waiting_scores.h"
#include "ui/notice/save_failure.h"
#include "ui/session/data_folder.h"

#include <string_view>

namespace tarvo::ui {

namespace {

void addEntries(const tarvo::ScoreTable& table, std::vector<tarvo::ScoreEntry>& entries)
{
    // Table positions run from 1 to score_entries, so each table adds exactly score_entries
    // entries.
    for (int k = 1; k <= tarvo::score_entries; ++k)
        entries.push_back({table.score(k), table.entry_name(k)});
}

// A pack's top-ten file: its name is made from an id (pack_top_ten_path).
bool isPackTable(const std::filesystem::path& file)
{
    const std::string name = file.filename().string();
    constexpr std::string_view prefix = "top-ten-";
    constexpr std::string_view suffix = ".ten";
    // The length check makes the id between prefix and suffix at least one character long:
    // "top-ten-a.ten" passes, "top-ten-.ten" does not.
    return name.size() > prefix.size() + suffix.size() && name.starts_with(prefix) &&
           name.ends_with(suffix) &&
           tarvo::is_pack_id(
               std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - suffix.size()));
}

void readWhole(tarvo::ScoreTable& table)
{
    table.open_scores();
    table.read_scores();
    table.close_scores();
}

} // namespace

ScoreKeeper::ScoreKeeper(std::string table, std::filesystem::path waiting)
    : tablePath_(std::move(table)),
      waitingPath_(waiting.empty() ? dataFolder() / "waiting-scores" : std::move(waiting))
{
}

void ScoreKeeper::load(QWidget* window)
{
    // After the first table is in use, load does nothing.
    if (current_ != nullptr)
        return;
    use(tablePath_, window);
}

void ScoreKeeper::use(const std::string& path, QWidget* window)
{
    current_ = &read(path, window);
}

std::string ScoreKeeper::currentPath() const
{
    return current_ != nullptr ? current_->path().string() : tablePath_;
}

tarvo::ScoreTable& ScoreKeeper::read(const std::string& path, QWidget* window)
{
    // Each table lives in its own unique_ptr, so references returned here stay valid as the map
    // grows.
    std::unique_ptr<tarvo::ScoreTable>& slot = tables_[path];
    if (slot != nullptr)
        return *slot;
    slot = std::make_unique<tarvo::ScoreTable>(path);
    tarvo::ScoreTable& table = *slot;
    readWhole(table);

    // Scores wait under the name of their own table, so no table takes
    // another's.
    const tarvo::WaitingScores waiting(waitingPath_);
    const std::vector<tarvo::ScoreEntry> left = waiting.for_table(path);
    if (left.empty())
        return table;
    // Only the scores left under this very path are restored into the table.
    const tarvo::Saving saving = tarvo::restore_waiting(table, left);
    // Until the table has them, the scores stay in the file of those that wait.
    if (!saving.failure && !saving.waiting)
        waiting.forget(path);
    // The notice reports a failure, scores still waiting, or scores saved.
    const QString told = saving.failure   ? scoreNotSavedText(saving.failure, path)
                         : saving.waiting ? scoreWaitsText(path)
                                          : waitingScoreSavedText();
    showSaveNotice(window, told);
    return table;
}

std::vector<tarvo::ScoreEntry> ScoreKeeper::everyEntry(const std::filesystem::path& packTables) const
{
    std::vector<tarvo::ScoreEntry> entries;
    // Tables already read come first, so pack tables in memory are not read again from disk below.
    for (const auto& [path, table] : tables_)
        addEntries(*table, entries);
    std::error_code error;
    // A failed directory open leaves error set, and the loop adds no pack tables.
    std::filesystem::directory_iterator file(packTables.empty() ? "." : packTables, error);
    std::size_t read = 0;
    std::size_t scanned = 0;
    // Both limits bound the scan: read counts pack tables taken, scanned counts every name looked
    // at.
    for (; !error && file != std::filesystem::directory_iterator() && read < most_pack_tables &&
           scanned < most_scanned_names;
         file.increment(error), ++scanned) {
        if (!isPackTable(file->path()) || tables_.contains(file->path().string()))
            continue;
        ++read;
        tarvo::ScoreTable table(file->path());
        readWhole(table);
        addEntries(table, entries);
    }
    return entries;
}

QString ScoreKeeper::keepWaiting()
{
    QString told;
    for (const auto& [path, table] : tables_) {
        const QString one = keepWaiting(*table, path);
        if (!one.isEmpty())
            told += (told.isEmpty() ? QString() : QStringLiteral("\n\n")) + one;
    }
    return told;
}

QString ScoreKeeper::keepWaiting(tarvo::ScoreTable& table, const std::string& path) const
{
    // A table with nothing unsaved adds no message.
    if (table.unsaved().empty())
        return {};
    // One last try before they are put by.
    if (const tarvo::Saving last = tarvo::save_unsaved(table); !last.waiting)
        return {};
    const tarvo::WaitingScores waiting(waitingPath_);
    // The table's earlier waiting scores are forgotten first, so the file holds only its current
    // unsaved ones.
    waiting.forget(path);
    if (const tarvo::FileFailure failure = waiting.add(path, table.unsaved()))
        return scoreNotSavedText(failure, waiting.file());
    return scoreKeptForNextStartText(path);
}

} // namespace tarvo::ui
