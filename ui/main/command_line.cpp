/*
 * Reads the program's arguments into a CommandLine before any display exists, and builds the texts
 * that --help and --version print. readCommandLine walks the arguments once, left to right:
 * --help, --version or an unknown option ends the walk with that action, --replay takes the next
 * argument, and Qt's own options are skipped along with their values. Words that do not start with
 * a dash are counted, and a single one becomes a replay or a pack of levels, judged by the end of
 * its name.
 */
#include "ui/main/command_line.h"

#include "ui/input/key_guide.h"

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
    // One dash or two is removed, then everything from the first '=' on: "--style=fusion" gives
    // "style". Without '=', find gives npos and substr keeps the rest. A bare "--" gives an empty
    // name, which no list holds, so it is refused.
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return argument.substr(0, argument.find('='));
}

template <std::size_t N> bool among(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Only a name longer than this suffix counts as a pack: ".tarvo2-levels" alone is taken for a
// replay.
constexpr std::string_view levelsSuffix = ".tarvo2-levels";

} // namespace

// The first deciding argument wins: "--bogus --help" refuses, because --bogus comes first.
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
            // "--replay" as the last argument refuses instead of reading past argv.
            if (i + 1 >= argc) {
                return {CommandLine::Action::refuse, {}, {}, "tarvo2: --replay needs a file"};
            }
            // The value is taken whether or not it starts with a dash, and a later --replay
            // replaces an earlier one.
            line.replay = argv[++i];
            continue;
        }
        // A lone "-" is too short to be an option, so it counts as a plain word.
        if (argument.size() < 2 || argument.front() != '-') {
            lone = argument;
            ++plain;
            continue;
        }
        const std::string_view name = optionName(argument);
        if (among(qtOptionsWithValue, name)) {
            // "-style fusion" skips "fusion" too, while "-style=fusion" carries its value in the
            // same argument. A value option given last moves i to argc, which ends the loop.
            if (argument.find('=') == std::string_view::npos) {
                ++i;
            }
            continue;
        }
        if (among(qtFlags, name)) {
            continue;
        }
        // Any other dash argument refuses, so Qt never sees options it does not know.
        return {CommandLine::Action::refuse,
                {},
                {},
                "tarvo2: unknown option " + std::string(argument) + " (tarvo2 --help lists the options)"};
    }
    // Two or more plain words, or any --replay, leave the plain words unused: "a b" plays with
    // neither a replay nor a pack.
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
    // The keys are told from the table of bindings, as the help window tells
    // them: nothing to translate yet at this point, so in English.
    const QStringList keys = guideText(keyGuide(nullptr, true), QStringLiteral("  "), false);
    // The key lines come after the fixed text, one per line, each indented by two spaces.
    return "Usage: tarvo2 [--replay] [FILE]\n"
           "A snake arcade game: sixteen levels, training, bonus squares and a top ten.\n"
           "\n"
           "  FILE, --replay FILE  watch a replay (.tarvo2-replay)\n"
           "  FILE.tarvo2-levels   offer to add a pack of levels (the Levels window)\n"
           "  --help               this text\n"
           "  --version            the version\n"
           "  Qt's own options (-platform NAME, -style NAME, ...) are taken as well.\n"
           "\n" +
           keys.join(QLatin1Char('\n')).toStdString() + "\n";
}

// For "1.2", the result is "tarvo2 1.2" followed by a newline.
std::string versionText(std::string_view version)
{
    return "tarvo2 " + std::string(version) + "\n";
}

} // namespace tarvo::ui
