#pragma once

#include "game/level_params.h"
#include "game/state.h"

#include <cstdint>

namespace tarvo {

// Builds level n (1..level_count): board, start snake, the level's variables, its
// introduction; leaves the game paused until a key.
void start_level(Game& g, std::int32_t n);
void build_training_board(Game& g);
void place_start_snake(Game& g);
void reset_level_counters(Game& g);
void reset_mushroom(Game& g);

// The interval of Timer1 for a move_interval: capped at 490 ms unless slow_game.
int capped_interval(const Game& g);

} // namespace tarvo
