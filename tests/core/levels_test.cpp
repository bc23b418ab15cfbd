/*
 * Parameterised tests build a Game, attach RecordingHooks, seed the random source and call
 * start_level for each of the sixteen levels in the table. They then check the board cell by cell,
 * the start snake, the variables that are set or reset, and the order of the recorded hook calls.
 * Separate suites cover level 2's target score, the movement interval cap, reset_level_counters
 * and build_training_board. Layouts scatter stones and apples through the seeded generator, so
 * most checks repeat over a range of seeds and count cells by kind rather than fixing their
 * positions.
 */
#include "game/board.h"
#include "game/levels.h"
#include "game/state.h"
#include "recording_hooks.h"
#include "row_names.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tarvo {
namespace {

using testing::RecordingHooks;

using testing::case_name;

// Cells on the outer edge of the play area, columns 1..28 and rows 1..21; column 0 and row 0 form
// a margin that must stay zero.
bool on_ring(int col, int row)
{
    return col == 1 || col == 28 || row == 1 || row == 21;
}

// One cell the level must hold with exactly this code after the start.
struct CellCode {
    int col;
    int row;
    int code;
};

// A straight run of cells (both ends included) that a level lays as grass:
// each cell holds the run's code, or an apple scattered onto it later.
struct Lane {
    // Two inclusive corners; the loops run col1 to col2 and row1 to row2, so a corner given in
    // reverse order would check no cells.
    int col1, row1, col2, row2;
    int code;
};

// Inclusive rectangle whose cells must each hold an apple of code 56.
struct Rect {
    int col1, row1, col2, row2;
    bool contains(int col, int row) const { return col >= col1 && col <= col2 && row >= row1 && row <= row2; }
};

// Marks a ring laid by lay_field with codes 10..17 instead of one repeated ring code.
constexpr int fence = 0;      // the ring of lay_field
constexpr int unchanged = -1; // the level keeps border_style as it was
// Written into border_style before the start, so a level marked unchanged must hand this value
// back untouched.
constexpr int sentinel_style = 9;

// One row per level. The table uses aggregate initialisation, so each row's values must follow the
// field order below exactly.
struct LevelCase {
    const char* name;
    // Level number passed to start_level and stored in level beforehand.
    int n;
    // Variables.
    int apple_score, move_interval, speed_step, apple_respawn, apples_goal;
    int goal_shown; // 255: blank counter
    int limit;      // 0: no set_time_limit call for the level
    const char* intro;
    // Expected bonus_delay, bonus_state and mushroom_state after the start.
    int bonus_delay, bonus_state, mushroom_state;
    // The board.
    int ring;          // ring code, or fence
    int border_style;  // after the start, or unchanged
    int stones;        // placed by the level
    bool stones_exact; // false where later layout steps may cover stones
    int apples;        // scattered by the level
    std::vector<Rect> fixed_apples;
    // Compared to the counted map as a whole, so any extra wall code, or a wrong count for a
    // listed one, fails the test.
    std::map<int, int> walls; // wall codes of the play area and how many cells hold each
    std::vector<CellCode> cells;
    std::vector<Lane> lanes;
};

// gtest calls this to name a parameter in failure output, so a failing row shows its name instead
// of a byte dump.
void PrintTo(const LevelCase& c, std::ostream* os)
{
    *os << c.name;
}

// Built once, on the first call, as a function-local static; ValuesIn copies the entries out of
// it.
const std::vector<LevelCase>& level_cases()
{
    // Level 1 is written on two lines and the rest one value per line, all in the same field
    // order. For example, Level14 has apple_score 5, limit 73, goal_shown 255, and 150 scattered
    // apples.
    static const std::vector<LevelCase> cases = {
        {"Level1", 1,         20, 750,  10, 0,  25, 255, 130, "Eat all apples on level", 8, 1, 1,
         fence,    unchanged, 32, true, 25, {}, {}, {},  {}},
        {"Level2",
         2,
         21,
         720,
         10,
         1,
         100,
         255,
         125,
         "Get 800 of score",
         10,
         1,
         1,
         71,
         1,
         35,
         true,
         18,
         {},
         {{72, 24}, {74, 8}},
         {{8, 9, 72}, {21, 12, 72}, {9, 10, 74}, {20, 11, 74}, {10, 11, 74}, {11, 12, 72}},
         {}},
        {"Level3",
         3,
         23,
         700,
         9,
         1,
         40,
         40,
         160,
         "Eat 40 apples",
         10,
         1,
         1,
         67,
         2,
         40,
         true,
         10,
         {},
         {{81, 36}},
         {{6, 10, 81}, {23, 11, 81}, {14, 10, 81}},
         {}},
        {"Level4",
         4,
         23,
         680,
         8,
         1,
         50,
         50,
         185,
         "Eat 50 apples",
         10,
         1,
         1,
         74,
         4,
         35,
         false,
         10,
         {},
         {{73, 98}, {74, 4}},
         {{2, 2, 73},
          {27, 20, 73},
          {14, 20, 73},
          {2, 19, 73},
          {13, 9, 73},
          {16, 12, 73},
          {14, 10, 74},
          {15, 11, 74},
          {2, 21, 74},
          {27, 21, 74}},
         {}},
        {"Level5",
         5,
         24,
         650,
         7,
         1,
         53,
         53,
         180,
         "Eat 53 apples",
         10,
         1,
         1,
         67,
         unchanged,
         40,
         true,
         10,
         {},
         {{71, 35}},
         {{5, 10, 71}, {24, 10, 71}, {12, 5, 71}, {18, 15, 71}, {12, 10, 71}},
         {}},
        {"Level6",
         6,
         45,
         940,
         12,
         1,
         14,
         14,
         185,
         "Eat 14 apples",
         10,
         1,
         1,
         80,
         7,
         40,
         false,
         1,
         {},
         {{67, 40}},
         {{5, 5, 67}, {24, 15, 67}, {14, 15, 67}, {15, 10, 67}},
         {{4, 4, 17, 4, 1}, {26, 10, 26, 17, 1}, {15, 16, 25, 16, 1}}},
        {"Level7",
         7,
         24,
         600,
         5,
         1,
         65,
         65,
         140,
         "Eat 65 apples",
         10,
         1,
         1,
         72,
         6,
         40,
         false,
         15,
         {{8, 8, 21, 14}},
         {{71, 46}},
         {{7, 7, 71}, {22, 15, 71}, {7, 11, 71}, {22, 11, 71}, {14, 11, 56}, {8, 8, 56}, {21, 14, 56}},
         {}},
        {"Level8",
         8,
         25,
         560,
         5,
         1,
         60,
         60,
         150,
         "Eat 60 apples",
         10,
         1,
         1,
         fence,
         unchanged,
         40,
         false,
         16,
         {},
         {{70, 20}, {67, 32}},
         {{1, 10, 70}, {28, 10, 70}, {11, 10, 70}, {18, 10, 70}, {7, 5, 67}, {22, 15, 67}},
         {{6, 4, 23, 4, 1}, {17, 6, 17, 14, 1}}},
        {"Level9",
         9,
         25,
         540,
         5,
         1,
         65,
         65,
         170,
         "Eat 65 apples",
         10,
         1,
         1,
         75,
         5,
         20,
         false,
         16,
         {},
         {{67, 80}},
         {{10, 8, 67},
          {12, 8, 67},
          {17, 8, 67},
          {19, 13, 67},
          {6, 4, 67},
          {23, 16, 67},
          {12, 17, 67},
          {17, 17, 67}},
         {{13, 8, 16, 8, 1}, {13, 17, 16, 17, 1}}},
        {"Level10",
         10,
         25,
         500,
         4,
         1,
         60,
         60,
         175,
         "Eat 60 apples",
         10,
         1,
         1,
         81,
         8,
         17,
         true,
         10,
         {},
         {{71, 120}},
         {{4, 3, 71}, {5, 4, 71}, {24, 19, 71}, {25, 20, 71}, {12, 15, 71}},
         {}},
        {"Level11",
         11,
         25,
         480,
         4,
         1,
         60,
         60,
         0,
         "Eat 60 apples",
         10,
         1,
         1,
         71,
         unchanged,
         17,
         false,
         10,
         {},
         {{70, 92}},
         {{2, 5, 70}, {12, 9, 70}, {16, 13, 70}, {27, 17, 70}},
         {{15, 2, 15, 20, 1},
          {13, 5, 14, 5, 2},
          {13, 9, 14, 9, 2},
          {13, 13, 14, 13, 2},
          {13, 17, 14, 17, 2}}},
        {"Level12",
         12,
         25,
         430,
         3,
         1,
         75,
         75,
         0,
         "Eat 75 apples",
         10,
         1,
         1,
         73,
         3,
         26,
         false,
         9,
         {},
         {{67, 36}, {68, 12}, {69, 8}},
         {{8, 4, 67},
          {8, 17, 69},
          {6, 6, 69},
          {8, 6, 69},
          {10, 17, 69},
          {24, 5, 68},
          {15, 11, 68},
          {16, 4, 67},
          {23, 17, 67}},
         {}},
        {"Level13",
         13,
         25,
         430,
         3,
         1,
         100,
         100,
         155,
         "Eat 100 apples!",
         10,
         1,
         1,
         72,
         6,
         0,
         true,
         9,
         {{2, 2, 2, 20}},
         {{67, 62}, {80, 31}},
         {{6, 2, 67},
          {25, 7, 67},
          {9, 4, 80},
          {5, 10, 67},
          {24, 20, 67},
          {5, 17, 67},
          {7, 15, 80},
          {21, 15, 80},
          {2, 2, 56},
          {2, 20, 56}},
         {}},
        {"Level14",
         14,
         5,
         340,
         3,
         0,
         200,
         255,
         73,
         "Go to EXIT",
         10,
         0,
         0,
         71,
         unchanged,
         0,
         true,
         150,
         {},
         {{67, 191}, {70, 6}, {65, 1}, {66, 1}},
         {{15, 10, 65},
          {16, 10, 66},
          {9, 10, 70},
          {17, 15, 70},
          {17, 16, 67},
          {17, 20, 70},
          {3, 3, 67},
          {26, 19, 67},
          {20, 9, 67}},
         {}},
        {"Level15",
         15,
         25,
         430,
         3,
         1,
         120,
         120,
         300,
         "Eat 120 apples!",
         10,
         1,
         1,
         75,
         5,
         15,
         false,
         15,
         {},
         {{80, 42}, {67, 42}},
         {{5, 5, 80}, {24, 5, 80}, {20, 12, 80}, {5, 11, 80}, {9, 9, 67}, {24, 15, 67}, {5, 16, 67}},
         {{6, 11, 23, 11, 2}}},
        {"Level16",
         16,
         25,
         430,
         3,
         1,
         101,
         101,
         500,
         "Eat 101 apples!!!",
         10,
         1,
         1,
         81,
         8,
         10,
         false,
         15,
         {},
         {{71, 58}, {72, 35}, {74, 24}},
         {{3, 3, 72}, {5, 3, 71}, {5, 5, 74}, {27, 19, 72}, {25, 17, 74}, {13, 17, 74}, {15, 17, 71}},
         {{14, 16, 14, 16, 4}}},
    };
    return cases;
}

// Fixture whose helper starts a level the way its callers do, with lives and level already set.
class Level : public ::testing::TestWithParam<LevelCase> {
protected:
    // A level as its callers start it: `level` already holds the number.
    static Game started(const LevelCase& c, std::uint64_t seed, RecordingHooks& hooks)
    {
        Game g;
        g.hooks = &hooks;
        g.rng.seed(seed);
        g.level = c.n;
        g.lives = 2;
        // The sentinel lets SetsItsVariables tell levels that keep border_style apart from levels
        // that set it.
        g.border_style = sentinel_style;
        // Runs with the hooks already attached, so every hook call of the start is recorded.
        start_level(g, c.n);
        return g;
    }
};

// Linear scan over the first snake_len segments only; entries past the length are ignored.
bool is_snake_cell(const Game& g, int col, int row)
{
    for (int i = 0; i < g.snake_len; ++i)
        if (g.segments[static_cast<std::size_t>(i)].col == col &&
            g.segments[static_cast<std::size_t>(i)].row == row)
            return true;
    return false;
}

// The test's own range check on an int code, 55..59.
bool is_apple(int code)
{
    return code >= 55 && code <= 59;
}
// Stones are codes 18..20; ring cells must never be among them.
bool is_stone(int code)
{
    return code >= 18 && code <= 20;
}

TEST_P(Level, BuildsTheBoardOfItsLayoutList)
{
    const LevelCase& c = GetParam();
    // Stone and apple placement depends on the seed, so each layout is checked under 25 seeds.
    for (std::uint64_t seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RecordingHooks hooks;
        const Game g = started(c, seed, hooks);

        // The margin and the ring.
        for (int col = 0; col < Board::columns; ++col)
            ASSERT_EQ(g.board.at(col, 0), 0);
        for (int row = 0; row < Board::rows; ++row)
            ASSERT_EQ(g.board.at(0, row), 0);
        for (int col = 1; col <= 28; ++col)
            for (int row = 1; row <= 21; ++row) {
                if (!on_ring(col, row))
                    continue;
                const int code = g.board.at(col, row);
                // Every ring cell must block movement but must not be a stone, whichever ring kind
                // the level uses.
                ASSERT_TRUE(is_blocking(static_cast<std::uint8_t>(code)) && !is_stone(code))
                    << col << "," << row;
                if (c.ring != fence) {
                    ASSERT_EQ(code, c.ring) << col << "," << row;
                } else if (!(c.n == 8 && row == 10)) {
                    ASSERT_GE(code, 10) << col << "," << row;
                    ASSERT_LE(code, 17) << col << "," << row;
                }
            }
        // The fence's corner cells carry their own codes, checked here at two opposite corners.
        if (c.ring == fence) {
            EXPECT_EQ(g.board.at(1, 1), 11);
            EXPECT_EQ(g.board.at(28, 21), 15);
        }

        // The fixed cells and lanes.
        for (const CellCode& cell : c.cells)
            EXPECT_EQ(g.board.at(cell.col, cell.row), cell.code) << cell.col << "," << cell.row;
        for (const Lane& lane : c.lanes)
            for (int col = lane.col1; col <= lane.col2; ++col)
                for (int row = lane.row1; row <= lane.row2; ++row) {
                    // The start snake may cross a lane. For example, Level9's lane (13,17)-(16,17)
                    // passes through the head at (14,17), so snake cells are skipped.
                    if (is_snake_cell(g, col, row))
                        continue;
                    const int code = g.board.at(col, row);
                    // A lane cell may hold an apple instead of the lane code, because apples are
                    // scattered onto grass after the lanes are laid.
                    EXPECT_TRUE(code == lane.code || is_apple(code))
                        << col << "," << row << " holds " << code;
                }

        // Every code of the play area is accounted for.
        std::map<int, int> walls;
        int stones = 0;
        int apples = 0;
        int fixed = 0;
        // Columns 2..27 and rows 2..20 are the inside of the ring, so ring codes never reach the
        // wall count.
        for (int col = 2; col <= 27; ++col)
            for (int row = 2; row <= 20; ++row) {
                const int code = g.board.at(col, row);
                bool in_fixed = false;
                for (const Rect& r : c.fixed_apples)
                    in_fixed = in_fixed || r.contains(col, row);
                // Cells inside a fixed rectangle must hold code 56 and are kept apart from the
                // scattered apples counted next.
                if (in_fixed) {
                    ASSERT_EQ(code, 56) << col << "," << row;
                    ++fixed;
                } else if (is_apple(code)) {
                    ++apples;
                    // Each apple lies where the snake can come and go.
                    Game without = g;
                    without.board.at(col, row) = 1;
                    EXPECT_TRUE(is_open_cell(without, col, row)) << "apple at " << col << "," << row;
                } else if (is_stone(code)) {
                    ++stones;
                } else if (is_snake_cell(g, col, row)) {
                    // Snake cells show sprite codes 21..40 instead of the floor below them.
                    ASSERT_GE(code, 21);
                    ASSERT_LE(code, 40);
                } else if (code < 1 || code > 7) {
                    ++walls[code];
                }
            }
        EXPECT_EQ(walls, c.walls);
        EXPECT_EQ(apples, c.apples);
        // Levels whose later steps may overwrite stones are checked only against an upper bound.
        if (c.stones_exact) {
            EXPECT_EQ(stones, c.stones);
        } else {
            EXPECT_LE(stones, c.stones);
        }
        if (c.n == 16) {
            // Level 16's single-cell lane at (14,16) can replace at most one stone, so with 10
            // stones laid the count must be 9 or 10.
            EXPECT_GE(stones, c.stones - 1) << "only (14, 16) is cleared after the stones";
        }
    }
}

// Each level starts the same snake at column 14, head at row 17 and extending down the rows, laid
// on the grass of the seeded floor.
TEST_P(Level, ShowsTheStartSnakeComplete)
{
    const LevelCase& c = GetParam();
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        RecordingHooks hooks;
        const Game g = started(c, seed, hooks);
        // The grass the snake was laid on, before any layout step.
        Game floor;
        // Same seed and lay_field alone, so this board holds the grass that start_level drew
        // before its layout steps changed anything.
        floor.rng.seed(seed);
        lay_field(floor);

        const std::vector<int> sprites =
            c.n == 4 ? std::vector<int>{21, 29, 25} : std::vector<int>{21, 29, 29, 25};
        ASSERT_EQ(g.snake_len, static_cast<int>(sprites.size()));
        EXPECT_EQ(g.snake_dir, 0);
        EXPECT_EQ(g.next_dir, 0);
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            const Segment& s = g.segments[i];
            EXPECT_EQ(s.col, 14);
            EXPECT_EQ(s.row, 17 + static_cast<int>(i));
            EXPECT_EQ(s.sprite, sprites[i]);
            EXPECT_EQ(g.board.at(14, 17 + static_cast<int>(i)), sprites[i]) << "entry " << i;
            // Each segment remembers the floor code it covers, which must equal the untouched
            // grass at that cell.
            EXPECT_EQ(s.under, floor.board.at(14, 17 + static_cast<int>(i))) << "entry " << i;
        }
    }
}

