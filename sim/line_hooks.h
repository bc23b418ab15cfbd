#pragma once

#include "game/hooks.h"
#include "sim/virtual_timers.h"

#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::sim {

// Hooks that turn every call into one line, "NAME ARGS" ("show_lives 2"), in
// the order of the calls. tarvo2-sim prints each line after "> "; the tests
// keep them in `calls`. Besides the lines:
//   - modal windows return at once;
//   - the top-ten window asks top_ten_game (when set) for the finished game's
//     score once per showing, as the real window does, and its line carries
//     the answer ("show_top_ten 1280");
//   - the quit question answers quit_answer; after the quit hook no more
//     lines come;
//   - with timers set, the timer hooks drive them: set_paused stops (1) or
//     starts both, timer1_interval sets the movement timer's interval, and the
//     level introduction stops both, as its window does, without a line of its
//     own.
class LineHooks : public Hooks {
public:
    // Keeps the lines in `calls`.
    LineHooks() = default;
    // Prints the lines on `out`, each after "> ".
    explicit LineHooks(std::ostream& out) : out_(&out) {}

    std::vector<std::string> calls;
    bool printing = true;
    bool quit_answer = false;
    Game* top_ten_game = nullptr;
    VirtualTimers* timers = nullptr;
    // Also given the calls that show the game (the board, the counters, the
    // sounds) while the lines are kept: a window that shows a replay.
    Hooks* shown = nullptr;

    // True once the quit hook has run.
    bool quit_called() const { return quit_called_; }

    // Queries of the kept lines.
    void clear() { calls.clear(); }
    bool called(std::string_view line) const;
    // True when the lines occur in this order (other calls may come between).
    bool in_order(std::initializer_list<std::string_view> lines) const;
    // Index of the first line that starts with the prefix, or -1.
    int index_of_prefix(std::string_view prefix) const;
    int count(std::string_view line) const;

    void redraw_board() override;
    void attach_board_picture() override;
    void show_lives(int lives) override;
    void show_level(int level) override;
    void show_goal(int goal) override;
    void set_time_limit(int limit) override;
    void clear_counters() override;
    void apples_counter(int apples_eaten) override;
    void time_counter(int time_count) override;
    void score_counter(int score) override;
    void play_sound(int event) override;
    void show_level_intro(int level, LevelGoal goal) override;
    // "> show_level_intro N NAME: TEXT".
    void show_named_level_intro(int level, LevelGoal goal, std::string_view name) override;
    void show_message(int cause) override;
    void game_complete() override;
    void show_top_ten() override;
    void show_options() override;
    void help() override;
    bool quit_question() override;
    void quit() override;
    void load_settings() override;
    void menu_mode(int mode) override;
    void set_paused(int p) override;
    void timer1_interval(int ms) override;

private:
    bool active() const { return printing && !quit_called_; }
    Hooks* display() const { return active() ? shown : nullptr; }
    void line(std::string_view name);
    void line(std::string_view name, long long value);
    void write(std::string text);

    std::ostream* out_ = nullptr;
    bool quit_called_ = false;
};

} // namespace tarvo::sim
