#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace tarvo::ui {

// The files of the game a save can fail for.
enum class SavedFile : std::size_t { scores, options, preferences, replays };

// Which failed saves the player has been told of: each file's once a run,
// whichever window noticed the failure. One for the whole program, shared
// by whoever writes a file.
class SaveNotifier {
public:
    // True the first time it is asked for a file: the caller tells the
    // player now. False ever after.
    bool firstTime(SavedFile file) { return !std::exchange(told_[static_cast<std::size_t>(file)], true); }
    bool told(SavedFile file) const { return told_[static_cast<std::size_t>(file)]; }

private:
    std::array<bool, 4> told_{};
};

} // namespace tarvo::ui
