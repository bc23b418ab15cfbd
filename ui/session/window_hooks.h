#pragma once

#include "game/hooks.h"

#include <functional>

class QWidget;

namespace tarvo::ui {

class GameSession;
class MenuStrip;
class PlaySurface;
class SecondaryWindows;

// The core's calls that open the main window's windows, press its menu
// strip's pictures, and run the session's timers. The quit question asks
// the player here and gives the answer to the session; the board and the
// panel are the play surface's (SurfaceHooks).
class WindowHooks : public tarvo::Hooks {
public:
    // main: the window the others open over; close: ends the program.
    WindowHooks(GameSession& session, SecondaryWindows& windows, MenuStrip& menu, const PlaySurface& surface,
                QWidget& main, std::function<void()> close);

    void attach_board_picture() override;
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
    GameSession& session_;
    SecondaryWindows& windows_;
    MenuStrip& menu_;
    const PlaySurface& surface_;
    QWidget& main_;
    std::function<void()> close_;
};

} // namespace tarvo::ui
