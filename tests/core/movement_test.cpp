/*
 * Checks the movement tick and what it sets off. Each test builds a Game on a plain field with the
 * fixture helpers, places a snake and a square ahead of its head, and calls Timer1Timer,
 * surprise_bonus, eat_apple or kill_snake directly. It then compares the game's fields and the
 * hook calls that RecordingHooks recorded as strings. The Movement fixture sets up a level-3 game
 * whose values (apple worth 23, goal 40, interval 700, step 9, two lives) the expected numbers
 * below are derived from. Tests that loop over cases call SetUp again, so each case starts from a
 * fresh game and an empty record.
 */
#include "board_fixtures.h"
#include "game/board.h"
#include "game/control.h"
#include "game/movement.h"
#include "game/snake.h"
#include "recording_hooks.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarvo {
namespace {

using testing::fill_with_apples;
using testing::lay_plain_field;
using testing::put_snake;
using testing::RecordingHooks;

// Treats codes 55 to 59 and the golden apple as apples; every apple count below goes through this
// test.
bool is_apple_code(std::uint8_t c)
{
    return (c >= 55 && c <= 59) || c == code::golden_apple;
}

// Scans columns 1–28 and rows 1–21 inclusive, the same range the wall-ring test treats as the
// whole board with its outer ring, and counts the cells whose code satisfies pred.
int count_cells(const Game& g, bool (*pred)(std::uint8_t))
{
    int n = 0;
    for (int col = 1; col <= 28; ++col)
        for (int row = 1; row <= 21; ++row)
            if (pred(g.board.at(col, row)))
                ++n;
    return n;
}

int count_apples(const Game& g)
{
    return count_cells(g, is_apple_code);
}

// A seed whose first draw mod n is k.
std::uint64_t seed_for_first_draw(int n, int k)
{
    // Tries seeds 1, 2, 3 and so on, each in a fresh Rng, and returns the first whose first
    // below(n) gives k; k must lie in 0..n-1 or the loop never returns.
    for (std::uint64_t seed = 1;; ++seed) {
        Rng r(seed);
        if (r.below(n) == k)
            return seed;
    }
}

// A normal game on level 3, the snake of four in column 14 heading up, its
// head at (14, 10); the head's next cell is (14, 9).
class Movement : public ::testing::Test {
protected:
    // Replaced wholesale in SetUp, so a case run inside a loop never sees values left by the one
    // before.
    Game g;
    // Records each hook call as a string such as "play_sound 2"; tests clear it before the step
    // they check.
    RecordingHooks hooks;
    // The cell just above the starting head (14, 10); put_ahead writes there so the next tick
    // moves the head onto it.
    static constexpr Cell ahead{14, 9};

    void SetUp() override
    {
        // Tests that try several cases in a loop call this again: start afresh.
        g = Game();
        hooks.clear();
        g.hooks = &hooks;
        // A fixed seed fixes where replacement apples land, so the expected cells below hold from
        // run to run.
        g.rng.seed(7);
        lay_plain_field(g);
        g.level = 3;
        // Each apple is worth 23 here, which is why one apple leaves the score at 23 and the
        // extra-life cases start 23 short of a threshold.
        g.apple_score = 23;
        g.apples_goal = 40;
        g.apple_respawn = 1;
        // Interval 700 with step 9: one apple brings it to 691, the number the slow-square and
        // speed tests start from.
        g.move_interval = 700;
        g.speed_step = 9;
        g.lives = 2;
        g.bonus_state = 1;
        g.mushroom_state = 1;
        g.apples_shown = 0;
        g.score_unsaved = 1;
        g.reset_score = 0;
        // Head first at (14, 10), tail at (14, 13), heading 0, which is up.
        put_snake(g, {{14, 10}, {14, 11}, {14, 12}, {14, 13}}, 0);
    }

