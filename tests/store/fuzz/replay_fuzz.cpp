// Arbitrary bytes as a replay file: its header read, then played line by line
// as the watching window does. Nothing may crash or run away; a refusal names
// its line; playing the same bytes twice ends the same way; a header that
// reads is written back to the same fields.
#include "scratch_file.h"
#include "sim/replay_player.h"
#include "store/replay_file.h"

#include <cstddef>
#include <cstdint>
#include <string>

using tarvo::fuzz::check;

namespace {

std::string play(const std::string& text, std::int32_t& score)
{
    tarvo::sim::ReplayPlayer player(text);
    std::size_t steps = 0;
    while (player.step())
        ++steps;
    check(steps <= player.steps(), "every line is played at most once");
    player.ended_as_recorded();
    score = player.final_score();
    return player.error();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::int32_t first_score = 0;
    std::int32_t second_score = 0;
    const std::string first = play(text, first_score);
    const std::string second = play(text, second_score);
    check(first == second && first_score == second_score, "the same bytes play the same way");
    check(first == tarvo::sim::check_replay(text), "the check says what the player says");

    const tarvo::HeaderReading reading = tarvo::read_replay_header(text);
    if (reading.header) {
        const tarvo::HeaderReading again =
            tarvo::read_replay_header(tarvo::format_replay_header(*reading.header));
        check(again.header.has_value(), "a written header reads");
        check(again.header->score == reading.header->score && again.header->level == reading.header->level &&
                  again.header->first_level == reading.header->first_level,
              "a written header keeps its numbers");
    }
    return 0;
}
