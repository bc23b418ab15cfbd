#include "game/board.h"

namespace tarvo {} // namespace tarvo
