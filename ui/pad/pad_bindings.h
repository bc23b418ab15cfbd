#pragma once

#include "ui/input/window_keys.h"

#include <QKeyCombination>
#include <QString>
#include <array>
#include <cstdint>

namespace tarvo::ui {

// A pad's controls as the game reads them: SDL's names for a pad's buttons,
// the triggers and the left stick's directions counted as buttons once past
// their dead zone.
enum class PadButton : std::uint8_t {
    up,
    right,
    down,
    left,
    a,
    b,
    x,
    y,
    start,
    back,
    left_shoulder,
    right_shoulder,
    left_trigger,
    right_trigger,
    right_stick,
};
inline constexpr int pad_buttons = 15;

// What a button does: the key it gives in the main window and in the other
// windows (none: Qt::Key_unknown), or a command of the window, the same in
// every window.
struct PadBinding {
    PadButton button;
    QKeyCombination inPlay;
    QKeyCombination inWindow;
    WindowCommand windowCommand = WindowCommand::none;
    // What the button does, in words for the Keys window (context "Pad").
    const char* use;
};

// The one table of the pad's buttons: the key handler of the pads and the
// Keys window read it.
const std::array<PadBinding, pad_buttons>& padBindings();
const PadBinding& padBinding(PadButton button);

bool isDirection(PadButton button);

// A button's name as pads print it ("A", "Start", "RT"), and what it does,
// translated.
QString padButtonName(PadButton button);
QString padButtonUse(PadButton button);

} // namespace tarvo::ui
