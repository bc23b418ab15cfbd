#pragma once

#include "game/level_goal.h"

#include <array>
#include <cstdint>

namespace tarvo {

// The levels of the built-in pack, 1..level_count (the options window offers
// them). A game of another pack counts its own levels (pack_level_count).
inline constexpr int level_count = 16;

// What single levels do differently from the others. The level start, the
// clock tick and open_exit read these instead of asking for a level's number.
struct LevelRules {
    std::int8_t bonus_delay = 10; // clock ticks before the first bonus square
    // Above zero: the exit also opens once the score passes the score the
    // level starts with plus this many points.
    std::int32_t target_above_score = 0;
    bool no_timed_items = false; // neither bonus squares nor mushrooms come
    bool exit_in_layout = false; // the board has its exit from the start; the apple goal opens none
    bool exit_in_box = false;    // the exit opens amid the layout's box of apples, a door in each side
    bool refuses_n = false;      // the N square never comes
    bool refuses_t = false;      // the T square never comes
};

// Where the exit of a level with exit_in_box opens: its left half at
// (exit_col, exit_row), and the doors, cells that become grass.
struct BoxExit {
    int exit_col = 0;
    int exit_row = 0;
    int doors = 0;
    std::array<int, 4> door_col{};
    std::array<int, 4> door_row{};
};

// The numbers and rules of one level.
struct LevelParams {
    std::int32_t apple_score = 0;
    std::int32_t move_interval = 0; // ms
    std::int32_t speed_step = 0;    // ms per apple
    std::uint8_t apple_respawn = 0;
    std::int32_t apples_goal = 0;
    int goal_shown = blank_goal; // what the goal counter shows; blank_goal blanks it
    std::int32_t limit = -1;     // clock ticks; -1: the level leaves the 0 of the common start
    LevelGoal goal;              // a reach_score goal takes its number at the level start
    LevelRules rules;
    BoxExit box_exit; // with rules.exit_in_box
};

struct Game;

// The parameters of level n of the built-in pack; null outside
// 1..level_count.
const LevelParams* level_params(std::int32_t n);
// The parameters of level n of the game's pack; null outside its levels
// (before the first game, after the last level). A lookup: the clock tick
// asks it.
const LevelParams* level_params(const Game& g, std::int32_t n);
// The number of levels of the game's pack.
int pack_level_count(const Game& g);

} // namespace tarvo
