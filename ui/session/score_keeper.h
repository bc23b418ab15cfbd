#pragma once

#include "store/top_ten.h"

#include <QString>
#include <filesystem>
#include <memory>
#include <string>

class QWidget;

namespace tarvo::ui {

// The top-ten table of the session: read once, with the scores an earlier
// run left waiting for it entered then; at the end, a score that still
// waits for a busy table is put by for the next start.
class ScoreKeeper {
public:
    // table: the top-ten file; waiting: the file of the scores that wait
    // (empty: the usual place).
    ScoreKeeper(std::string table, std::filesystem::path waiting);

    // Null before load().
    tarvo::ScoreTable* table() const { return table_.get(); }
    // Reads the table and enters what waits for it; once. What happened to
    // the waiting scores is told over `window`.
    void load(QWidget* window);
    // At the end: a score that still waits for its file is kept for the next
    // start. Returns what the player is to be told, empty when nothing waits.
    QString keepWaiting();

private:
    std::string tablePath_;
    std::filesystem::path waitingPath_;
    std::unique_ptr<tarvo::ScoreTable> table_;
};

} // namespace tarvo::ui
