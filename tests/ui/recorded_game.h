#pragma once

// A short game recorded the way the window records one, for the tests that
// watch a replay.
#include "game/board.h"
#include "game/cells.h"
#include "game/keys.h"
#include "game/state.h"
#include "sim/line_hooks.h"
#include "sim/recorder.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using tarvo::Game;

// The arrow that leads the snake's head along a shortest way to the nearest
// apple (to the exit once it is open) over cells it can cross; the arrow it
// heads in when there is no way.
inline int arrowTowardsFood(const Game& g)
{
    constexpr int arrows[] = {tarvo::key::up, tarvo::key::right, tarvo::key::down, tarvo::key::left};
    constexpr int dc[] = {0, 1, 0, -1};
    constexpr int dr[] = {-1, 0, 1, 0};
    const auto wanted = [&g](std::uint8_t c) {
        return g.exit_open == 1 ? (c == tarvo::code::exit_left || c == tarvo::code::exit_right)
                                : tarvo::is_red_apple(c);
    };
    const auto crossable = [&wanted](std::uint8_t c) { return c <= tarvo::code::grass_kept || wanted(c); };
    std::array<int, tarvo::Board::columns * tarvo::Board::rows> first{};
    first.fill(-1);
    std::vector<std::pair<int, int>> queue;
    const int headCol = g.segments[0].col;
    const int headRow = g.segments[0].row;
    for (int d = 0; d < 4; ++d) {
        const int col = headCol + dc[d];
        const int row = headRow + dr[d];
        if (d == (g.snake_dir + 2) % 4 || col < 0 || col >= tarvo::Board::columns || row < 0 ||
            row >= tarvo::Board::rows || !crossable(g.board.at(col, row)))
            continue;
        first[static_cast<std::size_t>(row * tarvo::Board::columns + col)] = d;
        queue.emplace_back(col, row);
    }
    for (std::size_t at = 0; at < queue.size(); ++at) {
        const auto [col, row] = queue[at];
        const int d = first[static_cast<std::size_t>(row * tarvo::Board::columns + col)];
        if (wanted(g.board.at(col, row)))
            return arrows[d];
        for (int n = 0; n < 4; ++n) {
            const int c = col + dc[n];
            const int r = row + dr[n];
            if (c < 0 || c >= tarvo::Board::columns || r < 0 || r >= tarvo::Board::rows ||
                first[static_cast<std::size_t>(r * tarvo::Board::columns + c)] >= 0 ||
                !crossable(g.board.at(c, r)))
                continue;
            first[static_cast<std::size_t>(r * tarvo::Board::columns + c)] = d;
            queue.emplace_back(c, r);
        }
    }
    if (queue.empty())
        return arrows[g.snake_dir % 4];
    return arrows[first[static_cast<std::size_t>(queue[0].second * tarvo::Board::columns + queue[0].first)]];
}

// A recorded game that goes on from level 1 to level 2 and ends a few moves
// later, each call 5 ms after the one before: the recorder's own text, as the
// game writes it.
inline std::string shortGame()
{
    static const std::string replay = [] {
        Game g;
        tarvo::sim::LineHooks hooks;
        hooks.top_ten_game = &g;
        g.hooks = &hooks;
        std::int64_t now = 0;
        std::string text;
        tarvo::sim::Recorder recorder(g, {[&now] { return now; },
                                          [] { return std::string("2026-12-17T04:18:33"); },
                                          [] { return std::uint64_t{5}; }, "test"});
        recorder.on_finished = [&text](tarvo::sim::Recording r) { text = std::move(r.text); };
        recorder.click(tarvo::sim::Click::new_game);
        int movesOnLevel2 = 0;
        for (int call = 0; call < 20000 && recorder.recording() && movesOnLevel2 < 10; ++call) {
            now += 5;
            if (g.level_over == 1 || g.dead == 1) {
                recorder.clock_tick();
                recorder.key(tarvo::key::space, false);
                continue;
            }
            constexpr int arrows[] = {tarvo::key::up, tarvo::key::right, tarvo::key::down, tarvo::key::left};
            if (const int arrow = arrowTowardsFood(g); arrow != arrows[g.snake_dir % 4])
                recorder.key(arrow, false);
            recorder.movement_tick();
            if (call % 4 == 0)
                recorder.clock_tick();
            movesOnLevel2 += g.level == 2 ? 1 : 0;
        }
        recorder.leave();
        return text;
    }();
    return replay;
}
} // namespace
