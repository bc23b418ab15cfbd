// tarvo2-solve: plays each level of a pack through the recorder, as the
// windows would with the real timers, steering by a breadth-first search
// toward the nearest apple (the exit once it shows), and writes a replay of
// each level it completes: the proof that the level can be won.
//
//   tarvo2-solve PACK OUTDIR [LEVEL...]
//   tarvo2-solve --clears PACK PROOFDIR OUT
//
// A replay starts a new game at the level and ends once the next level has
// begun (or the game is complete after the last one); `tarvo2-sim --levels
// PACK --check REPLAY` plays it again. PACK "builtin" plays the built-in
// levels (replays of format 1). Levels it cannot complete with any of its
// seeds are named on standard error; status 1 then. --clears writes the pack
// again to OUT with each level's proof in PROOFDIR as its clear, the form a
// shared pack proves itself in (`tarvo2-sim --check-pack OUT`).
#include "game/board.h"
#include "game/direction.h"
#include "game/keys.h"
#include "game/level_pack.h"
#include "game/levels.h"
#include "sim/clears.h"
#include "sim/recorder.h"
#include "sim/replay_player.h"
#include "store/level_pack_file.h"
#include "store/replay_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <vector>

namespace {

using namespace tarvo;
using namespace tarvo::sim;

constexpr int arrow_keys[] = {key::up, key::right, key::down, key::left};
constexpr int seeds_per_level = 40;
constexpr int most_events = 400000;

// The windows around the game: the timers' state, the top ten's one
// question through the recorder, nothing else.
class SolverHooks : public Hooks {
public:
    Recorder* recorder = nullptr;
    bool running = false;
    int interval = 600;
    bool interval_restarted = false;

