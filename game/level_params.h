#pragma once

#include "game/level_goal.h"

#include <cstdint>

namespace tarvo {

// The levels of a normal game, 1..level_count.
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

// One row of the level table.
struct LevelParams {
    std::int32_t apple_score;
    std::int32_t move_interval; // ms
    std::int32_t speed_step;    // ms per apple
    std::uint8_t apple_respawn;
    int stones;
    int apples;
    std::int32_t apples_goal;
    int goal_shown;     // what the goal counter shows; blank_goal blanks it
    std::int32_t limit; // clock ticks; -1: the level leaves the 0 of the common start
    LevelGoal goal;     // a reach_score goal takes its number at the level start
    LevelRules rules;
};

// The row of level n; null outside 1..level_count (before the first game,
// after the last level). A lookup in a fixed table: the clock tick asks it.
const LevelParams* level_params(std::int32_t n);

} // namespace tarvo
