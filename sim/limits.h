#pragma once

#include "game/state.h"

#include <cstddef>
#include <cstdint>

namespace tarvo::sim {

// The bounds the script's numbers are checked against.
constexpr int last_col = Board::columns - 1;
constexpr int last_row = Board::rows - 1;
// Counts of stones and apples a training board or a scatter may ask for; far
// more than the 494 cells of a play area.
constexpr int max_count = 1000;
// Limits of the repeat counts, so that no script line runs for hours.
constexpr std::int64_t max_ticks = 10'000'000;
constexpr std::int64_t max_run_ms = 100'000'000;
// The longest script line the driver reads, in bytes (without its line end).
constexpr std::size_t max_line_bytes = 64 * 1024;

} // namespace tarvo::sim
