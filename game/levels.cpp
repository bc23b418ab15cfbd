#include "game/levels.h"

namespace tarvo {} // namespace tarvo
