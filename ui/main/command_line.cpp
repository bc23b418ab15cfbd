#include "ui/main/command_line.h"

#include <algorithm>
#include <array>

namespace tarvo::ui {

namespace {

// Qt's own options that take a value in the next argument.
constexpr std::array<std::string_view, 27> qtOptionsWithValue = {"platform",
                                                                 "platformpluginpath",
                                                                 "platformtheme",
                                                                 "plugin",
                                                                 "qwindowgeometry",
                                                                 "qwindowicon",
                                                                 "qwindowtitle",
                                                                 "session",
                                                                 "style",
                                                                 "stylesheet",
                                                                 "display",
                                                                 "geometry",
                                                                 "fn",
                                                                 "font",
                                                                 "bg",
                                                                 "background",
                                                                 "fg",
                                                                 "foreground",
                                                                 "btn",
                                                                 "button",
                                                                 "name",
                                                                 "title",
                                                                 "visual",
                                                                 "im",
                                                                 "inputstyle",
                                                                 "cmap",
                                                                 "ncols"};
// Qt's own options that stand alone.
constexpr std::array<std::string_view, 7> qtFlags = {"reverse", "widgetcount", "nograb",       "dograb",
                                                     "sync",    "testability", "qmljsdebugger"};

// "-style" and "--style" alike, without the dashes; "-style=fusion" without
// its value.
std::string_view optionName(std::string_view argument)
{
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return argument.substr(0, argument.find('='));
}

template <std::size_t N> bool among(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

constexpr std::string_view levelsSuffix = ".tarvo2-levels";

} // namespace

CommandLine readCommandLine(int argc, const char* const* argv)
{
    CommandLine line;
    std::string lone;
    int plain = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            return {CommandLine::Action::help, {}, {}, {}};
        }
        if (argument == "--version") {
            return {CommandLine::Action::version, {}, {}, {}};
        }
        if (argument == "--replay") {
            if (i + 1 >= argc) {
                return {CommandLine::Action::refuse, {}, {}, "tarvo2: --replay needs a file"};
            }
            line.replay = argv[++i];
            continue;
        }
        if (argument.size() < 2 || argument.front() != '-') {
            lone = argument;
            ++plain;
            continue;
        }
        const std::string_view name = optionName(argument);
        if (among(qtOptionsWithValue, name)) {
            if (argument.find('=') == std::string_view::npos) {
                ++i;
            }
            continue;
        }
        if (among(qtFlags, name)) {
            continue;
        }
        return {CommandLine::Action::refuse,
                {},
                {},
                "tarvo2: unknown option " + std::string(argument) + " (tarvo2 --help lists the options)"};
    }
    if (line.replay.empty() && plain == 1) {
        // A pack of levels is known by the end of its name; anything else
        // is taken for a replay.
        const bool isPack = lone.size() > levelsSuffix.size() && lone.ends_with(levelsSuffix);
        (isPack ? line.levels : line.replay) = lone;
    }
    return line;
}

std::string usageText()
{
    return "Usage: tarvo2 [--replay] [FILE]\n"
           "A snake arcade game: sixteen levels, training, bonus squares and a top ten.\n"
           "\n"
           "  FILE, --replay FILE  watch a replay (.tarvo2-replay)\n"
           "  FILE.tarvo2-levels   offer to add a pack of levels (the Levels window)\n"
           "  --help               this text\n"
           "  --version            the version\n"
           "  Qt's own options (-platform NAME, -style NAME, ...) are taken as well.\n"
           "\n"
           "Keys in the game:\n"
           "  arrows, keypad 8 4 6 2   steer\n"
           "  P, Pause                 pause; any other key resumes\n"
           "  F1 or 1                  new game (pressed again: pause)\n"
           "  F2 or 2                  training game\n"
           "  F3 or 3                  options (Keys... there sets extra keys)\n"
           "  F4 or 4                  top ten\n"
           "  F5 or 5                  help\n"
           "  F6, 6, Esc               quit (asks first)\n"
           "  Enter, Space             after a finished game: play again\n"
           "Keys of the window:\n"
           "  F8                       watch the last game (in the top ten: the chosen row's)\n"
           "  F9                       the levels: packs of levels, import, export\n"
           "  F11                      full screen on and off\n"
           "  Ctrl+Plus, Ctrl+Minus    larger, smaller\n"
           "  Ctrl+0                   back to 100 %\n"
           "Keys while watching a replay:\n"
           "  Space or P               pause and resume\n"
           "  Plus, Minus              faster, slower\n"
           "  Right                    one step of the snake, while paused\n"
           "  N                        on to the next level\n"
           "  Esc                      leave\n";
}

std::string versionText(std::string_view version)
{
    return "tarvo2 " + std::string(version) + "\n";
}

} // namespace tarvo::ui
