#pragma once

#include "game/cells.h"
#include "game/events.h"
#include "game/hooks.h"
#include "game/options.h"
#include "game/random.h"

#include <array>
#include <cstdint>

namespace tarvo {

struct LevelPack;
// The game's own levels (game/level_pack.h).
const LevelPack& builtin_pack();

// The board grid: 29 columns (0..28) by 22 rows (0..21), stored column by
// column, cell (col, row) at col * 22 + row. Column 0 and row 0 are margin
// and stay 0; columns 1..28 by rows 1..21 are drawn; the outer ring of that
// area (column 1, column 28, row 1, row 21) always holds obstacles; the play
// area is columns 2..27 by rows 2..20.
struct Board {
    static constexpr int columns = 29;
    static constexpr int rows = 22;

    std::array<std::uint8_t, columns * rows> cells{};

    std::uint8_t& at(int col, int row) { return cells[static_cast<std::size_t>(col * rows + row)]; }
    std::uint8_t at(int col, int row) const { return cells[static_cast<std::size_t>(col * rows + row)]; }
};

struct Cell {
    int col = 0;
    int row = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// One snake entry: its cell, the sprite that shows it, and the code its cell
// held before the snake covered it (given back when the snake uncovers it).
struct Segment {
    std::uint8_t col = 0;
    std::uint8_t row = 0;
    std::uint8_t sprite = 0;
    std::uint8_t under = 0;
};

inline constexpr int max_segments = 400;
// The longest snake: growth above 395 segments is a plain step (grow_snake).
inline constexpr int max_snake_len = 396;
static_assert(max_snake_len <= max_segments);

// Turns that quick turns keep waiting for the coming movement ticks.
inline constexpr int max_waiting_turns = 2;

// The letters a new bonus square is drawn from, by position.
inline constexpr std::array<std::uint8_t, 17> bonus_table = {
    code::bonus_b, code::bonus_s, code::bonus_n,        code::bonus_d, code::bonus_a, code::bonus_question,
    code::bonus_l, code::bonus_t, code::bonus_b,        code::bonus_b, code::bonus_b, code::bonus_d,
    code::bonus_d, code::bonus_s, code::bonus_question, code::bonus_l, code::bonus_t};

// The whole state of the game: one object, read and written by the free
// functions of the rules. Times of the game count clock ticks (one a
// second); intervals are milliseconds.
struct Game {
    Board board;
    Board shown; // what the board view last drew; only the view writes it
    std::array<Segment, max_segments> segments{};

    // The bonus square and the mushroom on the board (meaningful in state 2).
    std::uint8_t bonus_col = 0;
    std::uint8_t bonus_row = 0;
    std::uint8_t bonus_under = 0;
    std::uint8_t bonus_age = 0; // clock ticks
    std::uint8_t mushroom_col = 0;
    std::uint8_t mushroom_row = 0;
    std::uint8_t mushroom_under = 0;
    std::uint8_t mushroom_age = 0; // clock ticks

    std::int32_t level = 0;
    std::uint8_t training = 0;
    std::int32_t apple_score = 0;
    std::int32_t apples_goal = 0;
    std::uint8_t apple_respawn = 0;
    std::int32_t target_score = 0;
    std::int32_t time_limit = 0;      // clock ticks, 0 = none
    std::int32_t move_interval = 800; // ms, before the 490 ms cap
    std::int32_t speed_step = 0;      // ms per apple
    std::uint8_t border_style = 0;
    std::int32_t score = 0;
    std::uint8_t reset_score = 1;
    std::int32_t apples_eaten = 0;
    std::int32_t apples_shown = 10000;
    std::int32_t spare_apples = 0;
    std::uint8_t exit_open = 0;
    std::uint8_t lives = 0;
    std::uint8_t life_stage = 0;
    std::uint8_t score_unsaved = 0;
    std::int32_t snake_len = 0;
    // Headings are kept as the byte of their Direction (game/direction.h):
    // 0 up, 1 right, 2 down, 3 left.
    std::uint8_t snake_dir = 0;
    std::uint8_t next_dir = 0;
    // With quick turns: how many turns wait (0..max_waiting_turns) and which
    // Directions, oldest first.
    std::uint8_t waiting_turns = 0;
    std::array<std::uint8_t, max_waiting_turns> waiting_turn{};
    std::uint8_t grow_pending = 0;
    std::int32_t time_count = 0;     // clock ticks
    std::int32_t idle_ticks = 0;     // clock ticks since the last apple
    std::uint8_t bonus_state = 1;    // 0 none, 1 waiting, 2 on the board
    std::int8_t bonus_wait = 0;      // clock ticks
    std::int8_t bonus_delay = 10;    // clock ticks
    std::int8_t bonus_life = 10;     // clock ticks
    std::uint8_t mushroom_state = 0; // 0 none, 1 waiting, 2 on the board
    std::int8_t mushroom_wait = 0;   // clock ticks
    std::uint8_t mushroom_score = 5;
    std::uint8_t mushroom_time = 3;  // clock ticks
    std::uint8_t mushroom_life = 8;  // clock ticks
    std::int8_t mushroom_delay = 10; // clock ticks
    std::uint8_t dead = 0;
    std::uint8_t level_over = 0;
    std::uint8_t game_ended = 0;
    std::int32_t menu_mode = menu_none; // a MenuMode: which game picture looks pressed
    std::uint8_t f1_latch = 0;
    std::uint8_t f2_latch = 0;
    std::uint8_t settings_loaded = 0;
    std::uint8_t first_show = 1;

    Options options;
    // The levels a normal game plays; the program keeps the pack alive as
    // long as the game points to it.
    const LevelPack* pack = &builtin_pack();
    Rng rng;
    Hooks* hooks = &no_hooks();

    Segment& head() { return segments[0]; }
    const Segment& head() const { return segments[0]; }

    // One draw reduced modulo n, from the game's generator.
    int draw(int n) { return rng.below(n); }

    static Hooks& no_hooks();
};

} // namespace tarvo
