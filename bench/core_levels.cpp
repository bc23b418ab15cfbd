// Level starts and snake steps: what a level change and one movement tick
// cost in the core, with hooks that do nothing.

#include "game/board.h"
#include "game/levels.h"
#include "game/snake.h"
#include "game/state.h"
#include "tests/core/board_fixtures.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

using tarvo::Game;

void BM_start_level(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    Game g;
    g.level = n;
    for (auto _ : state) {
        tarvo::start_level(g, n);
        benchmark::DoNotOptimize(g.board.cells.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_start_level)->DenseRange(1, tarvo::level_count)->Unit(benchmark::kMicrosecond);

// A closed path through all 494 cells of the play area: down column 2, then
// up and down the columns 3..27 between rows 3 and 20, and back left along
// row 2. A 396-segment snake follows it round for ever.
struct Circuit {
    std::array<std::uint8_t, tarvo::Board::columns * tarvo::Board::rows> dir{};

    Circuit()
    {
        for (int col = 2; col <= 27; ++col) {
            const bool down = (col - 2) % 2 == 0;
            for (int row = 3; row <= 20; ++row) {
                int d = down ? 2 : 0;
                if (down && row == 20)
                    d = 1;
                if (!down && row == 3)
                    d = col == 27 ? 0 : 1;
                set(col, row, d);
            }
            set(col, 2, col == 2 ? 2 : 3);
        }
    }
    void set(int col, int row, int d)
    {
        dir[static_cast<std::size_t>(col * tarvo::Board::rows + row)] = static_cast<std::uint8_t>(d);
    }
    std::uint8_t at(int col, int row) const
    {
        return dir[static_cast<std::size_t>(col * tarvo::Board::rows + row)];
    }
};

void step(int& col, int& row, int d)
{
    constexpr int dcol[4] = {0, 1, 0, -1};
    constexpr int drow[4] = {-1, 0, 1, 0};
    col += dcol[d];
    row += drow[d];
}

// The snake at its full 396 segments on the circuit, head about to go on.
void lay_long_snake(Game& g, const Circuit& circuit)
{
    tarvo::lay_field(g);
    std::array<tarvo::Cell, tarvo::max_snake_len> path{};
    int col = 2;
    int row = 2;
    for (auto& cell : path) {
        cell = {col, row};
        step(col, row, circuit.at(col, row));
    }
    // Head first: the path's last cell, entered from the one before.
    const std::vector<tarvo::Cell> snake(path.rbegin(), path.rend());
    tarvo::testing::put_snake(g, snake, circuit.at(path[path.size() - 2].col, path[path.size() - 2].row));
}

template <void (*Step)(Game&)> void BM_snake_step(benchmark::State& state)
{
    static const Circuit circuit;
    Game g;
    lay_long_snake(g, circuit);
    for (auto _ : state) {
        const auto& head = g.segments[0];
        g.snake_dir = circuit.at(head.col, head.row);
        Step(g);
        benchmark::DoNotOptimize(g.segments.data());
        benchmark::ClobberMemory();
    }
    if (g.snake_len != tarvo::max_snake_len)
        state.SkipWithError("the snake left its full length");
}
BENCHMARK(BM_snake_step<tarvo::move_snake>)->Name("BM_move_snake_396");
BENCHMARK(BM_snake_step<tarvo::grow_snake>)->Name("BM_grow_snake_396_at_cap");

} // namespace
