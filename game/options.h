#pragma once

#include <cstdint>

namespace tarvo {

// The six option fields the game reads, in the order of the options window.
// The options window (and the settings file behind it) writes them; the core
// reads them as they stand at the moment of use.
struct Options {
    std::int32_t first_level = 1;    // level a new game starts at, 1..16
    std::int32_t apples_count = 7;   // apples on a training board
    std::int32_t stones_count = 35;  // stones on a training board
    std::uint8_t slow_game = 0;      // 1: no 490 ms cap on the movement timer
    std::uint8_t training_bonus = 1; // 1: bonus squares appear in training
    std::uint8_t sound_on = 1;       // 0: play_sound is silent
};

} // namespace tarvo
