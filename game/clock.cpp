#include "game/clock.h"

namespace tarvo {} // namespace tarvo