// Loads leftovers of an earlier level, then checks which fields the start resets and which it
// keeps.
TEST_P(Level, SetsItsVariables)
{
    const LevelCase& c = GetParam();
    RecordingHooks hooks;
    Game g;
    g.hooks = &hooks;
    g.level = c.n;
    g.lives = 2;
    g.score = 640;
    g.reset_score = 0;
    g.border_style = sentinel_style;
    // Leftovers of a level played before.
    g.time_count = 77;
    g.apples_eaten = 12;
    g.exit_open = 1;
    g.dead = 1;
    g.level_over = 1;
    g.game_ended = 1;
    g.idle_ticks = 30;
    g.spare_apples = 3;
    g.bonus_wait = 4;
    g.mushroom_wait = 6;
    g.mushroom_age = 2;
    g.mushroom_under = 5;
    g.training = 1;
    g.grow_pending = 2;
    start_level(g, c.n);

    EXPECT_EQ(g.apple_score, c.apple_score);
    EXPECT_EQ(g.move_interval, c.move_interval);
    EXPECT_EQ(g.speed_step, c.speed_step);
    EXPECT_EQ(g.apple_respawn, c.apple_respawn);
    EXPECT_EQ(g.apples_goal, c.apples_goal);
    EXPECT_EQ(g.time_limit, c.limit);
    EXPECT_EQ(g.time_count, 0);
    EXPECT_EQ(g.bonus_state, c.bonus_state);
    EXPECT_EQ(g.bonus_wait, 0);
    EXPECT_EQ(g.bonus_delay, c.bonus_delay);
    EXPECT_EQ(g.mushroom_state, c.mushroom_state);
    EXPECT_EQ(g.mushroom_wait, 0);
    EXPECT_EQ(g.mushroom_age, 0);
    EXPECT_EQ(g.mushroom_under, 1);
    // Only level 2 sets a target: with reset_score 0 it is the starting score plus 800, 640 + 800
    // = 1440; every other level clears it to 0.
    EXPECT_EQ(g.target_score, c.n == 2 ? 640 + 800 : 0);
    EXPECT_EQ(g.training, 0);
    EXPECT_EQ(g.border_style, c.border_style == unchanged ? sentinel_style : c.border_style);
    EXPECT_EQ(g.apples_eaten, 0);
    // apples_shown is reset to 1000, not to 0.
    EXPECT_EQ(g.apples_shown, 1000);
    EXPECT_EQ(g.score_unsaved, 1);
    EXPECT_EQ(g.spare_apples, 0);
    EXPECT_EQ(g.exit_open, 0);
    EXPECT_EQ(g.dead, 0);
    EXPECT_EQ(g.level_over, 0);
    EXPECT_EQ(g.game_ended, 0);
    EXPECT_EQ(g.idle_ticks, 0);
    // Kept across level starts.
    EXPECT_EQ(g.score, 640);
    EXPECT_EQ(g.lives, 2);
    EXPECT_EQ(g.level, c.n);
    // Growth owed from the last level carries into the new one.
    EXPECT_EQ(g.grow_pending, 2);
}

