/*
 * Checks how the snake moves, grows, has its tail cut and gets its sprites, on a board laid with
 * random grass. Each test lays a field with open_board and keeps a copy of its board as the floor.
 * It then places a snake with make_snake or place_start_snake, and runs move_snake, grow_snake or
 * cut_tail, each followed by stamp_snake. expect_invariants is the shared check: from the floor
 * and the segment list it rebuilds what every cell must show, and it matches each piece's sprite
 * against where its neighbours lie. Parameterised tables cover the tail cuts and every body, tail
 * and dead sprite.
 */
#include "game/board.h"
#include "game/levels.h"
#include "game/snake.h"
#include "game/state.h"
#include "row_names.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace tarvo {
namespace {

using testing::case_name;

// Open sides of a piece, as a mask: top 1, right 2, bottom 4, left 8.
constexpr int top = 1, right = 2, bottom = 4, left = 8;

// Maps each sprite code the tests meet to the sides it connects, so a piece can be compared with
// where its neighbours lie. For example, a head facing up (21, direction 0) opens only to the
// bottom, towards the entry behind it.
int open_sides(int sprite)
{
    switch (sprite) {
    case 21:
    case 41:
        return bottom;
    case 22:
    case 42:
        return left;
    case 23:
    case 43:
        return top;
    case 24:
    case 44:
        return right;
    case 25:
    case 51:
        return top;
    case 26:
    case 52:
        return right;
    case 27:
    case 53:
        return bottom;
    case 28:
    case 54:
        return left;
    case 29:
    case 33:
    case 46:
        return top | bottom;
    case 31:
    case 35:
    case 45:
        return left | right;
    case 30:
    case 37:
    case 50:
        return right | bottom;
    case 32:
    case 38:
    case 47:
        return bottom | left;
    case 34:
    case 39:
    case 48:
        return top | left;
    case 36:
    case 40:
    case 49:
        return top | right;
    // Grass, fence and any code not listed connect nothing, so such a sprite on a body or tail
    // entry fails the comparison in expect_invariants.
    default:
        return 0;
    }
}

// Returns the side of `from` on which `to` lies, with rows growing downward. For example, from
// (5,5) to (5,4) gives top. Cells that are diagonal, farther apart or the same give 0.
int side_towards(const Segment& from, const Segment& to)
{
    if (to.col == from.col + 1 && to.row == from.row)
        return right;
    if (to.col + 1 == from.col && to.row == from.row)
        return left;
    if (to.row + 1 == from.row && to.col == from.col)
        return top;
    if (to.row == from.row + 1 && to.col == from.col)
        return bottom;
    return 0;
}

// The snake laid the way the driver lays one: each entry remembers its cell,
// the head faces snake_dir, the body is shaped and stamped.
void make_snake(Game& g, const std::vector<Cell>& cells, std::uint8_t dir)
{
    // The cells run from the head at index 0 to the tail. dir uses the order of the walk's offset
    // tables: 0 up, 1 right, 2 down, 3 left.
    g.snake_len = static_cast<int>(cells.size());
    g.snake_dir = dir;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Segment& s = g.segments[i];
        s.col = static_cast<std::uint8_t>(cells[i].col);
        s.row = static_cast<std::uint8_t>(cells[i].row);
        s.sprite = 0;
        // under is read before stamp_snake covers the cell, so it holds the grass this entry must
        // give back later.
        s.under = g.board.at(cells[i].col, cells[i].row);
    }
    // The head sprite is 21 plus the direction, the same rule expect_invariants checks. shape_body
    // then picks the body and tail pieces, and the Ends test expects it to leave the head alone.
    g.segments[0].sprite = static_cast<std::uint8_t>(21 + dir);
    shape_body(g);
    stamp_snake(g);
}

// A floor of random grass codes 1..7 inside the fence: the cells the snake
// must give back exactly.
Game open_board(std::uint64_t seed)
{
    // Seeding before lay_field makes each seed give one repeatable field.
    Game g;
    g.rng.seed(seed);
    lay_field(g);
    return g;
}

