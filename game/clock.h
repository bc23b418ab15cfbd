#pragma once

#include "game/state.h"

namespace tarvo {

// The clock tick (Timer2, once a second) and the timed items.
void Timer2Timer(Game& g);
void spawn_bonus(Game& g);
void spawn_mushroom(Game& g);
void remove_mushroom(Game& g);

} // namespace tarvo
