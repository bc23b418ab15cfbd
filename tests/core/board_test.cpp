/*
 * Covers the board code: runs of cells, the field and fence ring laid by lay_field, border styles,
 * the blocking, pocket and open-cell tests, the random pickers and scatters, the exit and the
 * snake stamp. Many tests replay the random generator by hand with a reference Rng seeded alike,
 * then compare both the result and the generator state, which pins down the exact order and number
 * of draws. draw_board builds small walled boards from text so the cell tests can look at (3, 3)
 * alone. Rows of the parameterised suites are named through case_name, and PrintTo gives each
 * row's label in failure messages.
 */
#include "game/board.h"
#include "game/state.h"
#include "row_names.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tarvo {
namespace {

using testing::case_name;

// The fence ring is columns 1 and 28 and rows 1 and 21. Nothing here checks the lower edge, so
// callers must exclude row 0 and column 0 themselves, as ReplacesOnlyTheRing does.
bool on_ring(int col, int row)
{
    return col == 1 || col == 28 || row == 1 || row == 21;
}

// A board drawn as text, its first character at (1, 1); every drawn cell the
// text does not reach is a wall block (71). '#' wall, '.' grass 1, '7' grass
// 7, 's' stone, 'a' apple, 'S' a snake piece, digits 0..6 that grass code.
void draw_board(Game& g, const std::vector<std::string>& rows)
{
    g.board = Board{};
    // Every cell from (1, 1) to (28, 21) starts as wall 71, so whatever the text rows do not cover
    // stays walled.
    for (int col = 1; col <= 28; ++col)
        for (int row = 1; row <= 21; ++row)
            g.board.at(col, row) = 71;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            std::uint8_t code = 71;
            const char ch = rows[r][c];
            // '7' falls in the digit range, so it gives grass code 7 directly; '#' and any other
            // unlisted character keeps 71.
            if (ch >= '0' && ch <= '7')
                code = static_cast<std::uint8_t>(ch - '0');
            else if (ch == '.')
                code = 1;
            else if (ch == 's')
                code = 19;
            else if (ch == 'a')
                code = 57;
            else if (ch == 'S')
                code = 30;
            // Text character c of row r lands at (c + 1, r + 1): the third character of the third
            // row is the cell (3, 3) the cell tests ask about.
            g.board.at(static_cast<int>(c) + 1, static_cast<int>(r) + 1) = code;
        }
}

// Every drawn cell set to one code.
void fill(Game& g, std::uint8_t code)
{
    for (int col = 1; col <= 28; ++col)
        for (int row = 1; row <= 21; ++row)
            g.board.at(col, row) = code;
}

// ---------------------------------------------------------------------------
// Runs

TEST(Runs, IncludeBothEndsAndSkipEmptyRuns)
{
    Game g;
    // Judging by the expected cells, the arguments are the first and last index, the fixed row or
    // column, then the code: columns 3 to 5 of row 7 and rows 9 to 11 of column 20.
    hline(g, 3, 5, 7, 67);
    vline(g, 9, 11, 20, 80);
    // A first index past the last gives an empty run, so these two calls write nothing.
    hline(g, 10, 9, 4, 99); // empty
    vline(g, 6, 5, 4, 99);  // empty
    // Any non-zero cell counts as written, margin included, so this check relies on a fresh Game's
    // cells all reading 0.
    std::set<std::pair<int, int>> written;
    for (int col = 0; col < Board::columns; ++col)
        for (int row = 0; row < Board::rows; ++row)
            if (g.board.at(col, row) != 0)
                written.insert({col, row});
    const std::set<std::pair<int, int>> expected = {{3, 7}, {4, 7}, {5, 7}, {20, 9}, {20, 10}, {20, 11}};
    EXPECT_EQ(written, expected);
    EXPECT_EQ(g.board.at(4, 7), 67);
    EXPECT_EQ(g.board.at(20, 10), 80);
}

// ---------------------------------------------------------------------------
// lay_field

