/*
 * Implements the game core's Hooks for one play surface. Board, panel and sound calls are handled
 * on the surface, and every other call is passed unchanged to rest(). When no rest is given, the
 * game's shared no-op hooks stand in, so forwarding never needs a null check.
 */
#include "ui/surface/surface_hooks.h"

#include "ui/surface/play_surface.h"

namespace tarvo::ui {

SurfaceHooks::SurfaceHooks(PlaySurface& surface, const tarvo::Game& game, PlaySound play, tarvo::Hooks* rest)
    : surface_(surface), game_(game), play_(std::move(play)),
      rest_(rest != nullptr ? rest : &tarvo::Game::no_hooks())
{
}

void SurfaceHooks::redraw_board()
{
    // The board draws nothing until it has taken the title picture's place.
    surface_.board().redraw(const_cast<tarvo::Game&>(game_));
}

void SurfaceHooks::attach_board_picture()
{
    // The board moves on this surface first, and then the same call goes on to rest.
    surface_.attachBoard();
    rest().attach_board_picture();
}

void SurfaceHooks::show_lives(int lives)
{
    surface_.panel().showLives(lives);
}

void SurfaceHooks::show_level(int level)
{
    surface_.panel().showLevel(level);
}

void SurfaceHooks::show_goal(int goal)
{
    surface_.panel().showGoal(goal);
}

void SurfaceHooks::set_time_limit(int limit)
{
    surface_.panel().setTimeLimit(limit);
}

void SurfaceHooks::clear_counters()
{
    surface_.panel().clearCounters();
}

void SurfaceHooks::apples_counter(int apples)
{
    surface_.panel().refreshApples(apples);
}

void SurfaceHooks::time_counter(int ticks)
{
    surface_.panel().refreshTime(ticks);
}

void SurfaceHooks::score_counter(int score)
{
    surface_.panel().refreshScore(score);
}

void SurfaceHooks::play_sound(int event)
{
    // The effect is skipped while muted or when no play function was given. Otherwise the decision
    // about sound_on belongs to the function itself.
    if (!muted_ && play_)
        play_(event);
}

void SurfaceHooks::show_level_intro(int level, LevelGoal goal)
{
    rest().show_level_intro(level, goal);
}

void SurfaceHooks::show_named_level_intro(int level, LevelGoal goal, std::string_view name)
{
    rest().show_named_level_intro(level, goal, name);
}

void SurfaceHooks::show_message(int cause)
{
    rest().show_message(cause);
}

void SurfaceHooks::game_complete()
{
    rest().game_complete();
}

void SurfaceHooks::show_top_ten()
{
    rest().show_top_ten();
}

void SurfaceHooks::show_options()
{
    rest().show_options();
}

void SurfaceHooks::help()
{
    rest().help();
}

bool SurfaceHooks::quit_question()
{
    // The answer comes from rest, so with the no-op hooks it is whatever they return.
    return rest().quit_question();
}

void SurfaceHooks::quit()
{
    rest().quit();
}

void SurfaceHooks::load_settings()
{
    rest().load_settings();
}

void SurfaceHooks::menu_mode(int mode)
{
    rest().menu_mode(mode);
}

void SurfaceHooks::set_paused(int p)
{
    rest().set_paused(p);
}

void SurfaceHooks::timer1_interval(int ms)
{
    rest().timer1_interval(ms);
}

} // namespace tarvo::ui
