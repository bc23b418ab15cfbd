#pragma once

#include "ui/sound/sound_event.h"
#include "ui/windows/modal_window.h"

class QHideEvent;
class QTimer;

namespace tarvo::ui {

class OkButton;

// A message window that closes by itself a while after it opened, or by its
// OK button `Button1` (which plays the button sound). Its timer `Timer1`
// stops however the window closes, so it never closes the next showing early.
class SelfClosingWindow : public ModalWindow {
    Q_OBJECT
public:
    // Tests shorten the self-closing time with this.
    void setCloseInterval(int ms);

protected:
    SelfClosingWindow(QWidget* main, PlaySound playSound, int closeIntervalMs, const QRect& buttonGeometry);

    // Starts the closing timer, centres the window over the main window,
    // gives the OK button the focus and returns when the window has closed.
    void showUntilClosed();

    void hideEvent(QHideEvent* event) override;

private:
    void Button1Click();
    void Timer1Timer();

    QWidget* main_;
    PlaySound playSound_;
    OkButton* Button1_;
    QTimer* Timer1_;
};

} // namespace tarvo::ui