TEST(LayField, LaysTheFenceRingExactly)
{
    Game g;
    lay_field(g);
    // Corners take 11, 13, 17 and 15; the top side takes 12, the bottom 16, the left 10 and the
    // right 14.
    EXPECT_EQ(g.board.at(1, 1), 11);
    EXPECT_EQ(g.board.at(28, 1), 13);
    EXPECT_EQ(g.board.at(1, 21), 17);
    EXPECT_EQ(g.board.at(28, 21), 15);
    for (int col = 2; col <= 27; ++col) {
        EXPECT_EQ(g.board.at(col, 1), 12) << col;
        EXPECT_EQ(g.board.at(col, 21), 16) << col;
    }
    for (int row = 2; row <= 20; ++row) {
        EXPECT_EQ(g.board.at(1, row), 10) << row;
        EXPECT_EQ(g.board.at(28, row), 14) << row;
    }
}

TEST(LayField, DrawsOneGrassCodePerCellColumnByColumn)
{
    Game g;
    g.rng.seed(77);
    Rng reference(77);
    lay_field(g);
    // 540 draws over columns 1..27 and rows 1..20, the ring cells included.
    for (int col = 1; col <= 27; ++col)
        for (int row = 1; row <= 20; ++row) {
            // One draw per cell gives grass 1 to 7; cells on the ring draw too, but the fence
            // covers them, so only the others are compared.
            const int code = 1 + reference.below(7);
            if (!on_ring(col, row)) {
                ASSERT_EQ(g.board.at(col, row), code) << col << "," << row;
            }
        }
    // Equal generator states show lay_field made exactly those 540 draws and no more.
    EXPECT_EQ(g.rng.state(), reference.state());
}

TEST(LayField, LeavesTheMarginAloneAndCoversWhatWasThere)
{
    Game g;
    g.board.cells.fill(99);
    lay_field(g);
    // Row 0 and column 0 form a margin that lay_field never writes, so the 99 placed there
    // survives.
    for (int row = 0; row < Board::rows; ++row)
        EXPECT_EQ(g.board.at(0, row), 99);
    for (int col = 0; col < Board::columns; ++col)
        EXPECT_EQ(g.board.at(col, 0), 99);
    for (int col = 2; col <= 27; ++col)
        for (int row = 2; row <= 20; ++row) {
            ASSERT_GE(g.board.at(col, row), 1);
            ASSERT_LE(g.board.at(col, row), 7);
        }
}

// ---------------------------------------------------------------------------
// Rings

struct StyleCase {
    // The style passed in, then the code every ring cell must take under it.
    int style;
    std::uint8_t code;
};

void PrintTo(const StyleCase& c, std::ostream* os)
{
    *os << "style " << c.style;
}

class BorderStyle : public ::testing::TestWithParam<StyleCase> {};

TEST_P(BorderStyle, ReplacesOnlyTheRing)
{
    const auto [style, ring_code] = GetParam();
    Game g;
    lay_field(g);
    g.board.at(5, 5) = 57;   // an apple
    g.board.at(14, 17) = 21; // a snake head
    const Board before = g.board;
    // A ring style 1 to 8 only rewrites the ring, so it must not move the generator.
    const auto state = g.rng.state();
    set_border_style(g, static_cast<std::uint8_t>(style));
    EXPECT_EQ(g.border_style, style);
    EXPECT_EQ(g.rng.state(), state);
    for (int col = 0; col < Board::columns; ++col)
        for (int row = 0; row < Board::rows; ++row) {
            // col >= 1 and row >= 1 keep the margin out of on_ring, whose test alone would match
            // row 0 and column 0.
            const bool ring = col >= 1 && row >= 1 && on_ring(col, row);
            ASSERT_EQ(g.board.at(col, row), ring ? ring_code : before.at(col, row)) << col << "," << row;
        }
}

// Maps each ring style to its code, from 1 giving wall 71 up to 8 giving 81.
INSTANTIATE_TEST_SUITE_P(Styles, BorderStyle,
                         ::testing::Values(StyleCase{1, 71}, StyleCase{2, 67}, StyleCase{3, 73},
                                           StyleCase{4, 74}, StyleCase{5, 75}, StyleCase{6, 72},
                                           StyleCase{7, 80}, StyleCase{8, 81}));

// Style 0 lays the whole field again: with the same seed the board must equal a fresh lay_field,
// whatever filled it before.
TEST(BorderStyleZero, LaysTheWholeFieldAfresh)
{
    Game g;
    g.border_style = 5;
    fill(g, 75);
    g.rng.seed(3);
    set_border_style(g, 0);
    Game fresh;
    fresh.rng.seed(3);
    lay_field(fresh);
    EXPECT_EQ(g.board.cells, fresh.board.cells);
    EXPECT_EQ(g.border_style, 0);
}

