#pragma once

#include "ui/windows/self_closing_window.h"

#include <functional>

class QLabel;

namespace tarvo::ui {

// A level's goal sentence as the game gives it ("Eat 40 apples") in the
// running language.
QString translatedGoal(const QString& goal);

// The level introduction: "Level" with the number and the level's goal text.
// It closes by itself 3.5 seconds after it opened, or by its OK button.
class Ttextform2 : public SelfClosingWindow {
    Q_OBJECT
public:
    Ttextform2(QWidget* main, PlaySound play_sound, std::function<void()> stopGameTimers);

    // Stops the game timers, shows the introduction centred over the main
    // window and returns when it has closed.
    void show_level_intro(int level, const QString& goal_text);

private:
    std::function<void()> stopGameTimers_;
    QLabel* Label1_;
    QLabel* level_;
    QLabel* msg_;
};

} // namespace tarvo::ui
