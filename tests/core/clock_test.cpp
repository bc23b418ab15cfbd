/*
 * Tests the once-per-tick clock handler Timer2Timer through the Clock fixture, which lays a plain
 * level 3 field with a four-segment snake and records every hook call. Each test changes Game
 * fields after SetUp, runs the handler with tick, then checks counters, board cells and the order
 * of the recorded hook lines. The parameterised suites derive from Clock, so they all start from
 * the same game. count_cells with is_square or is_mushroom finds items on the inner board.
 * clear_block opens free grass so that an item or exit that had no room can then be placed.
 */
#include "board_fixtures.h"
#include "game/board.h"
#include "game/clock.h"
#include "game/movement.h"
#include "game/snake.h"
#include "recording_hooks.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace tarvo {
namespace {

using testing::fill_with_apples;
using testing::lay_plain_field;
using testing::put_snake;
using testing::RecordingHooks;

// Clears a block of the play area back to grass.
void clear_block(Game& g, int col0, int row0, int cols, int rows)
{
    // Covers columns col0 to col0+cols-1 and rows row0 to row0+rows-1; a zero width or height
    // changes nothing.
    for (int col = col0; col < col0 + cols; ++col)
        for (int row = row0; row < row0 + rows; ++row)
            g.board.at(col, row) = code::grass;
}

// These are the cell codes the tests count as a bonus square; the Letters test expects six of them
// to turn up over repeated spawns.
bool is_square(std::uint8_t c)
{
    return (c >= 60 && c <= 64) || c == 76 || c == 77 || c == 79;
}
// Mushroom cells are the three codes 82 to 84 inclusive.
bool is_mushroom(std::uint8_t c)
{
    return c >= 82 && c <= 84;
}

// Scans columns 1 to 28 and rows 1 to 21, so border cells are never counted; pred is a plain
// function pointer, which the captureless lambdas in the Target and exit tests convert to.
int count_cells(const Game& g, bool (*pred)(std::uint8_t))
{
    int n = 0;
    for (int col = 1; col <= 28; ++col)
        for (int row = 1; row <= 21; ++row)
            if (pred(g.board.at(col, row)))
                ++n;
    return n;
}

// A running level 3 with a limit of 160 ticks: the snake of four in column
// 14, both item cycles waiting from the start.
class Clock : public ::testing::Test {
protected:
    Game g;
    RecordingHooks hooks;

    // The seed is fixed at 11, so the kind and place of each spawned item repeat from run to run;
    // both item cycles start in state 1 with a wait of 0.
    void SetUp() override
    {
        // Tests that try several cases in a loop call this again: start afresh.
        g = Game();
        hooks.clear();
        // The hook pointer is set again after g = Game() replaces the whole game.
        g.hooks = &hooks;
        g.rng.seed(11);
        lay_plain_field(g);
        put_snake(g, {{14, 10}, {14, 11}, {14, 12}, {14, 13}}, 0);
        g.level = 3;
        g.apple_score = 23;
        g.apples_goal = 40;
        g.apple_respawn = 1;
        g.move_interval = 700;
        g.lives = 2;
        g.time_limit = 160;
        g.bonus_state = 1;
        g.bonus_wait = 0;
        // With a delay of 10 and a wait of 0, the first bonus square comes on the tenth tick.
        g.bonus_delay = 10;
        g.mushroom_state = 1;
        g.mushroom_wait = 0;
        g.score_unsaved = 1;
        g.reset_score = 0;
    }

    // Runs the clock handler n times; an n of zero or less runs nothing.
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            Timer2Timer(g);
    }
};

// The time counter is shown with the new count on every tick, and a score_counter line comes
// between the first two.
TEST_F(Clock, CountsTimeAndShowsIt)
{
    tick(3);
    EXPECT_EQ(g.time_count, 3);
    EXPECT_TRUE(hooks.in_order({"time_counter 1", "score_counter 0", "time_counter 2", "time_counter 3"}));
}