// Style 9 is outside every style listed above: it is stored, and the board is left as it was.
TEST(BorderStyleUnknown, OnlyRecordsTheStyle)
{
    Game g;
    lay_field(g);
    const Board before = g.board;
    set_border_style(g, 9);
    EXPECT_EQ(g.border_style, 9);
    EXPECT_EQ(g.board.cells, before.cells);
}

TEST(BuildWallRing, CoversTheWholeRingCornersIncluded)
{
    Game g;
    lay_field(g);
    build_wall_ring(g, 67);
    int ring_cells = 0;
    for (int col = 1; col <= 28; ++col)
        for (int row = 1; row <= 21; ++row) {
            const auto code = g.board.at(col, row);
            // No fence piece (codes 10 to 17) may remain anywhere, the corners included.
            ASSERT_FALSE(code >= 10 && code <= 17) << col << "," << row;
            if (on_ring(col, row)) {
                EXPECT_EQ(code, 67);
                ++ring_cells;
            }
        }
    EXPECT_EQ(ring_cells, 94); // 28 + 28 + 19 + 19
}

// ---------------------------------------------------------------------------
// Tests behind the placements

TEST(IsBlocking, HoldsForFenceStonesWallsAndBricksOnly)
{
    // The blocking codes are 8 to 20, 67 to 75, 80 and 81; all 256 codes are checked, so any other
    // code must not block.
    std::set<int> blocking;
    for (int code = 8; code <= 20; ++code)
        blocking.insert(code);
    for (int code = 67; code <= 75; ++code)
        blocking.insert(code);
    blocking.insert(80);
    blocking.insert(81);
    for (int code = 0; code <= 255; ++code)
        EXPECT_EQ(is_blocking(static_cast<std::uint8_t>(code)), blocking.count(code) == 1) << code;
}

struct PocketCase {
    const char* name;
    std::vector<std::string> rows;
    bool pocket; // of the cell at (3, 3)
};

void PrintTo(const PocketCase& c, std::ostream* os)
{
    *os << c.name;
}

class Pocket : public ::testing::TestWithParam<PocketCase> {};

// In these cases (3, 3) is a pocket exactly when three or four of its side neighbours block;
// apples, snake pieces and grass 7 never count as blocking.
TEST_P(Pocket, CountsBlockingNeighbours)
{
    Game g;
    draw_board(g, GetParam().rows);
    EXPECT_EQ(is_pocket(g, 3, 3), GetParam().pocket);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Pocket,
    ::testing::Values(PocketCase{"FourWalls", {"#####", "#####", "##.##", "#####"}, true},
                      PocketCase{"ThreeWalls", {"#####", "#####", "##..#", "#####"}, true},
                      PocketCase{"Corridor", {"#####", "#####", "#...#", "#####"}, false},
                      PocketCase{"Corner", {"#####", "##.##", "##..#", "#####"}, false},
                      PocketCase{"ApplesAndSnakeAreNotBlocking", {"#####", "##a##", "#S.7#", "#####"}, false},
                      PocketCase{"StonesBlock", {"#####", "##s##", "#s.s#", "#####"}, true}),
    case_name);

struct OpenCellCase {
    const char* name;
    std::vector<std::string> rows;
    bool open; // the cell at (3, 3)
};

void PrintTo(const OpenCellCase& c, std::ostream* os)
{
    *os << c.name;
}

class OpenCell : public ::testing::TestWithParam<OpenCellCase> {};