TEST_P(Level, CallsItsHooksInOrder)
{
    const LevelCase& c = GetParam();
    // The interval is capped at 490 unless slow_game is set. For example, Level1's 750 becomes 490
    // with slow 0 and stays 750 with slow 1, while Level14's 340 is the same either way.
    for (const int slow : {0, 1}) {
        RecordingHooks hooks;
        Game g;
        g.hooks = &hooks;
        g.level = c.n;
        g.lives = 3;
        g.options.slow_game = static_cast<std::uint8_t>(slow);
        start_level(g, c.n);
        const int interval = slow == 1 || c.move_interval <= 490 ? c.move_interval : 490;
        // Level 2's intro is built from its target, which is 800 here because score starts at 0.
        const std::string intro = c.n == 2 ? "Get 800 of score" : c.intro;

        // The time limit is always cleared first; a level with its own limit sets it again after
        // showing the goal.
        std::vector<std::string> expected = {"show_lives 3", "set_time_limit 0",
                                             "show_goal " + std::to_string(c.goal_shown)};
        if (c.limit != 0)
            expected.push_back("set_time_limit " + std::to_string(c.limit));
        expected.push_back("show_level_intro " + std::to_string(c.n) + " " + intro);
        expected.push_back("show_level " + std::to_string(c.n));
        expected.push_back("timer1_interval " + std::to_string(interval));
        expected.push_back("set_paused 1");
        expected.push_back("attach_board_picture");
        expected.push_back("redraw_board");
        EXPECT_EQ(hooks.calls, expected) << "slow_game " << slow;
        EXPECT_EQ(g.first_show, 0);

        // A restart of the same level attaches the picture no more.
        hooks.clear();
        start_level(g, c.n);
        EXPECT_EQ(hooks.count("attach_board_picture"), 0);
        EXPECT_EQ(hooks.calls.back(), "redraw_board");
    }
}

