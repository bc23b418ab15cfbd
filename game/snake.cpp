#include "game/snake.h"

namespace tarvo {} // namespace tarvo