// The cell must itself be free (grass 0 is, grass 7 and apples are not), and it needs two
// neighbours that each lead somewhere other than back into it; snake pieces count as open
// neighbours.
TEST_P(OpenCell, NeedsAFreeCellAndTwoOpenNeighbours)
{
    Game g;
    draw_board(g, GetParam().rows);
    EXPECT_EQ(is_open_cell(g, 3, 3), GetParam().open);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenCell,
    ::testing::Values(OpenCellCase{"OpenField", {"#####", "#...#", "#...#", "#...#", "#####"}, true},
                      OpenCellCase{"Corridor", {"######", "#.####", "#....#", "######"}, true},
                      OpenCellCase{"DeadEnd", {"#####", "#####", "##..#", "#####"}, false},
                      // Two ways out, but one of them leads into a one-cell dead end.
                      OpenCellCase{"NeighbourIsADeadEnd", {"######", "#.####", "#...##", "######"}, false},
                      OpenCellCase{"Code7IsOccupied", {"#####", "#...#", "#.7.#", "#...#", "#####"}, false},
                      OpenCellCase{"AppleIsOccupied", {"#####", "#...#", "#.a.#", "#...#", "#####"}, false},
                      OpenCellCase{"GrassZeroIsFree", {"#####", "#...#", "#.0.#", "#...#", "#####"}, true},
                      OpenCellCase{
                          "SnakeNeighboursCountAsOpen", {"#####", "#SSS#", "#S.S#", "#SSS#", "#####"}, true}),
    case_name);

// ---------------------------------------------------------------------------
// Pickers

TEST(FindFreeCell, DrawsColumnThenRowUntilACellIsFree)
{
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Game g;
        lay_field(g);
        // Leave a handful of free cells, so that several attempts are rejected.
        for (int col = 1; col <= 27; ++col)
            for (int row = 1; row <= 21; ++row)
                if (g.board.at(col, row) <= 6 && (col + row) % 5 != 0)
                    g.board.at(col, row) = 7;
        g.rng.seed(seed);
        Rng reference(seed);
        int col = 0;
        int row = 0;
        // The reference loop mirrors the picker: column 1 + below(27), then row 1 + below(21),
        // until the code is 6 or less. Equal cells and equal states prove the same draws in the
        // same order.
        do {
            col = 1 + reference.below(27);
            row = 1 + reference.below(21);
        } while (g.board.at(col, row) > 6);
        const auto cell = find_free_cell(g);
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(*cell, (Cell{col, row}));
        EXPECT_EQ(g.rng.state(), reference.state());
    }
}

TEST(FindFreeCell, NeverTakesCode7)
{
    Game g;
    fill(g, 7);
    g.board.at(9, 4) = 3;
    g.board.at(20, 18) = 6;
    // Only two cells are free, and picking does not write the board, so every one of the 200 calls
    // must land on one of them.
    for (int i = 0; i < 200; ++i) {
        const auto cell = find_free_cell(g);
        ASSERT_TRUE(cell.has_value());
        EXPECT_TRUE(*cell == (Cell{9, 4}) || *cell == (Cell{20, 18}));
    }
}

TEST(FindOpenCell, DrawsInThePlayAreaAndAvoidsDeadEnds)
{
    Game g;
    // A corridor along row 3 with a dead end at its right end (column 8) and
    // a side pocket below (4, 3).
    draw_board(g, {"##########", "##########", "#.......##", "###.######"});
    for (int i = 0; i < 300; ++i) {
        const auto cell = find_open_cell(g);
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(cell->row, 3);
        EXPECT_GE(cell->col, 4) << "(2, 3) is a dead end and (3, 3) leads only into it";
        EXPECT_LE(cell->col, 6) << "(8, 3) is a dead end and (7, 3) leads only into it";
        EXPECT_TRUE(is_open_cell(g, cell->col, cell->row));
    }
}

TEST(FindOpenCell, FollowsTheDrawOrderOfItsArea)
{
    Game g;
    lay_field(g);
    g.rng.seed(11);
    Rng reference(11);
    int col = 0;
    int row = 0;
    do {
        // Open cells are drawn from columns 2 to 27 and rows 2 to 21, column before row, until
        // is_open_cell holds.
        col = 2 + reference.below(26);
        row = 2 + reference.below(20);
    } while (!is_open_cell(g, col, row));
    EXPECT_EQ(find_open_cell(g), (Cell{col, row}));
    EXPECT_EQ(g.rng.state(), reference.state());
}

