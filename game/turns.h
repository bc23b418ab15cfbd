#pragma once

#include "game/direction.h"
#include "game/state.h"

namespace tarvo {

// Quick turns (the option quick_turns): direction keys join a queue of at
// most two waiting turns instead of overwriting next_dir, so two keys pressed
// within one movement tick both count. With the option off, a key writes
// next_dir at once and only the last key before a tick counts.

// A steering key asks for the heading dir.
void ask_for_turn(Game& g, Direction dir);

// At the start of a movement tick: the oldest waiting turn becomes next_dir.
void take_waiting_turn(Game& g);

// Forgets every waiting turn; wherever next_dir is reset.
void clear_waiting_turns(Game& g);

} // namespace tarvo
