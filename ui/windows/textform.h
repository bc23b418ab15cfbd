#pragma once

#include "ui/windows/self_closing_window.h"

class QLabel;

namespace tarvo::ui {

// The message window: why a life or the game ended, or that a level is done.
// It closes by itself 4.3 seconds after it opened, or by its OK button.
class Ttextform : public SelfClosingWindow {
    Q_OBJECT
public:
    Ttextform(QWidget* main, PlaySound play_sound);

    // Shows the text of one MessageCause (game/events.h) centred over the main
    // window and returns when the window has closed. Another number keeps the
    // last text.
    void show_message(int cause);

private:
    QLabel* text_;
};

} // namespace tarvo::ui
