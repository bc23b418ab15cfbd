/*
 * Lists the window commands that both the core and the driver tests play, one row per rule. Each
 * row pairs a setup with an action, both as functions on a Game and as script lines, and gives the
 * exact hook lines the action must record. level_one_start and training_start build the lines that
 * close a game or training start, and join puts them behind each command's own lines.
 * window_command_rows builds the table once in a function-local static and hands out that same
 * vector each time. Rows differ mostly in the flags setup leaves behind, such as settings_loaded,
 * game_ended and menu_mode.
 */
#pragma once

// The hook orders of the window commands: one row per rule, with the lines
// the hooks record (sim::LineHooks; tarvo2-sim prints each after "> "). The
// core tests play each row through the handlers, the driver's tests through a
// script: the row gives the action in both spellings and its lines once.

#include "game/clock.h"
#include "game/control.h"
#include "game/keys.h"
#include "game/movement.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarvo::testing {

using Lines = std::vector<std::string>;

struct WindowCommandRow {
    const char* name;
    // The state before the command, made silently: through the core, and as
    // script lines.
    void (*setup)(Game&);
    // Empty when setup is nothing. Several steps are separated by newlines, as in the game-over
    // row.
    const char* setup_script;
    // The command itself.
    void (*act)(Game&);
    const char* script;
    // Every line the command records, in order.
    Lines lines;
    // A window command of the keyboard: it clears both latches.
    bool clears_latches = false;
    // What else must hold in the game afterwards.
    void (*check)(const Game&) = nullptr;
};

// The setup for rows that start from a fresh Game.
inline void nothing(Game&) {}

// Sends one key through FormKeyDown. alt defaults to off, so most rows pass only the key.
inline void press(Game& g, int key, bool alt = false)
{
    FormKeyDown(g, key, alt);
}

