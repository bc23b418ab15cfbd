/*
 * Edits pack levels and packs as plain data: new levels and packs, drag shapes turned into cell
 * lists, painting codes into a level's draw step, the start snake, the box exit, and a build of a
 * level into a Game for a picture of it. A draw step holds one byte per board cell, laid out
 * column-major by cell_index, with unchanged_cell for a cell the step leaves as it is. Each setter
 * checks its ranges first and returns false before it changes anything. Painting goes through
 * may_draw, which keeps the outer ring for blocking codes.
 */
#include "game/level_edit.h"

#include "game/board.h"
#include "game/cells.h"
#include "game/level_ranges.h"
#include "game/levels.h"

#include <algorithm>
#include <cstdlib>

namespace tarvo {

namespace {

std::size_t cell_index(Cell c)
{
    return static_cast<std::size_t>(c.col * Board::rows + c.row);
}

// The outermost drawable ring: column 1 or columns-1, row 1 or rows-1.
bool on_ring(Cell c)
{
    return c.col == 1 || c.col == Board::columns - 1 || c.row == 1 || c.row == Board::rows - 1;
}

LevelStep empty_drawing()
{
    LevelStep step;
    step.kind = StepKind::draw;
    // Every cell starts as unchanged_cell, so a fresh drawing alters nothing until painted.
    step.cells.assign(static_cast<std::size_t>(Board::columns * Board::rows), unchanged_cell);
    return step;
}

} // namespace

PackLevel new_level()
{
    PackLevel level;
    LevelParams& p = level.params;
    p.apple_score = 10;
    p.move_interval = 600;
    p.speed_step = 5;
    p.apple_respawn = 1;
    p.apples_goal = 20;
    p.goal = {GoalKind::eat_apples, 20};
    p.goal_shown = 20;
    p.limit = -1;
    // Head first at row 17 with the body below it and the heading up, so the head leads, as
    // set_start lays it out.
    level.snake = {{14, 17}, {14, 18}, {14, 19}, {14, 20}};
    level.heading = static_cast<std::uint8_t>(Direction::up);
    level.steps.push_back(empty_drawing());
    level.steps.push_back({StepKind::stones, 10, {}});
    level.steps.push_back({StepKind::apples, 10, {}});
    return level;
}

LevelPack new_pack(std::string id, std::string name)
{
    LevelPack pack;
    pack.name = std::move(name);
    pack.id = std::move(id);
    // The training board comes from the built-in pack, since a new pack draws none of its own.
    pack.training = builtin_pack().training;
    pack.levels.push_back(new_level());
    return pack;
}

LevelPack copy_of_builtin(std::string id, std::string name)
{
    LevelPack pack = builtin_pack();
    pack.id = std::move(id);
    pack.name = std::move(name);
    return pack;
}

std::vector<Cell> line_cells(Cell from, Cell to)
{
    std::vector<Cell> cells;
    const int dc = to.col > from.col ? 1 : (to.col < from.col ? -1 : 0);
    const int dr = to.row > from.row ? 1 : (to.row < from.row ? -1 : 0);
    Cell at = from;
    cells.push_back(at);
    // Diagonal steps first, then straight on to the end.
    while (at != to) {
        if (at.col != to.col)
            at.col += dc;
        if (at.row != to.row)
            at.row += dr;
        cells.push_back(at);
    }
    return cells;
}

std::vector<Cell> rectangle_cells(Cell from, Cell to)
{
    const int left = std::min(from.col, to.col);
    const int right = std::max(from.col, to.col);
    const int top = std::min(from.row, to.row);
    const int bottom = std::max(from.row, to.row);
    std::vector<Cell> cells;
    // Each outline cell is listed once; the bottom == top and right == left tests keep a one-row
    // or one-column shape from repeating cells. (2, 2) to (4, 3) yields six cells.
    for (int col = left; col <= right; ++col) {
        cells.push_back({col, top});
        if (bottom != top)
            cells.push_back({col, bottom});
    }
    for (int row = top + 1; row < bottom; ++row) {
        cells.push_back({left, row});
        if (right != left)
            cells.push_back({right, row});
    }
    return cells;
}

bool may_draw(Cell cell, std::uint8_t code)
{
    if (cell.col < 1 || cell.col >= Board::columns || cell.row < 1 || cell.row >= Board::rows)
        return false;
    // Inside the board unchanged_cell, which erases, is always allowed; a code whose legend_char
    // is 0 never is.
    if (code == unchanged_cell || legend_char(code) == 0)
        return code == unchanged_cell;
    // Interior cells take any code; ring cells only fences, stones, walls and bricks.
    return !on_ring(cell) || is_fence(code) || is_stone(code) || is_wall(code) || is_brick(code);
}

int paint(LevelStep& draw, const std::vector<Cell>& cells, std::uint8_t code)
{
    // Only a draw step holds cells; any other step changes nothing and reports 0.
    if (draw.kind != StepKind::draw)
        return 0;
    int changed = 0;
    for (const Cell c : cells) {
        if (!may_draw(c, code))
            continue;
        std::uint8_t& cell = draw.cells[cell_index(c)];
        // Counts real changes only, so painting a cell with the code it already holds adds
        // nothing.
        if (cell != code) {
            cell = code;
            ++changed;
        }
    }
    return changed;
}

std::uint8_t drawn_at(const LevelStep& draw, Cell cell)
{
    // Unlike may_draw this accepts column 0 and row 0; a non-draw step or an off-board cell reads
    // as unchanged_cell.
    if (draw.kind != StepKind::draw || cell.col < 0 || cell.col >= Board::columns || cell.row < 0 ||
        cell.row >= Board::rows)
        return unchanged_cell;
    return draw.cells[cell_index(cell)];
}

bool set_start(PackLevel& level, Cell head, Direction heading, int length)
{
    if (!snake_length_range.holds(length))
        return false;
    std::vector<Cell> snake;
    // Each body cell steps back against the heading: head (14, 17) heading up (row step -1) with
    // length 4 gives rows 17, 18, 19, 20.
    for (int i = 0; i < length; ++i) {
        const Cell c{head.col - column_step(heading) * i, head.row - row_step(heading) * i};
        // The snake is built apart, so a cell out of range leaves the level untouched.
        if (!start_column_range.holds(c.col) || !start_row_range.holds(c.row))
            return false;
        snake.push_back(c);
    }
    level.snake = std::move(snake);
    level.heading = static_cast<std::uint8_t>(heading);
    // A length step longer than the new snake would do nothing.
    for (LevelStep& step : level.steps)
        if (step.kind == StepKind::length)
            step.number = std::min(step.number, length);
    return true;
}

bool set_box_exit(PackLevel& level, Cell exit)
{
    // Both halves, exit.col and exit.col + 1, must lie in the start ranges; existing doors are
    // kept.
    if (!start_column_range.holds(exit.col) || !start_column_range.holds(exit.col + 1) ||
        !start_row_range.holds(exit.row))
        return false;
    BoxExit& box = level.params.box_exit;
    box.exit_col = exit.col;
    box.exit_row = exit.row;
    level.params.rules.exit_in_box = true;
    return true;
}

bool toggle_box_door(PackLevel& level, Cell door)
{
    BoxExit& box = level.params.box_exit;
    if (!level.params.rules.exit_in_box || !start_column_range.holds(door.col) ||
        !start_row_range.holds(door.row))
        return false;
    // A door already there is removed by shifting the later doors down one slot, keeping their
    // order, and zeroing the freed last slot.
    for (int i = 0; i < box.doors; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (box.door_col[at] == door.col && box.door_row[at] == door.row) {
            for (auto j = at; j + 1 < static_cast<std::size_t>(box.doors); ++j) {
                box.door_col[j] = box.door_col[j + 1];
                box.door_row[j] = box.door_row[j + 1];
            }
            --box.doors;
            box.door_col[static_cast<std::size_t>(box.doors)] = 0;
            box.door_row[static_cast<std::size_t>(box.doors)] = 0;
            return true;
        }
    }
    // Otherwise the door is added at the end, if a slot is free.
    if (box.doors >= box_exit_max_doors)
        return false;
    box.door_col[static_cast<std::size_t>(box.doors)] = door.col;
    box.door_row[static_cast<std::size_t>(box.doors)] = door.row;
    ++box.doors;
    return true;
}

void clear_box_exit(PackLevel& level)
{
    level.params.rules.exit_in_box = false;
    level.params.box_exit = BoxExit{};
}

std::vector<Cell> box_exit_cells(const PackLevel& level)
{
    std::vector<Cell> cells;
    if (!level.params.rules.exit_in_box)
        return cells;
    const BoxExit& box = level.params.box_exit;
    cells.push_back({box.exit_col, box.exit_row});
    cells.push_back({box.exit_col + 1, box.exit_row});
    for (int i = 0; i < box.doors; ++i)
        cells.push_back(
            {box.door_col[static_cast<std::size_t>(i)], box.door_row[static_cast<std::size_t>(i)]});
    return cells;
}

std::size_t first_draw_step(PackLevel& level)
{
    for (std::size_t i = 0; i < level.steps.size(); ++i)
        if (level.steps[i].kind == StepKind::draw)
            return i;
    // Inserting at the front moves every other step's index up by one.
    level.steps.insert(level.steps.begin(), empty_drawing());
    return 0;
}

std::unique_ptr<Game> build_level(const PackLevel& level, std::uint64_t seed)
{
    LevelPack pack;
    // A one-level pack with the built-in training board, living only for this call.
    pack.training = builtin_pack().training;
    pack.levels.push_back(level);
    auto g = std::make_unique<Game>();
    // Seeded before start_level, so the same seed gives the same random stones and apples.
    g->rng.seed(seed);
    g->pack = &pack;
    g->level = 1;
    // A level without a start snake is left unstarted, with only level set to 1.
    if (!level.snake.empty())
        start_level(*g, 1);
    g->pack = &builtin_pack(); // the one-level pack goes with this function
    return g;
}

} // namespace tarvo
