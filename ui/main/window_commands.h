#pragma once

#include "ui/input/bindings.h"

namespace tarvo::ui {

class TForm1;

// Carries out a command of the keys the main window keeps for itself: F8
// shows a replay, F9 the Levels window, the others change the view. False
// for none.
bool runWindowCommand(TForm1& form, WindowCommand command);

} // namespace tarvo::ui