// Takes a by value and appends b, so the shared constant lists are never changed.
inline Lines join(Lines a, const Lines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The lines of the first start of level 1 (after the command's own lines):
// its counters, its introduction, the timers, the board picture and a redraw.
inline Lines level_one_start(bool first_start)
{
    // The order is part of what each row checks: the counters and introduction come first, then
    // the timer and the pause, and the picture only on a first start.
    Lines l = {"show_lives 2",
               "set_time_limit 0",
               "show_goal 255",
               "set_time_limit 130",
               "show_level_intro 1 Eat all apples on level",
               "show_level 1",
               "timer1_interval 490",
               "set_paused 1"};
    // A later start, as in NewGameAgainShowsItsMenuPictureAgainButAttachesNoPicture, records the
    // same lines without attaching the picture.
    if (first_start)
        l.push_back("attach_board_picture");
    l.push_back("redraw_board");
    return l;
}

// The lines of a training board built with the options at their defaults.
inline Lines training_start(bool first_start)
{
    // Unlike level 1, training records lives, time limit and level as 0, and clears the counters
    // just before the redraw.
    Lines l = {"show_lives 0", "show_goal 255",       "set_time_limit 0",
               "show_level 0", "timer1_interval 490", "set_paused 1"};
    if (first_start)
        l.push_back("attach_board_picture");
    l.push_back("clear_counters");
    l.push_back("redraw_board");
    return l;
}

// What every new game records after its trigger's own lines and before the level start.
inline const Lines new_game_lines = {"play_sound 11", "show_lives 2", "menu_mode 1", "clear_counters"};
// The top-ten lines of a fresh game, whose score is 0; the game-over row shows the same call
// carrying the score.
inline const Lines top_ten_lines = {"set_paused 1", "play_sound 11", "show_top_ten 0"};

inline const std::vector<WindowCommandRow>& window_command_rows()
{
    static const std::vector<WindowCommandRow> rows = {
        {"OptionsKeyLoadsTheSettingsFirstTime",
         nothing,
         "",
         [](Game& g) { press(g, key::f3); },
         "key F3",
         {"set_paused 0", "load_settings", "set_paused 1", "play_sound 11", "show_options"},
         true},
        {"OptionsDigitOnceSettingsAreLoaded",
         [](Game& g) { g.settings_loaded = 1; },
         "set settings_loaded 1",
         [](Game& g) { press(g, key::digit3); },
         "key 3",
         {"set_paused 0", "set_paused 1", "play_sound 11", "show_options"},
         true},
        {"OptionsPicture",
         nothing,
         "",
         optionsClick,
         "click options",
         {"load_settings", "set_paused 1", "play_sound 11", "show_options"}},
        {"OptionsLoadTheSettingsOnce",
         optionsClick,
         "click options",
         optionsClick,
         "click options",
         {"set_paused 1", "play_sound 11", "show_options"}},
        {"HelpKey",
         nothing,
         "",
         [](Game& g) { press(g, key::f5); },
         "key F5",
         {"set_paused 0", "play_sound 11", "load_settings", "set_paused 1", "help"},
         true},
        {"HelpDigitOnceSettingsAreLoaded",
         [](Game& g) { g.settings_loaded = 1; },
         "set settings_loaded 1",
         [](Game& g) { press(g, key::digit5); },
         "key 5",
         {"set_paused 0", "play_sound 11", "set_paused 1", "help"},
         true},
        {"HelpPicture",
         nothing,
         "",
         helpClick,
         "click help",
         {"play_sound 11", "load_settings", "set_paused 1", "help"}},
        {"HelpPictureOnceSettingsAreLoaded",
         [](Game& g) { g.settings_loaded = 1; },
         "set settings_loaded 1",
         helpClick,
         "click help",
         {"play_sound 11", "set_paused 1", "help"}},
        {"TopTenKey", nothing, "", [](Game& g) { press(g, key::f4); }, "key F4",
         join({"set_paused 0"}, top_ten_lines), true},
        {"TopTenDigit", nothing, "", [](Game& g) { press(g, key::digit4); }, "key 4",
         join({"set_paused 0"}, top_ten_lines), true},
        {"TopTenDigitWithAlt", nothing, "", [](Game& g) { press(g, key::digit4, true); }, "key 4 alt",
         join({"set_paused 0"}, top_ten_lines), true},
        {"TopTenPicture", nothing, "", Image1Click, "click Image1", top_ten_lines},
        {"AltF4IsAPlainKey",
         nothing,
         "",
         [](Game& g) { press(g, key::f4, true); },
         "key F4 alt",
         {"set_paused 0"},
         true},
        {"ExitPicture", nothing, "", exitClick, "click exit", {"play_sound 11", "quit"}},
        {"NewGamePictureFirstTime", nothing, "", new_gameClick, "click new_game",
         join(join({"load_settings"}, new_game_lines), level_one_start(true))},
        {"NewGameKeyWithSettingsLoaded", [](Game& g) { g.settings_loaded = 1; }, "set settings_loaded 1",
         [](Game& g) { press(g, key::f1); }, "key F1",
         join(join({"set_paused 0"}, new_game_lines), level_one_start(true))},
        {"NewGameAgainShowsItsMenuPictureAgainButAttachesNoPicture",
         [](Game& g) {
             // The first new game here has already attached the board picture, so the key 1 start
             // under test records level_one_start(false).
             new_gameClick(g);
             press(g, key::up);
         },
         "click new_game\nkey Up", [](Game& g) { press(g, key::digit1); }, "key 1",
         join(join({"set_paused 0"}, new_game_lines), level_one_start(false))},
        {"SecondNewGameKeyInARowOnlyPauses",
         [](Game& g) { press(g, key::f1); },
         "key F1",
         [](Game& g) { press(g, key::f1); },
         "key F1",
         {"set_paused 0", "set_paused 1"},
         false,
         [](const Game& g) { EXPECT_EQ(g.menu_mode, 1); }},
        {"TrainingPictureFirstTime", nothing, "", trainingClick, "click training",
         join({"play_sound 11", "load_settings", "menu_mode 2"}, training_start(true))},
        {"TrainingKeyAfterANewGame", new_gameClick, "click new_game", [](Game& g) { press(g, key::f2); },
         "key F2", join({"set_paused 0", "play_sound 11", "menu_mode 2"}, training_start(false)), false,
         [](const Game& g) { EXPECT_EQ(g.menu_mode, 2); }},
        {"EnterAfterALostGameStartsANewGame",
         [](Game& g) {
             // Settings are already loaded, so starting the new game on Enter records no
             // load_settings line.
             g.settings_loaded = 1;
             g.game_ended = 1;
         },
         "set settings_loaded 1\nset game_ended 1", [](Game& g) { press(g, key::enter); }, "key Enter",
         join(join({"set_paused 0"}, new_game_lines), level_one_start(true))},
        {"SpaceAfterATrainingGameStartsTraining",
         [](Game& g) {
             // Training has run before, so Space restarts training, and the picture is already
             // attached.
             trainingClick(g);
             g.game_ended = 1;
         },
         "click training\nset game_ended 1", [](Game& g) { press(g, key::space); }, "key Space",
         join({"set_paused 0", "play_sound 11", "menu_mode 2"}, training_start(false))},
        {"GameOverOffersTheScoreToTheTopTen",
         [](Game& g) {
             // A started game with no lives left and the snake dead: the next tick2 ends it and
             // offers the score of 500 to the top ten.
             new_gameClick(g);
             g.score = 500;
             g.lives = 0;
             g.dead = 1;
         },
         "click new_game\nset score 500\nset lives 0\nset dead 1",
         Timer2Timer,
         "tick2",
         {"set_paused 1", "redraw_board", "show_message 0", "play_sound 11", "show_top_ten 500",
          "time_counter 1", "score_counter 500"}},
        {"EndOfLevelSixteenOffersTheScoreToTheTopTen",
         [](Game& g) {
             // first_level must be set before new_gameClick so that the game starts on level 16.
             // The 1280 offered exceeds the 1000 set here, so complete_level adds to the score
             // before show_top_ten.
             g.options.first_level = 16;
             new_gameClick(g);
             g.score = 1000;
         },
         "option first_level 16\nclick new_game\nset score 1000",
         complete_level,
         "call complete_level",
         {"play_sound 7", "set_paused 1", "show_message 4", "game_complete", "play_sound 11",
          "show_top_ten 1280", "set_paused 1"}},
    };
    return rows;
}

} // namespace tarvo::testing