// case_name from row_names.h names each instance after its row's name.
INSTANTIATE_TEST_SUITE_P(AllLevels, Level, ::testing::ValuesIn(level_cases()), case_name);

// ---------------------------------------------------------------------------
// Level 2's target

struct TargetCase {
    const char* name;
    int score;
    int reset_score;
    int target;
    const char* intro;
    int score_after;
};

void PrintTo(const TargetCase& c, std::ostream* os)
{
    *os << c.name;
}

class LevelTwoTarget : public ::testing::TestWithParam<TargetCase> {};

// The target is the score the level starts with plus 800. With reset_score set, the score is
// cleared first, giving 800; for example 1234 becomes 2034, but 1234 with reset becomes 800.
TEST_P(LevelTwoTarget, CountsFromTheScoreTheLevelStartsWith)
{
    const auto& c = GetParam();
    RecordingHooks hooks;
    Game g;
    g.hooks = &hooks;
    g.level = 2;
    g.score = c.score;
    g.reset_score = static_cast<std::uint8_t>(c.reset_score);
    start_level(g, 2);
    EXPECT_EQ(g.target_score, c.target);
    EXPECT_TRUE(hooks.called(std::string("show_level_intro 2 ") + c.intro));
    EXPECT_EQ(g.score, c.score_after);
    EXPECT_EQ(g.reset_score, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelTwoTarget,
    ::testing::Values(TargetCase{"FromLevelOne", 1234, 0, 2034, "Get 2034 of score", 1234},
                      TargetCase{"NewGameStartingAtLevelTwo", 1234, 1, 800, "Get 800 of score", 0},
                      TargetCase{"NoPointsYet", 0, 0, 800, "Get 800 of score", 0},
                      TargetCase{"TopScore", 99999, 0, 100799, "Get 100799 of score", 99999}),
    case_name);

// A target left over from level 2 must not survive into level 3.
TEST(LevelTwoTarget, OtherLevelsClearIt)
{
    Game g;
    g.target_score = 5000;
    g.level = 3;
    start_level(g, 3);
    EXPECT_EQ(g.target_score, 0);
}

// ---------------------------------------------------------------------------
// Parts shared by every level start

struct IntervalCase {
    const char* name;
    int move_interval;
    int slow_game;
    int interval;
};

void PrintTo(const IntervalCase& c, std::ostream* os)
{
    *os << c.name;
}

class CappedInterval : public ::testing::TestWithParam<IntervalCase> {};

// Expected result is move_interval clipped to at most 490, or move_interval unchanged when
// slow_game is 1.
TEST_P(CappedInterval, CapsAt490UnlessSlowGame)
{
    const auto& c = GetParam();
    Game g;
    g.move_interval = c.move_interval;
    g.options.slow_game = static_cast<std::uint8_t>(c.slow_game);
    EXPECT_EQ(capped_interval(g), c.interval);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CappedInterval,
    ::testing::Values(IntervalCase{"Above", 800, 0, 490}, IntervalCase{"Just491", 491, 0, 490},
                      IntervalCase{"At490", 490, 0, 490}, IntervalCase{"Below", 340, 0, 340},
                      IntervalCase{"SlowAbove", 940, 1, 940}, IntervalCase{"SlowBelow", 340, 1, 340}),
    case_name);

// The score is cleared only when reset_score is set, and the flag is cleared along with it.
TEST(ResetLevelCounters, ClearsTheScoreOnlyWhenAsked)
{
    RecordingHooks hooks;
    Game g;
    g.hooks = &hooks;
    g.score = 900;
    g.reset_score = 0;
    reset_level_counters(g);
    EXPECT_EQ(g.score, 900);
    g.reset_score = 1;
    reset_level_counters(g);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.reset_score, 0);
}

