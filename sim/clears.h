#pragma once

// A level's clear: a recording that completes the level, kept in its pack
// (docs/levels.md). It names the level by the level's hash, so moving the
// level in its pack or renaming the pack keeps it, and any change to the
// level leaves it proving nothing. It holds the recording's lines without
// the header and without the level to start on, which is the pack's.

#include "game/level_pack.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::sim {

enum class ClearState {
    cleared,     // the clear completes the level
    none,        // the level has no clear
    stale,       // the clear was made on another version of the level
    not_cleared, // the clear does not complete the level; `reason` says why
};

struct ClearVerdict {
    ClearState state = ClearState::none;
    std::string reason;
};

// The clear of a recording of a game started at a level (a replay's text):
// its lines after the header, the pack it holds and its first_level left
// out. Empty for text that is not a replay.
std::vector<std::string> clear_of_recording(std::string_view replay_text);

// Plays level `level`'s clear on the pack, from that level, without a
// window. Its work is bounded by the clear's size, as a replay's is.
ClearVerdict check_clear(const std::shared_ptr<const LevelPack>& pack, int level);

// What check_clear found, in the driver's words ("cleared", "no clear", ...).
std::string describe(const ClearVerdict& verdict);

} // namespace tarvo::sim