// Every rule the snake and the board keep between two steps, checked against
// the floor as it was before the snake came.
void expect_invariants(const Game& g, const Board& floor, const std::string& where)
{
    SCOPED_TRACE(where);
    const int n = g.snake_len;
    // The tests expect the length to stay between 2 and 396. Cuts that would leave fewer than two
    // entries are refused (see the CutTail table), and growth stops at 396.
    ASSERT_GE(n, 2);
    ASSERT_LE(n, 396);
    // For each cell, indexed column by column as the board stores cells, holds the highest entry
    // index lying there, or -1. A later entry overwrites an earlier one, so where head and tail
    // share a cell the tail wins, which matches a board on which the tail is stamped last.
    std::vector<int> last_at(static_cast<std::size_t>(Board::columns * Board::rows), -1);
    for (int i = 0; i < n; ++i) {
        const Segment& s = g.segments[static_cast<std::size_t>(i)];
        // Every entry's under must equal the untouched floor, so no step may copy a snake sprite
        // into it.
        ASSERT_EQ(s.under, floor.at(s.col, s.row)) << "entry " << i;
        last_at[static_cast<std::size_t>(s.col * Board::rows + s.row)] = i;
        if (i > 0) {
            // Each entry must be an orthogonal neighbour of the one before it, otherwise the chain
            // is broken.
            ASSERT_NE(side_towards(s, g.segments[static_cast<std::size_t>(i - 1)]), 0) << "entry " << i;
        }
    }
    const Segment& head = g.segments[0];
    ASSERT_EQ(head.sprite, 21 + g.snake_dir);
    // Entries 1 to n-2 must be straight or bent pieces 29..40 whose open sides face exactly their
    // two neighbours. With n == 2 this loop runs zero times.
    for (int i = 1; i < n - 1; ++i) {
        const Segment& s = g.segments[static_cast<std::size_t>(i)];
        ASSERT_GE(s.sprite, 29);
        ASSERT_LE(s.sprite, 40);
        const int sides = side_towards(s, g.segments[static_cast<std::size_t>(i - 1)]) |
                          side_towards(s, g.segments[static_cast<std::size_t>(i + 1)]);
        ASSERT_EQ(open_sides(s.sprite), sides) << "entry " << i;
    }
    const Segment& tail = g.segments[static_cast<std::size_t>(n - 1)];
    // The tail is one of 25..28 and opens only towards the entry before it.
    ASSERT_GE(tail.sprite, 25);
    ASSERT_LE(tail.sprite, 28);
    ASSERT_EQ(open_sides(tail.sprite), side_towards(tail, g.segments[static_cast<std::size_t>(n - 2)]));
    // Each cell must show the sprite of the last entry lying on it, or the floor where no entry
    // lies. This is what catches grass that was lost or a sprite left behind after a move or a
    // cut.
    for (int col = 0; col < Board::columns; ++col)
        for (int row = 0; row < Board::rows; ++row) {
            const int i = last_at[static_cast<std::size_t>(col * Board::rows + row)];
            const int expected = i < 0 ? floor.at(col, row) : g.segments[static_cast<std::size_t>(i)].sprite;
            ASSERT_EQ(g.board.at(col, row), expected) << col << "," << row;
        }
}

// Counts the entries on one cell. A count above one means the snake overlaps itself, as it does
// right after growing into its own tail's cell.
int entries_at(const Game& g, int col, int row)
{
    int n = 0;
    for (int i = 0; i < g.snake_len; ++i)
        if (g.segments[static_cast<std::size_t>(i)].col == col &&
            g.segments[static_cast<std::size_t>(i)].row == row)
            ++n;
    return n;
}

// ---------------------------------------------------------------------------
// Long random walks: moving, growing (also into the tail's cell) and cutting
// over the same grass again and again never loses a grass code.