// Runs once with lives left and once on the last life. With a limit of 100 and a count of 85,
// sound 9 must be heard on each of the ten ticks that bring the count to 91 through 100, and sound
// 4 with dead set on the tick that reaches 101.
TEST_F(Clock, TheLimitWarnsForTenTicksThenRunsOut)
{
    for (int lives : {2, 0}) {
        SCOPED_TRACE(lives);
        SetUp();
        g.lives = static_cast<std::uint8_t>(lives);
        g.time_limit = 100;
        g.time_count = 85;
        std::vector<int> warned;
        int crashed_at = 0;
        // The record is cleared on each pass, so called sees only that tick's hooks.
        while (g.time_count < 101) {
            hooks.clear();
            tick();
            if (hooks.called("play_sound 9"))
                warned.push_back(g.time_count);
            if (hooks.called("play_sound 4"))
                crashed_at = g.time_count;
        }
        const std::vector<int> expected = {91, 92, 93, 94, 95, 96, 97, 98, 99, 100};
        EXPECT_EQ(warned, expected);
        EXPECT_EQ(crashed_at, 101);
        EXPECT_EQ(g.dead, 1);
        EXPECT_FALSE(hooks.called("show_message 9")) << "the message comes one tick later";

        // Only the following tick turns the death into message 9 with a life taken, or into
        // message 0 when no life was left.
        hooks.clear();
        tick();
        EXPECT_TRUE(hooks.called(lives > 0 ? "show_message 9" : "show_message 0"));
        EXPECT_EQ(g.lives, lives > 0 ? lives - 1 : 0);
    }
}

// A death flagged when the count already equals the limit still gets message 9 on the next tick,
// as when the time runs out.
TEST_F(Clock, ACrashOnTheTickThatRunsOutTheTimeIsOutOfTime)
{
    g.time_limit = 100;
    g.time_count = 100;
    g.dead = 1;
    tick();
    EXPECT_TRUE(hooks.called("show_message 9"));
}

// Code 18 at (14,9), just above the head at (14,10), must make Timer1Timer flag a death. The next
// clock tick pauses, redraws and shows message 2 before the level 3 introduction, and takes one
// life.
TEST_F(Clock, ACrashIsHandedToKillSnakeAtTheNextTick)
{
    g.board.at(14, 9) = 18;
    Timer1Timer(g);
    ASSERT_EQ(g.dead, 1);
    hooks.clear();
    tick();
    EXPECT_TRUE(hooks.in_order({"set_paused 1", "redraw_board", "show_message 2"}));
    EXPECT_GT(hooks.index_of_prefix("show_level_intro 3 "), hooks.index_of_prefix("show_message 2"));
    EXPECT_EQ(g.lives, 1);
    EXPECT_EQ(g.time_count, 0) << "the rest of the tick runs on the restarted level";
    EXPECT_TRUE(hooks.called("time_counter 0"));
}

// With level_over set, the tick neither counts time, decays the score nor handles the flagged
// death; the score display is the only hook call.
TEST_F(Clock, NothingCountsOnceTheLevelIsOver)
{
    g.level_over = 1;
    g.dead = 1;
    g.time_count = 50;
    g.idle_ticks = 30;
    g.score = 400;
    tick();
    EXPECT_EQ(g.time_count, 50);
    EXPECT_EQ(g.score, 400);
    EXPECT_FALSE(hooks.called("show_message 2"));
    const std::vector<std::string> expected = {"score_counter 400"};
    EXPECT_EQ(hooks.calls, expected);
}

// idle_ticks and score before the run, the number of ticks run, and the score expected after.
struct DecayCase {
    const char* name;
    int idle_before;
    int score_before;
    int ticks;
    int score_after;
};

class Decay : public Clock, public ::testing::WithParamInterface<DecayCase> {};

// The time limit is cleared so the run-out path cannot interfere. In the cases, starting at 10
// idle ticks and running 5 more costs 5 points, so each idle tick past the tenth costs one, and a
// score of 2 stops at 0.
TEST_P(Decay, StartsOnTheEleventhIdleTick)
{
    const DecayCase& dc = GetParam();
    g.time_limit = 0;
    g.idle_ticks = dc.idle_before;
    g.score = dc.score_before;
    tick(dc.ticks);
    EXPECT_EQ(g.score, dc.score_after);
}

INSTANTIATE_TEST_SUITE_P(Ticks, Decay,
                         ::testing::Values(DecayCase{"ten_idle_ticks_are_free", 0, 100, 10, 100},
                                           DecayCase{"eleventh_costs_one", 0, 100, 11, 99},
                                           DecayCase{"long_idle", 10, 100, 5, 95},
                                           DecayCase{"never_below_zero", 20, 2, 5, 0}),
                         [](const auto& tc) { return std::string(tc.param.name); });

struct ClampCase {
    const char* name;
    int score;
    std::uint8_t level_over;
    int shown;
};

