/*
 * Tests the key handler FormKeyDown and the window command handlers, which act on one Game and
 * report through RecordingHooks. The fixture links the hooks and the game both ways, and press
 * feeds one key code. Tests compare the exact recorded lines: each key press checked here records
 * set_paused 0 first, and pause keys add set_paused 1. f1_latch and f2_latch make a repeated
 * new-game or training key only pause until another key clears them. key_starts_game and
 * take_final_score are checked against what the handlers then do.
 */
#include "game/board.h"
#include "game/clock.h"
#include "game/control.h"
#include "game/movement.h"
#include "recording_hooks.h"
#include "window_command_table.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarvo {
namespace {

using testing::RecordingHooks;
using Lines = std::vector<std::string>;

class Control : public ::testing::Test {
protected:
    Game g;
    RecordingHooks hooks;

    void SetUp() override
    {
        g.hooks = &hooks;
        // Gives the recording hooks access to this game for its top-ten handling.
        hooks.top_ten_game = &g;
    }

    // Every test here presses without alt.
    void press(int k, bool alt = false) { FormKeyDown(g, k, alt); }

    // The first n recorded lines.
    Lines first(std::size_t n) const
    {
        // n is clamped to the number of lines recorded, so asking for more returns all of them
        // instead of reading past the end.
        return Lines(hooks.calls.begin(),
                     hooks.calls.begin() + static_cast<long>(std::min(n, hooks.calls.size())));
    }

