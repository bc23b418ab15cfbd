#pragma once

#include "game/state.h"

#include <cstdint>

namespace tarvo {

// The levels of a normal game, 1..level_count.
inline constexpr int level_count = 16;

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
