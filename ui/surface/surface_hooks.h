#pragma once

#include "game/hooks.h"
#include "ui/sound/sound_event.h"

namespace tarvo::ui {

class PlaySurface;

// The core's calls that show the game, carried to a play surface: the board,
// the status panel and the sounds. Every other call (the windows, the timers,
// the settings) goes on to `rest` when one is given; a watched replay has
// none, so its game opens no window.
class SurfaceHooks : public tarvo::Hooks {
public:
    // play: starts an effect; the caller's function decides whether the
    // sound is on.
    SurfaceHooks(PlaySurface& surface, const tarvo::Game& game, PlaySound play, tarvo::Hooks* rest = nullptr);

    // While muted, the effects are not played (a replay skipping ahead).
    void setMuted(bool muted) { muted_ = muted; }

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
    tarvo::Hooks& rest() { return *rest_; }

    PlaySurface& surface_;
    const tarvo::Game& game_;
    PlaySound play_;
    tarvo::Hooks* rest_;
    bool muted_ = false;
};

} // namespace tarvo::ui
