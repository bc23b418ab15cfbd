/*
 * Checks and plays a replay text. The constructor reads the header and settles the pack through
 * pack_of_replay. split_lines then turns each line into a Step once refusal has judged that line
 * alone; the first refused line stops the player with a ReplayProblem. step() runs one Step
 * through the driver: may_play refuses any call after the game has ended and any second game
 * start, and the top-ten score is collected from the hook lines. ended_as_recorded compares the
 * final score and the clamped level with the header, and check_replay_problem does all of this in
 * one pass.
 */
#include "sim/replay_player.h"

#include "game/control.h"
#include "game/level_pack.h"
#include "game/level_params.h"
#include "sim/limits.h"
#include "sim/names.h"
#include "store/options_model.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <span>
#include <vector>

namespace tarvo::sim {

namespace {

bool is_call(std::string_view word)
{
    // These five words are the lines that call into the game; seed, set, option and answer lines
    // only prepare state.
    return word == "key" || word == "click" || word == "tick1" || word == "tick2" || word == "call";
}

template <std::size_t N> bool in_table(const std::array<std::int32_t, N>& table, std::int64_t value)
{
    return std::find(table.begin(), table.end(), value) != table.end();
}

// Whether the options window (and the settings it reads) can give an option
// this value. Flags are 0 or 1; the training counts are items of its lists.
bool option_value_recordable(std::string_view name, std::int64_t value, int levels)
{
    if (name == "first_level")
        return value >= 1 && value <= std::max(level_count, levels);
    if (name == "stones_count")
        return in_table(stones_table, value);
    if (name == "apples_count")
        return in_table(apples_table, value);
    // Any other option is treated as a flag, so a value of 2, for example, is refused.
    return value == 0 || value == 1;
}

std::optional<std::int64_t> whole_number(std::string_view word)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Trailing characters or a value beyond the int64 range give nullopt; "12x", for example,
    // fails.
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

// Why a line may not stand in a replay, judged by the line alone; nothing
// when it may. `calls_before` tells whether a call line came before it.
ReplayProblem refusal(std::span<const std::string_view> words, bool calls_before, int levels)
{
    const std::string_view word = words[0];
    const auto rest = words.subspan(1);
    if (word == "tick1" || word == "tick2") {
        // A tick with no count, or with a count of 1, passes; "tick1 3" is refused because a
        // recording writes each tick on a line of its own.
        if (rest.empty() || (rest.size() == 1 && rest[0] == "1"))
            return {};
        return {ReplayFault::ticks_once};
    }
    if (word == "call") {
        if (rest.size() == 2 && rest[0] == "set_paused" && rest[1] == "1")
            return {};
        return {ReplayFault::calls_only_set_paused};
    }
    if (word == "seed" || word == "set") {
        // A recording writes seed and set lines only in its opening, before its first call.
        if (calls_before)
            return {ReplayFault::out_of_place, 0, 0, 0, std::string(word)};
        if (word == "set" && !rest.empty()) {
            const Variable* v = find_variable(rest[0]);
            // Options come in option lines, so a set line naming an option is refused as a line a
            // recording never writes.
            if (v != nullptr && v->is_option)
                return {ReplayFault::no_such_line, 0, 0, 0, "set " + std::string(rest[0])};
        }
        return {};
    }
    if (word == "option") {
        // The range is checked only when the name is known and the value is a whole number.
        if (rest.size() == 2 && find_variable(rest[0]) != nullptr) {
            const std::optional<std::int64_t> value = whole_number(rest[1]);
            if (value && !option_value_recordable(rest[0], *value, levels))
                return {ReplayFault::value_out_of_range, 0, *value, 0, std::string(rest[0])};
        }
        return {}; // the driver judges the rest
    }
    if (word == "key" || word == "click" || word == "answer")
        return {};
    // Any other first word is refused here, even one the driver itself would run.
    return {ReplayFault::no_such_line, 0, 0, 0, std::string(word)};
}

// The "+MS" of a "# +MS" comment, or 0.
std::int64_t delay_in(std::string_view comment)
{
    const std::size_t plus = comment.find('+');
    if (plus == std::string_view::npos)
        return 0;
    std::int64_t ms = 0;
    const char* start = comment.data() + plus + 1;
    // Only the digits right after the first '+' count: "# +250" gives 250, while a negative or
    // missing number gives 0.
    std::from_chars(start, comment.data() + comment.size(), ms);
    return std::max<std::int64_t>(ms, 0);
}

// Whether a call line starts a game (and with it a recording).
bool starts_a_game(const Game& g, std::span<const std::string_view> words)
{
    if (words[0] == "click")
        return words.size() == 2 && (words[1] == "new_game" || words[1] == "training");
    if (words[0] != "key" || words.size() < 2)
        return false;
    // A key name the script cannot read never starts a game; a known key is judged against the
    // current state by key_starts_game.
    const std::optional<int> code = key_code(words[1]);
    return code && key_starts_game(g, *code);
}

// The line of the text where a format 2 replay's pack begins (its first
// "#|" line), for the pack reader's line numbers.
std::size_t first_pack_line(std::string_view text)
{
    // Line numbers count from 1. When no line starts with "#|", the number reached when the scan
    // stops is returned instead.
    std::size_t number = 1;
    for (std::size_t at = 0; at < text.size(); ++number) {
        if (text.substr(at, 2) == "#|")
            return number;
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            break;
        at = end + 1;
    }
    return number;
}

} // namespace

ReplayPlayer::ReplayPlayer(std::string text, std::shared_ptr<const LevelPack> given)
    : text_(std::move(text)), driver_(std::make_unique<Driver>())
{
    HeaderReading reading = read_replay_header(text_);
    // A header that cannot be read stops the player with no steps, so at_end() is true from the
    // start.
    if (!reading.header) {
        fail(std::move(reading.problem));
        return;
    }
    header_ = std::move(*reading.header);
    // The pack is settled before split_lines because refusal needs the pack's level count to judge
    // first_level.
    if (!take_pack(given))
        return;
    split_lines();
}

ReplayPlayer::ReplayPlayer(const std::vector<std::string>& clear_lines, std::shared_ptr<const LevelPack> pack,
                           std::int32_t level)
    : driver_(std::make_unique<Driver>())
{
    header_.kind = "game";
    header_.first_level = level;
    driver_->use_pack(std::move(pack));
    // Where the level stands in its pack is the pack's, not the clear's: a
    // clear holds no first_level of its own and starts its game there.
    text_ = "option first_level " + std::to_string(level) + '\n';
    for (const std::string& line : clear_lines) {
        text_ += line;
        text_ += '\n';
    }
    split_lines();
}

bool ReplayPlayer::take_pack(const std::shared_ptr<const LevelPack>& given)
{
    ReplayPack found = pack_of_replay(text_, header_, given);
    if (found.problem) {
        fail(std::move(found.problem));
        return false;
    }
    if (found.pack)
        driver_->use_pack(std::move(found.pack));
    return true;
}

ReplayPack pack_of_replay(std::string_view text, const ReplayHeader& header,
                          const std::shared_ptr<const LevelPack>& given)
{
    ReplayPack result;
    // No pack_id means format 1. A given pack is accepted only when its hash matches the built-in
    // pack's, and the driver keeps its own pack.
    if (header.pack_id.empty()) {
        if (given && given->hash != builtin_pack().hash)
            result.problem = {
                ReplayFault::pack_mismatch, 1, 0, 0,
                "a replay of format 1 plays the built-in levels, not the pack given with --levels"};
        return result;
    }
    PackReading reading = read_level_pack(header.pack_text);
    if (!reading.pack) {
        const std::size_t first = first_pack_line(text);
        const std::size_t at = reading.line > 0 ? first + static_cast<std::size_t>(reading.line) - 1 : first;
        result.problem = {ReplayFault::bad_line, at, 0, 0, "the replay's pack of levels: " + reading.reason};
        return result;
    }
    // Both the id and the hash must match the header, so a pack text that no longer matches its
    // header is refused.
    if (reading.pack->id != header.pack_id || hash_text(reading.pack->hash) != header.pack_hash) {
        result.problem = {ReplayFault::pack_mismatch, 1, 0, 0,
                          "the pack of levels the replay holds is not the one its header names"};
        return result;
    }
    if (given && (given->id != reading.pack->id || given->hash != reading.pack->hash)) {
        result.problem = {ReplayFault::pack_mismatch, 1, 0, 0,
                          "the replay holds the pack " + header.pack_id + " (hash " + header.pack_hash +
                              "), not the pack given with --levels (" + given->id + ", hash " +
                              hash_text(given->hash) + ")"};
        return result;
    }
    result.pack = std::make_shared<const LevelPack>(std::move(*reading.pack));
    return result;
}

void ReplayPlayer::split_lines()
{
    const std::string_view all(text_);
    std::size_t at = 0;
    bool calls_before = false;
    for (std::size_t number = 1; at < all.size(); ++number) {
        // The last line may lack a newline: min keeps end inside the text, and at then moves past
        // the end, which stops the loop.
        const std::size_t end = std::min(all.find('\n', at), all.size());
        std::string_view line = all.substr(at, end - at);
        at = end + 1;
        // The driver's own limit, counted as it counts: the line's bytes
        // before its newline.
        if (line.size() > max_line_bytes) {
            fail({ReplayFault::line_too_long, number, static_cast<std::int64_t>(max_line_bytes)});
            return;
        }
        // Everything from the first '#' on is comment; the delay is read from it, and only the
        // part before it is run.
        const std::size_t hash = line.find('#');
        const std::string_view comment =
            hash == std::string_view::npos ? std::string_view{} : line.substr(hash);
        const std::string_view command = line.substr(0, std::min(hash, line.size()));
        const std::vector<std::string_view> words = script_words(command);
        // Blank and comment-only lines make no step but still advance the line number.
        if (words.empty())
            continue;
        if (ReplayProblem why = refusal(words, calls_before, pack_level_count(game()))) {
            // refusal gives no line number, so it is filled in here.
            why.line = number;
            fail(std::move(why));
            return;
        }
        const bool call = is_call(words[0]);
        steps_.push_back(
            {number, command, delay_in(comment), words[0] == "tick1", call, words[0] == "answer"});
        // Updated after the line is judged, so a call line is never counted as a call that came
        // before itself.
        calls_before = calls_before || call;
    }
}

void ReplayPlayer::fail(ReplayProblem problem)
{
    problem_ = std::move(problem);
    error_ = describe(problem_);
}

std::int64_t ReplayPlayer::delay_of_next() const
{
    // Past the last step there is no next delay, so the result is 0.
    return next_ < steps_.size() ? steps_[next_].delay_ms : 0;
}

bool ReplayPlayer::next_is_movement_tick() const
{
    return next_ < steps_.size() && steps_[next_].movement_tick;
}

bool ReplayPlayer::may_play(const Step& step)
{
    if (!step.is_call && !step.is_answer)
        return true;
    // game_ended_ is set by the call that ended the game, so every later call or answer is
    // refused, while seed, set and option lines still pass.
    if (game_ended_) {
        fail({ReplayFault::after_the_end, step.line_number});
        return false;
    }
    // The first call may start the game; any later call that would start one is refused, judged on
    // the state before that call, which keeps a replay to one game.
    if (step.is_call && calls_played_ > 0 && starts_a_game(game(), script_words(step.command))) {
        fail({ReplayFault::another_game, step.line_number});
        return false;
    }
    return true;
}

bool ReplayPlayer::step()
{
    if (at_end())
        return false;
    const Step& step = steps_[next_++];
    if (!may_play(step))
        return false;
    LineHooks& hooks = driver_->hooks();
    // Cleared first, so calls holds only the lines of this step.
    hooks.clear();
    try {
        driver_->execute(step.command);
    } catch (const CommandError& e) {
        fail({ReplayFault::bad_line, step.line_number, 0, 0, e.what()});
        return false;
    }
    for (const std::string& line : hooks.calls) {
        constexpr std::string_view top_ten = "show_top_ten ";
        // The largest score offered to the top ten in any step is kept; offers of 0 and then 350,
        // for example, keep 350.
        if (line.compare(0, top_ten.size(), top_ten) == 0)
            offered_score_ = std::max(offered_score_, std::stoi(line.substr(top_ten.size())));
    }
    if (step.movement_tick)
        ++movement_ticks_;
    // Only calls can end the game; answer lines do not change game_ended_.
    if (step.is_call) {
        ++calls_played_;
        // A recording ends with the call that ends its game.
        game_ended_ = game().game_ended == 1;
    }
    return true;
}

std::int32_t ReplayPlayer::final_score() const
{
    // An offered score of 0 means none was taken, so the game's current score stands.
    return offered_score_ > 0 ? offered_score_ : game().score;
}

bool ReplayPlayer::ended_as_recorded()
{
    // A problem found while playing is kept as it is, and the end is not compared.
    if (problem_)
        return false;
    if (final_score() != header_.score) {
        fail({ReplayFault::other_score, 0, final_score(), header_.score});
        return false;
    }
    // Clamped the same way the recorder clamps the level it writes into the header.
    const std::int32_t level = std::clamp(game().level, 0, pack_level_count(game()));
    if (level != header_.level) {
        fail({ReplayFault::other_level, 0, level, header_.level});
        return false;
    }
    return true;
}

ReplayProblem check_replay_problem(std::string text)
{
    ReplayPlayer player(std::move(text));
    // Runs until at_end() is true or a step fails.
    while (player.step()) {
    }
    // Its result reaches the caller through problem(); a problem found during play stays
    // unchanged.
    player.ended_as_recorded();
    return player.problem();
}

std::string check_replay(std::string text)
{
    return describe(check_replay_problem(std::move(text)));
}

} // namespace tarvo::sim
