#pragma once

#include "ui/modal_window.h"
#include "ui/sound_event.h"

class QLabel;
class QTimer;

namespace tarvo::ui {

class OkButton;

// The message window: why a life or the game ended, or that a level is done.
// It closes by itself 4.3 seconds after it opened, or by its OK button.
class Ttextform : public ModalWindow {
    Q_OBJECT
public:
    Ttextform(QWidget* main, PlaySound play_sound);

    // Shows the text of one cause (0..9) centred over the main window and
    // returns when the window has closed. Another cause keeps the last text.
    void show_message(int cause);

    // Tests shorten the 4300 ms self-closing time with this.
    void setCloseInterval(int ms);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void Button1Click();
    void Timer1Timer();

    QWidget* main_;
    PlaySound playSound_;
    QLabel* text_;
    OkButton* Button1_;
    QTimer* Timer1_;
};

} // namespace tarvo::ui
