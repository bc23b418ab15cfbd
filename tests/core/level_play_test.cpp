// A whole level played through the core the way the main window drives it:
// both timers run in virtual time with the window's timer rules (the driver's
// virtual timers, driven by its line hooks), and a player steers with a key
// after every move. Level 1 is won, and the game waits for a key at the start
// of level 2.

#include "game/clock.h"
#include "game/control.h"
#include "game/keys.h"
#include "game/levels.h"
#include "game/movement.h"
#include "game/state.h"
#include "recording_hooks.h"
#include "sim/virtual_timers.h"

#include <array>
#include <cstdint>
#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using tarvo::Game;
using tarvo::sim::VirtualTimers;
using tarvo::testing::RecordingHooks;

// The causes of the message windows, in the order they were shown.
std::vector<int> messages(const RecordingHooks& hooks)
{
    const std::string prefix = "show_message ";
    std::vector<int> causes;
    for (const std::string& line : hooks.calls)
        if (line.rfind(prefix, 0) == 0)
            causes.push_back(std::stoi(line.substr(prefix.size())));
    return causes;
}

// The levels whose introduction was shown, in order.
std::vector<int> intros(const RecordingHooks& hooks)
{
    const std::string prefix = "show_level_intro ";
    std::vector<int> levels;
    for (const std::string& line : hooks.calls)
        if (line.rfind(prefix, 0) == 0)
            levels.push_back(std::stoi(line.substr(prefix.size())));
    return levels;
}

bool running(const VirtualTimers& timers)
{
    return timers.timer(VirtualTimers::movement).enabled && timers.timer(VirtualTimers::clock).enabled;
}

struct Step {
    int col;
    int row;
};
constexpr std::array<Step, 4> steps = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
constexpr std::array<int, 4> arrows = {tarvo::key::up, tarvo::key::right, tarvo::key::down, tarvo::key::left};

bool inside(int col, int row)
{
    return col >= 1 && col <= 28 && row >= 1 && row <= 21;
}

bool is_target(std::uint8_t code)
{
    return tarvo::is_apple(code) || code == tarvo::code::exit_left || code == tarvo::code::exit_right;
}

bool is_obstacle(std::uint8_t code)
{
    return !tarvo::is_floor(code) && !is_target(code);
}

int index_of(int col, int row)
{
    return col * tarvo::Board::rows + row;
}

// Free cells reachable from a cell, counted up to `enough`.
int room_from(const Game& g, int col, int row, int enough)
{
    std::array<bool, tarvo::Board::columns * tarvo::Board::rows> seen{};
    std::deque<Step> queue{{col, row}};
    seen[static_cast<std::size_t>(index_of(col, row))] = true;
    int room = 0;
    while (!queue.empty() && room < enough) {
        const Step at = queue.front();
        queue.pop_front();
        ++room;
        for (const Step s : steps) {
            const int c = at.col + s.col;
            const int r = at.row + s.row;
            if (!inside(c, r) || seen[static_cast<std::size_t>(index_of(c, r))] ||
                is_obstacle(g.board.at(c, r)))
                continue;
            seen[static_cast<std::size_t>(index_of(c, r))] = true;
            queue.push_back({c, r});
        }
    }
    return room;
}

// The first step of a shortest free path from the head to an apple or the
// exit, unless it leads into a pocket too small for the snake; then the step
// with the most room. -1 when boxed in.
int step_toward_food(const Game& g)
{
    const Step head{g.head().col, g.head().row};
    std::array<int, tarvo::Board::columns * tarvo::Board::rows> first{};
    first.fill(-2);
    std::deque<Step> queue{head};
    first[static_cast<std::size_t>(index_of(head.col, head.row))] = -1;
    int to_food = -1;
    while (!queue.empty() && to_food < 0) {
        const Step at = queue.front();
        queue.pop_front();
        for (int d = 0; d < 4 && to_food < 0; ++d) {
            const int c = at.col + steps[static_cast<std::size_t>(d)].col;
            const int r = at.row + steps[static_cast<std::size_t>(d)].row;
            if (!inside(c, r))
                continue;
            auto& mark = first[static_cast<std::size_t>(index_of(c, r))];
            const std::uint8_t code = g.board.at(c, r);
            if (mark != -2 || is_obstacle(code))
                continue;
            mark = (at.col == head.col && at.row == head.row)
                       ? d
                       : first[static_cast<std::size_t>(index_of(at.col, at.row))];
            if (is_target(code))
                to_food = mark;
            queue.push_back({c, r});
        }
    }
    const int enough = g.snake_len + 4;
    int best = -1;
    int best_room = 0;
    for (int d = 0; d < 4; ++d) {
        const int c = head.col + steps[static_cast<std::size_t>(d)].col;
        const int r = head.row + steps[static_cast<std::size_t>(d)].row;
        if (is_obstacle(g.board.at(c, r)))
            continue;
        const int room = room_from(g, c, r, enough);
        if (d == to_food && room >= enough)
            return d;
        if (room > best_room) {
            best = d;
            best_room = room;
        }
    }
    return best;
}

// A key after every move, as a player who looks ahead one cell.
void steer(Game& g)
{
    const int dir = step_toward_food(g);
    tarvo::FormKeyDown(
        g, dir >= 0 && dir != g.snake_dir ? arrows[static_cast<std::size_t>(dir)] : tarvo::key::space, false);
}

TEST(LevelPlay, LevelOneIsWonWithBothTimersRunning)
{
    Game g;
    VirtualTimers timers;
    RecordingHooks hooks;
    hooks.timers = &timers;
    g.hooks = &hooks;
    g.rng.seed(7);
    tarvo::new_gameClick(g);
    ASSERT_EQ(g.level, 1);
    ASSERT_FALSE(running(timers)); // the introduction leaves the game waiting for a key

    steer(g); // the first key both steers and starts the timers
    ASSERT_TRUE(running(timers));
    int movement_ticks = 0;
    int clock_ticks = 0;
    int apples_on_level_1 = 0;
    // Ten virtual minutes are far more than level 1 needs. The run stops at
    // the tick that ends the level or the snake.
    timers.run(600'000, [&](int which) {
        if (which == VirtualTimers::movement) {
            tarvo::Timer1Timer(g);
            ++movement_ticks;
            if (g.level == 1)
                apples_on_level_1 = g.apples_eaten;
            if (running(timers) && g.level == 1 && g.dead == 0)
                steer(g);
        } else {
            tarvo::Timer2Timer(g);
            ++clock_ticks;
        }
        return g.level == 1 && g.dead == 0;
    });

    ASSERT_EQ(g.level, 2) << "died at (" << int(g.head().col) << ", " << int(g.head().row) << ") on code "
                          << int(g.head().under) << ", time " << g.time_count << " of " << g.time_limit
                          << ", " << g.apples_eaten << " apples";
    EXPECT_EQ(g.lives, 2);
    EXPECT_GT(g.score, 0);
    EXPECT_GE(apples_on_level_1, 25); // the level's goal
    EXPECT_GT(movement_ticks, 0);
    EXPECT_GT(clock_ticks, 0);
    EXPECT_EQ(messages(hooks), std::vector<int>{tarvo::cause_level_complete});
    EXPECT_EQ(intros(hooks), (std::vector<int>{1, 2}));
    // The next level waits for a key.
    EXPECT_FALSE(running(timers));
}

} // namespace
