#include "game/movement.h"

namespace tarvo {} // namespace tarvo