// The first call attaches the picture and clears first_show, so the second call records only the
// interval and the pause; 800 is capped to 490 both times.
TEST(ResetLevelCounters, AttachesTheBoardPictureOnce)
{
    RecordingHooks hooks;
    Game g;
    g.hooks = &hooks;
    g.move_interval = 800;
    reset_level_counters(g);
    reset_level_counters(g);
    EXPECT_EQ(hooks.calls,
              (std::vector<std::string>{"timer1_interval 490", "set_paused 1", "attach_board_picture",
                                        "timer1_interval 490", "set_paused 1"}));
    EXPECT_EQ(g.first_show, 0);
}

// ---------------------------------------------------------------------------
// The training board

Game trained(RecordingHooks& hooks, std::uint64_t seed, int stones, int apples, int previous_style)
{
    // Starts from a level-6 game with score 1500 and the previous ring style, so the test can see
    // what the training board overrides.
    Game g;
    g.hooks = &hooks;
    g.rng.seed(seed);
    g.level = 6;
    g.lives = 2;
    g.score = 1500;
    g.reset_score = 0;
    g.border_style = static_cast<std::uint8_t>(previous_style);
    g.options.stones_count = stones;
    g.options.apples_count = apples;
    build_training_board(g);
    return g;
}

// For every previous style 0..8 and 30 seeds, the drawn style must differ from the previous one
// and match a reference draw.
TEST(TrainingBoard, NeverRepeatsTheRingStyle)
{
    // The ring code of each style, 0 being the fence.
    const int ring_codes[9] = {12, 71, 67, 73, 74, 75, 72, 80, 81};
    for (int previous = 0; previous <= 8; ++previous)
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            RecordingHooks hooks;
            const Game g = trained(hooks, seed, 35, 7, previous);
            EXPECT_NE(g.border_style, previous);
            // The style comes from the draws right after the 540 of the floor.
            Rng reference(seed);
            for (int i = 0; i < 540; ++i)
                reference.next();
            // Redraws while equal to the previous style, the same loop the board must follow for
            // the reference to agree.
            int style = reference.below(9);
            while (style == previous)
                style = reference.below(9);
            ASSERT_EQ(g.border_style, style) << "seed " << seed;
            EXPECT_EQ(g.board.at(14, 1), ring_codes[style]);
            // With the fence, style 0, (14,1) holds 12 but (1,11) holds 10; other styles repeat
            // their ring code on both cells.
            EXPECT_EQ(g.board.at(1, 11), style == 0 ? 10 : ring_codes[style]);
        }
}

