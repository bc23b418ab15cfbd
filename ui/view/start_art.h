#pragma once

#include "ui/view/zoom.h"

#include <QIcon>

namespace tarvo::ui {

// The program's apple icon for its windows, 16 to 64 pixels (launchers take
// the larger sizes from the installed icon theme).
QIcon programIcon();

// Starts preparing, on another thread while the main window is built, what
// its first paint needs: the system's font database, the stored pictures of
// the title screen at `start` and the program's icon.
void readAheadStartArt(Zoom start);

} // namespace tarvo::ui
