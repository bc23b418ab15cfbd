#include "ui/session/replay_keeper.h"

#include "ui/notice/save_failure.h"
#include "ui/notice/save_notifier.h"
#include "ui/session/data_folder.h"

#include <QWidget>

namespace tarvo::ui {

ReplayKeeper::ReplayKeeper(std::filesystem::path folder, SaveNotifier& notifier)
    : folder_(folder.empty() ? usualFolder() : std::move(folder)), notifier_(notifier)
{
}

std::filesystem::path ReplayKeeper::usualFolder()
{
    return dataFolder() / "replays";
}

ReplayKeeper::Kept ReplayKeeper::keep(const tarvo::sim::Recording& recording,
                                      const std::vector<tarvo::ScoreEntry>& table, QWidget* window)
{
    const tarvo::ReplayFolder folder(folder_);
    const tarvo::ReplayFolder::Saved saved = folder.save(recording.text, recording.header);
    last_ = saved.failure ? std::filesystem::path() : saved.path;
    if (saved.failure) {
        // Once a run; a failure while no window shows is not told later.
        if (notifier_.firstTime(SavedFile::replays) && window != nullptr && window->isVisible())
            showSaveNotice(window, replayNotSavedText(saved.failure, saved.path));
    } else {
        folder.prune(table);
    }
    return {saved.path, static_cast<bool>(saved.failure)};
}

void ReplayKeeper::nameLast(const QString& shownName)
{
    // The recording ended as the top ten took its score.
    if (!last_.empty())
        tarvo::ReplayFolder(folder_).set_name(last_, tarvo::unpadded_name(shownName.toStdString()));
}

std::optional<std::filesystem::path> ReplayKeeper::newest() const
{
    return tarvo::ReplayFolder(folder_).newest();
}

std::optional<std::filesystem::path> ReplayKeeper::ofRow(const std::optional<tarvo::ScoreEntry>& row,
                                                         bool justOffered) const
{
    // The game that has just entered the table was saved as it ended.
    if (justOffered && !last_.empty())
        return last_;
    if (!row)
        return std::nullopt;
    return tarvo::ReplayFolder(folder_).find(*row);
}

} // namespace tarvo::ui
