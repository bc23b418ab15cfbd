#pragma once

#include "game/state.h"

#include <cstdint>

namespace tarvo {

// Quick turns (the option quick_turns): direction keys join a queue of at
// most two waiting turns instead of overwriting next_dir, so two keys pressed
// within one movement tick both count. With the option off, a key writes
// next_dir at once and only the last key before a tick counts.

// A steering key asks for the direction dir (0 up, 1 right, 2 down, 3 left).
void ask_for_turn(Game& g, std::uint8_t dir);

// At the start of a movement tick: the oldest waiting turn becomes next_dir.
void take_waiting_turn(Game& g);

// Forgets every waiting turn; wherever next_dir is reset.
void clear_waiting_turns(Game& g);

} // namespace tarvo