// The bounded search: a board without a qualifying cell ends the search with
// no answer; the last-resort scan picks uniformly among the cells it finds.
TEST(BoundedSearch, FullBoardGivesNoCellAfterTheAttempts)
{
    Game g;
    fill(g, 71);
    g.rng.seed(5);
    Rng reference(5);
    EXPECT_FALSE(find_free_cell(g).has_value());
    // Each failed attempt costs a column draw and a row draw, so giving up after
    // max_placement_attempts moves the generator 2 x max_placement_attempts steps.
    for (int i = 0; i < 2 * max_placement_attempts; ++i)
        reference.next();
    EXPECT_EQ(g.rng.state(), reference.state()) << "no extra draw when nothing qualifies";
    EXPECT_FALSE(find_open_cell(g).has_value());
}

TEST(BoundedSearch, ScanPicksTheDrawnOneOfTheQualifyingCellsInScanOrder)
{
    Game g;
    fill(g, 71);
    // Scan order: column by column, row by row within a column.
    const std::vector<Cell> cells = {{2, 9}, {2, 15}, {11, 3}, {11, 4}, {26, 20}};
    for (const Cell& c : cells)
        g.board.at(c.col, c.row) = 2;
    const auto free_here = [&g](int col, int row) { return is_free(g.board.at(col, row)); };
    std::array<int, 5> seen{};
    for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
        g.rng.seed(seed);
        Rng reference(seed);
        // This call moves the generator by just one below(5) draw, which indexes the qualifying
        // cells in scan order: a draw of 2 gives (11, 3).
        const auto cell = search_cell(g, free_cell_area, free_here, 0);
        ASSERT_TRUE(cell.has_value());
        const auto expected = cells[static_cast<std::size_t>(reference.below(5))];
        ASSERT_EQ(*cell, expected);
        EXPECT_EQ(g.rng.state(), reference.state());
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i] == *cell)
                ++seen[i];
    }
    // Over 2000 seeds each of the five cells expects about 400 picks; 300 to 500 is wide enough to
    // stay stable and still catches a skewed pick.
    for (int n : seen) {
        EXPECT_GT(n, 300);
        EXPECT_LT(n, 500);
    }
}

TEST(BoundedSearch, ScanCoversOnlyTheAreaDrawnFrom)
{
    Game g;
    fill(g, 71);
    g.board.at(27, 21) = 1; // in the range of find_free_cell, not of open_exit (column 27)
    g.board.at(28, 10) = 1; // column 28 is outside every area
    const auto free_here = [&g](int col, int row) { return is_free(g.board.at(col, row)); };
    // exit_area stops before column 27, so its scan finds nothing, while free_cell_area reaches
    // (27, 21); column 28 is in neither.
    EXPECT_FALSE(search_cell(g, exit_area, free_here, 0).has_value());
    EXPECT_EQ(search_cell(g, free_cell_area, free_here, 0), (Cell{27, 21}));
}

// ---------------------------------------------------------------------------
// Scatters

TEST(Scatter, CountZeroDrawsNothingAndChangesNothing)
{
    Game g;
    lay_field(g);
    const Board before = g.board;
    const auto state = g.rng.state();
    scatter_stones(g, 0);
    scatter_apples(g, 0);
    scatter_apples_anywhere(g, 0);
    EXPECT_EQ(g.rng.state(), state);
    EXPECT_EQ(g.board.cells, before.cells);
}

struct ScatterCase {
    const char* name;
    void (*scatter)(Game&, int);
    // The first code of the kind: stones span 18 to 20 (three codes) and apples 55 to 59 (five
    // codes).
    int first_kind;
    bool open_test; // the cell needs two open neighbours
};

void PrintTo(const ScatterCase& c, std::ostream* os)
{
    *os << c.name;
}

class Scatter : public ::testing::TestWithParam<ScatterCase> {};

TEST_P(Scatter, DrawsTheKindFirstThenTheCell)
{
    const auto& c = GetParam();
    Game g;
    lay_field(g);
    g.rng.seed(21);
    // The copy shares the seeded generator state and the board, so replaying by hand must reach
    // the same board.
    Game reference = g;
    c.scatter(g, 12);
    // The same placements made by hand from the same generator.
    for (int i = 0; i < 12; ++i) {
        // Each item draws its kind first, then searches for its cell with the same picker scatter
        // uses.
        const int kind = c.first_kind + reference.draw(c.first_kind == 18 ? 3 : 5);
        const auto cell = c.open_test ? find_open_cell(reference) : find_free_cell(reference);
        ASSERT_TRUE(cell.has_value());
        reference.board.at(cell->col, cell->row) = static_cast<std::uint8_t>(kind);
    }
    EXPECT_EQ(g.board.cells, reference.board.cells);
    int placed = 0;
    for (int col = 2; col <= 27; ++col)
        for (int row = 2; row <= 20; ++row) {
            const int code = g.board.at(col, row);
            if (code >= c.first_kind && code < c.first_kind + (c.first_kind == 18 ? 3 : 5))
                ++placed;
        }
    // The play area holds only grass 1 to 7 before scattering, so finding 12 codes of the kind
    // shows no item was lost or placed on top of another.
    EXPECT_EQ(placed, 12);
}

