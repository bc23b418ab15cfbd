#pragma once

#include <cstdint>

namespace tarvo {

// The option fields the game reads: the six of the options window, in its
// order, then the program's own preferences. The options window (and the
// settings files behind it) writes them; the core reads them as they stand
// at the moment of use.
struct Options {
    std::int32_t first_level = 1;    // level a new game starts at, 1..level_count
    std::int32_t apples_count = 7;   // apples on a training board
    std::int32_t stones_count = 35;  // stones on a training board
    std::uint8_t slow_game = 0;      // 1: no 490 ms cap on the movement timer
    std::uint8_t training_bonus = 1; // 1: bonus squares appear in training
    std::uint8_t sound_on = 1;       // 0: play_sound is silent
    std::uint8_t quick_turns = 0;    // 1: direction keys queue up to two turns

    friend bool operator==(const Options&, const Options&) = default;
};

} // namespace tarvo
