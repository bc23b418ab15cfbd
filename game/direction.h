#pragma once

#include <cstdint>

namespace tarvo {

// A heading of the snake. Its value is the byte the game keeps in snake_dir,
// next_dir and the waiting turns, and the number the driver prints for them.
enum class Direction : std::uint8_t {
    up = 0,    // row - 1
    right = 1, // column + 1
    down = 2,  // row + 1
    left = 3,  // column - 1
};

// The heading that turns the snake back onto itself.
constexpr Direction opposite(Direction d)
{
    return static_cast<Direction>((static_cast<int>(d) + 2) % 4);
}

// The byte of the game state that holds a heading, and back.
constexpr std::uint8_t stored(Direction d)
{
    return static_cast<std::uint8_t>(d);
}
constexpr Direction heading(std::uint8_t stored_direction)
{
    return static_cast<Direction>(stored_direction);
}

// The step a heading takes on the board: columns and rows.
constexpr int column_step(Direction d)
{
    return d == Direction::right ? 1 : (d == Direction::left ? -1 : 0);
}
constexpr int row_step(Direction d)
{
    return d == Direction::down ? 1 : (d == Direction::up ? -1 : 0);
}

// A turn from `from` to `to` reverses the snake; the game never takes one.
constexpr bool reverses(Direction from, Direction to)
{
    return to == opposite(from);
}

} // namespace tarvo
