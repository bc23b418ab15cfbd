#pragma once

#include "ui/modal_window.h"
#include "ui/sound_event.h"

class QLabel;
class QTimer;

namespace tarvo::ui {

class OkButton;

// A level's goal sentence as the game gives it ("Eat 40 apples") in the
// running language.
QString translatedGoal(const QString& goal);

// The level introduction: "Level" with the number and the level's goal text.
// It closes by itself 3.5 seconds after it opened, or by its OK button.
class Ttextform2 : public ModalWindow {
    Q_OBJECT
public:
    Ttextform2(QWidget* main, PlaySound play_sound, std::function<void()> stopGameTimers);

    // Stops the game timers, shows the introduction centred over the main
    // window and returns when it has closed.
    void show_level_intro(int level, const QString& goal_text);

    // Tests shorten the 3500 ms self-closing time with this.
    void setCloseInterval(int ms);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void Button1Click();
    void Timer1Timer();

    QWidget* main_;
    PlaySound playSound_;
    std::function<void()> stopGameTimers_;
    QLabel* Label1_;
    QLabel* level_;
    QLabel* msg_;
    OkButton* Button1_;
    QTimer* Timer1_;
};

} // namespace tarvo::ui
