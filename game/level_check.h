#pragma once

// What keeps a level from being played through, found before anyone plays
// it: the checks a level of the player's own must pass before it is tried
// or shared. They look at what the level always holds (its drawn cells and
// rules), not at what its random stones and apples may do.

#include "game/level_pack.h"
#include "game/state.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvo {

enum class LevelFault : std::uint8_t {
    no_start,           // the level has no start snake
    start_blocked,      // the snake meets a wall, a stone or the edge within four cells
    goal_out_of_reach,  // the apples the goal asks for are never all on the board
    apple_out_of_reach, // a drawn apple the snake cannot reach from its start
    exit_out_of_reach,  // no cell where the exit opens can be reached from the start
};

struct LevelProblem {
    LevelFault fault = LevelFault::no_start;
    Cell cell{};    // start_blocked, apple_out_of_reach, exit_out_of_reach (where known)
    int wanted = 0; // goal_out_of_reach: the apples the goal asks for
    int most = 0;   // goal_out_of_reach: the most apples there ever are
};

// How far ahead of its head the start snake needs an open way.
inline constexpr int start_clearance = 4;

// Every problem of the level; none for a level that can be played through.
// The work is one build of the level and a walk over its cells.
std::vector<LevelProblem> check_level(const PackLevel& level);

// A problem in English words, for the driver and the logs.
std::string describe(const LevelProblem& problem);

} // namespace tarvo