struct TrainingCase {
    const char* name;
    int stones;
    int apples;
};

void PrintTo(const TrainingCase& c, std::ostream* os)
{
    *os << c.name;
}

class TrainingBoard : public ::testing::TestWithParam<TrainingCase> {};

TEST_P(TrainingBoard, PlacesTheChosenNumbersOfStonesAndApples)
{
    const auto& c = GetParam();
    for (std::uint64_t seed = 1; seed <= 15; ++seed) {
        RecordingHooks hooks;
        const Game g = trained(hooks, seed, c.stones, c.apples, 0);
        int stones = 0;
        int apples = 0;
        for (int col = 1; col <= 28; ++col)
            for (int row = 1; row <= 21; ++row) {
                const int code = g.board.at(col, row);
                // Ring cells are checked separately; they must block but must not be stones.
                if (on_ring(col, row)) {
                    ASSERT_TRUE(is_blocking(static_cast<std::uint8_t>(code)) && !is_stone(code));
                    continue;
                }
                stones += is_stone(code) ? 1 : 0;
                apples += is_apple(code) ? 1 : 0;
                // Any inside cell that is neither stone, apple nor snake must be floor, code 1..7.
                if (!is_stone(code) && !is_apple(code) && !is_snake_cell(g, col, row)) {
                    ASSERT_GE(code, 1);
                    ASSERT_LE(code, 7);
                }
            }
        EXPECT_EQ(stones, c.stones);
        EXPECT_EQ(apples, c.apples);
        ASSERT_EQ(g.snake_len, 4);
        EXPECT_EQ(g.board.at(14, 17), 21);
        EXPECT_EQ(g.board.at(14, 20), 25);
    }
}

