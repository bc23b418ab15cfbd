// What recording costs: the movement tick made through the recorder against
// the bare tick, on the same board; and writing the replay of a ten-minute
// game to its folder (the file written whole and synced, then renamed).

#include "game/clock.h"
#include "game/movement.h"
#include "sim/recorder.h"
#include "store/replay_file.h"
#include "tests/core/board_fixtures.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace tarvo;

// A snake that walks round the inner ring of the play area for ever.
struct RingWalk {
    std::vector<Cell> ring;
    std::size_t at = 0;

    RingWalk()
    {
        for (int col = 3; col <= 26; ++col)
            ring.push_back({col, 3});
        for (int row = 4; row <= 19; ++row)
            ring.push_back({26, row});
        for (int col = 25; col >= 3; --col)
            ring.push_back({col, 19});
        for (int row = 18; row >= 4; --row)
            ring.push_back({3, row});
    }

    void place(Game& g)
    {
        testing::lay_plain_field(g);
        g.level = 3;
        g.move_interval = 430;
        g.bonus_state = 0;
        g.mushroom_state = 0;
        testing::put_snake(g, {ring[3], ring[2], ring[1], ring[0]}, 1);
        at = 3;
    }

    // Heads the snake for the next cell of the ring.
    void steer(Game& g)
    {
        const Cell from = ring[at];
        at = (at + 1) % ring.size();
        const Cell to = ring[at];
        g.next_dir = to.row < from.row ? 0 : to.col > from.col ? 1 : to.row > from.row ? 2 : 3;
    }
};

void BM_movement_tick_bare(benchmark::State& state)
{
    Game g;
    RingWalk walk;
    walk.place(g);
    for (auto _ : state) {
        walk.steer(g);
        Timer1Timer(g);
    }
    if (g.dead != 0)
        state.SkipWithError("the snake crashed");
}
BENCHMARK(BM_movement_tick_bare);

void BM_movement_tick_recorded(benchmark::State& state)
{
    Game g;
    std::int64_t now = 0;
    sim::Recorder recorder(g,
                           {[&now] { return now += 150; }, [] { return std::string("2026-12-17T04:18:33"); },
                            [] { return std::uint64_t{7}; }, "bench"});
    RingWalk walk;
    long ticks = 0;
    for (auto _ : state) {
        // A recording as long as a long game, then another.
        if (ticks++ % 5000 == 0) {
            state.PauseTiming();
            recorder.click(sim::Click::training);
            walk.place(g);
            g.training = 0;
            state.ResumeTiming();
        }
        walk.steer(g);
        recorder.movement_tick();
    }
    if (g.dead != 0)
        state.SkipWithError("the snake crashed");
}
BENCHMARK(BM_movement_tick_recorded);

// Ten minutes of a game: a movement tick every 150 ms, a clock tick a
// second, a key every second and a half.
std::string ten_minute_replay()
{
    std::string text = format_replay_header({"1.0.0", "2026-12-17T04:18:33", "game", 1, 12345, 7, "ANNA"});
    text += "seed 123456789\noption first_level 1\nclick new_game\n";
    std::mt19937 pick(1);
    const char* const keys[] = {"Up", "Right", "Down", "Left"};
    for (int ms = 0; ms < 600'000; ms += 150) {
        text += "tick1 # +" + std::to_string(140 + pick() % 20) + '\n';
        if (ms % 1000 < 150)
            text += "tick2 # +" + std::to_string(pick() % 150) + '\n';
        if (ms % 1500 < 150)
            text += std::string("key ") + keys[pick() % 4] + " # +" + std::to_string(pick() % 150) + '\n';
    }
    return text;
}

void BM_write_ten_minute_replay(benchmark::State& state)
{
    const std::string text = ten_minute_replay();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("tarvo-replay-bench-" + std::to_string(std::random_device{}()));
    const ReplayFolder replays(folder);
    ReplayHeader header{"1.0.0", "2026-12-17T04:18:33", "game", 1, 12345, 7, "ANNA"};
    for (auto _ : state) {
        const ReplayFolder::Saved saved = replays.save(text, header);
        if (saved.failure)
            state.SkipWithError("the replay could not be written");
        state.PauseTiming();
        std::filesystem::remove(saved.path);
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_write_ten_minute_replay)->Unit(benchmark::kMillisecond);

} // namespace
