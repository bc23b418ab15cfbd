#pragma once

#include <QSize>

namespace tarvo::ui {

// The main window's layout for a screen exactly 640 pixels wide: the board
// and the panel move closer together.
inline bool narrowScreen(QSize screen)
{
    return screen.width() == 640;
}

// The client area of the main window (and of the replay window) at 100 %.
inline QSize mainClientSize(bool narrow)
{
    return {narrow ? 640 : 660, 460};
}

// The main window is centred on the screen as a window of this size, at
// 100 % and at its zoom.
inline constexpr QSize centred_window_size(640, 480);

} // namespace tarvo::ui
