#pragma once

#include "sim/recorder.h"
#include "store/replay_file.h"
#include "store/top_ten.h"

#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

class QWidget;

namespace tarvo::ui {

class SaveNotifier;

// The replays of the games played: their folder, saving each finished game,
// pruning the old ones, and choosing what F8 shows. A save that fails is
// told once a run.
class ReplayKeeper {
public:
    // folder: where the replays are kept; empty: the usual place.
    ReplayKeeper(std::filesystem::path folder, SaveNotifier& notifier);

    const std::filesystem::path& folder() const { return folder_; }
    // The replay saved last in this run; empty before one or after a failure.
    const std::filesystem::path& last() const { return last_; }

    struct Kept {
        std::filesystem::path path;
        bool failed = false;
    };
    // Saves a finished game; prunes the folder, keeping the replays of the
    // rows of `table`. A failure is told over `window` when it shows.
    Kept keep(const tarvo::sim::Recording& recording, const std::vector<tarvo::ScoreEntry>& table,
              QWidget* window);
    // The name entered in the top ten goes into the replay saved last.
    void nameLast(const QString& shownName);
    // F8: the newest replay, or the one of a table row (the game just
    // offered to the table: the replay saved last).
    std::optional<std::filesystem::path> newest() const;
    std::optional<std::filesystem::path> ofRow(const std::optional<tarvo::ScoreEntry>& row,
                                               bool justOffered) const;

    // $XDG_DATA_HOME/tarvo2/replays.
    static std::filesystem::path usualFolder();

private:
    std::filesystem::path folder_;
    SaveNotifier& notifier_;
    std::filesystem::path last_;
};

} // namespace tarvo::ui
