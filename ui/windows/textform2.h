#pragma once

#include "game/level_goal.h"
#include "ui/windows/self_closing_window.h"

#include <functional>

class QLabel;

namespace tarvo::ui {

// The level introduction: "Level" with the number and the level's goal.
// It closes by itself 3.5 seconds after it opened, or by its OK button.
class Ttextform2 : public SelfClosingWindow {
    Q_OBJECT
public:
    Ttextform2(QWidget* main, PlaySound play_sound, std::function<void()> stopGameTimers);

    // Stops the game timers, shows the introduction centred over the main
    // window and returns when it has closed.
    void show_level_intro(int level, LevelGoal goal);
    // The same for a level with a name (a pack's): the name over the goal.
    void show_named_level_intro(int level, LevelGoal goal, const QString& name);

private:
    void showIntro(int level, LevelGoal goal, const QString& name);

    std::function<void()> stopGameTimers_;
    QLabel* Label1_;
    QLabel* level_;
    QLabel* msg_;
    QLabel* name_; // hidden for a level without a name
};

} // namespace tarvo::ui
