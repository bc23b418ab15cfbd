/*
 * Turns each game hook call into one text line and forwards some calls on. The lines are printed
 * on out_ after "> " when a stream was given, otherwise appended to calls. active() drops every
 * line once printing is off or quit has run. display() forwards the board, counter and sound calls
 * to `shown` only while lines are still being written. When `timers` is set, the pause, interval
 * and level-introduction hooks also drive the VirtualTimers.
 */
#include "sim/line_hooks.h"

#include "game/control.h"
#include "game/state.h"

#include <ostream>

namespace tarvo::sim {

bool LineHooks::called(std::string_view line) const
{
    return count(line) > 0;
}

bool LineHooks::in_order(std::initializer_list<std::string_view> lines) const
{
    // Greedy subsequence match. Each kept line that equals the next wanted line moves `want` on.
    // For calls a, b, a, c: {a, c} is true, but {c, a} is false because no a follows the c.
    auto want = lines.begin();
    for (const auto& c : calls)
        if (want != lines.end() && c == *want)
            ++want;
    return want == lines.end();
}

int LineHooks::index_of_prefix(std::string_view prefix) const
{
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (std::string_view(calls[i]).substr(0, prefix.size()) == prefix)
            return static_cast<int>(i);
    return -1;
}

int LineHooks::count(std::string_view line) const
{
    int n = 0;
    for (const auto& c : calls)
        if (c == line)
            ++n;
    return n;
}

void LineHooks::write(std::string text)
{
    // out_ is set only by the stream constructor, so a printing LineHooks never fills calls and
    // the query methods see nothing.
    if (out_ != nullptr)
        *out_ << "> " << text << '\n';
    else
        calls.push_back(std::move(text));
}

void LineHooks::line(std::string_view name)
{
    // With printing false or after quit, the call leaves no trace.
    if (active())
        write(std::string(name));
}

void LineHooks::line(std::string_view name, long long value)
{
    if (active())
        write(std::string(name).append(" ").append(std::to_string(value)));
}

void LineHooks::redraw_board()
{
    line("redraw_board");
    // display() is null whenever lines are suppressed, so the shown window stops together with the
    // lines.
    if (Hooks* shows = display())
        shows->redraw_board();
}
void LineHooks::attach_board_picture()
{
    line("attach_board_picture");
}
void LineHooks::show_lives(int lives)
{
    line("show_lives", lives);
    if (Hooks* shows = display())
        shows->show_lives(lives);
}
void LineHooks::show_level(int level)
{
    line("show_level", level);
    if (Hooks* shows = display())
        shows->show_level(level);
}
void LineHooks::show_goal(int goal)
{
    line("show_goal", goal);
    if (Hooks* shows = display())
        shows->show_goal(goal);
}
void LineHooks::set_time_limit(int limit)
{
    line("set_time_limit", limit);
    if (Hooks* shows = display())
        shows->set_time_limit(limit);
}
void LineHooks::clear_counters()
{
    line("clear_counters");
    if (Hooks* shows = display())
        shows->clear_counters();
}
void LineHooks::apples_counter(int apples_eaten)
{
    line("apples_counter", apples_eaten);
    if (Hooks* shows = display())
        shows->apples_counter(apples_eaten);
}
void LineHooks::time_counter(int time_count)
{
    line("time_counter", time_count);
    if (Hooks* shows = display())
        shows->time_counter(time_count);
}
void LineHooks::score_counter(int score)
{
    line("score_counter", score);
    if (Hooks* shows = display())
        shows->score_counter(score);
}
void LineHooks::play_sound(int event)
{
    line("play_sound", event);
    if (Hooks* shows = display())
        shows->play_sound(event);
}

void LineHooks::show_level_intro(int level, LevelGoal goal)
{
    // An empty name leaves out the ": ", giving "show_level_intro 3 TEXT".
    show_named_level_intro(level, goal, {});
}

void LineHooks::show_named_level_intro(int level, LevelGoal goal, std::string_view name)
{
    if (active())
        write(std::string("show_level_intro ")
                  .append(std::to_string(level))
                  .append(" ")
                  .append(name)
                  .append(name.empty() ? "" : ": ")
                  .append(goal_wording(goal)));
    // The introduction window stops both timers itself, without a line of its
    // own: the level start stops them again right after.
    if (timers != nullptr) {
        timers->set_enabled(VirtualTimers::movement, false);
        timers->set_enabled(VirtualTimers::clock, false);
    }
}

void LineHooks::show_message(int cause)
{
    line("show_message", cause);
}
void LineHooks::game_complete()
{
    line("game_complete");
}

void LineHooks::show_top_ten()
{
    if (top_ten_game == nullptr) {
        line("show_top_ten");
        return;
    }
    // The window asks for the finished game's score once per showing.
    const std::int32_t offered = take_final_score(*top_ten_game);
    // The line carries the score the finished game offered, e.g. "show_top_ten 1280".
    line("show_top_ten", offered);
}

void LineHooks::show_options()
{
    line("show_options");
}
void LineHooks::help()
{
    line("help");
}

bool LineHooks::quit_question()
{
    // The answer is part of the line, so a script's output shows which way the question went.
    line(quit_answer ? "quit_question yes" : "quit_question no");
    return quit_answer;
}

void LineHooks::quit()
{
    line("quit");
    // This is set after the line is written, so "quit" itself still appears and only later calls
    // are dropped.
    quit_called_ = true;
}

void LineHooks::load_settings()
{
    line("load_settings");
}
void LineHooks::menu_mode(int mode)
{
    line("menu_mode", mode);
}

void LineHooks::set_paused(int p)
{
    line("set_paused", p);
    if (timers != nullptr) {
        // Only 1 stops the timers; 0 or any other value starts both.
        const bool run = p != 1;
        timers->set_enabled(VirtualTimers::movement, run);
        timers->set_enabled(VirtualTimers::clock, run);
    }
}

void LineHooks::timer1_interval(int ms)
{
    line("timer1_interval", ms);
    if (timers != nullptr)
        timers->set_interval(VirtualTimers::movement, ms);
}

} // namespace tarvo::sim
