/*
 * Builds a level's clear from a replay's text and checks a stored clear by playing it without a
 * window. clear_of_recording keeps the replay's command lines, dropping lines that start with '#',
 * lines with no words and any line setting first_level, since the pack decides where play starts.
 * check_clear compares the level's current hash with the one the clear holds before running a
 * ReplayPlayer to its end; describe turns the verdict into the driver's text.
 */
#include "sim/clears.h"

#include "sim/driver.h"
#include "sim/replay_player.h"
#include "store/replay_file.h"

namespace tarvo::sim {

namespace {

bool sets_first_level(std::string_view line)
{
    const std::vector<std::string_view> words = script_words(line);
    return words.size() >= 2 && words[0] == "option" && words[1] == "first_level";
}

} // namespace

std::vector<std::string> clear_of_recording(std::string_view replay_text)
{
    std::vector<std::string> lines;
    if (!read_replay_header(replay_text).header)
        return lines;
    std::size_t at = 0;
    while (at < replay_text.size()) {
        // With no newline left, find gives npos and min clamps it to the text's size, so a last
        // line without a line end is still taken and `at` then passes the end.
        const std::size_t end = std::min(replay_text.find('\n', at), replay_text.size());
        std::string_view line = replay_text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.starts_with('#') || script_words(line).empty() || sets_first_level(line))
            continue;
        lines.emplace_back(line);
    }
    return lines;
}

ClearVerdict check_clear(const std::shared_ptr<const LevelPack>& pack, int level)
{
    const PackLevel* found = pack ? pack->level(level) : nullptr;
    if (found == nullptr || found->clear_hash.empty())
        return {ClearState::none, {}};
    if (found->clear_hash != hash_text(level_hash(*found)))
        return {ClearState::stale, {}};
    for (const std::string& line : found->clear_lines) {
        if (sets_first_level(line))
            return {ClearState::not_cleared, "the clear names a level to start on"};
    }
    ReplayPlayer player(found->clear_lines, pack, level);
    while (player.step()) {
    }
    if (!player.error().empty())
        return {ClearState::not_cleared, player.error()};
    // Completion shows as the game having moved on: a clear of level 3 must leave the level at 4
    // or more.
    if (player.game().level <= level)
        return {ClearState::not_cleared, "the game is still on the level at the clear's end"};
    return {ClearState::cleared, {}};
}

std::string describe(const ClearVerdict& verdict)
{
    switch (verdict.state) {
    case ClearState::cleared:
        return "cleared";
    case ClearState::none:
        return "no clear";
    case ClearState::stale:
        return "the clear was made on another version of the level";
    case ClearState::not_cleared:
        return "not cleared: " + verdict.reason;
    }
    return {};
}

} // namespace tarvo::sim
