#include "game/control.h"

namespace tarvo {} // namespace tarvo
