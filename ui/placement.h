#pragma once

class QWidget;

namespace tarvo::ui {

// Places a window centred over the main window, frames included; the
// divisions truncate toward zero.
void centre_over_main(const QWidget* main, QWidget* window);

} // namespace tarvo::ui
