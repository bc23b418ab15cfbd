#pragma once

#include <string>
#include <string_view>

namespace tarvo::ui {

// What the program's arguments ask for. They are read before the display is
// opened, so that --help and --version work without one. Qt's own options
// (-platform, -style, -qwindowgeometry and the rest, with one dash or two)
// pass through to Qt.
struct CommandLine {
    enum class Action { play, help, version, refuse };
    Action action = Action::play;
    // The replay to open: `--replay FILE` or a lone FILE.
    std::string replay;
    // A pack of levels to offer to add: a lone FILE named *.tarvo2-levels.
    std::string levels;
    // For refuse: the one line that says why.
    std::string error;
};

CommandLine readCommandLine(int argc, const char* const* argv);

// What --help prints: how the program is started, and every key.
std::string usageText();
// What --version prints.
std::string versionText(std::string_view version);

} // namespace tarvo::ui
