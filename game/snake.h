#pragma once

#include "game/state.h"

namespace tarvo {

// Every change to the segment list. Callers run stamp_snake afterwards.
void move_snake(Game& g);
void grow_snake(Game& g);
void cut_tail(Game& g, int count);
void shape_body(Game& g);
void shape_dead_body(Game& g);

} // namespace tarvo