TEST(SnakeWalk, KeepsEveryInvariantOnAnOpenBoard)
{
    // Offsets for directions 0..3 (up, right, down, left); up lowers the row.
    constexpr int dcol[4] = {0, 1, 0, -1};
    constexpr int drow[4] = {-1, 0, 1, 0};
    int grew_into_tail = 0;
    int longest = 0;
    // 25 seeds of 2000 steps each. Each step cuts (op 0..6, 7 in 100), grows (op 7..39, 33 in 100)
    // or moves (op 40..99, 60 in 100).
    for (std::uint64_t seed = 1; seed <= 25; ++seed) {
        Game g = open_board(seed);
        const Board floor = g.board;
        place_start_snake(g);
        stamp_snake(g);
        std::mt19937 walk(static_cast<std::uint32_t>(seed));
        for (int step = 0; step < 2000; ++step) {
            const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step);
            const unsigned op = walk() % 100;
            if (op < 7) {
                // count runs from -1 to snake_len, so the walk also asks for negative, zero and
                // whole-snake cuts. For example, with snake_len 5, walk() % 7 - 1 gives -1..5.
                const int count = static_cast<int>(walk() % static_cast<unsigned>(g.snake_len + 2)) - 1;
                cut_tail(g, count);
                stamp_snake(g);
                expect_invariants(g, floor, where + " cut");
                continue;
            }
            const bool grow = op < 40;
            const Segment& head = g.segments[0];
            const Segment& tail = g.segments[static_cast<std::size_t>(g.snake_len - 1)];
            std::vector<int> dirs;
            for (int d = 0; d < 4; ++d) {
                // Turning back onto the entry behind the head is never offered.
                if (d == (g.snake_dir + 2) % 4)
                    continue;
                const int col = head.col + dcol[d];
                const int row = head.row + drow[d];
                const int code = g.board.at(col, row);
                // Codes 1..7 are the grass open_board lays; any other code is fence or snake.
                const bool floor_cell = code >= 1 && code <= 7;
                // The tail's cell, as long as nothing else of the snake lies there.
                const bool tail_cell = code >= 25 && code <= 28 && col == tail.col && row == tail.row &&
                                       entries_at(g, col, row) == 1;
                if (floor_cell || tail_cell)
                    dirs.push_back(d);
            }
            // With no cell open, the walk frees room by asking cut_tail to remove all but the
            // first two entries.
            if (dirs.empty()) {
                cut_tail(g, g.snake_len - 2);
                stamp_snake(g);
                expect_invariants(g, floor, where + " stuck");
                continue;
            }
            const int d = dirs[walk() % dirs.size()];
            // Worked out before the step, while head and tail still refer to the old positions.
            // These references point into segments, so after the step they would show the new
            // ones.
            const bool into_tail = head.col + dcol[d] == tail.col && head.row + drow[d] == tail.row;
            g.snake_dir = static_cast<std::uint8_t>(d);
            const int len = g.snake_len;
            if (grow) {
                grow_snake(g);
                EXPECT_EQ(g.snake_len, len + 1);
                grew_into_tail += into_tail ? 1 : 0;
            } else {
                move_snake(g);
                EXPECT_EQ(g.snake_len, len);
            }
            stamp_snake(g);
            expect_invariants(g, floor, where);
            // ASSERT inside expect_invariants returns only from that function, so this check ends
            // the test at the first fatal failure instead of going on through up to 50000 steps.
            if (::testing::Test::HasFatalFailure())
                return;
            longest = std::max(longest, g.snake_len);
        }
    }
    // The walks did reach the cases they are for.
    EXPECT_GT(grew_into_tail, 0);
    // Without these checks, walks that never grew into the tail or never got long would still
    // pass.
    EXPECT_GT(longest, 40);
}

// ---------------------------------------------------------------------------
// Fixed situations

TEST(Snake, CirclingInA2x2SquareAlwaysEntersTheCellTheTailLeaves)
{
    // The snake fills a 2x2 square and keeps turning clockwise, so every step enters the cell the
    // tail has just left. Sixteen steps make four laps.
    Game g = open_board(4);
    const Board floor = g.board;
    make_snake(g, {{5, 5}, {5, 6}, {6, 6}, {6, 5}}, 1);
    const std::uint8_t dirs[4] = {1, 2, 3, 0};
    for (int step = 0; step < 16; ++step) {
        g.snake_dir = dirs[step % 4];
        move_snake(g);
        stamp_snake(g);
        const Segment& head = g.segments[0];
        // The move must not treat the tail's old cell as occupied, so the head's under gets the
        // floor's grass.
        EXPECT_EQ(head.under, floor.at(head.col, head.row)) << "no collision: the head meets the grass";
        EXPECT_EQ(g.board.at(head.col, head.row), head.sprite);
        expect_invariants(g, floor, "step " + std::to_string(step));
    }
}

