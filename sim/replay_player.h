#pragma once

#include "sim/driver.h"
#include "store/replay_file.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::sim {

// A replay played line by line through a driver whose hooks keep their
// lines (driver().hooks().calls) instead of printing them, so that a window
// can show each step. A replay holds only what a recording writes: the seed
// and set lines before the first call, option lines with values the options
// window offers, single tick1 and tick2, key, click, answer and
// call set_paused 1, for one game that ends at most once. Anything else, or
// a line the driver refuses, stops it with a problem that names the line.
//
// So the work a replay asks for is bounded by its size: each line is at most
// one call of the game, no call scatters more than the options' largest
// counts of stones and apples or the level it starts (a pack's level: at
// most 1000 in all), and only one game (one training board or one run of
// levels) is started.
class ReplayPlayer {
public:
    // A replay of format 2 plays the pack of levels it holds; `given` (the
    // driver's --levels), when there is one, must be that very pack (or, for
    // format 1, the built-in pack).
    explicit ReplayPlayer(std::string text, std::shared_ptr<const LevelPack> given = nullptr);
    // A level's clear (sim/clears.h): the lines of a recording without its
    // header, played on `pack` from its level `level`, as a new game started
    // there would be.
    ReplayPlayer(const std::vector<std::string>& clear_lines, std::shared_ptr<const LevelPack> pack,
                 std::int32_t level);

    // Empty while the replay plays as it should; else describe(problem()).
    const std::string& error() const { return error_; }
    const ReplayProblem& problem() const { return problem_; }
    const ReplayHeader& header() const { return header_; }
    Driver& driver() { return *driver_; }
    const Game& game() const { return driver_->game(); }

    std::size_t steps() const { return steps_.size(); }
    std::size_t position() const { return next_; }
    bool at_end() const { return next_ >= steps_.size() || driver_->quit_requested() || problem_; }
    // The milliseconds recorded between the step before and the next one.
    std::int64_t delay_of_next() const;
    bool next_is_movement_tick() const;
    // Movement ticks played so far.
    std::int64_t movement_ticks() const { return movement_ticks_; }

    // Runs the next line. The hook lines it made are in driver().hooks().calls
    // (cleared before each step). False when it failed: error() says why.
    bool step();

    // After the last step: whether the game ended as the header says. When
    // it did not, error() says how.
    bool ended_as_recorded();

    // The score the play ended with, as the header counts it: the score the
    // top ten was offered, or else the game's score.
    std::int32_t final_score() const;

private:
    struct Step {
        std::size_t line_number;
        std::string_view command; // the line without its comment
        std::int64_t delay_ms;
        bool movement_tick;
        bool is_call; // a key, click, tick or call line: one call of the windows into the game
        bool is_answer;
    };
    void split_lines();
    bool take_pack(const std::shared_ptr<const LevelPack>& given);
    // Whether playing a step keeps to what a recording of one game writes.
    bool may_play(const Step& step);
    void fail(ReplayProblem problem);

    std::string text_;
    ReplayHeader header_;
    std::unique_ptr<Driver> driver_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::int64_t movement_ticks_ = 0;
    std::int32_t offered_score_ = 0;
    std::size_t calls_played_ = 0;
    bool game_ended_ = false;
    ReplayProblem problem_;
    std::string error_;
};

// The pack of levels a replay plays: null for the built-in pack (format 1),
// the pack it holds (format 2), or why it cannot be played with `given`
// (the driver's --levels, or null).
struct ReplayPack {
    std::shared_ptr<const LevelPack> pack;
    ReplayProblem problem;
};
ReplayPack pack_of_replay(std::string_view text, const ReplayHeader& header,
                          const std::shared_ptr<const LevelPack>& given);

// Plays a whole replay without a window: empty when it plays and ends as its
// header says, or else why not.
std::string check_replay(std::string text);
ReplayProblem check_replay_problem(std::string text);

} // namespace tarvo::sim
