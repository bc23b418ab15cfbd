#pragma once

// The ranges of a level's numbers in a pack file (docs/levels.md): the pack
// reader refuses a number outside them and the level editor offers no other.

#include <cstddef>

namespace tarvo {

struct LevelRange {
    int low;
    int high;

    constexpr bool holds(long long v) const { return v >= low && v <= high; }
};

inline constexpr LevelRange apple_score_range{0, 1000};
inline constexpr LevelRange move_interval_range{100, 2000};
inline constexpr LevelRange speed_step_range{0, 100};
inline constexpr LevelRange apples_goal_range{1, 10000};
inline constexpr LevelRange goal_shown_range{0, 254};  // or blank
inline constexpr LevelRange time_limit_range{1, 9999}; // or none
inline constexpr LevelRange bonus_delay_range{1, 100};
inline constexpr LevelRange target_above_score_range{0, 100000};
// Stones and apples a step scatters, and all a level's steps together.
inline constexpr LevelRange scattered_range{0, 1000};
inline constexpr LevelRange ring_range{0, 8};
// The start snake's cells, and where a start snake or a box exit may lie.
inline constexpr LevelRange snake_length_range{2, 16};
inline constexpr LevelRange start_column_range{2, 27};
inline constexpr LevelRange start_row_range{2, 20};
inline constexpr std::size_t max_level_name_bytes = 60;

} // namespace tarvo
