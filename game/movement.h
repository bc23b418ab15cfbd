#pragma once

#include "game/state.h"

namespace tarvo {

// The movement tick (Timer1) and the routines it sets off.
void Timer1Timer(Game& g);
void eat_apple(Game& g);
void eat_mushroom(Game& g);
void surprise_bonus(Game& g);
void complete_level(Game& g);
// Called by the clock tick after a crash or a time-out.
void kill_snake(Game& g);

} // namespace tarvo
