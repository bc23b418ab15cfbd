#pragma once

#include "sim/line_hooks.h"

namespace tarvo::testing {

// The core tests record the hooks' calls with the driver's own line hooks:
// one line per call ("show_lives 2"), kept in `calls`, in the format
// tarvo2-sim prints after "> ".
using RecordingHooks = sim::LineHooks;

} // namespace tarvo::testing