class Clamp : public Clock, public ::testing::WithParamInterface<ClampCase> {};

// A score above 99990 is written back and shown as 99999, even after the level is over; 99990
// itself is kept.
TEST_P(Clamp, AboveNinetyNineNinetyBecomesTheTop)
{
    g.score = GetParam().score;
    g.level_over = GetParam().level_over;
    tick();
    EXPECT_EQ(g.score, GetParam().shown);
    EXPECT_TRUE(hooks.called("score_counter " + std::to_string(GetParam().shown)));
}

INSTANTIATE_TEST_SUITE_P(Scores, Clamp,
                         ::testing::Values(ClampCase{"at_99990_stays", 99990, 0, 99990},
                                           ClampCase{"at_99991_tops", 99991, 0, 99999},
                                           ClampCase{"far_above_tops", 100500, 0, 99999},
                                           ClampCase{"also_after_the_level", 99995, 1, 99999}),
                         [](const auto& tc) { return std::string(tc.param.name); });

struct TargetCase {
    const char* name;
    int target;
    int score;
    bool opens;
};

class Target : public Clock, public ::testing::WithParamInterface<TargetCase> {};

// Level 2 with an apple goal of 100 leaves only the score target able to open the exit. A target
// of 0 means no target, and an equal score does not open it. The second tick checks that an open
// exit is not placed again.
TEST_P(Target, OpensTheExitOnceTheScoreIsAbove)
{
    g.level = 2;
    g.apples_goal = 100;
    g.target_score = GetParam().target;
    g.score = GetParam().score;
    tick();
    EXPECT_EQ(g.exit_open, GetParam().opens ? 1 : 0);
    EXPECT_EQ(count_cells(g, [](std::uint8_t c) { return c == code::exit_left; }), GetParam().opens ? 1 : 0);
    tick();
    EXPECT_EQ(count_cells(g, [](std::uint8_t c) { return c == code::exit_left; }), GetParam().opens ? 1 : 0)
        << "one exit only";
}

