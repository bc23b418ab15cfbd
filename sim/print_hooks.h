#pragma once

#include "game/hooks.h"
#include "sim/virtual_timers.h"

#include <ostream>
#include <string_view>

namespace tarvo::sim {

// The driver's side of the hooks: every call prints one line "> NAME ARGS"
// (while printing is on), the timer hooks drive the virtual timers, modal
// windows return at once, the top-ten window takes the final score once and
// the quit question answers what the script has chosen.
class PrintHooks : public Hooks {
public:
    PrintHooks(Game& game, VirtualTimers& timers, std::ostream& out);

    bool printing = true;
    bool quit_answer = false;

    // Set by the quit hook; nothing is printed after it.
    bool quit_called() const { return quit_called_; }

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
    void show_level_intro(int level, std::string_view goal_text) override;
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
    void line(std::string_view name);
    void line(std::string_view name, long long value);

    Game& game_;
    VirtualTimers& timers_;
    std::ostream& out_;
    bool quit_called_ = false;
};

} // namespace tarvo::sim