    // The trailing space after the number keeps level 1 from matching an introduction for levels
    // 10 to 16.
    bool started_a_level(int level) const
    {
        for (const auto& c : hooks.calls)
            if (c.rfind("show_level_intro " + std::to_string(level) + " ", 0) == 0)
                return true;
        return false;
    }
};

struct SteerCase {
    const char* name;
    int key;
    int dir; // -1: the key does not steer
};

class Steer : public Control, public ::testing::WithParamInterface<SteerCase> {};

// Arrows and keypad 8, 6, 2 and 4 give directions 0 to 3 (up, right, down, left), while digits and
// letters leave next_dir alone. Every key here records only set_paused 0 and clears f1_latch.
TEST_P(Steer, ArrowsAndKeypadSteerOnlyResuming)
{
    g.next_dir = 7; // no direction, to see whether the key wrote one
    g.f1_latch = 1;
    press(GetParam().key);
    EXPECT_EQ(g.next_dir, GetParam().dir < 0 ? 7 : GetParam().dir);
    EXPECT_EQ(hooks.calls, Lines{"set_paused 0"});
    EXPECT_EQ(g.f1_latch, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, Steer,
                         ::testing::Values(SteerCase{"up", key::up, 0}, SteerCase{"right", key::right, 1},
                                           SteerCase{"down", key::down, 2}, SteerCase{"left", key::left, 3},
                                           SteerCase{"keypad8", key::keypad8, 0},
                                           SteerCase{"keypad6", key::keypad6, 1},
                                           SteerCase{"keypad2", key::keypad2, 2},
                                           SteerCase{"keypad4", key::keypad4, 3},
                                           SteerCase{"digit8", '8', -1}, SteerCase{"digit7", '7', -1},
                                           SteerCase{"letter_w", 'W', -1}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// P and Pause resume and then pause again, so the last recorded state is paused; a steering key
// afterwards only resumes.
TEST_F(Control, PAndPausePauseAndAnyOtherKeyResumes)
{
    for (int k : {key::letter_p, key::pause}) {
        hooks.clear();
        press(k);
        EXPECT_EQ(hooks.calls, (Lines{"set_paused 0", "set_paused 1"})) << k;
    }
    hooks.clear();
    press(key::left);
    EXPECT_EQ(hooks.calls, Lines{"set_paused 0"});
}

// F1 starts level 1 and sets f1_latch. A repeat with F1 or digit 1 only pauses and keeps the
// latch, and after an up key the repeat starts level 1 again.
TEST_F(Control, ASecondNewGameKeyInARowPauses)
{
    for (int second : {key::f1, key::digit1}) {
        SCOPED_TRACE(second);
        // SetUp only relinks the hooks; the game carries over, so the latch is reset by hand.
        SetUp();
        g.f1_latch = 0;
        press(key::f1);
        EXPECT_TRUE(started_a_level(1));
        EXPECT_EQ(g.f1_latch, 1);

        hooks.clear();
        press(second);
        EXPECT_EQ(hooks.calls, (Lines{"set_paused 0", "set_paused 1"}));
        EXPECT_EQ(g.f1_latch, 1);

        // A steering key in between lets the next one start another game.
        press(key::up);
        hooks.clear();
        press(second);
        EXPECT_TRUE(started_a_level(1));
    }
}

// F2 sets training and f2_latch and clears f1_latch; digit 2 as a repeat only pauses, and F1
// afterwards still starts a game and clears f2_latch.
TEST_F(Control, ASecondTrainingKeyInARowPauses)
{
    press(key::f2);
    EXPECT_EQ(g.training, 1);
    EXPECT_EQ(g.f2_latch, 1);
    EXPECT_EQ(g.f1_latch, 0);
    hooks.clear();
    press(key::digit2);
    EXPECT_EQ(hooks.calls, (Lines{"set_paused 0", "set_paused 1"}));

    // The new-game key is not latched by the training key.
    hooks.clear();
    press(key::f1);
    EXPECT_TRUE(started_a_level(1));
    EXPECT_EQ(g.f2_latch, 0);
}

class WindowCommand : public Control, public ::testing::WithParamInterface<testing::WindowCommandRow> {};

// Each row gives a setup, the action, the exact hook lines, whether the latches must be cleared,
// and an optional extra check.
TEST_P(WindowCommand, CallsItsHooksInOrder)
{
    const testing::WindowCommandRow& row = GetParam();
    row.setup(g);
    const std::uint8_t settings_loaded = g.settings_loaded;
    if (row.clears_latches) {
        g.f1_latch = 1;
        g.f2_latch = 1;
    }
    hooks.clear();
    row.act(g);
    EXPECT_EQ(hooks.calls, row.lines);
    // settings_loaded must end at 1 if it already was or if the action called load_settings, and
    // stay 0 otherwise.
    EXPECT_EQ(g.settings_loaded, settings_loaded == 1 || hooks.called("load_settings") ? 1 : 0);
    if (row.clears_latches) {
        EXPECT_EQ(g.f1_latch, 0) << "every window command clears the latches";
        EXPECT_EQ(g.f2_latch, 0) << "every window command clears the latches";
    }
    if (row.check != nullptr)
        row.check(g);
}

INSTANTIATE_TEST_SUITE_P(Commands, WindowCommand, ::testing::ValuesIn(testing::window_command_rows()),
                         [](const auto& row) { return std::string(row.param.name); });

// Four window commands in a row load the settings only once, because settings_loaded stays set
// after the first.
TEST_F(Control, TheSettingsAreReadOnlyOnce)
{
    optionsClick(g);
    helpClick(g);
    new_gameClick(g);
    trainingClick(g);
    EXPECT_EQ(hooks.count("load_settings"), 1);
}

// From a used-up game, new_gameClick loads settings, sets 2 lives, clears stage, score, training
// and the ended flag, and starts the level given by options.first_level with a snake of four.
TEST_F(Control, ANewGameStartsFreshAtTheFirstLevelOption)
{
    g.options.first_level = 5;
    g.lives = 0;
    g.life_stage = 3;
    g.border_style = 4;
    g.score = 9999;
    g.training = 1;
    g.game_ended = 1;
    g.menu_mode = 2;
    new_gameClick(g);
    EXPECT_EQ(first(5),
              (Lines{"load_settings", "play_sound 11", "show_lives 2", "menu_mode 1", "clear_counters"}));
    EXPECT_TRUE(started_a_level(5));
    EXPECT_EQ(g.level, 5);
    EXPECT_EQ(g.lives, 2);
    EXPECT_EQ(g.life_stage, 0);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.training, 0);
    EXPECT_EQ(g.game_ended, 0);
    EXPECT_EQ(g.menu_mode, 1);
    EXPECT_EQ(g.snake_len, 4);
}

TEST_F(Control, ANewGameResetsTheBorderStyleItKeepsOnLevelOne)
{
    g.border_style = 4;
    g.options.first_level = 1; // level 1 keeps the fence and the style
    new_gameClick(g);
    EXPECT_EQ(g.border_style, 0);
}

// Training keeps level 6 with no lives, shows level 0 and skips the introduction; here sound 11
// comes before load_settings, while a new game loads the settings first.
TEST_F(Control, ATrainingGame)
{
    g.level = 6;
    trainingClick(g);
    EXPECT_EQ(first(3), (Lines{"play_sound 11", "load_settings", "menu_mode 2"}));
    EXPECT_TRUE(hooks.called("show_level 0"));
    EXPECT_EQ(hooks.index_of_prefix("show_level_intro"), -1) << "no introduction in training";
    EXPECT_EQ(g.training, 1);
    EXPECT_EQ(g.lives, 0);
    EXPECT_EQ(g.level, 6);
    EXPECT_EQ(g.menu_mode, 2);

    // Chosen again while already pressed, the mode line still comes.
    hooks.clear();
    // The settings are loaded by now, so load_settings no longer appears between the sound and the
    // mode line.
    trainingClick(g);
    EXPECT_EQ(first(2), (Lines{"play_sound 11", "menu_mode 2"}));
}

struct EnterCase {
    const char* name;
    std::uint8_t training;
    std::uint8_t game_ended;
    std::uint8_t lives;
    int mode; // 0: only resumes; 1: a new game; 2: a training game
};

class EnterKey : public Control, public ::testing::WithParamInterface<EnterCase> {};

// Enter and Space start a game only when game_ended is set: training when training is set, even
// with 3 lives, and otherwise a new game at level 1. While a game or training runs they only
// resume.
TEST_P(EnterKey, StartsTheNextGameOnlyAfterAFinishedOne)
{
    const EnterCase& ec = GetParam();
    for (int k : {key::enter, key::space}) {
        SCOPED_TRACE(k);
        hooks.clear();
        g.training = ec.training;
        g.game_ended = ec.game_ended;
        g.lives = ec.lives;
        g.level = 9;
        g.settings_loaded = 1;
        press(k);
        if (ec.mode == 0) {
            EXPECT_EQ(hooks.calls, Lines{"set_paused 0"});
        } else {
            EXPECT_TRUE(hooks.called("menu_mode " + std::to_string(ec.mode)));
            EXPECT_EQ(g.training, ec.mode == 2 ? 1 : 0);
            EXPECT_EQ(started_a_level(1), ec.mode == 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(States, EnterKey,
                         ::testing::Values(EnterCase{"after_game_over", 0, 1, 0, 1},
                                           EnterCase{"after_training", 1, 1, 0, 2},
                                           EnterCase{"after_level_16", 1, 1, 3, 2},
                                           EnterCase{"running_game", 0, 0, 2, 0},
                                           EnterCase{"running_game_last_life", 0, 0, 0, 0},
                                           EnterCase{"running_training", 1, 0, 0, 0}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// The replay of a game begins with the key that starts it, so the windows ask
// before the key whether it will: the answer must be what the key then does,
// for every key in every state that decides it.
TEST_F(Control, KeyStartsGameTellsWhatTheKeyThenDoes)
{
    // Checks all 256 key codes in 32 states, one bit each for f1_latch, f2_latch, training and
    // game_ended, and the fifth bit giving 2 lives or 0; any menu_mode line counts as a start.
    for (int k = 0; k < 256; ++k) {
        for (int state = 0; state < 32; ++state) {
            Game before;
            before.f1_latch = state & 1;
            before.f2_latch = (state >> 1) & 1;
            before.training = (state >> 2) & 1;
            before.game_ended = (state >> 3) & 1;
            before.lives = (state & 16) != 0 ? 2 : 0;
            before.level = 3;
            before.settings_loaded = 1;
            // Copying before into g gives each round a fresh game, so the hook pointer is set
            // after the copy.
            g = before;
            g.hooks = &hooks;
            hooks.clear();
            const bool predicted = key_starts_game(g, k);
            press(k);
            const bool started = hooks.index_of_prefix("menu_mode ") >= 0;
            ASSERT_EQ(predicted, started) << "key " << k << " state " << state;
        }
    }
}

struct QuitCase {
    const char* name;
    int key;
    bool answer;
};

class Quit : public Control, public ::testing::WithParamInterface<QuitCase> {};

// F6, digit 6 and Escape pause, play sound 1 and ask; yes records quit, while no plays sound 1
// again and leaves f2_latch set.
TEST_P(Quit, AsksAndOnlyYesEndsTheProgram)
{
    hooks.quit_answer = GetParam().answer;
    g.f2_latch = 1;
    press(GetParam().key);
    if (GetParam().answer) {
        EXPECT_EQ(hooks.calls,
                  (Lines{"set_paused 0", "set_paused 1", "play_sound 1", "quit_question yes", "quit"}));
    } else {
        EXPECT_EQ(hooks.calls, (Lines{"set_paused 0", "set_paused 1", "play_sound 1", "quit_question no",
                                      "play_sound 1"}));
        EXPECT_EQ(g.f2_latch, 1) << "No leaves the latches as they were";
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, Quit,
                         ::testing::Values(QuitCase{"f6_no", key::f6, false},
                                           QuitCase{"f6_yes", key::f6, true},
                                           QuitCase{"digit6_no", key::digit6, false},
                                           QuitCase{"esc_no", key::escape, false},
                                           QuitCase{"esc_yes", key::escape, true}),
                         [](const auto& tc) { return std::string(tc.param.name); });

struct FinalScoreCase {
    const char* name;
    std::uint8_t training;
    std::uint8_t game_ended;
    int level;
    std::uint8_t lives;
    std::uint8_t unsaved;
    int offered;
};

class FinalScore : public Control, public ::testing::WithParamInterface<FinalScoreCase> {};

// The score is returned once, for a game that ended with no lives, outside training, with
// score_unsaved set; after that score_unsaved is 0 and a second call returns 0. The level 17 cases
// expect it with lives left even when score_unsaved is 0, but not in training, and skip the second
// check.
TEST_P(FinalScore, IsOfferedOnceAndOnlyForAFinishedNormalGame)
{
    const FinalScoreCase& fc = GetParam();
    g.score = 4321;
    g.training = fc.training;
    g.game_ended = fc.game_ended;
    g.level = fc.level;
    g.lives = fc.lives;
    g.score_unsaved = fc.unsaved;
    EXPECT_EQ(take_final_score(g), fc.offered);
    if (fc.offered != 0 && fc.level != 17) {
        EXPECT_EQ(g.score_unsaved, 0);
        EXPECT_EQ(take_final_score(g), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(States, FinalScore,
                         ::testing::Values(FinalScoreCase{"game_over", 0, 1, 5, 0, 1, 4321},
                                           FinalScoreCase{"already_offered", 0, 1, 5, 0, 0, 0},
                                           FinalScoreCase{"training", 1, 1, 5, 0, 1, 0},
                                           FinalScoreCase{"running_game", 0, 0, 5, 0, 1, 0},
                                           FinalScoreCase{"lives_left", 0, 1, 5, 1, 1, 0},
                                           FinalScoreCase{"all_levels_done", 0, 1, 17, 2, 0, 4321},
                                           FinalScoreCase{"all_levels_done_then_training", 1, 1, 17, 2, 1,
                                                          0}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// A whole lost game through the handlers: start, crash on the last life,
// the top ten offered once, Enter for the next game.
TEST_F(Control, ALostGameOffersItsScoreOnceAndEnterStartsAnother)
{
    // The new game must start at level 3, the first level option, and the up key steers the snake.
    g.options.first_level = 3;
    press(key::f1);
    ASSERT_EQ(g.level, 3);
    press(key::up);
    g.lives = 0;
    g.score = 640;
    const Segment& h = g.head();
    // Code 19 just above the head makes the next move a crash, and with lives at 0 the game ends.
    g.board.at(h.col, h.row - 1) = 19;
    Timer1Timer(g);
    ASSERT_EQ(g.dead, 1);

    hooks.clear();
    Timer2Timer(g);
    // On the next clock tick the loss pauses, shows message 0, plays sound 11 and offers 640 to
    // the top ten, and game_ended is set.
    EXPECT_TRUE(hooks.in_order({"set_paused 1", "show_message 0", "play_sound 11", "show_top_ten 640"}));
    EXPECT_EQ(g.game_ended, 1);

    hooks.clear();
    // F4 opens the top ten again, and the recorded line shows 0.
    press(key::f4);
    EXPECT_TRUE(hooks.called("show_top_ten 0")) << "the second opening offers nothing";

    // Keys start the timers, but nothing of the old game moves any more.
    press(key::left);
    hooks.clear();
    Timer1Timer(g);
    EXPECT_TRUE(hooks.calls.empty());

    // Enter after the finished game starts a new one at level 3 with 2 lives, a score of 0 and
    // stage 0.
    press(key::enter);
    EXPECT_TRUE(started_a_level(3));
    EXPECT_EQ(g.lives, 2);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.life_stage, 0);
    EXPECT_EQ(g.game_ended, 0);
}

} // namespace
} // namespace tarvo