    void put_ahead(std::uint8_t c) { g.board.at(ahead.col, ahead.row) = c; }
    // Reads the board code at the current head, which tests compare with the head codes.
    std::uint8_t head_cell() const { return g.board.at(g.head().col, g.head().row); }
};

TEST_F(Movement, DoesNothingBeforeTheFirstGame)
{
    // A default-constructed Game is the state before any game starts: a tick must record no hook
    // call and leave every board cell 0.
    Game fresh;
    RecordingHooks quiet;
    fresh.hooks = &quiet;
    Timer1Timer(fresh);
    EXPECT_TRUE(quiet.calls.empty());
    for (auto c : fresh.board.cells)
        ASSERT_EQ(c, 0);
}

TEST_F(Movement, StandsStillWhileDeadOrTheLevelIsOver)
{
    // Runs once with dead set and once with level_over set; each case reruns SetUp and clears the
    // record, so only the tick's own calls are counted.
    for (int flag = 0; flag < 2; ++flag) {
        SCOPED_TRACE(flag == 0 ? "dead" : "level_over");
        SetUp();
        hooks.clear();
        (flag == 0 ? g.dead : g.level_over) = 1;
        Timer1Timer(g);
        // The head still on row 10 shows the snake did not move.
        EXPECT_EQ(g.head().row, 10);
        EXPECT_TRUE(hooks.calls.empty());
    }
}

// One key sequence: the current heading, the next_dir values written in order, and the direction
// the tick must take.
struct TurnCase {
    const char* name;
    std::uint8_t heading;
    std::vector<std::uint8_t> asked; // next_dir as set by successive keys
    std::uint8_t taken;
};

class Turn : public Movement, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Turn, RefusesAReversalAndTakesOnlyTheLastKey)
{
    const TurnCase& tc = GetParam();
    // A two-segment snake in the middle of the board, heading tc.heading.
    const Cell head{14, 10};
    // Offsets for directions 0–3 (up, right, down, left); rows grow downward, so up is -1. The
    // tail goes one step behind the head, against the heading.
    const int dc[] = {0, 1, 0, -1};
    const int dr[] = {-1, 0, 1, 0};
    lay_plain_field(g);
    put_snake(g, {head, {head.col - dc[tc.heading], head.row - dr[tc.heading]}}, tc.heading);
    for (auto d : tc.asked)
        g.next_dir = d;
    // Each write to next_dir stands for a key press and overwrites the last, so only the final
    // value reaches the tick. For example, {3, 2} while heading up leaves 2, a reversal, and the
    // snake keeps going up.
    Timer1Timer(g);
    EXPECT_EQ(g.snake_dir, tc.taken);
    // A refused reversal is also cleared from next_dir, which ends equal to the direction actually
    // taken.
    EXPECT_EQ(g.next_dir, tc.taken);
    EXPECT_EQ(g.head().col, head.col + dc[tc.taken]);
    EXPECT_EQ(g.head().row, head.row + dr[tc.taken]);
    EXPECT_EQ(g.dead, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, Turn,
                         ::testing::Values(TurnCase{"up_then_down_refused", 0, {2}, 0},
                                           TurnCase{"right_then_left_refused", 1, {3}, 1},
                                           TurnCase{"down_then_up_refused", 2, {0}, 2},
                                           TurnCase{"left_then_right_refused", 3, {1}, 3},
                                           TurnCase{"up_turns_right", 0, {1}, 1},
                                           TurnCase{"left_then_reverse_last_keeps_going", 0, {3, 2}, 0},
                                           TurnCase{"reverse_then_turn_turns", 0, {2, 3}, 3},
                                           TurnCase{"no_key_goes_straight", 2, {}, 2}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(Movement, AnAppleGrowsTheSnakeAtTheNextTickAndIsReplaced)
{
    put_ahead(code::apple);
    // A second apple, away from the path, keeps the count above zero and shows that only the eaten
    // one goes.
    g.board.at(20, 15) = 57;
    const int apples_before = count_apples(g);

    Timer1Timer(g);
    // One apple gives the fixture's 23 points; the growth itself only sets grow_pending.
    EXPECT_EQ(g.score, 23);
    EXPECT_EQ(g.apples_eaten, 1);
    EXPECT_EQ(g.grow_pending, 1);
    EXPECT_EQ(g.snake_len, 4) << "growth comes at the next tick";
    EXPECT_EQ(g.idle_ticks, 0);
    EXPECT_EQ(count_apples(g), apples_before - 1);
    EXPECT_TRUE(hooks.in_order({"play_sound 2", "redraw_board", "apples_counter 1"}));

    hooks.clear();
    // The second tick applies the growth, lengthening the snake to 5, and places the replacement
    // apple, so the count returns to its earlier value.
    Timer1Timer(g);
    EXPECT_EQ(g.snake_len, 5);
    EXPECT_EQ(g.grow_pending, 0);
    EXPECT_EQ(count_apples(g), apples_before) << "the standing number of apples is kept";
    EXPECT_FALSE(hooks.called("apples_counter 1")) << "the counter is rewritten only when it changes";

    // The eaten apple's cell is plain grass once the snake has passed.
    for (int i = 0; i < 6; ++i) {
        // After the second tick the head is at (14, 8). Six moves right put the head at (20, 8)
        // with all five segments in row 8 from column 16, so (14, 9) is no longer covered.
        g.next_dir = 1;
        Timer1Timer(g);
    }
    EXPECT_EQ(g.board.at(ahead.col, ahead.row), code::grass);
}

TEST_F(Movement, SpareApplesHoldBackTheReplacement)
{
    // With growth pending and two spare apples, the tick uses a spare instead of placing an apple:
    // spare_apples drops from 2 to 1 and the count is unchanged, while the snake still grows.
    g.grow_pending = 1;
    g.spare_apples = 2;
    const int apples_before = count_apples(g);
    Timer1Timer(g);
    EXPECT_EQ(g.spare_apples, 1);
    EXPECT_EQ(count_apples(g), apples_before);
    EXPECT_EQ(g.snake_len, 5);
}

TEST_F(Movement, NoReplacementWithoutRespawn)
{
    // apple_respawn 0 turns off the replacement: the snake still grows, but the apple-free field
    // stays apple-free.
    g.apple_respawn = 0;
    g.grow_pending = 1;
    Timer1Timer(g);
    EXPECT_EQ(count_apples(g), 0);
    EXPECT_EQ(g.snake_len, 5);
}

// The board is full of apples but for the snake, the cell the head is about
// to enter, and (in the second case) one cell far away. The new apple of the
// growth step must never go under the head.
TEST_F(Movement, TheReplacementAppleNeverLandsUnderTheHead)
{
    for (bool other_room : {true, false}) {
        SCOPED_TRACE(other_room ? "one other free cell" : "no other free cell");
        SetUp();
        // Every cell becomes an apple; then the cell ahead goes back to grass, so the head enters
        // floor, not an apple.
        fill_with_apples(g);
        put_ahead(code::grass);
        // In the first case (25, 18) is the only other grass cell, so the replacement apple must
        // land exactly there.
        if (other_room)
            g.board.at(25, 18) = code::grass;
        g.grow_pending = 1;
        const int apples_before = count_apples(g);

        Timer1Timer(g);
        EXPECT_EQ(g.snake_len, 5);
        EXPECT_EQ(g.head().under, code::grass) << "the head did not meet an apple";
        EXPECT_EQ(head_cell(), code::head_up);
        EXPECT_EQ(g.apples_eaten, 0);
        EXPECT_EQ(g.dead, 0);
        if (other_room) {
            EXPECT_TRUE(is_apple_code(g.board.at(25, 18)));
            EXPECT_EQ(count_apples(g), apples_before + 1);
        } else {
            EXPECT_EQ(count_apples(g), apples_before) << "no room: the apple is skipped and play goes on";
        }
    }
}

TEST_F(Movement, TheGoalGivesItsBonusAndOpensTheExit)
{
    // One apple short of the goal of 40; the apple ahead makes 40 and adds its 23 plus the 150
    // goal bonus.
    g.apples_eaten = 39;
    put_ahead(code::apple);
    Timer1Timer(g);
    EXPECT_EQ(g.apples_eaten, 40);
    EXPECT_EQ(g.score, 23 + 150);
    EXPECT_EQ(g.exit_open, 1);
    // The opened exit shows as exactly one left piece and one right piece on the board.
    EXPECT_EQ(count_cells(g, [](std::uint8_t c) { return c == code::exit_left; }), 1);
    EXPECT_EQ(count_cells(g, [](std::uint8_t c) { return c == code::exit_right; }), 1);

    // Once the exit is open apples give nothing.
    g.next_dir = 1;
    // Heading right from (14, 9), the head enters this apple at (15, 9). It counts in apples_eaten
    // but adds no points while the exit is open.
    g.board.at(15, 9) = code::apple;
    Timer1Timer(g);
    EXPECT_EQ(g.apples_eaten, 41);
    EXPECT_EQ(g.score, 23 + 150);
}

TEST_F(Movement, AGoalRaisedAfterTheExitOpenedPaysItsBonusAgain)
{
    g.apple_respawn = 0;
    // The exit is already open and respawn is off, so the apple itself adds nothing; reaching the
    // raised goal of 28 still adds the 150.
    g.exit_open = 1;
    g.apples_eaten = 27;
    g.apples_goal = 28;
    put_ahead(code::apple);
    Timer1Timer(g);
    EXPECT_EQ(g.score, 150);
}

// A letter square, its board code, and the score expected after the head enters it.
struct SquareCase {
    const char* name;
    std::uint8_t square;
    int points;
};

class BonusSquare : public Movement, public ::testing::WithParamInterface<SquareCase> {
protected:
    // Puts the parameter's square on the cell ahead and marks a square as in play (bonus_state 2)
    // at that cell, with code 4 saved as the floor it covers.
    void SetUp() override
    {
        Movement::SetUp();
        g.time_limit = 100;
        g.bonus_state = 2;
        g.bonus_wait = 10;
        g.bonus_under = 4;
        g.bonus_col = ahead.col;
        g.bonus_row = ahead.row;
        put_ahead(GetParam().square);
    }
};

TEST_P(BonusSquare, GivesItsPointsAndLeavesTheFloorItCovered)
{
    Timer1Timer(g);
    EXPECT_EQ(g.score, GetParam().points);
    EXPECT_EQ(hooks.count("play_sound 3"), 1);
    // The head's under field takes the saved bonus_under, so that floor comes back when the snake
    // moves on.
    EXPECT_EQ(g.head().under, 4);
    // Taking the square drops bonus_state back to 1 and zeroes bonus_wait.
    EXPECT_EQ(g.bonus_state, 1);
    EXPECT_EQ(g.bonus_wait, 0);
    EXPECT_EQ(g.dead, 0);
    EXPECT_EQ(head_cell(), code::head_up);
}

TEST_P(BonusSquare, IsAnObstacleWhenNoSquareIsInPlay)
{
    // With bonus_state 1 the same square code is an obstacle: the tick kills the snake and scores
    // nothing.
    g.bonus_state = 1;
    Timer1Timer(g);
    EXPECT_EQ(g.dead, 1);
    EXPECT_EQ(g.score, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, BonusSquare,
    ::testing::Values(SquareCase{"B", code::bonus_b, 151}, SquareCase{"T", code::bonus_t, 35},
                      SquareCase{"A", code::bonus_a, 40}, SquareCase{"L", code::bonus_l, 35},
                      SquareCase{"S", code::bonus_s, 40}, SquareCase{"question", code::bonus_question, 50}),
    [](const auto& tc) { return std::string(tc.param.name); });

class BonusEffect : public Movement {
protected:
    // Marks a square as in play, puts it on the cell ahead and runs one tick, so the head takes
    // it.
    void eat(std::uint8_t square)
    {
        g.bonus_state = 2;
        g.bonus_under = 2;
        put_ahead(square);
        Timer1Timer(g);
    }
};

TEST_F(BonusEffect, TAddsTwentyFiveTicksToTheLimit)
{
    // 100 + 25 = 125, and the new limit is passed to the set_time_limit hook.
    g.time_limit = 100;
    eat(code::bonus_t);
    EXPECT_EQ(g.time_limit, 125);
    EXPECT_TRUE(hooks.called("set_time_limit 125"));
}

TEST_F(BonusEffect, AScattersThreeApplesAndRaisesTheGoalOnlyWithoutRespawn)
{
    // Runs with respawn off and then on; only with it off does the goal rise by the three
    // scattered apples, from 40 to 43.
    for (int respawn = 0; respawn < 2; ++respawn) {
        SCOPED_TRACE(respawn);
        SetUp();
        g.apple_respawn = static_cast<std::uint8_t>(respawn);
        g.spare_apples = 1;
        eat(code::bonus_a);
        EXPECT_EQ(count_apples(g), 3);
        // The three scattered apples are added to spare_apples in both cases: 1 + 3 = 4.
        EXPECT_EQ(g.spare_apples, 4);
        EXPECT_EQ(g.apples_goal, respawn == 0 ? 43 : 40);
    }
}

TEST_F(BonusEffect, SSlowsTheSnakeUncappedUntilTheNextApple)
{
    // From 700 the S square sets 1020 and passes that to the timer hook, above the 490 the next
    // apple brings back.
    eat(code::bonus_s);
    EXPECT_EQ(g.move_interval, 1020);
    EXPECT_TRUE(hooks.called("timer1_interval 1020"));

    hooks.clear();
    g.board.at(14, 8) = code::apple;
    // The head enters the apple at (14, 8). The interval steps 1020 − 9 = 1011, but the timer is
    // given the 490 cap.
    Timer1Timer(g);
    EXPECT_EQ(g.move_interval, 1011);
    EXPECT_TRUE(hooks.called("timer1_interval 490")) << "the next apple brings the cap back";
}

// Lays a snake of n segments along a serpentine path from (2, 20) and puts
// the L square on the next cell of that path.
void put_long_snake_before(Game& g, int n, std::uint8_t square)
{
    // path gets n + 1 cells: columns 2–27 rightwards along row 20, leftwards along row 19, and so
    // on upward. The first n cells are the snake and the last takes the square.
    std::vector<Cell> path;
    for (int row = 20; row >= 2 && static_cast<int>(path.size()) <= n; --row) {
        const bool rightwards = (20 - row) % 2 == 0;
        for (int i = 0; i < 26 && static_cast<int>(path.size()) <= n; ++i)
            path.push_back({rightwards ? 2 + i : 27 - i, row});
    }
    // Direction codes from a to a neighbouring b: 0 up, 1 right, 2 down, 3 left, matching the Turn
    // offsets.
    auto dir_between = [](Cell a, Cell b) -> std::uint8_t {
        if (b.row < a.row)
            return 0;
        if (b.col > a.col)
            return 1;
        if (b.row > a.row)
            return 2;
        return 3;
    };
    // Drops the square's cell and reverses, so path[n-1] is the head and path[0] the tail. For n =
    // 3 the snake is (4, 20), (3, 20), (2, 20) heading right, and the square sits at (5, 20).
    std::vector<Cell> body(path.rbegin() + 1, path.rend()); // head first
    const std::uint8_t heading =
        n >= 2 ? dir_between(path[static_cast<std::size_t>(n - 2)], path[static_cast<std::size_t>(n - 1)])
               : 0;
    put_snake(g, body, heading);
    // next_dir points from the head to the square; at a row end it is up. For example, n = 26 puts
    // the head at (27, 20) and the square at (27, 19).
    g.next_dir = dir_between(path[static_cast<std::size_t>(n - 1)], path[static_cast<std::size_t>(n)]);
    g.board.at(path.back().col, path.back().row) = square;
}

// A snake length and the length the L square leaves it with.
struct CutCase {
    int length;
    int left;
};

class LSquare : public Movement, public ::testing::WithParamInterface<CutCase> {};

TEST_P(LSquare, CutsBySnakeLength)
{
    lay_plain_field(g);
    put_long_snake_before(g, GetParam().length, code::bonus_l);
    g.bonus_state = 2;
    // The covered floor is code 3; the expected score of 35 is the L square's points from the
    // letter table.
    g.bonus_under = 3;
    Timer1Timer(g);
    EXPECT_EQ(g.snake_len, GetParam().left);
    EXPECT_EQ(g.score, 35);
    EXPECT_EQ(g.dead, 0);
    // The cut-off cells are uncovered: only the remaining snake shows.
    EXPECT_EQ(count_cells(g, [](std::uint8_t c) { return c >= 21 && c <= 40; }), GetParam().left);
}

// Lengths on either side of each step: 9 keeps 3 but 10 keeps 5, 29 keeps 15 but 30 keeps 20, and
// 79 and 80 both keep 60.
INSTANTIATE_TEST_SUITE_P(Table, LSquare,
                         ::testing::Values(CutCase{3, 3}, CutCase{4, 3}, CutCase{9, 3}, CutCase{10, 5},
                                           CutCase{29, 15}, CutCase{30, 20}, CutCase{49, 33}, CutCase{50, 38},
                                           CutCase{79, 60}, CutCase{80, 60}, CutCase{200, 180}),
                         [](const auto& tc) { return "length_" + std::to_string(tc.param.length); });

class Surprise : public Movement {
protected:
    // Seeds the rng so that surprise_bonus's first below(5) draw equals k; the tests number the
    // outcomes 0 to 4 by that draw.
    void draw_outcome(int k) { g.rng.seed(seed_for_first_draw(5, k)); }
};

TEST_F(Surprise, EveryAppleTurnsGolden)
{
    draw_outcome(0);
    g.board.at(3, 3) = 55;
    g.board.at(27, 20) = 59;
    // A non-apple code is left alone, while both ends of the 55–59 apple range turn golden.
    g.board.at(5, 5) = 18;
    surprise_bonus(g);
    EXPECT_EQ(g.score, 50);
    EXPECT_EQ(g.board.at(3, 3), code::golden_apple);
    EXPECT_EQ(g.board.at(27, 20), code::golden_apple);
    EXPECT_EQ(g.board.at(5, 5), 18);
}

TEST_F(Surprise, ANewWallRing)
{
    draw_outcome(1);
    // Whatever style the ring had, the new one must lie in 1–8, and every ring cell must hold one
    // of the eight listed codes.
    g.border_style = 3;
    const Board before = g.board;
    surprise_bonus(g);
    EXPECT_EQ(g.score, 50);
    EXPECT_GE(g.border_style, 1);
    EXPECT_LE(g.border_style, 8);
    const std::uint8_t ring = g.board.at(1, 1);
    const std::vector<std::uint8_t> walls = {71, 67, 73, 74, 75, 72, 80, 81};
    EXPECT_NE(std::find(walls.begin(), walls.end(), ring), walls.end());
    for (int col = 1; col <= 28; ++col)
        for (int row = 1; row <= 21; ++row) {
            // Columns 1 and 28 and rows 1 and 21 form the ring; every cell inside must equal the
            // copy taken before the call.
            const bool on_ring = col == 1 || col == 28 || row == 1 || row == 21;
            if (on_ring)
                ASSERT_EQ(g.board.at(col, row), ring);
            else
                ASSERT_EQ(g.board.at(col, row), before.at(col, row)) << "the play area is untouched";
        }
}

TEST_F(Surprise, OnlyTheHeadAndATailAreLeft)
{
    // A four-segment snake is cut to head and tail; a two-segment one already is, and stays at 2.
    for (int len : {4, 2}) {
        SCOPED_TRACE(len);
        SetUp();
        if (len == 2) {
            lay_plain_field(g);
            put_snake(g, {{14, 10}, {14, 11}}, 0);
        }
        draw_outcome(2);
        surprise_bonus(g);
        EXPECT_EQ(g.snake_len, 2);
        EXPECT_EQ(g.score, 50);
    }
}

TEST_F(Surprise, StonesChangeColour)
{
    draw_outcome(3);
    // Three neighbouring codes rotate one step: 18 to 19, 19 to 20, and 20 back to 18.
    g.board.at(3, 3) = 18;
    g.board.at(4, 3) = 19;
    g.board.at(5, 3) = 20;
    surprise_bonus(g);
    EXPECT_EQ(g.board.at(3, 3), 19);
    EXPECT_EQ(g.board.at(4, 3), 20);
    EXPECT_EQ(g.board.at(5, 3), 18);
    EXPECT_EQ(g.score, 50);
}

TEST_F(Surprise, TenMoreApples)
{
    // Ten apples appear and nine go to spare_apples in either case; only without respawn does the
    // goal rise by ten, from 40 to 50.
    for (int respawn = 0; respawn < 2; ++respawn) {
        SCOPED_TRACE(respawn);
        SetUp();
        g.apple_respawn = static_cast<std::uint8_t>(respawn);
        draw_outcome(4);
        surprise_bonus(g);
        EXPECT_EQ(count_apples(g), 10);
        EXPECT_EQ(g.spare_apples, 9);
        EXPECT_EQ(g.apples_goal, respawn == 0 ? 50 : 40);
        EXPECT_EQ(g.score, 50);
    }
}

// A snake length and time limit before the mushroom, and both values after it.
struct MushroomCase {
    const char* name;
    int length;
    int limit;
    int length_after;
    int limit_after;
};

class Mushroom : public Movement, public ::testing::WithParamInterface<MushroomCase> {};

TEST_P(Mushroom, GivesPointsTimeAndShortensALongerSnake)
{
    const MushroomCase& mc = GetParam();
    lay_plain_field(g);
    // A straight snake running down from (14, 10), heading up into the cell ahead.
    std::vector<Cell> cells;
    for (int i = 0; i < mc.length; ++i)
        cells.push_back({14, 10 + i});
    put_snake(g, cells, 0);
    g.time_limit = mc.limit;
    g.mushroom_state = 2;
    g.mushroom_wait = 4;
    g.mushroom_under = 5;
    // The code placed ahead is taken as the mushroom square in play at that cell, covering floor
    // code 5.
    put_ahead(83);
    Timer1Timer(g);
    EXPECT_EQ(g.score, 5);
    EXPECT_EQ(g.snake_len, mc.length_after);
    EXPECT_EQ(g.time_limit, mc.limit_after);
    // The hook is expected only when a limit is set: a limit of 0 stays 0 with no call.
    EXPECT_EQ(hooks.called("set_time_limit " + std::to_string(mc.limit_after)), mc.limit > 0);
    EXPECT_EQ(g.head().under, 5);
    EXPECT_EQ(g.mushroom_state, 1);
    EXPECT_EQ(g.mushroom_wait, 0);
    EXPECT_TRUE(hooks.called("play_sound 13"));
    EXPECT_EQ(g.dead, 0);
}

// Worked cases: 5 segments and limit 100 become 4 and 103; 4 segments with no limit become 3 and
// 0; 3 segments stay at 3 while the limit goes from 50 to 53.
INSTANTIATE_TEST_SUITE_P(Cases, Mushroom,
                         ::testing::Values(MushroomCase{"long_snake_with_limit", 5, 100, 4, 103},
                                           MushroomCase{"four_segments_no_limit", 4, 0, 3, 0},
                                           MushroomCase{"three_segments_keep_length", 3, 50, 3, 53}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// Where the head starts, what it hits, whether the ring is rebuilt from code 71, and the message
// number kill_snake must show.
struct CrashCase {
    const char* name;
    int head_row;      // the head heads up from (14, head_row)
    std::uint8_t what; // written into the cell ahead
    bool wall_ring;    // the ring is a wall instead of the fence
    int cause;
};

class Crash : public Movement, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(Crash, MarksTheSnakeDeadAndTheNextClockTickNamesTheCause)
{
    const CrashCase& cc = GetParam();
    lay_plain_field(g);
    if (cc.wall_ring)
        build_wall_ring(g, 71);
    // Three segments straight down from (14, head_row); head_row 2 makes the cell ahead row 1, the
    // outer ring.
    put_snake(g, {{14, cc.head_row}, {14, cc.head_row + 1}, {14, cc.head_row + 2}}, 0);
    g.board.at(14, cc.head_row - 1) = cc.what;

    Timer1Timer(g);
    EXPECT_EQ(g.dead, 1);
    EXPECT_TRUE(hooks.in_order({"play_sound 4", "redraw_board"}));
    EXPECT_EQ(head_cell(), code::head_up) << "the head shows on top of what it hit";

    hooks.clear();
    // Called directly in place of the next clock tick: it names the cause and spends one of the
    // fixture's two lives.
    kill_snake(g);
    EXPECT_TRUE(hooks.called("show_message " + std::to_string(cc.cause)));
    EXPECT_EQ(g.lives, 1);
}

// A ring rebuilt from 71 reports cause 3 like the fence, while code 70 inside the field reports 5.
INSTANTIATE_TEST_SUITE_P(Causes, Crash,
                         ::testing::Values(CrashCase{"stone", 10, 19, false, 2},
                                           CrashCase{"fence_piece_inside", 10, 12, false, 2},
                                           CrashCase{"wall", 10, 70, false, 5},
                                           CrashCase{"brick", 10, 81, false, 6},
                                           CrashCase{"death_bonus", 10, code::bonus_d, false, 8},
                                           CrashCase{"fence_ring", 2, code::fence_top, false, 3},
                                           CrashCase{"wall_ring_is_the_fence", 2, 71, true, 3}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(Movement, GrassCodesEightAndNineAreFloor)
{
    // Codes 8 and 9 must both be passable floor.
    for (std::uint8_t c : {std::uint8_t{8}, std::uint8_t{9}}) {
        SetUp();
        put_ahead(c);
        Timer1Timer(g);
        EXPECT_EQ(g.dead, 0) << int(c);
    }
}

TEST_F(Movement, RunningIntoItselfIsYourself)
{
    lay_plain_field(g);
    // Heading left, about to turn down into its own body (not its tail).
    put_snake(g, {{10, 10}, {11, 10}, {11, 11}, {10, 11}, {9, 11}}, 3);
    // Turning down takes the head from (10, 10) to (10, 11), the fourth segment, while the tail at
    // (9, 11) is elsewhere.
    g.next_dir = 2;
    Timer1Timer(g);
    EXPECT_EQ(g.dead, 1);
    kill_snake(g);
    EXPECT_TRUE(hooks.called("show_message 1"));
}

TEST_F(Movement, EnteringTheTailsCellIsNoCrash)
{
    lay_plain_field(g);
    // A square of four: the head steps onto the cell the tail leaves.
    put_snake(g, {{10, 10}, {11, 10}, {11, 11}, {10, 11}}, 3);
    // Down from (10, 10) is (10, 11), the tail's cell, which the tail leaves in the same tick.
    g.next_dir = 2;
    Timer1Timer(g);
    EXPECT_EQ(g.dead, 0);
}

TEST_F(Movement, OutOfTimeComesFirst)
{
    g.time_limit = 100;
    // A count already past the limit wins over the stone ahead: message 9 shows and message 2 does
    // not.
    g.time_count = 101;
    put_ahead(19);
    Timer1Timer(g);
    kill_snake(g);
    EXPECT_TRUE(hooks.called("show_message 9"));
    EXPECT_FALSE(hooks.called("show_message 2"));
}

class Kill : public Movement {
protected:
    void crash_into_stone()
    {
        // Code 18 ahead kills the snake; the record is then cleared, so the test sees only
        // kill_snake's calls.
        put_ahead(18);
        Timer1Timer(g);
        ASSERT_EQ(g.dead, 1);
        hooks.clear();
    }
};

TEST_F(Kill, ASpareLifeRestartsTheLevelKeepingTheScore)
{
    g.score = 500;
    crash_into_stone();
    kill_snake(g);
    // With a life to spare, the game pauses, redraws and names the cause, then shows the level-3
    // intro, and ends paused.
    EXPECT_TRUE(hooks.in_order({"set_paused 1", "redraw_board", "show_message 2"}));
    EXPECT_GT(hooks.index_of_prefix("show_level_intro 3 "), hooks.index_of_prefix("show_message 2"));
    EXPECT_EQ(hooks.calls.back(), "set_paused 1");
    EXPECT_EQ(g.lives, 1);
    EXPECT_EQ(g.level, 3);
    EXPECT_EQ(g.score, 500);
    EXPECT_EQ(g.dead, 0);
    EXPECT_EQ(g.level_over, 0);
    EXPECT_EQ(g.game_ended, 0);
    EXPECT_EQ(g.head().col, 14);
    // The restarted level puts the head at (14, 17); the score of 500 carries over and lives go
    // from 2 to 1.
    EXPECT_EQ(g.head().row, 17);
}

TEST_F(Kill, TheLastLifeEndsTheGameWithTheTopTen)
{
    // Handing the recorder the game lets its top-ten hook take the final score, which is why
    // take_final_score later returns 0.
    hooks.top_ten_game = &g;
    g.lives = 0;
    g.score = 777;
    crash_into_stone();
    kill_snake(g);
    EXPECT_TRUE(hooks.in_order({"show_message 0", "play_sound 11", "show_top_ten 777"}));
    EXPECT_FALSE(hooks.called("show_message 2")) << "GAME OVER replaces the cause";
    EXPECT_EQ(hooks.index_of_prefix("show_level_intro"), -1);
    EXPECT_EQ(g.game_ended, 1);
    EXPECT_EQ(g.level_over, 1);
    // The snake lies as bones, the skull on the stone.
    EXPECT_EQ(head_cell(), code::dead_head_up);
    // Once the snake lies as bones, the segment at (14, 12) is expected to hold code 51.
    EXPECT_EQ(g.board.at(14, 12), 51);
    EXPECT_EQ(take_final_score(g), 0) << "the score is offered once";
}

TEST_F(Kill, TrainingEndsAtTheFirstCrash)
{
    // In training the first crash ends the game, leaving lives at 2 and offering no top ten.
    g.training = 1;
    g.lives = 2;
    crash_into_stone();
    kill_snake(g);
    EXPECT_TRUE(hooks.called("show_message 2"));
    EXPECT_FALSE(hooks.called("show_top_ten"));
    EXPECT_EQ(hooks.index_of_prefix("show_level_intro"), -1);
    EXPECT_EQ(g.lives, 2);
    EXPECT_EQ(g.game_ended, 1);
}

TEST_F(Kill, RunsOnlyOnce)
{
    crash_into_stone();
    // With game_ended already set, kill_snake records nothing and spends no life, though
    // level_over still ends at 1.
    g.game_ended = 1;
    kill_snake(g);
    EXPECT_TRUE(hooks.calls.empty());
    EXPECT_EQ(g.level_over, 1);
    EXPECT_EQ(g.lives, 2);
}

// The score and life_stage before one eaten apple, the training and exit flags, and the lives
// gained and stage expected after.
struct LifeCase {
    const char* name;
    int score_before;
    std::uint8_t stage_before;
    std::uint8_t training;
    std::uint8_t exit_open;
    int lives_gained;
    std::uint8_t stage_after;
};

class ExtraLife : public Movement, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(ExtraLife, ComesAtTheNextApplePastEachThreshold)
{
    const LifeCase& lc = GetParam();
    g.score = lc.score_before;
    g.life_stage = lc.stage_before;
    g.training = lc.training;
    g.exit_open = lc.exit_open;
    eat_apple(g);
    EXPECT_EQ(g.lives, 2 + lc.lives_gained);
    EXPECT_EQ(g.life_stage, lc.stage_after);
    int shown = 0;
    // rfind at position 0 tests for a prefix; one show_lives call is expected per life given.
    for (const auto& c : hooks.calls)
        shown += c.rfind("show_lives", 0) == 0 ? 1 : 0;
    EXPECT_EQ(shown, lc.lives_gained);
}

// The apple's 23 decides each case: 4976 reaches 4999, short of 5000, while 4977 reaches it. 15990
// from stage 0 passes 5000, 10000 and 16000 at once and gives three lives. With the exit open the
// apple adds nothing, yet 5500 is already past 5000, so the life still comes.
INSTANTIATE_TEST_SUITE_P(Thresholds, ExtraLife,
                         ::testing::Values(LifeCase{"just_below_5000", 4976, 0, 0, 0, 0, 0},
                                           LifeCase{"reaches_5000", 4977, 0, 0, 0, 1, 1},
                                           LifeCase{"reaches_10000", 9990, 1, 0, 0, 1, 2},
                                           LifeCase{"reaches_16000", 15980, 2, 0, 0, 1, 3},
                                           LifeCase{"three_at_once", 15990, 0, 0, 0, 3, 3},
                                           LifeCase{"all_given", 30000, 3, 0, 0, 0, 3},
                                           LifeCase{"passed_by_other_points", 5500, 0, 0, 1, 1, 1},
                                           LifeCase{"never_in_training", 6000, 0, 1, 0, 0, 0}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// Interval and step before one apple, the slow_game option, the interval after, and the value the
// timer hook must receive.
struct SpeedCase {
    const char* name;
    int interval;
    int step;
    std::uint8_t slow_game;
    int interval_after;
    int timer; // 0: the timer is left alone
};

class SpeedUp : public Movement, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedUp, EachAppleUntilTheFloor)
{
    const SpeedCase& sc = GetParam();
    g.move_interval = sc.interval;
    g.speed_step = sc.step;
    g.options.slow_game = sc.slow_game;
    eat_apple(g);
    EXPECT_EQ(g.move_interval, sc.interval_after);
    // Counts timer1_interval calls by prefix; at most one is expected per apple.
    int timer_lines = 0;
    for (const auto& c : hooks.calls)
        timer_lines += c.rfind("timer1_interval", 0) == 0 ? 1 : 0;
    if (sc.timer == 0) {
        EXPECT_EQ(timer_lines, 0);
    } else {
        EXPECT_EQ(timer_lines, 1);
        EXPECT_TRUE(hooks.called("timer1_interval " + std::to_string(sc.timer)));
    }
}

// Worked cases: 700 − 9 = 691, but the timer gets 490; 495 − 10 = 485 goes through as is;
// slow_game passes 691 uncapped; 288 stays with no call; 289 − 3 gives 286.
INSTANTIATE_TEST_SUITE_P(Rules, SpeedUp,
                         ::testing::Values(SpeedCase{"capped", 700, 9, 0, 691, 490},
                                           SpeedCase{"below_cap", 495, 10, 0, 485, 485},
                                           SpeedCase{"slow_game_uncapped", 700, 9, 1, 691, 691},
                                           SpeedCase{"at_floor_stays", 288, 3, 0, 288, 0},
                                           SpeedCase{"just_above_floor", 289, 3, 0, 286, 286}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(Movement, TheExitCompletesTheLevel)
{
    // Both exit pieces, and the N square while a square is in play, end the level the same way.
    for (std::uint8_t entered : {code::exit_left, code::exit_right, code::bonus_n}) {
        SCOPED_TRACE(int(entered));
        SetUp();
        g.score = 100;
        if (entered == code::bonus_n)
            g.bonus_state = 2;
        put_ahead(entered);
        Timer1Timer(g);
        EXPECT_TRUE(hooks.in_order({"play_sound 7", "set_paused 1", "show_message 4"}));
        EXPECT_GT(hooks.index_of_prefix("show_level_intro 4 "), hooks.index_of_prefix("show_message 4"));
        EXPECT_FALSE(hooks.called("apples_counter 0")) << "the tick ends at the level's end";
        EXPECT_EQ(g.level, 4);
        // 100 + 3 × 5 + 200 = 315 for level 3; the level goes to 4 and its intro follows message
        // 4.
        EXPECT_EQ(g.score, 100 + 3 * 5 + 200);
    }
}

TEST_F(Movement, FinishingLevelSixteenEndsTheGame)
{
    hooks.top_ten_game = &g;
    g.level = 16;
    g.score = 1000;
    put_ahead(code::exit_left);
    Timer1Timer(g);
    // 1000 + 16 × 5 + 200 = 1280, the same sum as the level-3 exit.
    EXPECT_EQ(g.score, 1280);
    EXPECT_EQ(g.level, 17);
    // Finishing level 16 raises the level to 17, sets training and ends the game with exactly the
    // hook calls listed below, finishing paused.
    EXPECT_EQ(g.training, 1);
    EXPECT_EQ(g.game_ended, 1);
    const std::vector<std::string> expected = {"play_sound 7",  "set_paused 1",  "show_message 4",
                                               "game_complete", "play_sound 11", "show_top_ten 1280",
                                               "set_paused 1"};
    EXPECT_EQ(hooks.calls, expected);
    EXPECT_EQ(take_final_score(g), 0) << "offered once";

    // Nothing moves any more.
    hooks.clear();
    // With the game ended, a tick records nothing.
    Timer1Timer(g);
    EXPECT_TRUE(hooks.calls.empty());
}

} // namespace
} // namespace tarvo
