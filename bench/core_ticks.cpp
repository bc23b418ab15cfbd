// The two game ticks on busy boards: the movement tick with a long snake and
// the clock tick with both a bonus square and a mushroom out. Each benchmark
// also counts the heap allocations made inside its timed loop (expected: 0).

#include "game/board.h"
#include "game/clock.h"
#include "game/movement.h"
#include "game/snake.h"
#include "tests/core/board_fixtures.h"

#include <array>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>
#include <vector>

// The counting operator new below is malloc underneath and its delete is
// free; g++ cannot tell that the two replacements belong together.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<long> allocations{0};

} // namespace

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

using namespace tarvo;

constexpr int cycle_length = 26 * 19;

// A closed path through every cell of the play area: up and down the columns
// 2..27 over rows 3..20, then back left along row 2. A snake that follows it
// never meets itself or a wall.
std::array<Cell, cycle_length> play_area_cycle()
{
    std::array<Cell, cycle_length> path{};
    int n = 0;
    for (int col = 2; col <= 27; ++col) {
        const bool down = (col - 2) % 2 == 0;
        for (int i = 0; i < 18; ++i)
            path[static_cast<std::size_t>(n++)] = {col, down ? 3 + i : 20 - i};
    }
    for (int col = 27; col >= 2; --col)
        path[static_cast<std::size_t>(n++)] = {col, 2};
    return path;
}

std::uint8_t dir_between(Cell a, Cell b)
{
    if (b.row < a.row)
        return 0;
    if (b.col > a.col)
        return 1;
    if (b.row > a.row)
        return 2;
    return 3;
}

// A running level with no time limit and no items waiting.
void ready_level(Game& g)
{
    testing::lay_plain_field(g);
    g.level = 12;
    g.apple_score = 25;
    g.apples_goal = 75;
    g.apple_respawn = 1;
    g.move_interval = 430;
    g.speed_step = 3;
    g.lives = 2;
    g.reset_score = 0;
    g.bonus_state = 0;
    g.mushroom_state = 0;
    g.apples_shown = 0;
}

void BM_Timer1Timer_long_snake(benchmark::State& state)
{
    const auto path = play_area_cycle();
    const int len = static_cast<int>(state.range(0));
    Game g;
    ready_level(g);
    // Head at path[len - 1], tail at path[0].
    std::vector<Cell> snake;
    for (int i = len - 1; i >= 0; --i)
        snake.push_back(path[static_cast<std::size_t>(i)]);
    testing::put_snake(
        g, snake,
        dir_between(path[static_cast<std::size_t>(len - 2)], path[static_cast<std::size_t>(len - 1)]));

    int head = len - 1;
    const long before = allocations.load();
    for (auto _ : state) {
        const int next = (head + 1) % cycle_length;
        g.next_dir = dir_between(path[static_cast<std::size_t>(head)], path[static_cast<std::size_t>(next)]);
        Timer1Timer(g);
        head = next;
    }
    const long made = allocations.load() - before;
    state.counters["allocations"] = static_cast<double>(made);
    if (g.dead != 0)
        state.SkipWithError("the snake crashed");
}
BENCHMARK(BM_Timer1Timer_long_snake)->Arg(100)->Arg(300)->Arg(tarvo::max_snake_len);

void BM_Timer2Timer_square_and_mushroom(benchmark::State& state)
{
    Game g;
    ready_level(g);
    testing::put_snake(g, {{14, 17}, {14, 18}, {14, 19}, {14, 20}}, 0);

    g.bonus_state = 2;
    g.bonus_col = 5;
    g.bonus_row = 5;
    g.bonus_under = code::grass;
    g.board.at(5, 5) = code::bonus_b;
    g.mushroom_state = 2;
    g.mushroom_col = 20;
    g.mushroom_row = 8;
    g.mushroom_under = code::grass;
    g.board.at(20, 8) = code::mushroom_first;
    g.score = 5000;
    g.time_limit = 0;

    const long before = allocations.load();
    for (auto _ : state) {
        // Keep both items young, so every tick ages them and neither goes.
        g.bonus_age = 0;
        g.mushroom_age = 0;
        Timer2Timer(g);
    }
    const long made = allocations.load() - before;
    state.counters["allocations"] = static_cast<double>(made);
    benchmark::DoNotOptimize(g.score);
}
BENCHMARK(BM_Timer2Timer_square_and_mushroom);

// The clock tick while the items wait on a board with no room for them: the
// bounded search runs out and scans the board each tick.
void BM_Timer2Timer_full_board(benchmark::State& state)
{
    Game g;
    ready_level(g);
    testing::fill_with_apples(g);
    g.snake_len = 0;
    g.bonus_state = 1;
    g.bonus_wait = 20;
    g.mushroom_state = 1;
    g.mushroom_wait = 20;

    const long before = allocations.load();
    for (auto _ : state)
        Timer2Timer(g);
    const long made = allocations.load() - before;
    state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK(BM_Timer2Timer_full_board);

} // namespace