    void set_paused(int p) override { running = p != 1; }
    void timer1_interval(int ms) override
    {
        if (ms != interval) {
            interval = ms;
            interval_restarted = true;
        }
    }
    void show_top_ten() override { recorder->take_final_score(); }
};

bool is_exit(std::uint8_t c)
{
    return c == code::exit_left || c == code::exit_right;
}

// Where the head may go: grass, red apples, the exit.
bool passable(std::uint8_t c)
{
    return c <= code::floor_last || is_red_apple(c) || is_exit(c);
}

bool inside(int col, int row)
{
    return col >= 1 && col <= 28 && row >= 1 && row <= 21;
}

// Cells reachable from (col, row) through passable cells; `tail_found`
// tells whether the snake's tail cell touches them (the tail moves on, so a
// head that can follow its tail is not trapped).
int open_area(const Game& g, int col, int row, bool* tail_found = nullptr)
{
    const Segment& tail = g.segments[static_cast<std::size_t>(g.snake_len - 1)];
    if (tail_found != nullptr)
        *tail_found = false;
    std::array<bool, Board::columns * Board::rows> seen{};
    std::queue<std::pair<int, int>> todo;
    todo.push({col, row});
    seen[static_cast<std::size_t>(col * Board::rows + row)] = true;
    int count = 0;
    while (!todo.empty()) {
        const auto [c, r] = todo.front();
        todo.pop();
        ++count;
        for (int d = 0; d < 4; ++d) {
            const int nc = c + column_step(static_cast<Direction>(d));
            const int nr = r + row_step(static_cast<Direction>(d));
            const auto i = static_cast<std::size_t>(nc * Board::rows + nr);
            if (tail_found != nullptr && nc == tail.col && nr == tail.row && g.snake_len > 2)
                *tail_found = true;
            if (!inside(nc, nr) || seen[i] || !passable(g.board.at(nc, nr)))
                continue;
            seen[i] = true;
            todo.push({nc, nr});
        }
    }
    return count;
}

// The first step of a shortest way to a target, or nothing.
std::optional<int> step_toward_target(const Game& g)
{
    bool exit_shown = false;
    for (std::uint8_t c : g.board.cells)
        exit_shown = exit_shown || is_exit(c);
    const auto target = [&](std::uint8_t c) { return exit_shown ? is_exit(c) : is_red_apple(c); };
    std::array<int, Board::columns * Board::rows> first{};
    first.fill(-1);
    std::queue<std::pair<int, int>> todo;
    const Segment& h = g.segments[0];
    for (int d = 0; d < 4; ++d) {
        if (d == (g.snake_dir + 2) % 4)
            continue;
        const int c = h.col + column_step(static_cast<Direction>(d));
        const int r = h.row + row_step(static_cast<Direction>(d));
        const auto i = static_cast<std::size_t>(c * Board::rows + r);
        if (!inside(c, r) || !passable(g.board.at(c, r)) || first[i] >= 0)
            continue;
        first[i] = d;
        todo.push({c, r});
    }
    while (!todo.empty()) {
        const auto [c, r] = todo.front();
        todo.pop();
        const int d0 = first[static_cast<std::size_t>(c * Board::rows + r)];
        if (target(g.board.at(c, r)))
            return d0;
        for (int d = 0; d < 4; ++d) {
            const int nc = c + column_step(static_cast<Direction>(d));
            const int nr = r + row_step(static_cast<Direction>(d));
            const auto i = static_cast<std::size_t>(nc * Board::rows + nr);
            if (!inside(nc, nr) || first[i] >= 0 || !passable(g.board.at(nc, nr)))
                continue;
            first[i] = d0;
            todo.push({nc, nr});
        }
    }
    return std::nullopt;
}

// The heading for the next move: toward the target when the head can still
// follow its tail from there (or finds room for the whole snake), else the
// move that keeps the tail in reach with the most room, else the most room.
int choose_heading(const Game& g)
{
    const Segment& h = g.segments[0];
    int best = g.next_dir;
    int best_score = -1;
    std::array<int, 4> area{};
    std::array<bool, 4> tail{};
    for (int d = 0; d < 4; ++d) {
        const auto i = static_cast<std::size_t>(d);
        area[i] = -1;
        if (d == (g.snake_dir + 2) % 4)
            continue;
        const int c = h.col + column_step(static_cast<Direction>(d));
        const int r = h.row + row_step(static_cast<Direction>(d));
        if (!inside(c, r) || !passable(g.board.at(c, r)))
            continue;
        bool found = false;
        area[i] = open_area(g, c, r, &found);
        tail[i] = found;
        const int score = area[i] + (found ? 10000 : 0);
        if (score > best_score) {
            best_score = score;
            best = d;
        }
    }
    if (const std::optional<int> toward = step_toward_target(g)) {
        const auto i = static_cast<std::size_t>(*toward);
        if (tail[i] || area[i] >= 2 * g.snake_len + 8 || area[i] + (tail[i] ? 10000 : 0) == best_score)
            return *toward;
    }
    return best;
}

struct Attempt {
    bool completed = false;
    int clock_ticks = 0; // the most the level's clock counted
    std::string text;
};

// One game from level n with one seed, played until the next level begins,
// the game ends or the events run out.
Attempt play_level(const LevelPack& pack, int n, std::uint64_t seed)
{
    Game g;
    g.pack = &pack;
    SolverHooks hooks;
    g.hooks = &hooks;
    g.options.first_level = n;
    std::int64_t now = 0;
    Recorder recorder(g,
                      RecorderWorld{[&now] { return now; }, [] { return std::string("2026-12-17T21:00:00"); },
                                    [seed] { return seed; }, "tarvo2-solve"});
    hooks.recorder = &recorder;
    Attempt attempt;
    recorder.on_finished = [&attempt](Recording r) { attempt.text = std::move(r.text); };

    recorder.key(key::f1, false);
    std::int64_t next_move = 0;
    std::int64_t next_clock = 0;
    for (int event = 0; event < most_events && recorder.recording(); ++event) {
        if (g.level > n) {
            attempt.completed = true;
            break;
        }
        if (!hooks.running) {
            now += 300; // a player reading the introduction
            recorder.key(arrow_keys[choose_heading(g)], false);
            next_move = now + hooks.interval;
            next_clock = now + 1000;
            hooks.interval_restarted = false;
            continue;
        }
        if (next_move <= next_clock) {
            now = next_move;
            const int d = choose_heading(g);
            if (d != g.next_dir)
                recorder.key(arrow_keys[d], false);
            recorder.movement_tick();
        } else {
            now = next_clock;
            recorder.clock_tick();
            next_clock += 1000;
            if (g.level == n)
                attempt.clock_ticks = std::max(attempt.clock_ticks, g.time_count);
        }
        if (hooks.interval_restarted || now >= next_move) {
            next_move = now + hooks.interval;
            hooks.interval_restarted = false;
        }
    }
    attempt.completed = attempt.completed || g.level > n;
    recorder.leave();
    return attempt;
}

// The pack with each level's proof as its clear, in its canonical text.
int write_clears(const char* pack_path, const std::string& proofs, const char* out_path)
{
    const PackFileText file = read_pack_file(pack_path);
    PackReading reading = read_level_pack(file.text);
    if (file.failure || file.too_large || !reading.pack) {
        std::cerr << "error: " << pack_path << ": line " << reading.line << ": " << reading.reason << '\n';
        return 2;
    }
    LevelPack pack = std::move(*reading.pack);
    for (int n = 1; n <= pack.count(); ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "/level-%02d.tarvo2-replay", n);
        const ReplayText proof = read_replay_file(proofs + name);
        PackLevel& level = pack.levels[static_cast<std::size_t>(n - 1)];
        level.clear_lines = clear_of_recording(proof.text);
        level.clear_hash = level.clear_lines.empty() ? std::string() : hash_text(level_hash(level));
        if (level.clear_lines.empty())
            std::cerr << "level " << n << ": no proof\n";
    }
    std::ofstream(out_path, std::ios::binary) << pack_text(pack);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::string(argv[1]) == "--clears")
        return write_clears(argv[2], argv[3], argv[4]);
    if (argc < 3) {
        std::cerr << "usage: tarvo2-solve PACK|builtin OUTDIR [LEVEL...]\n";
        return 2;
    }
    std::shared_ptr<const LevelPack> owned;
    const LevelPack* pack = &builtin_pack();
    if (std::string(argv[1]) != "builtin") {
        const PackFileText file = read_pack_file(argv[1]);
        PackReading reading = read_level_pack(file.text);
        if (file.failure || file.too_large || !reading.pack) {
            std::cerr << "error: " << argv[1] << ": line " << reading.line << ": " << reading.reason << '\n';
            return 2;
        }
        owned = std::make_shared<const LevelPack>(std::move(*reading.pack));
        pack = owned.get();
    }
    std::vector<int> levels;
    for (int i = 3; i < argc; ++i)
        levels.push_back(std::stoi(argv[i]));
    if (levels.empty())
        for (int n = 1; n <= pack->count(); ++n)
            levels.push_back(n);
    int status = 0;
    for (const int n : levels) {
        bool done = false;
        for (int s = 0; s < seeds_per_level && !done; ++s) {
            const Attempt a =
                play_level(*pack, n, 1000 * static_cast<std::uint64_t>(n) + static_cast<std::uint64_t>(s));
            if (!a.completed)
                continue;
            if (!check_replay(a.text).empty()) {
                std::cerr << "level " << n << ": the replay does not play again: " << check_replay(a.text)
                          << '\n';
                continue;
            }
            char name[32];
            std::snprintf(name, sizeof name, "/level-%02d.tarvo2-replay", n);
            std::ofstream(std::string(argv[2]) + name, std::ios::binary) << a.text;
            std::cout << "level " << n << ": completed with seed " << s << " in " << a.clock_ticks
                      << " clock ticks\n";
            done = true;
        }
        if (!done) {
            std::cerr << "level " << n << ": not completed\n";
            status = 1;
        }
    }
    return status;
}
