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
    if (table_ != nullptr)
        return;
    table_ = std::make_unique<tarvo::ScoreTable>(tablePath_);
    table_->open_scores();
    table_->read_scores();
    table_->close_scores();

    const tarvo::WaitingScores waiting(waitingPath_);
    const std::vector<tarvo::ScoreEntry> left = waiting.for_table(tablePath_);
    if (left.empty())
        return;
    const tarvo::Saving saving = tarvo::restore_waiting(*table_, left);
    // Until the table has them, the scores stay in the file of those that wait.
    if (!saving.failure && !saving.waiting)
        waiting.forget(tablePath_);
    const QString told = saving.failure   ? scoreNotSavedText(saving.failure, tablePath_)
                         : saving.waiting ? scoreWaitsText(tablePath_)
                                          : waitingScoreSavedText();
    showSaveNotice(window, told);
}

QString ScoreKeeper::keepWaiting()
{
    if (table_ == nullptr || table_->unsaved().empty())
        return {};
    // One last try before they are put by.
    if (const tarvo::Saving last = tarvo::save_unsaved(*table_); !last.waiting)
        return {};
    const tarvo::WaitingScores waiting(waitingPath_);
    waiting.forget(tablePath_);
    if (const tarvo::FileFailure failure = waiting.add(tablePath_, table_->unsaved()))
        return scoreNotSavedText(failure, waiting.file());
    return scoreKeptForNextStartText(tablePath_);
}

} // namespace tarvo::ui
