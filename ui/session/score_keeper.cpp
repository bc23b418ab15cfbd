#include "ui/session/score_keeper.h"

#include "store/ranking.h"
#include "store/waiting_scores.h"
#include "ui/notice/save_failure.h"
#include "ui/session/data_folder.h"

namespace tarvo::ui {

ScoreKeeper::ScoreKeeper(std::string table, std::filesystem::path waiting)
    : tablePath_(std::move(table)),
      waitingPath_(waiting.empty() ? dataFolder() / "waiting-scores" : std::move(waiting))
{
}

void ScoreKeeper::load(QWidget* window)
{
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
    std::unique_ptr<tarvo::ScoreTable>& slot = tables_[path];
    if (slot != nullptr)
        return *slot;
    slot = std::make_unique<tarvo::ScoreTable>(path);
    tarvo::ScoreTable& table = *slot;
    table.open_scores();
    table.read_scores();
    table.close_scores();

    // Scores wait under the name of their own table, so no table takes
    // another's.
    const tarvo::WaitingScores waiting(waitingPath_);
    const std::vector<tarvo::ScoreEntry> left = waiting.for_table(path);
    if (left.empty())
        return table;
    const tarvo::Saving saving = tarvo::restore_waiting(table, left);
    // Until the table has them, the scores stay in the file of those that wait.
    if (!saving.failure && !saving.waiting)
        waiting.forget(path);
    const QString told = saving.failure   ? scoreNotSavedText(saving.failure, path)
                         : saving.waiting ? scoreWaitsText(path)
                                          : waitingScoreSavedText();
    showSaveNotice(window, told);
    return table;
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
    if (table.unsaved().empty())
        return {};
    // One last try before they are put by.
    if (const tarvo::Saving last = tarvo::save_unsaved(table); !last.waiting)
        return {};
    const tarvo::WaitingScores waiting(waitingPath_);
    waiting.forget(path);
    if (const tarvo::FileFailure failure = waiting.add(path, table.unsaved()))
        return scoreNotSavedText(failure, waiting.file());
    return scoreKeptForNextStartText(path);
}

} // namespace tarvo::ui