TEST_P(Scatter, SkipsWhatDoesNotFitAndGoesOn)
{
    const auto& c = GetParam();
    Game g;
    fill(g, 71);
    g.rng.seed(8);
    c.scatter(g, 3);
    for (int col = 1; col <= 28; ++col)
        for (int row = 1; row <= 21; ++row)
            ASSERT_EQ(g.board.at(col, row), 71);
    // Each item made its kind draw and its bounded search.
    Rng reference(8);
    // Per item: one kind draw plus a failed search of 2 x max_placement_attempts draws, and no
    // placement.
    for (int i = 0; i < 3 * (1 + 2 * max_placement_attempts); ++i)
        reference.next();
    EXPECT_EQ(g.rng.state(), reference.state());
}

INSTANTIATE_TEST_SUITE_P(Kinds, Scatter,
                         ::testing::Values(ScatterCase{"Stones", scatter_stones, 18, false},
                                           ScatterCase{"Apples", scatter_apples, 55, true},
                                           ScatterCase{"ApplesAnywhere", scatter_apples_anywhere, 55, false}),
                         case_name);

TEST(ScatterApples, EarlierApplesDoNotBlockLaterOnes)
{
    Game g;
    // A walled 3 x 3 yard: nine open cells, each keeping two open neighbours
    // however many of the others hold apples.
    draw_board(g, {"#####", "#...#", "#...#", "#...#", "#####"});
    // Nine apples for nine cells: every cell of the yard must end up with one.
    scatter_apples(g, 9);
    for (int col = 2; col <= 4; ++col)
        for (int row = 2; row <= 4; ++row) {
            EXPECT_GE(g.board.at(col, row), 55) << col << "," << row;
            EXPECT_LE(g.board.at(col, row), 59) << col << "," << row;
        }
}

// ---------------------------------------------------------------------------
// open_exit

TEST(OpenExit, OnLevel7OpensTheBoxWithoutADraw)
{
    Game g;
    g.level = 7;
    lay_field(g);
    // Walls at (7, 11) and (22, 11) make it visible that opening the exit turns both cells into
    // grass 1.
    g.board.at(7, 11) = 71;
    g.board.at(22, 11) = 71;
    const auto state = g.rng.state();
    open_exit(g);
    EXPECT_EQ(g.exit_open, 1);
    EXPECT_EQ(g.board.at(14, 11), 65);
    EXPECT_EQ(g.board.at(15, 11), 66);
    EXPECT_EQ(g.board.at(7, 11), 1);
    EXPECT_EQ(g.board.at(22, 11), 1);
    EXPECT_EQ(g.rng.state(), state);
}

TEST(OpenExit, SecondCallDoesNothing)
{
    for (int level : {3, 7}) {
        Game g;
        g.level = level;
        lay_field(g);
        open_exit(g);
        const Board after_first = g.board;
        const auto state = g.rng.state();
        // exit_open is already 1, so the second call must leave both the board and the generator
        // untouched, on the random level 3 as on the fixed level 7.
        open_exit(g);
        EXPECT_EQ(g.board.cells, after_first.cells) << level;
        EXPECT_EQ(g.rng.state(), state) << level;
    }
}