TEST(Snake, GrowingIntoTheTailsCellSharesItForOneTick)
{
    Game g = open_board(6);
    const Board floor = g.board;
    // Growing right from (5,5) enters (6,5), the tail's cell. Because growth keeps the tail, head
    // and tail share that cell until the next step.
    make_snake(g, {{5, 5}, {5, 6}, {6, 6}, {6, 5}}, 1);
    g.snake_dir = 1;
    grow_snake(g);
    stamp_snake(g);
    ASSERT_EQ(g.snake_len, 5);
    const Segment& head = g.segments[0];
    const Segment& tail = g.segments[4];
    EXPECT_EQ(head.col, 6);
    EXPECT_EQ(head.row, 5);
    EXPECT_EQ(tail.col, 6);
    EXPECT_EQ(tail.row, 5);
    EXPECT_EQ(head.under, floor.at(6, 5));
    EXPECT_EQ(g.board.at(6, 5), tail.sprite) << "the tail is stamped last";
    EXPECT_GE(g.board.at(6, 5), 25);
    EXPECT_LE(g.board.at(6, 5), 28);
    expect_invariants(g, floor, "after growing");
    // The next step separates them.
    g.snake_dir = 1;
    // A plain move drops the old tail entry, so only the head is left on (6,5).
    move_snake(g);
    stamp_snake(g);
    EXPECT_EQ(entries_at(g, 6, 5), 1);
    expect_invariants(g, floor, "after the next step");
}

TEST(Snake, TwoSegmentsKeepTheTailOnTheHeadsFormerCell)
{
    Game g = open_board(9);
    const Board floor = g.board;
    // With two entries there is no body piece. Each move must put the tail exactly where the head
    // was, under included. The turns in dirs never reverse the head.
    make_snake(g, {{10, 10}, {10, 11}}, 0);
    const std::uint8_t dirs[] = {0, 1, 1, 2, 2, 3, 0, 3};
    for (std::uint8_t d : dirs) {
        const Segment before = g.segments[0];
        g.snake_dir = d;
        move_snake(g);
        stamp_snake(g);
        EXPECT_EQ(g.segments[1].col, before.col);
        EXPECT_EQ(g.segments[1].row, before.row);
        EXPECT_EQ(g.segments[1].under, before.under);
        expect_invariants(g, floor, "dir " + std::to_string(d));
    }
}

// The cells of the play area in rows, left to right and back: any prefix
// read backwards is a snake whose head can still move on.
std::vector<Cell> serpentine(int n)
{
    // Rows 2..20 hold 26 cells each, columns 2..27, laid left to right on even rows and right to
    // left on odd rows. Reversing the path makes the last cell laid the head.
    std::vector<Cell> path;
    for (int row = 2; row <= 20 && static_cast<int>(path.size()) < n; ++row)
        for (int i = 0; i < 26 && static_cast<int>(path.size()) < n; ++i)
            path.push_back({(row % 2 == 0) ? 2 + i : 27 - i, row});
    return {path.rbegin(), path.rend()};
}

TEST(Snake, GrowthStopsAt396Segments)
{
    Game g = open_board(12);
    const Board floor = g.board;
    // 395 cells fill rows 2..16 and five cells of row 17 counted leftward from column 27, so the
    // head is (23,17). Heading left, (22,17) is still grass, as the next assertion checks.
    make_snake(g, serpentine(395), 3);
    const Cell head{g.segments[0].col, g.segments[0].row};
    ASSERT_EQ(g.board.at(head.col - 1, head.row), floor.at(head.col - 1, head.row));
    g.snake_dir = 3;
    // This growth reaches the cap of 396.
    grow_snake(g);
    stamp_snake(g);
    EXPECT_EQ(g.snake_len, 396);
    for (int i = 0; i < 4; ++i) {
        // Each round compares growing g with a plain move of a copy taken just before. The four
        // rounds stay on row 17 heading left, through columns 21..18.
        Game moved = g;
        grow_snake(g);
        move_snake(moved);
        EXPECT_EQ(g.snake_len, 396);
        EXPECT_EQ(g.board.cells, moved.board.cells) << "at the cap a growth step is a plain step";
        for (std::size_t k = 0; k < 396; ++k) {
            EXPECT_EQ(g.segments[k].col, moved.segments[k].col);
            EXPECT_EQ(g.segments[k].row, moved.segments[k].row);
            EXPECT_EQ(g.segments[k].under, moved.segments[k].under);
        }
        // The boards were compared before this stamp, so the comparison covered only what each
        // step itself wrote.
        stamp_snake(g);
        expect_invariants(g, floor, "at the cap");
    }
}

