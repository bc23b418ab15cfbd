#pragma once

#include "game/events.h"
#include "game/level_goal.h"

#include <string_view>

namespace tarvo {

struct Game;

// Everything the core needs from outside itself: the board view, the status
// panel, the sounds, the windows, the two timers, the settings file and the
// quit question. The core calls these and nothing else; the main window
// implements them with Qt, tarvo2-sim prints them, tests record them.
//
// Every hook does nothing by default and is called on the one thread that
// runs the core, from inside a timer tick, a key or a menu command. Each
// comment says who calls the hook and when, and whether it is modal: a modal
// hook opens a window and returns only when that window has closed, so the
// core stops both timers before calling it (show_level_intro stops them
// itself). The others return at once.
class Hooks {
public:
    virtual ~Hooks() = default;

    // --- Board view -------------------------------------------------------
    // Draws the cells whose code differs from `shown` (nothing while
    // first_show is 1). Called after the board changed: at the end of every
    // level start and training board (start_level, build_training_board),
    // once per movement tick (Timer1Timer), and by kill_snake after the dead
    // snake is laid out.
    virtual void redraw_board() {}
    // The board view takes the title picture's place. Called once per run,
    // by the first level start (reset_level_counters), just after the core
    // has set first_show to 0.
    virtual void attach_board_picture() {}

    // --- Status panel -----------------------------------------------------
    // The lives counter. Called by new_gameClick, by every level start and
    // training board, and by the movement tick when the score earns a life.
    virtual void show_lives(int /*lives*/) {}
    // The level counter: 1..level_count, 0 for training. Called at the end of
    // every level start and training board.
    virtual void show_level(int /*level*/) {}
    // The apples goal: 0..254, blank_goal (game/level_goal.h) blanks the
    // counter. Called by every level start (the level's goal) and training
    // board (blank_goal).
    virtual void show_goal(int /*goal*/) {}
    // The time-limit counter; the core has already stored the value in
    // time_limit; 0 blanks. Called through set_time_limit (below) by every
    // level start and training board, and when the T square or a mushroom
    // adds time.
    virtual void set_time_limit(int /*limit*/) {}
    // Blanks the apples, time and score counters. Called by new_gameClick and
    // by build_training_board.
    virtual void clear_counters() {}
    // The apples counter. Called by the movement tick when apples_eaten
    // differs from what the counter last showed.
    virtual void apples_counter(int /*apples_eaten*/) {}
    // The time counter. Called by every clock tick (Timer2Timer) while the
    // level is not over.
    virtual void time_counter(int /*time_count*/) {}
    // The score counter; the core has already clamped the score to 99999.
    // Called by every clock tick.
    virtual void score_counter(int /*score*/) {}

    // --- Sounds -----------------------------------------------------------
    // Starts one effect (a Sound of game/events.h) and returns at once; the
    // implementation checks sound_on. Called by the rules (apple, bonus
    // square, mushroom, crash, level done, time warning) and by the menu
    // commands and around the quit question.
    virtual void play_sound(int /*event*/) {}

    // --- Modal windows ----------------------------------------------------
    // Modal. The level introduction: "Level" n and the goal in words
    // (goal_wording gives the English ones). Called by start_level for every
    // level; it stops both timers itself before showing.
    virtual void show_level_intro(int /*level*/, LevelGoal /*goal*/) {}
    // Modal. The introduction of a level of a pack that gives the level a
    // name (the built-in levels have none): the name over the goal. Until a
    // window shows names, the plain introduction stands in.
    virtual void show_named_level_intro(int level, LevelGoal goal, std::string_view /*name*/)
    {
        show_level_intro(level, goal);
    }
    // Modal. The message window for one MessageCause (game/events.h). Called
    // by complete_level ("Level Complete!") and by kill_snake (game over, or
    // why the life ended).
    virtual void show_message(int /*cause*/) {}
    // Modal. The game-complete window. Called by complete_level after the
    // last level, before the top ten.
    virtual void game_complete() {}
    // Modal. The top-ten window; it calls take_final_score(game) once per
    // showing. Called through show_top_ten: by the top-ten command (F4, 4,
    // Image1Click), by kill_snake at a game over and by complete_level after
    // the game is complete.
    virtual void show_top_ten() {}
    // Modal. The options window. Called through show_options (F3, 3,
    // optionsClick) after the settings are loaded.
    virtual void show_options() {}
    // Modal. The About window (the help command). Called by helpClick (F5, 5
    // and the help picture).
    virtual void help() {}
    // Modal. "Do You Want to Quit?", titled "Quit"; true for Yes. Called by
    // FormKeyDown for F6, 6 and Escape.
    virtual bool quit_question() { return false; }
    // Ends the program (the main window closes); the core does nothing after
    // it. Called by exitClick and after Yes to the quit question.
    virtual void quit() {}

    // --- Settings file ----------------------------------------------------
    // Reads the settings file into the option fields; failures are silent.
    // Called through ensure_settings_loaded, at most once per run, by the
    // first command that needs the options.
    virtual void load_settings() {}

    // --- Menu strip -------------------------------------------------------
    // The picture of a MenuMode (game/events.h) shows pressed and the other
    // one released. Called by new_gameClick and trainingClick before the core
    // updates menu_mode.
    virtual void menu_mode(int /*mode*/) {}

    // --- Timers -----------------------------------------------------------
    // 1 disables both Timer1 and Timer2, any other value enables both
    // (enabling a running timer changes nothing). Called only through
    // set_paused (below): every key press starts them; every level start,
    // modal window and pause key stops them.
    virtual void set_paused(int /*p*/) {}
    // A new interval for Timer1 restarts its count; the same one changes
    // nothing. Called by every level start and training board, and when an
    // apple speeds the snake up or the S square slows it down.
    virtual void timer1_interval(int /*ms*/) {}
};

// The one switch that stops (1) or starts (anything else) both game timers.
void set_paused(Game& g, int p);
// time_limit takes n and the limit counter shows it (0: no limit, blank).
void set_time_limit(Game& g, int n);
// Reads the settings file the first time the game needs the options.
void ensure_settings_loaded(Game& g);

} // namespace tarvo
