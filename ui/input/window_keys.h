#pragma once

#include <Qt>

namespace tarvo::ui {

// The keys the main window keeps for itself, in whichever window of the
// program has the focus: they change the view and never reach the game.
enum class WindowCommand { none, zoom_in, zoom_out, zoom_reset, full_screen, replays };

// The window's command of a key press: F11 or F8 alone, or Ctrl with Plus,
// Equals, Minus or 0 (the keypad's too); none for any other key.
WindowCommand windowCommand(int qtKey, Qt::KeyboardModifiers modifiers);

// What a key, by its Windows code, does as one of the window's keys (in
// words for the Keys window's refusals, context "SteeringKeys"), or null
// when the window does not take it.
const char* windowKeyUse(int code);

} // namespace tarvo::ui