// One row of cut_tail cases: the starting length, the count asked for and the length expected
// afterwards.
struct CutCase {
    const char* name;
    int len;
    int count;
    int expected_len;
};

// Lets gtest print a row by its name in failure messages.
void PrintTo(const CutCase& c, std::ostream* os)
{
    *os << c.name;
}

class CutTail : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutTail, RemovesWholeCountsOrNothing)
{
    const auto& c = GetParam();
    Game g = open_board(15);
    const Board floor = g.board;
    make_snake(g, serpentine(c.len), 3);
    const Board before = g.board;
    cut_tail(g, c.count);
    stamp_snake(g);
    EXPECT_EQ(g.snake_len, c.expected_len);
    // A refused cut must leave every board cell as it was, not merely keep the length.
    if (c.expected_len == c.len) {
        EXPECT_EQ(g.board.cells, before.cells);
    }
    expect_invariants(g, floor, c.name);
}

// The expected lengths follow one rule: count entries are removed only when count is at least 1
// and two or more entries remain. For example, 4 entries cut by 2 leaves 2, while a cut of 3 would
// leave 1 and is refused. RoundTheBend keeps 20 entries that still turn at the end of row 2: 6 on
// row 2 and 14 on row 3.
INSTANTIATE_TEST_SUITE_P(Cases, CutTail,
                         ::testing::Values(CutCase{"Zero", 4, 0, 4}, CutCase{"Negative", 4, -3, 4},
                                           CutCase{"DownToTwo", 4, 2, 2}, CutCase{"BelowTwo", 4, 3, 4},
                                           CutCase{"WholeSnake", 4, 4, 4},
                                           CutCase{"MoreThanTheSnake", 4, 9, 4},
                                           CutCase{"TwoSegments", 2, 1, 2}, CutCase{"LongToTwo", 60, 58, 2},
                                           CutCase{"OneOffALongSnake", 60, 1, 59},
                                           CutCase{"RoundTheBend", 40, 20, 20}),
                         case_name);

TEST(CutTail, GivesBackTheGrassOfCellsCrossedTwice)
{
    // A snake that grew into its own tail's cell holds that cell twice;
    // cutting both entries leaves the grass that lay there.
    Game g = open_board(18);
    const Board floor = g.board;
    make_snake(g, {{5, 5}, {5, 6}, {6, 6}, {6, 5}}, 1);
    g.snake_dir = 1;
    // Afterwards the entries are (6,5), (5,5), (5,6), (6,6), (6,5).
    grow_snake(g); // head and tail on (6, 5)
    g.snake_dir = 0;
    grow_snake(g); // (6, 5) now holds entry 1 and the tail
    stamp_snake(g);
    ASSERT_EQ(entries_at(g, 6, 5), 2);
    // The snake is (6,4), (6,5), (5,5), (5,6), (6,6), (6,5). Cutting 4 removes the tail's copy of
    // (6,5) but keeps entry 1 there, so (6,5) shows the new tail while the other three cells must
    // show their grass.
    cut_tail(g, 4);
    stamp_snake(g);
    EXPECT_EQ(g.snake_len, 2);
    EXPECT_EQ(g.board.at(5, 5), floor.at(5, 5));
    EXPECT_EQ(g.board.at(5, 6), floor.at(5, 6));
    EXPECT_EQ(g.board.at(6, 6), floor.at(6, 6));
    expect_invariants(g, floor, "after the cut");
}

// ---------------------------------------------------------------------------
// Sprites

struct ShapeCase {
    const char* name;
    // The living and dead fields below are the middle piece expected after shape_body and after
    // shape_dead_body.
    Cell head_ward; // offset of entry i - 1 from entry i
    Cell tail_ward; // offset of entry i + 1
    int living;
    int dead;
};

void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.name;
}

