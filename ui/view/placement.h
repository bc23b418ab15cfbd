#pragma once

class QPoint;
class QWidget;

namespace tarvo::ui {

// Places a window centred over the main window, frames included; the
// divisions truncate toward zero.
void centre_over_main(const QWidget* main, QWidget* window);

// Places a window in the middle of the main window's screen (the primary
// screen when there is no main window), frame included.
void centreOnScreen(const QWidget* main, QWidget* window);

// The point `offset` 100 % pixels right of and below the main window's top
// left corner, at the program's zoom (and, in full screen, from where the
// game is shown).
QPoint besideMain(QWidget* main, QPoint offset);

} // namespace tarvo::ui
