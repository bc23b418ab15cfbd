/*
 * Wraps each call of the windows into the game and, while a game is being recorded, appends it to
 * body_ as a script line timed against the world's clock. A call that starts a game first closes
 * any recording under way, reseeds the game's generator and writes the opening lines. For every
 * call, begin_line opens its line, the game function runs, and after_call then inserts the options
 * the first call left in force, adds later option changes, and finishes once the game has ended.
 * finish joins the formatted header with the body and hands both to on_finished.
 */
#include "sim/recorder.h"

#include "game/clock.h"
#include "game/control.h"
#include "game/level_pack.h"
#include "game/level_params.h"
#include "game/movement.h"
#include "sim/names.h"

#include <algorithm>

namespace tarvo::sim {

namespace {

// A ten-minute game writes about 60 KB; reserving that keeps the ticks from
// growing the text.
constexpr std::size_t usual_replay_bytes = 64 * 1024;

bool starts_a_game(Click which)
{
    return which == Click::new_game || which == Click::training;
}

std::string option_line(const Variable& option, const Game& g)
{
    return "option " + std::string(option.name) + ' ' + std::to_string(option.get(g)) + '\n';
}

} // namespace

Recorder::Recorder(Game& g, RecorderWorld world) : g_(g), world_(std::move(world)) {}

void Recorder::begin_line(std::string_view command)
{
    if (!recording_)
        return;
    const std::int64_t now = world_.milliseconds();
    // Remembered so that the first call's option lines and a quit answer can be inserted ahead of
    // this call's line.
    call_start_ = body_.size();
    body_.append(command);
    // The first call's line carries no delay; later lines carry the milliseconds since the
    // previous call, never below 0. For example, calls at 1000 and 1250 write " # +250".
    if (!first_call_)
        body_.append(" # +").append(std::to_string(std::max<std::int64_t>(now - last_ms_, 0)));
    body_ += '\n';
    last_ms_ = now;
}

void Recorder::movement_tick()
{
    begin_line("tick1");
    Timer1Timer(g_);
    after_call();
}

void Recorder::clock_tick()
{
    begin_line("tick2");
    Timer2Timer(g_);
    after_call();
}

void Recorder::key(int code, bool alt)
{
    // Judged on the state before the key runs, and the game begins before the line opens, so this
    // key becomes the first call of the new recording.
    if (key_starts_game(g_, code))
        begin_game();
    begin_line(alt ? "key " + key_name(code) + " alt" : "key " + key_name(code));
    FormKeyDown(g_, code, alt);
    after_call();
}

void Recorder::click(Click which)
{
    if (starts_a_game(which))
        begin_game();
    begin_line("click " + std::string(click_name(which)));
    click_handler(g_, which);
    after_call();
}

void Recorder::pause()
{
    begin_line("call set_paused 1");
    set_paused(g_, 1);
    after_call();
}

void Recorder::quit_answered(bool yes)
{
    // Inserted ahead of the key line being written, so a driver already holds the answer when that
    // key asks the question.
    if (recording_)
        body_.insert(call_start_, yes ? "answer quit yes\n" : "answer quit no\n");
}

std::int32_t Recorder::take_final_score()
{
    const std::int32_t score = tarvo::take_final_score(g_);
    if (recording_ && score > 0) {
        taken_score_ = score;
        // A score is taken only from a game that has ended: its score and
        // level stay as they are and the call writes nothing more, so the
        // recording is whole now, before the top ten asks for a name.
        finish();
    }
    return score;
}

void Recorder::leave()
{
    if (recording_)
        finish();
}

void Recorder::begin_game()
{
    if (recording_)
        finish();
    // Copied before reseeding, so the opening writes the variables as they stood before the game's
    // first call.
    const Game before = g_;
    const std::uint64_t seed = world_.seed();
    g_.rng.seed(seed);
    body_.clear();
    body_.reserve(usual_replay_bytes);
    body_.append(opening(before, seed));
    header_ = ReplayHeader{};
    header_.program = world_.program;
    header_.date = world_.date();
    if (g_.pack != &builtin_pack()) {
        // A game of another pack carries the pack, so that it plays anywhere.
        header_.pack_id = g_.pack->id;
        header_.pack_hash = hash_text(g_.pack->hash);
        header_.pack_text = pack_text(*g_.pack, false);
    }
    taken_score_ = 0;
    recording_ = true;
    first_call_ = true;
    last_ms_ = world_.milliseconds();
}

std::string Recorder::opening(const Game& before, std::uint64_t seed) const
{
    std::string lines = "seed " + std::to_string(seed) + '\n';
    // Options are left out here: after_call writes them once the first call has read the settings.
    const Game start_up;
    for (const Variable& v : variables())
        if (!v.is_option && v.get(before) != v.get(start_up))
            lines += "set " + std::string(v.name) + ' ' + std::to_string(v.get(before)) + '\n';
    return lines;
}

void Recorder::after_call()
{
    if (!recording_)
        return;
    if (first_call_) {
        // The options in force once the call has read the settings file.
        std::string options;
        for (const Variable& v : variables())
            if (v.is_option)
                options += option_line(v, g_);
        // Placed ahead of the first call's line, so a driver has the options before it plays that
        // call.
        body_.insert(call_start_, options);
        first_call_ = false;
        options_ = g_.options;
        header_.kind = g_.training == 1 ? "training" : "game";
        header_.first_level = g_.options.first_level;
    } else if (!(options_ == g_.options)) {
        write_changed_options();
    }
    // A call that ends the game closes the recording at once, so nothing after it is written.
    if (g_.game_ended == 1)
        finish();
}

void Recorder::write_changed_options()
{
    // A Game holding the last written options lets them be read through the same getters as g_.
    Game last;
    last.options = options_;
    for (const Variable& v : variables())
        if (v.is_option && v.get(last) != v.get(g_))
            body_ += option_line(v, g_);
    options_ = g_.options;
}

void Recorder::finish()
{
    recording_ = false;
    // A score taken by the top ten wins over g_.score; ReplayPlayer::final_score counts it the
    // same way.
    header_.score = taken_score_ > 0 ? taken_score_ : g_.score;
    // A level above the pack's level count is written as that count, and a negative level is
    // written as 0.
    header_.level = std::clamp(g_.level, 0, pack_level_count(g_));

    Recording done{header_, format_replay_header(header_) + body_};
    body_.clear();
    if (on_finished)
        on_finished(std::move(done));
}

} // namespace tarvo::sim