INSTANTIATE_TEST_SUITE_P(Scores, Target,
                         ::testing::Values(TargetCase{"above", 1000, 1001, true},
                                           TargetCase{"equal_is_not_above", 1000, 1000, false},
                                           TargetCase{"no_target", 0, 5000, false}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// With no limit the T square is refused. The square appears on the tenth tick and stays bonus_life
// ticks, 6 for N and 10 otherwise; it goes on the tick after that, and the wait starts again at 0.
TEST_F(Clock, ABonusSquareComesAtTheDelayAndGoesAfterItsLife)
{
    g.time_limit = 0;
    tick(9);
    EXPECT_EQ(g.bonus_state, 1);
    EXPECT_EQ(count_cells(g, is_square), 0);
    tick();
    ASSERT_EQ(g.bonus_state, 2);
    EXPECT_EQ(g.bonus_wait, 10);
    const std::uint8_t square = g.board.at(g.bonus_col, g.bonus_row);
    EXPECT_TRUE(is_square(square));
    EXPECT_NE(square, code::bonus_t) << "no T without a limit";
    EXPECT_EQ(g.bonus_under, code::grass);
    EXPECT_EQ(g.bonus_age, 0);
    EXPECT_EQ(g.mushroom_wait, 9) << "a placing tick does not advance the mushroom";

    // The kind comes from the seeded generator, so its life is read back from the board instead of
    // being fixed.
    const int life = square == code::bonus_n ? 6 : 10;
    EXPECT_EQ(g.bonus_life, life);
    tick(life);
    EXPECT_EQ(g.bonus_state, 2);
    const std::int8_t mushroom_wait = g.mushroom_wait;
    tick();
    EXPECT_EQ(g.bonus_state, 1);
    EXPECT_EQ(g.bonus_wait, 0);
    EXPECT_EQ(g.board.at(g.bonus_col, g.bonus_row), code::grass);
    EXPECT_EQ(g.mushroom_wait, mushroom_wait) << "a removing tick does not advance the mushroom";
}

// A wait of 12, already past the delay of 9, places the square on the very next tick instead of
// waiting for an exact match.
TEST_F(Clock, AWaitCarriedAboveTheDelayPlacesAtTheNextTick)
{
    g.training = 1;
    g.bonus_delay = 9;
    g.bonus_wait = 12;
    tick();
    EXPECT_EQ(g.bonus_state, 2);
}

// With the bonus cycle switched off only the mushroom advances: from a wait of 0 it grows on tick
// 11, stays eight more ticks, and is removed on the ninth.
TEST_F(Clock, AMushroomGrowsOnTheEleventhWaitingTickAndWithersOnTheNinth)
{
    g.bonus_state = 0;
    tick(10);
    EXPECT_EQ(g.mushroom_state, 1);
    tick();
    ASSERT_EQ(g.mushroom_state, 2);
    const std::uint8_t kind = g.board.at(g.mushroom_col, g.mushroom_row);
    EXPECT_TRUE(is_mushroom(kind));
    EXPECT_EQ(g.mushroom_under, code::grass);
    tick(8);
    EXPECT_EQ(g.mushroom_state, 2);
    tick();
    EXPECT_EQ(g.board.at(g.mushroom_col, g.mushroom_row), code::grass);
    EXPECT_EQ(count_cells(g, is_mushroom), 0);
    // The removal leaves it waiting, and that tick already counts.
    EXPECT_EQ(g.mushroom_state, 1);
    EXPECT_EQ(g.mushroom_wait, 1);
}

// While exit_open is set, both waits stay frozen at 5 over 30 ticks and nothing new is placed.
TEST_F(Clock, AnOpenExitStopsNewItemsButNotTheirExpiry)
{
    g.exit_open = 1;
    g.bonus_wait = 5;
    g.mushroom_wait = 5;
    tick(30);
    EXPECT_EQ(g.bonus_wait, 5);
    EXPECT_EQ(g.mushroom_wait, 5);
    EXPECT_EQ(count_cells(g, is_square) + count_cells(g, is_mushroom), 0);

    // Items already on the board still go.
    SetUp();
    // A mushroom grown before the exit opened is still removed on time, and its cycle then stays
    // waiting.
    g.bonus_state = 0;
    tick(11);
    ASSERT_EQ(g.mushroom_state, 2);
    g.exit_open = 1;
    tick(9);
    EXPECT_EQ(count_cells(g, is_mushroom), 0);
    tick(30);
    EXPECT_EQ(g.mushroom_state, 1);
    EXPECT_EQ(count_cells(g, is_mushroom), 0);
}

// State 0 switches a cycle off, so 40 ticks place nothing.
TEST_F(Clock, LevelsWithoutItemsHaveNone)
{
    g.bonus_state = 0;
    g.mushroom_state = 0;
    tick(40);
    EXPECT_EQ(count_cells(g, is_square) + count_cells(g, is_mushroom), 0);
}

struct LetterCase {
    const char* name;
    std::uint8_t training;
    int level;
    int limit;
    bool n_allowed;
    bool t_allowed;
};

class Letters : public Clock, public ::testing::WithParamInterface<LetterCase> {};

// Calls spawn_bonus 400 times, restoring the covered cell each time, to gather the codes it can
// pick. N and T must appear exactly as the case allows, and six codes must appear in every case.
// Outside training, N is allowed up to level 15 and T only in the level 3 case with its limit.
TEST_P(Letters, RefusedWhereTheyMakeNoSense)
{
    const LetterCase& lc = GetParam();
    g.training = lc.training;
    g.level = lc.level;
    g.time_limit = lc.limit;
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        spawn_bonus(g);
        const std::uint8_t square = g.board.at(g.bonus_col, g.bonus_row);
        seen.insert(square);
        EXPECT_EQ(g.bonus_life, square == code::bonus_n ? 6 : 10);
        // Restoring bonus_under keeps the board from filling up with squares over the 400 rounds.
        g.board.at(g.bonus_col, g.bonus_row) = g.bonus_under;
    }
    EXPECT_EQ(seen.count(code::bonus_n) == 1, lc.n_allowed);
    EXPECT_EQ(seen.count(code::bonus_t) == 1, lc.t_allowed);
    for (int always : {60, 61, 63, 64, 76, 77})
        EXPECT_EQ(seen.count(always), 1u) << always;
}

INSTANTIATE_TEST_SUITE_P(Rules, Letters,
                         ::testing::Values(LetterCase{"level_with_limit", 0, 3, 160, true, true},
                                           LetterCase{"level_without_limit", 0, 11, 0, true, false},
                                           LetterCase{"level_15", 0, 15, 300, true, false},
                                           LetterCase{"level_16", 0, 16, 500, false, false},
                                           LetterCase{"training", 1, 5, 0, false, false}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// A board with no room: the items wait and are tried again at every tick;
// the waits stay inside their byte however long it lasts.
TEST_F(Clock, AFullBoardLeavesTheItemsWaitingWithoutFreezing)
{
    // fill_with_apples leaves no free cell, so both items keep waiting; after 200 ticks their
    // waits must still be at or past the delays.
    g.time_limit = 0;
    fill_with_apples(g);
    tick(200);
    EXPECT_EQ(g.bonus_state, 1);
    EXPECT_EQ(g.mushroom_state, 1);
    EXPECT_GE(g.bonus_wait, g.bonus_delay);
    EXPECT_GT(g.mushroom_wait, g.mushroom_delay);

    // Once a 3 by 3 block is cleared, the bonus is placed on the next tick and the mushroom one
    // tick later.
    clear_block(g, 20, 15, 3, 3);
    tick();
    EXPECT_EQ(g.bonus_state, 2);
    EXPECT_TRUE(is_square(g.board.at(g.bonus_col, g.bonus_row)));
    tick();
    EXPECT_EQ(g.mushroom_state, 2);
    EXPECT_TRUE(is_mushroom(g.board.at(g.mushroom_col, g.mushroom_row)));
}

// Eating the apple at (14,9) makes it the 40th of a goal of 40. The score gains 23 for the apple
// and 150 for the goal, but the full board leaves no room for the exit.
TEST_F(Clock, AnExitWithNoRoomIsTriedAgainEachTick)
{
    fill_with_apples(g);
    g.board.at(14, 9) = code::apple;
    g.apples_eaten = 39;
    g.next_dir = 0;
    Timer1Timer(g);
    ASSERT_EQ(g.apples_eaten, 40);
    EXPECT_EQ(g.score, 23 + 150);
    EXPECT_EQ(g.exit_open, 0) << "no room for the exit yet";

    tick(5);
    EXPECT_EQ(g.exit_open, 0);

    // Clearing a 5 by 3 block lets a later tick place the exit it still owes, without paying the
    // goal bonus again.
    clear_block(g, 18, 4, 5, 3);
    tick();
    EXPECT_EQ(g.exit_open, 1);
    EXPECT_EQ(count_cells(g, [](std::uint8_t c) { return c == code::exit_left; }), 1);
    EXPECT_EQ(g.score, 23 + 150) << "the goal's bonus is not paid twice";
}

struct OwedExitCase {
    const char* name;
    int level;
    std::uint8_t training;
    int eaten;
    int goal;
    bool opens;
};

class OwedExit : public Clock, public ::testing::WithParamInterface<OwedExitCase> {};

// The clock only places an exit that the apple goal has earned.
TEST_P(OwedExit, OnlyWhenTheGoalHasBeenReached)
{
    // Three ticks are enough for an owed exit to appear; the cases expect none short of the goal,
    // on level 14, or in training.
    const OwedExitCase& oc = GetParam();
    g.level = oc.level;
    g.training = oc.training;
    g.apples_eaten = oc.eaten;
    g.apples_goal = oc.goal;
    tick(3);
    EXPECT_EQ(g.exit_open, oc.opens ? 1 : 0);
    EXPECT_EQ(count_cells(g, [](std::uint8_t c) { return c == code::exit_left; }), oc.opens ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, OwedExit,
                         ::testing::Values(OwedExitCase{"goal_reached", 3, 0, 40, 40, true},
                                           OwedExitCase{"goal_not_reached", 3, 0, 39, 40, false},
                                           OwedExitCase{"level_14_has_its_own_exit", 14, 0, 200, 200, false},
                                           OwedExitCase{"never_in_training", 3, 1, 40, 40, false}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// A default Game with nothing laid still counts time and shows it on every tick, but is given no
// exit.
TEST_F(Clock, TheClockRunsBeforeTheFirstGame)
{
    Game fresh;
    RecordingHooks quiet;
    fresh.hooks = &quiet;
    for (int i = 0; i < 30; ++i)
        Timer2Timer(fresh);
    EXPECT_EQ(fresh.time_count, 30);
    EXPECT_TRUE(quiet.called("time_counter 30"));
    EXPECT_EQ(fresh.exit_open, 0);
    EXPECT_EQ(count_cells(fresh, [](std::uint8_t c) { return c == code::exit_left; }), 0)
        << "the blank board is given no exit";
}

} // namespace
} // namespace tarvo
