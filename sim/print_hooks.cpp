/*
 * Turns each game callback into one printed line "> NAME ARGS" through the two line helpers, which
 * print only while printing is on and quit has not been called. A few hooks do more than print:
 * set_paused and timer1_interval drive the movement and clock virtual timers, show_level_intro
 * switches both timers off, show_top_ten takes the finished game's score from the shared Game, and
 * quit_question returns whatever the script stored in quit_answer beforehand.
 */
#include "sim/print_hooks.h"

#include "game/control.h"
#include "game/state.h"

namespace tarvo::sim {

PrintHooks::PrintHooks(Game& game, VirtualTimers& timers, std::ostream& out)
    : game_(game), timers_(timers), out_(out)
{
}

void PrintHooks::line(std::string_view name)
{
    // Once quit has been called, active() stays false, so every later hook is silent even with
    // printing on.
    if (active())
        out_ << "> " << name << '\n';
}

void PrintHooks::line(std::string_view name, long long value)
{
    if (active())
        out_ << "> " << name << ' ' << value << '\n';
}

void PrintHooks::redraw_board()
{
    line("redraw_board");
}
void PrintHooks::attach_board_picture()
{
    line("attach_board_picture");
}
void PrintHooks::show_lives(int lives)
{
    line("show_lives", lives);
}
void PrintHooks::show_level(int level)
{
    line("show_level", level);
}
void PrintHooks::show_goal(int goal)
{
    line("show_goal", goal);
}
void PrintHooks::set_time_limit(int limit)
{
    line("set_time_limit", limit);
}
void PrintHooks::clear_counters()
{
    line("clear_counters");
}
void PrintHooks::apples_counter(int apples_eaten)
{
    line("apples_counter", apples_eaten);
}
void PrintHooks::time_counter(int time_count)
{
    line("time_counter", time_count);
}
void PrintHooks::score_counter(int score)
{
    line("score_counter", score);
}
void PrintHooks::play_sound(int event)
{
    line("play_sound", event);
}

void PrintHooks::show_level_intro(int level, std::string_view goal_text)
{
    if (active())
        out_ << "> show_level_intro " << level << ' ' << goal_text << '\n';
    // The introduction window stops both timers itself, without a line of its
    // own: the level start stops them again right after.
    timers_.set_enabled(VirtualTimers::movement, false);
    timers_.set_enabled(VirtualTimers::clock, false);
}

void PrintHooks::show_message(int cause)
{
    line("show_message", cause);
}
void PrintHooks::game_complete()
{
    line("game_complete");
}

void PrintHooks::show_top_ten()
{
    // The window asks for the finished game's score once per showing.
    const std::int32_t offered = take_final_score(game_);
    line("show_top_ten", offered);
}

void PrintHooks::show_options()
{
    line("show_options");
}
void PrintHooks::help()
{
    line("help");
}

bool PrintHooks::quit_question()
{
    // The answer must be stored in quit_answer before the key that asks the question; the printed
    // line shows which answer was given.
    line(quit_answer ? "quit_question yes" : "quit_question no");
    return quit_answer;
}

void PrintHooks::quit()
{
    line("quit");
    // Set after the line is printed, so the quit line itself still appears and only the lines
    // after it are suppressed.
    quit_called_ = true;
}

void PrintHooks::load_settings()
{
    line("load_settings");
}
void PrintHooks::menu_mode(int mode)
{
    line("menu_mode", mode);
}

void PrintHooks::set_paused(int p)
{
    line("set_paused", p);
    // Only 1 stops the timers; every other value, 0 included, runs both of them.
    const bool run = p != 1;
    timers_.set_enabled(VirtualTimers::movement, run);
    timers_.set_enabled(VirtualTimers::clock, run);
}

void PrintHooks::timer1_interval(int ms)
{
    line("timer1_interval", ms);
    // Only the movement timer's interval changes; the clock timer keeps its own.
    timers_.set_interval(VirtualTimers::movement, ms);
}

} // namespace tarvo::sim
