#include "script_runner.h"

#include <gtest/gtest.h>
#include <string>

namespace tarvo::sim::testing {
namespace {

// The lines of the first start of level 1 (after the command's own lines):
// its counters, its introduction, the timers, the board picture and a redraw.
Lines level_one_start(bool first_start)
{
    Lines l = {"> show_lives 2",
               "> set_time_limit 0",
               "> show_goal 255",
               "> set_time_limit 130",
               "> show_level_intro 1 Eat all apples on level",
               "> show_level 1",
               "> timer1_interval 490",
               "> set_paused 1"};
    if (first_start)
        l.push_back("> attach_board_picture");
    l.push_back("> redraw_board");
    return l;
}

// The lines of a training board built with the options at their defaults.
Lines training_start(bool first_start)
{
    Lines l = {"> show_lives 0", "> show_goal 255",       "> set_time_limit 0",
               "> show_level 0", "> timer1_interval 490", "> set_paused 1"};
    if (first_start)
        l.push_back("> attach_board_picture");
    l.push_back("> clear_counters");
    l.push_back("> redraw_board");
    return l;
}

Lines join(Lines a, const Lines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A state set up silently, one command, and every line that command prints.
struct CommandCase {
    const char* name;
    const char* setup;
    const char* command;
    Lines expected;
};

void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << c.name;
}

class WindowCommands : public ::testing::TestWithParam<CommandCase> {};

TEST_P(WindowCommands, PrintTheirHooksInOrder)
{
    const CommandCase& c = GetParam();
    const ScriptResult r =
        run_script("hooks off\n" + std::string(c.setup) + "\nhooks on\n" + std::string(c.command) + "\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.lines, c.expected);
}

const CommandCase command_cases[] = {
    {"OptionsKeyLoadsTheSettingsFirstTime",
     "",
     "key F3",
     {"> set_paused 0", "> load_settings", "> set_paused 1", "> play_sound 11", "> show_options"}},
    {"OptionsDigitOnceSettingsAreLoaded",
     "set settings_loaded 1",
     "key 3",
     {"> set_paused 0", "> set_paused 1", "> play_sound 11", "> show_options"}},
    {"OptionsPicture",
     "",
     "click options",
     {"> load_settings", "> set_paused 1", "> play_sound 11", "> show_options"}},
    {"OptionsLoadTheSettingsOnce",
     "click options",
     "click options",
     {"> set_paused 1", "> play_sound 11", "> show_options"}},
    {"HelpKey",
     "",
     "key F5",
     {"> set_paused 0", "> play_sound 11", "> load_settings", "> set_paused 1", "> help"}},
    {"HelpDigitOnceSettingsAreLoaded",
     "set settings_loaded 1",
     "key 5",
     {"> set_paused 0", "> play_sound 11", "> set_paused 1", "> help"}},
    {"HelpPicture", "", "click help", {"> play_sound 11", "> load_settings", "> set_paused 1", "> help"}},
    {"TopTenKey", "", "key F4", {"> set_paused 0", "> set_paused 1", "> play_sound 11", "> show_top_ten 0"}},
    {"TopTenDigit", "", "key 4", {"> set_paused 0", "> set_paused 1", "> play_sound 11", "> show_top_ten 0"}},
    {"TopTenDigitWithAlt",
     "",
     "key 4 alt",
     {"> set_paused 0", "> set_paused 1", "> play_sound 11", "> show_top_ten 0"}},
    {"TopTenPicture", "", "click Image1", {"> set_paused 1", "> play_sound 11", "> show_top_ten 0"}},
    {"AltF4IsAPlainKeyThatClearsTheLatches",
     "set f1_latch 1\nset f2_latch 1",
     "key F4 alt\nget f1_latch\nget f2_latch",
     {"> set_paused 0", "f1_latch=0", "f2_latch=0"}},
    {"ExitPicture", "", "click exit", {"> play_sound 11", "> quit"}},
    {"NewGamePictureFirstTime", "", "click new_game",
     join({"> load_settings", "> play_sound 11", "> show_lives 2", "> menu_mode 1", "> clear_counters"},
          level_one_start(true))},
    {"NewGameKeyWithSettingsLoaded", "set settings_loaded 1", "key F1",
     join({"> set_paused 0", "> play_sound 11", "> show_lives 2", "> menu_mode 1", "> clear_counters"},
          level_one_start(true))},
    {"NewGameAgainShowsItsMenuPictureAgainButAttachesNoPicture", "click new_game\nkey Up", "key 1",
     join({"> set_paused 0", "> play_sound 11", "> show_lives 2", "> menu_mode 1", "> clear_counters"},
          level_one_start(false))},
    {"SecondNewGameKeyInARowOnlyPauses",
     "key F1",
     "key F1\nget menu_mode",
     {"> set_paused 0", "> set_paused 1", "menu_mode=1"}},
    {"TrainingPictureFirstTime", "", "click training",
     join({"> play_sound 11", "> load_settings", "> menu_mode 2"}, training_start(true))},
    {"TrainingKeyAfterANewGame", "click new_game", "key F2\nget menu_mode",
     join(join({"> set_paused 0", "> play_sound 11", "> menu_mode 2"}, training_start(false)),
          {"menu_mode=2"})},
    {"EnterAfterALostGameStartsANewGame", "set settings_loaded 1\nset game_ended 1", "key Enter",
     join({"> set_paused 0", "> play_sound 11", "> show_lives 2", "> menu_mode 1", "> clear_counters"},
          level_one_start(true))},
    {"SpaceAfterATrainingGameStartsTraining", "click training\nset game_ended 1", "key Space",
     join({"> set_paused 0", "> play_sound 11", "> menu_mode 2"}, training_start(false))},
    {"GameOverOffersTheScoreToTheTopTen",
     "click new_game\nset score 500\nset lives 0\nset dead 1",
     "tick2",
     {"> set_paused 1", "> redraw_board", "> show_message 0", "> play_sound 11", "> show_top_ten 500",
      "> time_counter 1", "> score_counter 500"}},
    {"EndOfLevelSixteenOffersTheScoreToTheTopTen",
     "option first_level 16\nclick new_game\nset score 1000",
     "call complete_level",
     {"> play_sound 7", "> set_paused 1", "> show_message 4", "> game_complete", "> play_sound 11",
      "> show_top_ten 1280", "> set_paused 1"}},
};

INSTANTIATE_TEST_SUITE_P(Sim, WindowCommands, ::testing::ValuesIn(command_cases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace tarvo::sim::testing
