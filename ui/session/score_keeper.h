#pragma once

#include "store/top_ten.h"

#include <QString>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace tarvo::ui {

// The top-ten tables of the session: the game's own and one for each pack of
// levels played, each read once, with the scores an earlier run left waiting
// for it entered then; at the end, a score that still waits for a busy table
// is put by for the next start, under that table's name. One table is the
// current one: the table the top-ten window shows and a game's score enters.
class ScoreKeeper {
public:
    // table: the game's own top-ten file; waiting: the file of the scores
    // that wait (empty: the usual place).
    ScoreKeeper(std::string table, std::filesystem::path waiting);

    // The current table; null before load().
    tarvo::ScoreTable* table() const { return current_; }
    // Reads the game's own table and makes it the current one; what happened
    // to the waiting scores is told over `window`.
    void load(QWidget* window);
    // Makes the table at `path` the current one, reading it the first time.
    // The game's own table is `ownPath()`.
    void use(const std::string& path, QWidget* window);
    const std::string& ownPath() const { return tablePath_; }
    // The file of the current table; the game's own before load().
    std::string currentPath() const;
    // The entries of every table: those read this run, and those of the
    // packs' tables in `packTables` not read yet (top-ten-ID.ten, at most
    // most_pack_tables of them), so that the replays of their games are
    // kept as well.
    static constexpr std::size_t most_pack_tables = 200;
    static constexpr std::size_t most_scanned_names = 4096;
    std::vector<tarvo::ScoreEntry> everyEntry(const std::filesystem::path& packTables) const;
    // At the end: a score that still waits for its file is kept for the next
    // start. Returns what the player is to be told, empty when nothing waits.
    QString keepWaiting();

private:
    tarvo::ScoreTable& read(const std::string& path, QWidget* window);
    QString keepWaiting(tarvo::ScoreTable& table, const std::string& path) const;

    std::string tablePath_;
    std::filesystem::path waitingPath_;
    std::map<std::string, std::unique_ptr<tarvo::ScoreTable>> tables_;
    tarvo::ScoreTable* current_ = nullptr;
};

} // namespace tarvo::ui
