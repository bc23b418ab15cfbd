#pragma once

#include "game/hooks.h"

namespace tarvo::ui {

class TForm1;

// The core's calls carried to the windows of the main window: the board,
// the status panel, the sounds, the menu strip's pressed looks, the timers
// and the secondary windows. Nothing else happens here; what each call does
// is the window's.
class QtHooks : public tarvo::Hooks {
public:
    explicit QtHooks(TForm1& window) : window_(window) {}

    void redraw_board() override;
    void attach_board_picture() override;
    void show_lives(int lives) override;
    void show_level(int level) override;
    void show_goal(int goal) override;
    void set_time_limit(int limit) override;
    void clear_counters() override;
    void apples_counter(int apples) override;
    void time_counter(int ticks) override;
    void score_counter(int score) override;
    void play_sound(int event) override;
    void show_level_intro(int level, LevelGoal goal) override;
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
    TForm1& window_;
};

} // namespace tarvo::ui
