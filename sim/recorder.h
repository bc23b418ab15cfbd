#pragma once

#include "game/state.h"
#include "sim/driver.h"
#include "store/replay_file.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tarvo::sim {

// A finished recording: its description and the whole replay text (the
// header's comment lines, then the script).
struct Recording {
    ReplayHeader header;
    std::string text;
};

// What a recorder asks of the world around it. The windows give the real
// clocks; tests give fixed ones.
struct RecorderWorld {
    // Milliseconds of a clock that never goes back.
    std::function<std::int64_t()> milliseconds;
    // The moment a game starts, ISO 8601 in local time (2026-12-17T04:18:33).
    std::function<std::string()> date;
    // A fresh seed for a new game.
    std::function<std::uint64_t()> seed;
    std::string program;
};

// Every call of the windows into the game goes through here: the recorder
// makes the call and, while a game is on, writes it down as a line of the
// driver's script, so that tarvo2-sim plays the game again from the text.
//
// A recording begins with the call that starts a new game or training game
// (its seed is drawn just before that call) and ends after the call that
// ends it (game over, the whole game done, a crash in training), or when the
// game is left: another game started, or leave(). Then on_finished gets it.
class Recorder {
public:
    Recorder(Game& g, RecorderWorld world);

    void movement_tick();
    void clock_tick();
    void key(int code, bool alt);
    void click(Click which);
    // A running game paused from outside the key handler (another program
    // took the focus).
    void pause();
    // The quit question's answer, from inside the key that asked it.
    void quit_answered(bool yes);
    // The top-ten window's one question for the finished game's score. A
    // score above 0 ends the recording there: on_finished runs before the
    // top ten takes a name (ReplayFolder::set_name adds it to the file).
    std::int32_t take_final_score();
    // The program ends: a game in progress is recorded as it stands.
    void leave();

    bool recording() const { return recording_; }
    // The script of the game being recorded so far.
    std::string_view script() const { return body_; }

    std::function<void(Recording)> on_finished;

private:
    // Opens a call's line: the command and the time since the last one.
    void begin_line(std::string_view command);
    void after_call();
    void begin_game();
    // The lines that bring a driver at start-up to the state before the
    // first call: the seed, then every variable that differs.
    std::string opening(const Game& before, std::uint64_t seed) const;
    // The option lines of the options a call has changed (the options
    // window, opened by a key or a click).
    void write_changed_options();
    void finish();

    Game& g_;
    RecorderWorld world_;
    bool recording_ = false;
    bool first_call_ = false;
    std::string body_;
    std::size_t call_start_ = 0; // where the line of the call being made begins
    std::int64_t last_ms_ = 0;
    Options options_;
    ReplayHeader header_;
    std::int32_t taken_score_ = 0;
};

} // namespace tarvo::sim
