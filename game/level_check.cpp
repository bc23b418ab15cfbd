/*
 * Finds what keeps a pack level from being played through. check_level builds the level once with
 * its random stones and apples emptied, then checks the room ahead of the start head and whether
 * the apple goal can be met. A breadth-first search from the head over every cell that does not
 * block yields the reach set, which decides whether each drawn apple and some exit cell can be
 * reached. Each check appends LevelProblems to one list; only a missing start snake stops the
 * rest.
 */
#include "game/level_check.h"

#include "game/board.h"
#include "game/cells.h"
#include "game/direction.h"
#include "game/level_edit.h"

#include <array>
#include <memory>

namespace tarvo {

namespace {

// Columns 1..columns-1 and rows 1..rows-1 are on the board; column 0 and row 0 are not.
bool on_board(int col, int row)
{
    return col >= 1 && col < Board::columns && row >= 1 && row < Board::rows;
}

// The codes these checks treat as blocking; every other code counts as open.
bool crashes(std::uint8_t c)
{
    return is_fence(c) || is_stone(c) || is_wall(c) || is_brick(c);
}

// The level as it always is: built by the game itself with its random
// stones and apples left out.
std::unique_ptr<Game> fixed_board(const PackLevel& level)
{
    // A copy, so the caller's level keeps its random steps; only the number of each stones and
    // apples step is zeroed.
    PackLevel fixed = level;
    for (LevelStep& step : fixed.steps) {
        if (step.kind == StepKind::stones || step.kind == StepKind::apples)
            step.number = 0;
    }
    return build_level(fixed, 1);
}

using Reach = std::array<bool, Board::columns * Board::rows>;

// Column-major: with R rows, cell (2, 3) lands at 2*R + 3, so arrays of columns*rows entries cover
// every col < columns and row < rows.
std::size_t index(int col, int row)
{
    return static_cast<std::size_t>(col * Board::rows + row);
}

// The cells the head can reach from its start; a box exit's doors open when
// its exit does, so they count as open.
Reach reachable(const Game& g, const PackLevel& level)
{
    std::array<bool, Board::columns * Board::rows> open{};
    for (int col = 1; col < Board::columns; ++col)
        for (int row = 1; row < Board::rows; ++row)
            open[index(col, row)] = !crashes(g.board.at(col, row));
    const BoxExit& box = level.params.box_exit;
    // Doors only count as open under exit_in_box, and only those that lie on the board.
    if (level.params.rules.exit_in_box)
        for (std::size_t i = 0; i < static_cast<std::size_t>(box.doors); ++i)
            if (on_board(box.door_col[i], box.door_row[i]))
                open[index(box.door_col[i], box.door_row[i])] = true;

    Reach reach{};
    // Each cell is marked before it is queued, so it is queued at most once and tail never passes
    // the array's size.
    std::array<Cell, Board::columns * Board::rows> queue{};
    std::size_t head = 0;
    std::size_t tail = 0;
    // The built game's head when start_level placed one (column not 0), otherwise the level's own
    // first cell.
    const Cell start =
        g.segments[0].col != 0 ? Cell{g.segments[0].col, g.segments[0].row} : level.snake.front();
    // The start is marked reached even when its own code blocks; only its neighbours are tested
    // against open.
    reach[index(start.col, start.row)] = true;
    queue[tail++] = start;
    while (head < tail) {
        const Cell at = queue[head++];
        // d runs over the four Direction values, up, right, down, left.
        for (int d = 0; d < 4; ++d) {
            const int col = at.col + column_step(static_cast<Direction>(d));
            const int row = at.row + row_step(static_cast<Direction>(d));
            if (!on_board(col, row) || reach[index(col, row)] || !open[index(col, row)])
                continue;
            reach[index(col, row)] = true;
            queue[tail++] = Cell{col, row};
        }
    }
    return reach;
}

void check_start(const Game& g, const PackLevel& level, std::vector<LevelProblem>& problems)
{
    const Cell head = level.snake.front();
    // Taken mod 4 so any stored byte is a heading: 6 turns into 2, down.
    const Direction d = heading(static_cast<std::uint8_t>(level.heading % 4));
    // For the new level's head (14, 17) heading up this tests column 14, rows 16 down to 13.
    for (int i = 1; i <= start_clearance; ++i) {
        const int col = head.col + column_step(d) * i;
        const int row = head.row + row_step(d) * i;
        if (!on_board(col, row) || crashes(g.board.at(col, row))) {
            // Only the first blocked cell is reported; an off-board cell keeps its coordinates,
            // such as row 0.
            problems.push_back({LevelFault::start_blocked, Cell{col, row}});
            return;
        }
    }
}

// Apples drawn and scattered; every one of them comes back when eaten with
// the level's respawn, so then there is no most.
void check_goal(const Game& g, const PackLevel& level, std::vector<LevelProblem>& problems)
{
    const LevelParams& p = level.params;
    // The count of apples bounds the goal only when none of these hold, so the check stops
    // otherwise.
    if (p.apple_respawn != 0 || p.rules.exit_in_layout || p.rules.target_above_score > 0 ||
        p.apples_goal <= 0)
        return;
    // Apples of every apples step plus the red apples drawn: steps of 5 and 3 with 4 drawn give
    // 12, so a goal of 20 reports wanted 20, most 12.
    int most = 0;
    for (const LevelStep& step : level.steps)
        if (step.kind == StepKind::apples)
            most += step.number;
    for (int col = 1; col < Board::columns; ++col)
        for (int row = 1; row < Board::rows; ++row)
            if (is_red_apple(g.board.at(col, row)))
                ++most;
    if (p.apples_goal > most)
        problems.push_back({LevelFault::goal_out_of_reach, Cell{}, p.apples_goal, most});
}

// One problem per drawn red apple outside the reach set, with its cell.
void check_apples(const Game& g, const Reach& reach, std::vector<LevelProblem>& problems)
{
    for (int col = 1; col < Board::columns; ++col)
        for (int row = 1; row < Board::rows; ++row)
            if (is_red_apple(g.board.at(col, row)) && !reach[index(col, row)])
                problems.push_back({LevelFault::apple_out_of_reach, Cell{col, row}});
}

bool exit_reached(const Game& g, const Reach& reach, const PackLevel& level)
{
    const LevelParams& p = level.params;
    // The box exit counts as reached when its left half or its right half is.
    if (p.rules.exit_in_box)
        return on_board(p.box_exit.exit_col, p.box_exit.exit_row) &&
               (reach[index(p.box_exit.exit_col, p.box_exit.exit_row)] ||
                (on_board(p.box_exit.exit_col + 1, p.box_exit.exit_row) &&
                 reach[index(p.box_exit.exit_col + 1, p.box_exit.exit_row)]));
    // Any one reachable drawn exit half is enough; drawn records whether the level drew an exit at
    // all.
    bool drawn = false;
    for (int col = 1; col < Board::columns; ++col)
        for (int row = 1; row < Board::rows; ++row) {
            const std::uint8_t c = g.board.at(col, row);
            if (c != code::exit_left && c != code::exit_right)
                continue;
            drawn = true;
            if (reach[index(col, row)])
                return true;
        }
    // A drawn exit that cannot be reached, or exit_in_layout with none drawn, leaves no other
    // place for it.
    if (drawn || p.rules.exit_in_layout)
        return false;
    // The exit opens where it fits, anywhere in its area.
    for (int col = exit_area.first_col; col < exit_area.first_col + exit_area.cols; ++col)
        for (int row = exit_area.first_row; row < exit_area.first_row + exit_area.rows; ++row)
            if (exit_fits(g, col, row) && (reach[index(col, row)] || reach[index(col + 1, row)]))
                return true;
    return false;
}

} // namespace

std::vector<LevelProblem> check_level(const PackLevel& level)
{
    std::vector<LevelProblem> problems;
    // Without a start snake no build or search is possible, so this stays the only problem.
    if (level.snake.empty()) {
        problems.push_back({LevelFault::no_start});
        return problems;
    }
    const std::unique_ptr<Game> g = fixed_board(level);
    check_start(*g, level, problems);
    check_goal(*g, level, problems);
    // The reach set is computed once and shared by the apple and exit checks.
    const Reach reach = reachable(*g, level);
    check_apples(*g, reach, problems);
    if (!exit_reached(*g, reach, level))
        problems.push_back({LevelFault::exit_out_of_reach});
    return problems;
}

std::string describe(const LevelProblem& problem)
{
    // Builds the " at column c, row r" suffix for the faults that carry a cell.
    const auto at = [&problem] {
        return " at column " + std::to_string(problem.cell.col) + ", row " + std::to_string(problem.cell.row);
    };
    switch (problem.fault) {
    case LevelFault::no_start:
        return "the level has no start snake";
    case LevelFault::start_blocked:
        return "the snake meets a wall, a stone or the edge within " + std::to_string(start_clearance) +
               " cells of its start" + at();
    case LevelFault::goal_out_of_reach:
        return "the goal asks for " + std::to_string(problem.wanted) +
               " apples, but there are never more than " + std::to_string(problem.most);
    case LevelFault::apple_out_of_reach:
        return "the snake cannot reach the apple" + at();
    case LevelFault::exit_out_of_reach:
        return "the snake cannot reach any place where the exit opens";
    }
    // Reached only for a fault value outside the enumeration; gives an empty text.
    return {};
}

} // namespace tarvo