// The counts range from none at all to 200 stones and 99 apples, which must still fit together
// with the snake.
INSTANTIATE_TEST_SUITE_P(Counts, TrainingBoard,
                         ::testing::Values(TrainingCase{"Defaults", 35, 7},
                                           TrainingCase{"OneAppleNoStones", 0, 1},
                                           TrainingCase{"Nothing", 0, 0}, TrainingCase{"Crowded", 200, 99}),
                         case_name);

// The training_bonus option sets bonus_state, while bonus_wait keeps its value; lives, score and
// target are cleared and level stays 6.
TEST(TrainingBoard, SetsItsVariablesAndHooks)
{
    for (const int bonus : {0, 1}) {
        RecordingHooks hooks;
        Game g;
        g.hooks = &hooks;
        g.level = 6;
        g.lives = 2;
        g.score = 1500;
        g.reset_score = 0;
        g.target_score = 2300;
        g.bonus_wait = 7;
        g.exit_open = 1;
        g.time_count = 50;
        g.options.training_bonus = static_cast<std::uint8_t>(bonus);
        build_training_board(g);

        EXPECT_EQ(g.bonus_state, bonus);
        EXPECT_EQ(g.bonus_wait, 7) << "the wait carries on";
        EXPECT_EQ(g.bonus_delay, 9);
        EXPECT_EQ(g.mushroom_state, 1);
        EXPECT_EQ(g.target_score, 0);
        EXPECT_EQ(g.lives, 0);
        EXPECT_EQ(g.training, 1);
        EXPECT_EQ(g.score, 0);
        EXPECT_EQ(g.reset_score, 0);
        EXPECT_EQ(g.apple_score, 25);
        EXPECT_EQ(g.apple_respawn, 1);
        EXPECT_EQ(g.apples_goal, 10000);
        EXPECT_EQ(g.time_limit, 0);
        EXPECT_EQ(g.move_interval, 800);
        EXPECT_EQ(g.speed_step, 6);
        EXPECT_EQ(g.time_count, 0);
        EXPECT_EQ(g.exit_open, 0);
        EXPECT_EQ(g.level, 6);
        // Unlike a level start there is no intro or limit call, show_level gets 0, and
        // clear_counters runs before the redraw.
        EXPECT_EQ(hooks.calls,
                  (std::vector<std::string>{"show_lives 0", "show_goal 255", "set_time_limit 0",
                                            "show_level 0", "timer1_interval 490", "set_paused 1",
                                            "attach_board_picture", "clear_counters", "redraw_board"}));
    }
}

TEST(TrainingBoard, SlowGameRunsAt800)
{
    RecordingHooks hooks;
    Game g;
    g.hooks = &hooks;
    g.options.slow_game = 1;
    build_training_board(g);
    // With slow_game set, the training board's 800 is passed through uncapped.
    EXPECT_TRUE(hooks.called("timer1_interval 800"));
}

} // namespace
} // namespace tarvo
