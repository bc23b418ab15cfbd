/*
 * Builds the board grid and fills it: it lays the grass-and-fence field or a wall ring, and places
 * stones, apples, the exit and the snake's sprites by writing cell codes. Random cells come from
 * search_cell, with the tests is_open_cell and exit_fits deciding which cells it accepts. Those
 * tests share three private probes. Cells outside the grid count as both blocking and occupied, so
 * a test next to the edge can look one step past it without reading outside the array. Every
 * random choice goes through g.draw, so the number and order of draws in each routine decide which
 * board a given seed gives.
 */
#include "game/board.h"

#include "game/level_params.h"

namespace tarvo {

namespace {

// Cells outside the grid are never asked about in play; reading them as
// blocking keeps a hand-made board (the driver's `put`) inside the array.
bool inside_grid(int col, int row)
{
    return col >= 0 && col < Board::columns && row >= 0 && row < Board::rows;
}

bool blocking_at(const Game& g, int col, int row)
{
    // The bounds test comes first, so at() is only reached inside the grid; an off-grid neighbour
    // adds to a pocket's count just like a wall.
    return !inside_grid(col, row) || is_blocking(g.board.at(col, row));
}

// A neighbour the snake can come in or leave by: not blocking, not a pocket.
bool is_open_neighbour(const Game& g, int col, int row)
{
    return !blocking_at(g, col, row) && !is_pocket(g, col, row);
}

bool occupied_at(const Game& g, int col, int row)
{
    // Codes above 6, grass 7 included, count as occupied, and so do off-grid cells.
    return !inside_grid(col, row) || !is_free(g.board.at(col, row));
}

} // namespace

void hline(Game& g, int first_col, int last_col, int row, std::uint8_t code)
{
    for (int col = first_col; col <= last_col; ++col)
        g.board.at(col, row) = code;
}

void vline(Game& g, int first_row, int last_row, int col, std::uint8_t code)
{
    for (int row = first_row; row <= last_row; ++row)
        g.board.at(col, row) = code;
}

void lay_field(Game& g)
{
    // One draw per cell, column by column, also for the cells of row 1 and
    // column 1 that the fence covers right after.
    for (int col = 1; col <= 27; ++col)
        for (int row = 1; row <= 20; ++row)
            g.board.at(col, row) = static_cast<std::uint8_t>(1 + g.draw(7));
    // 1 + draw(7) above gives codes 1..7, so grass 7 is among the drawn floor. The fence loops
    // overwrite row 1 and column 1, and column 28 and row 21 were never drawn, so the drawn floor
    // left for play is columns 2..27, rows 2..20.
    for (int col = 1; col <= 27; ++col) {
        g.board.at(col, 1) = code::fence_top;
        g.board.at(col, 21) = code::fence_bottom;
    }
    for (int row = 1; row <= 20; ++row) {
        g.board.at(1, row) = code::fence_left;
        g.board.at(28, row) = code::fence_right;
    }
    // The corners go last because the straight runs above already wrote edge pieces into most of
    // them; (28,21) is written only here.
    g.board.at(1, 1) = code::fence_top_left;
    g.board.at(1, 21) = code::fence_bottom_left;
    g.board.at(28, 1) = code::fence_top_right;
    g.board.at(28, 21) = code::fence_bottom_right;
}

void set_border_style(Game& g, std::uint8_t style)
{
    // The ring code of each wall style 1..8.
    static constexpr std::uint8_t ring_codes[9] = {0,
                                                   code::wall_dark_block,
                                                   code::wall_red_brick,
                                                   code::wall_grey_bevel,
                                                   code::wall_light_bevel,
                                                   code::wall_dark_red_block,
                                                   code::wall_grey_block,
                                                   code::brick_blue,
                                                   code::brick_purple};
    // border_style is stored for any value, even above 8, where the board is left as it was; index
    // 0 of ring_codes is never read because style 0 takes the lay_field branch.
    g.border_style = style;
    if (style == 0)
        lay_field(g);
    else if (style <= 8)
        build_wall_ring(g, ring_codes[style]);
}

void build_wall_ring(Game& g, std::uint8_t code)
{
    // The rows stop at column 27 and the columns cover rows 1..21, so the count is 54 + 19 + 21 =
    // 94 distinct cells; the interior keeps whatever it held.
    for (int col = 1; col <= 27; ++col) {
        g.board.at(col, 1) = code;
        g.board.at(col, 21) = code;
    }
    for (int row = 1; row <= 21; ++row) {
        g.board.at(1, row) = code;
        g.board.at(28, row) = code;
    }
}

bool is_blocking(std::uint8_t code)
{
    // Snake pieces, apples, bonus squares, the exit and mushrooms are not blocking, so they leave
    // a neighbour open.
    return is_unplaced_grass(code) || is_fence(code) || is_stone(code) || is_wall(code) || is_brick(code);
}

bool is_pocket(const Game& g, int col, int row)
{
    // The cell's own code is not looked at. Example: the end cell of a one-wide corridor has walls
    // left, right and ahead, count 3, a pocket; a cell midway along has 2 and is not.
    const int blocking = int(blocking_at(g, col + 1, row)) + int(blocking_at(g, col - 1, row)) +
                         int(blocking_at(g, col, row + 1)) + int(blocking_at(g, col, row - 1));
    return blocking >= 3;
}

bool is_open_cell(const Game& g, int col, int row)
{
    // Only codes 0..6 pass, so grass 7 and any item fail before the neighbours are counted.
    if (occupied_at(g, col, row))
        return false;
    const int open = int(is_open_neighbour(g, col + 1, row)) + int(is_open_neighbour(g, col - 1, row)) +
                     int(is_open_neighbour(g, col, row - 1)) + int(is_open_neighbour(g, col, row + 1));
    return open >= 2;
}

bool exit_fits(const Game& g, int col, int row)
{
    // Example: with only the fence above the left half, around is 1 and it fits; the fence above
    // plus stones at (col-1) and (col+2) makes 3 and it does not.
    if (occupied_at(g, col, row) || occupied_at(g, col + 1, row))
        return false;
    // The cells above and below the right half are not looked at.
    const int around = int(occupied_at(g, col + 2, row)) + int(occupied_at(g, col - 1, row)) +
                       int(occupied_at(g, col, row - 1)) + int(occupied_at(g, col, row + 1));
    return around <= 2;
}

std::optional<Cell> find_free_cell(Game& g)
{
    return search_cell(g, free_cell_area, [&g](int col, int row) { return !occupied_at(g, col, row); });
}

std::optional<Cell> find_open_cell(Game& g)
{
    return search_cell(g, open_cell_area, [&g](int col, int row) { return is_open_cell(g, col, row); });
}

void scatter_stones(Game& g, int n)
{
    for (int i = 0; i < n; ++i) {
        // The kind is drawn before the search, so its draw is spent even when no cell is found and
        // the stone is skipped; kinds are codes 18..20.
        const auto kind = static_cast<std::uint8_t>(code::stone_white + g.draw(3));
        if (const auto cell = find_free_cell(g))
            g.board.at(cell->col, cell->row) = kind;
    }
}

void scatter_apples(Game& g, int n)
{
    for (int i = 0; i < n; ++i) {
        const auto kind = static_cast<std::uint8_t>(code::apple + g.draw(5));
        if (const auto cell = find_open_cell(g))
            g.board.at(cell->col, cell->row) = kind;
    }
}

void scatter_apples_anywhere(Game& g, int n)
{
    for (int i = 0; i < n; ++i) {
        const auto kind = static_cast<std::uint8_t>(code::apple + g.draw(5));
        // Unlike scatter_apples, any free cell will do, a pocket included.
        if (const auto cell = find_free_cell(g))
            g.board.at(cell->col, cell->row) = kind;
    }
}

void open_exit(Game& g)
{
    if (g.exit_open == 1)
        return;
    // A null level has no rules and falls through to the random search.
    const LevelParams* level = level_params(g, g.level);
    if (level != nullptr && level->rules.exit_in_box) {
        // Amid the level's box of apples, with doors in its walls (level 7:
        // the centre of the box, a door in each side wall).
        const BoxExit& box = level->box_exit;
        g.board.at(box.exit_col, box.exit_row) = code::exit_left;
        g.board.at(box.exit_col + 1, box.exit_row) = code::exit_right;
        // Door cells become plain grass, opening the box's walls; only the first box.doors entries
        // of door_col and door_row are used.
        for (std::size_t i = 0; i < static_cast<std::size_t>(box.doors); ++i)
            g.board.at(box.door_col[i], box.door_row[i]) = code::grass;
        g.exit_open = 1;
        return;
    }
    const auto cell = search_cell(g, exit_area, [&g](int col, int row) { return exit_fits(g, col, row); });
    // With no fitting cell exit_open stays 0, and the clock tick's exit_still_owed calls open_exit
    // again at each later tick.
    if (!cell)
        return;
    g.board.at(cell->col, cell->row) = code::exit_left;
    g.board.at(cell->col + 1, cell->row) = code::exit_right;
    g.exit_open = 1;
}

void stamp_snake(Game& g)
{
    // Segments are written in index order, so where two share a cell the later one's sprite stays;
    // off-grid segments are skipped.
    for (int i = 0; i < g.snake_len; ++i) {
        const Segment& s = g.segments[static_cast<std::size_t>(i)];
        if (inside_grid(s.col, s.row))
            g.board.at(s.col, s.row) = s.sprite;
    }
}

} // namespace tarvo
