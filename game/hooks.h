#pragma once

#include <string_view>

namespace tarvo {

struct Game;

// Everything the core needs from outside itself: the board view, the status
// panel, the sounds, the windows, the two timers, the settings file and the
// quit question. The core calls these and nothing else; the main window
// implements them with Qt, tarvo2-sim prints them, tests record them.
//
// Every hook does nothing by default. "Modal" hooks open a window and return
// when it has closed; the core has stopped both timers before calling them
// (show_level_intro stops them itself).
class Hooks {
public:
    virtual ~Hooks() = default;

    // Board view. Called after the board changed: at the end of every level
    // start, once per movement tick, after the dead snake is laid out.
    // Draws the cells whose code differs from `shown` (nothing while
    // first_show is 1).
    virtual void redraw_board() {}
    // Called once per run, at the first level start, just after the core has
    // set first_show to 0: the board view takes the title picture's place.
    virtual void attach_board_picture() {}

    // Status panel.
    virtual void show_lives(int /*lives*/) {}
    virtual void show_level(int /*level: 1..16, 0 for training*/) {}
    virtual void show_goal(int /*goal: 0..254, 255 blanks the counter*/) {}
    // The core has already stored the value in time_limit; 0 blanks.
    virtual void set_time_limit(int /*limit*/) {}
    virtual void clear_counters() {}
    virtual void apples_counter(int /*apples_eaten*/) {}
    virtual void time_counter(int /*time_count*/) {}
    // The core has already clamped the score to 99999.
    virtual void score_counter(int /*score*/) {}

    // Sounds: returns at once; the implementation checks sound_on.
    virtual void play_sound(int /*event*/) {}

    // Modal windows.
    // Level introduction; stops both timers itself before showing.
    virtual void show_level_intro(int /*level*/, std::string_view /*goal_text*/) {}
    virtual void show_message(int /*cause 0..9*/) {}
    virtual void game_complete() {}
    // The top-ten window; it calls take_final_score(game) once per showing.
    virtual void show_top_ten() {}
    virtual void show_options() {}
    // The About window (the help command).
    virtual void help() {}
    // "Do You Want to Quit?", titled "Quit"; true for Yes.
    virtual bool quit_question() { return false; }
    // Ends the program (the main window closes).
    virtual void quit() {}

    // Reads the settings file into the option fields; failures are silent.
    virtual void load_settings() {}

    // Menu strip: the picture of mode 1 (new game) or 2 (training) shows
    // pressed and the other one released. Called at every new-game or
    // training command before the core updates menu_mode.
    virtual void menu_mode(int /*mode*/) {}

    // Timers. 1 disables both Timer1 and Timer2, any other value enables both
    // (enabling a running timer changes nothing).
    virtual void set_paused(int /*p*/) {}
    // A new interval for Timer1 restarts its count; the same one changes nothing.
    virtual void timer1_interval(int /*ms*/) {}
};

// The one switch that stops (1) or starts (anything else) both game timers.
void set_paused(Game& g, int p);
// time_limit takes n and the limit counter shows it (0: no limit, blank).
void set_time_limit(Game& g, int n);
// Reads the settings file the first time the game needs the options.
void ensure_settings_loaded(Game& g);

} // namespace tarvo