class Shape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(Shape, PicksTheBodySpriteByWhereHeadAndTailLie)
{
    const auto& c = GetParam();
    Game g = open_board(2);
    // A three-entry snake whose middle entry sits on (10,10), with head and tail at the row's
    // offsets.
    const Cell body{10, 10};
    make_snake(g,
               {{body.col + c.head_ward.col, body.row + c.head_ward.row},
                body,
                {body.col + c.tail_ward.col, body.row + c.tail_ward.row}},
               0);
    EXPECT_EQ(g.segments[1].sprite, c.living);
    EXPECT_EQ(g.board.at(body.col, body.row), c.living);
    shape_dead_body(g);
    EXPECT_EQ(g.segments[1].sprite, c.dead);
}

// Offsets in board orientation: up lowers the row.
constexpr Cell up{0, -1}, down{0, 1}, east{1, 0}, west{-1, 0};

// A bend read with head and tail swapped gives a different living sprite but the same dead one.
// For example, HeadRightTailAbove (40) and HeadAboveTailRight (36) both become 49. Straight pieces
// likewise split by direction only while living.
INSTANTIATE_TEST_SUITE_P(Pieces, Shape,
                         ::testing::Values(ShapeCase{"StraightUp", up, down, 29, 46},
                                           ShapeCase{"StraightDown", down, up, 33, 46},
                                           ShapeCase{"StraightRight", east, west, 31, 45},
                                           ShapeCase{"StraightLeft", west, east, 35, 45},
                                           ShapeCase{"HeadRightTailAbove", east, up, 40, 49},
                                           ShapeCase{"HeadRightTailBelow", east, down, 30, 50},
                                           ShapeCase{"HeadLeftTailAbove", west, up, 34, 48},
                                           ShapeCase{"HeadLeftTailBelow", west, down, 38, 47},
                                           ShapeCase{"HeadAboveTailRight", up, east, 36, 49},
                                           ShapeCase{"HeadAboveTailLeft", up, west, 39, 48},
                                           ShapeCase{"HeadBelowTailRight", down, east, 37, 50},
                                           ShapeCase{"HeadBelowTailLeft", down, west, 32, 47}),
                         case_name);

struct EndCase {
    const char* name;
    // The remaining fields are the tail sprite after shape_body and the tail and head sprites
    // after shape_dead_body.
    Cell before_tail; // offset of the entry before the tail, from the tail
    std::uint8_t dir;
    int tail;
    int dead_tail;
    int dead_head;
};

void PrintTo(const EndCase& c, std::ostream* os)
{
    *os << c.name;
}

class Ends : public ::testing::TestWithParam<EndCase> {};

TEST_P(Ends, TailBySideAndDeadHeadByDirection)
{
    const auto& c = GetParam();
    Game g = open_board(3);
    const Cell tail{10, 10};
    // In each row the head lies on the side that dir points to, so the two entries form a straight
    // snake.
    make_snake(g, {{tail.col + c.before_tail.col, tail.row + c.before_tail.row}, tail}, c.dir);
    EXPECT_EQ(g.segments[1].sprite, c.tail);
    EXPECT_EQ(g.segments[0].sprite, 21 + c.dir) << "shape_body leaves the head alone";
    shape_dead_body(g);
    EXPECT_EQ(g.segments[1].sprite, c.dead_tail);
    EXPECT_EQ(g.segments[0].sprite, c.dead_head);
}

INSTANTIATE_TEST_SUITE_P(Pieces, Ends,
                         ::testing::Values(EndCase{"Up", up, 0, 25, 51, 41},
                                           EndCase{"Right", east, 1, 26, 52, 42},
                                           EndCase{"Down", down, 2, 27, 53, 43},
                                           EndCase{"Left", west, 3, 28, 54, 44}),
                         case_name);

TEST(Shape, KeepsTheSpriteWhenNoPieceFits)
{
    // Head and tail on the same side of the body: no piece of the table.
    Game g = open_board(1);
    // Head and tail sit in the same cell beside the body, so no piece can open towards both. The
    // test expects both shaping functions to leave the old sprite 37 in place.
    g.snake_len = 3;
    g.segments[0] = {11, 10, 24, 1};
    g.segments[1] = {10, 10, 37, 1};
    g.segments[2] = {11, 10, 28, 1};
    shape_body(g);
    EXPECT_EQ(g.segments[1].sprite, 37);
    shape_dead_body(g);
    EXPECT_EQ(g.segments[1].sprite, 37);
}

} // namespace
} // namespace tarvo
