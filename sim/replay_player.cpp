#include "sim/replay_player.h"

#include "game/level_params.h"

#include <algorithm>
#include <charconv>

namespace tarvo::sim {

namespace {

std::string_view first_word(std::string_view line)
{
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    line.remove_prefix(start);
    return line.substr(0, line.find_first_of(" \t"));
}

std::string_view words_after(std::string_view line, std::string_view word)
{
    line.remove_prefix(line.find(word) + word.size());
    const std::size_t start = line.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view{} : line.substr(start);
}

// Why a line may not stand in a replay; empty when it may.
std::string refusal(std::string_view command)
{
    const std::string_view word = first_word(command);
    const std::string_view rest = words_after(command, word);
    static constexpr std::string_view plain[] = {"seed", "option", "set", "key", "click", "answer"};
    if (std::find(std::begin(plain), std::end(plain), word) != std::end(plain))
        return {};
    if (word == "tick1" || word == "tick2")
        return rest.empty() || rest == "1" ? std::string{} : "a replay ticks once a line";
    if (word == "call")
        return first_word(rest) == "set_paused" ? std::string{} : "a replay calls only set_paused";
    return "a replay has no " + std::string(word) + " lines";
}

// The "+MS" of a "# +MS" comment, or 0.
std::int64_t delay_in(std::string_view comment)
{
    const std::size_t plus = comment.find('+');
    if (plus == std::string_view::npos)
        return 0;
    std::int64_t ms = 0;
    const char* start = comment.data() + plus + 1;
    std::from_chars(start, comment.data() + comment.size(), ms);
    return std::max<std::int64_t>(ms, 0);
}

} // namespace

ReplayPlayer::ReplayPlayer(std::string text) : text_(std::move(text)), driver_(std::make_unique<Driver>())
{
    HeaderReading reading = read_replay_header(text_);
    if (!reading.header) {
        error_ = reading.error;
        return;
    }
    header_ = std::move(*reading.header);
    split_lines();
}

void ReplayPlayer::split_lines()
{
    const std::string_view all(text_);
    std::size_t at = 0;
    for (std::size_t number = 1; at < all.size(); ++number) {
        const std::size_t end = std::min(all.find('\n', at), all.size());
        std::string_view line = all.substr(at, end - at);
        at = end + 1;
        const std::size_t hash = line.find('#');
        const std::string_view comment =
            hash == std::string_view::npos ? std::string_view{} : line.substr(hash);
        std::string_view command = line.substr(0, std::min(hash, line.size()));
        if (first_word(command).empty())
            continue;
        const Step step{number, command, delay_in(comment), first_word(command) == "tick1"};
        if (const std::string why = refusal(command); !why.empty()) {
            fail_at(step, why);
            return;
        }
        steps_.push_back(step);
    }
}

void ReplayPlayer::fail_at(const Step& step, const std::string& why)
{
    error_ = "line " + std::to_string(step.line_number) + ": " + why;
}

std::int64_t ReplayPlayer::delay_of_next() const
{
    return next_ < steps_.size() ? steps_[next_].delay_ms : 0;
}

bool ReplayPlayer::next_is_movement_tick() const
{
    return next_ < steps_.size() && steps_[next_].movement_tick;
}

bool ReplayPlayer::step()
{
    if (at_end())
        return false;
    const Step& step = steps_[next_++];
    LineHooks& hooks = driver_->hooks();
    hooks.clear();
    try {
        driver_->execute(step.command);
    } catch (const CommandError& e) {
        fail_at(step, e.what());
        return false;
    }
    for (const std::string& line : hooks.calls) {
        constexpr std::string_view top_ten = "show_top_ten ";
        if (line.compare(0, top_ten.size(), top_ten) == 0)
            offered_score_ = std::max(offered_score_, std::stoi(line.substr(top_ten.size())));
    }
    if (step.movement_tick)
        ++movement_ticks_;
    return true;
}

std::int32_t ReplayPlayer::final_score() const
{
    return offered_score_ > 0 ? offered_score_ : game().score;
}

bool ReplayPlayer::ended_as_recorded()
{
    if (!error_.empty())
        return false;
    if (final_score() != header_.score) {
        error_ = "the game ends with the score " + std::to_string(final_score()) + ", the replay says " +
                 std::to_string(header_.score);
        return false;
    }
    const std::int32_t level = std::clamp(game().level, 0, level_count);
    if (level != header_.level) {
        error_ = "the game ends on level " + std::to_string(level) + ", the replay says " +
                 std::to_string(header_.level);
        return false;
    }
    return true;
}

std::string check_replay(std::string text)
{
    ReplayPlayer player(std::move(text));
    while (player.step()) {
    }
    player.ended_as_recorded();
    return player.error();
}

} // namespace tarvo::sim