TEST(OpenExit, LandsOnFreeCellsInOneRowNeverAtColumn27)
{
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Game g;
        g.level = 5;
        g.rng.seed(seed);
        lay_field(g);
        scatter_stones(g, 60);
        scatter_apples(g, 40);
        // `before` refers to this copy, not to g, so it keeps the board as it was before
        // open_exit.
        const Game start = g;
        const Board& before = start.board;
        open_exit(g);
        ASSERT_EQ(g.exit_open, 1);
        int lefts = 0;
        for (int col = 1; col <= 28; ++col)
            for (int row = 1; row <= 21; ++row) {
                // Only changed cells are looked at; the first found is the exit's left half, 65,
                // with 66 to its right.
                if (g.board.at(col, row) == before.at(col, row))
                    continue;
                ASSERT_EQ(g.board.at(col, row), 65) << seed;
                ASSERT_TRUE(is_free(before.at(col, row)));
                ASSERT_TRUE(is_free(before.at(col + 1, row)));
                ASSERT_EQ(g.board.at(col + 1, row), 66);
                ASSERT_GE(col, 2);
                ASSERT_LE(col, 26);
                ASSERT_TRUE(exit_fits(start, col, row));
                ++lefts;
                ++col; // skip the right half
            }
        ASSERT_EQ(lefts, 1) << seed;
    }
}

struct ExitFitCase {
    const char* name;
    std::vector<std::string> rows;
    bool fits; // left half at (3, 3)
};

void PrintTo(const ExitFitCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExitFits : public ::testing::TestWithParam<ExitFitCase> {};

// In these cases the cells counted are left of the left half, above and below it, and right of the
// right half; three occupied fails, and the right half itself must be free.
TEST_P(ExitFits, AllowsAtMostTwoOccupiedCellsAround)
{
    Game g;
    draw_board(g, GetParam().rows);
    EXPECT_EQ(exit_fits(g, 3, 3), GetParam().fits);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExitFits,
    ::testing::Values(
        ExitFitCase{"Open", {"######", "#....#", "#....#", "#....#", "######"}, true},
        ExitFitCase{"TwoAround", {"######", "###..#", "##...#", "#....#", "######"}, true},
        ExitFitCase{"ThreeAround", {"######", "###..#", "##...#", "###..#", "######"}, false},
        ExitFitCase{"RightHalfTaken", {"######", "#....#", "#..7.#", "#....#", "######"}, false},
        // Above and below the right half are never looked at.
        ExitFitCase{"RightHalfWalledAboveAndBelow", {"######", "#..#.#", "#....#", "#..#.#", "######"}, true},
        ExitFitCase{"AppleNextToIt", {"######", "#.a..#", "#...a#", "#.a..#", "######"}, false}),
    case_name);

TEST(OpenExit, FullBoardLeavesTheExitClosed)
{
    Game g;
    g.level = 3;
    // Grass 7 is not free, so no exit place exists anywhere; the exit stays closed and nothing is
    // written.
    fill(g, 7);
    const Board before = g.board;
    open_exit(g);
    EXPECT_EQ(g.exit_open, 0);
    EXPECT_EQ(g.board.cells, before.cells);
}

TEST(OpenExit, FindsTheOnlyPlaceLeftByScanning)
{
    Game g;
    g.level = 3;
    fill(g, 7);
    // A plus of free cells whose only fitting exit place is (26, 12)-(27, 12).
    g.board.at(26, 12) = 1;
    g.board.at(27, 12) = 1;
    g.board.at(25, 12) = 1;
    g.board.at(26, 11) = 1;
    // Only (26, 12)-(27, 12) fits: it has (25, 12) and (26, 11) free around it, so only two
    // occupied neighbours. (25, 12)-(26, 12) would have three walls of 7 around it, at (24, 12),
    // (25, 11) and (25, 13).
    open_exit(g);
    EXPECT_EQ(g.exit_open, 1);
    EXPECT_EQ(g.board.at(26, 12), 65);
    EXPECT_EQ(g.board.at(27, 12), 66);
}

// ---------------------------------------------------------------------------
// stamp_snake

TEST(StampSnake, WritesHeadFirstSoTheTailShowsOnASharedCell)
{
    Game g;
    lay_field(g);
    g.snake_len = 3;
    // Head and tail share (5, 5); stamping the head first lets the tail's 28 be what stays there.
    g.segments[0] = {5, 5, 22, 1};
    g.segments[1] = {4, 5, 31, 1};
    g.segments[2] = {5, 5, 28, 1};
    stamp_snake(g);
    EXPECT_EQ(g.board.at(5, 5), 28);
    EXPECT_EQ(g.board.at(4, 5), 31);
}

} // namespace
} // namespace tarvo
