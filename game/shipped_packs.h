#pragma once

// The packs of levels that come with the game beside the built-in one,
// compiled into the program like it: offered to the player, never written
// to the player's disk (each can be exported as a copy).

#include "game/level_pack.h"

#include <string_view>
#include <vector>

namespace tarvo {

struct ShippedPack {
    LevelPack pack;
    std::string_view text; // the file as shipped, clears included
};

// Read once, in the order the game lists them.
const std::vector<ShippedPack>& shipped_packs();

} // namespace tarvo
