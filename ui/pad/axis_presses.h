#pragma once

#include "ui/input/bindings.h"

#include <optional>

namespace tarvo::ui {

// SDL reports a stick's axes and a trigger from -32768 (or 0) to 32767. A
// stick or trigger pressed past half way is one press; it is let go once back
// under a quarter, so that a hand resting near the edge does not press again
// and again.
inline constexpr int axis_press = 16384;
inline constexpr int axis_release = 8192;

// The left stick as four direction buttons: held past the dead zone it is one
// press of the direction it leans most towards, not a stream of them; turned
// to another direction without coming back to the middle it presses that one.
class StickPresses {
public:
    // A new x or y value; the direction that has just been pressed, if any.
    std::optional<PadButton> moveX(int x);
    std::optional<PadButton> moveY(int y);

private:
    std::optional<PadButton> moved();

    int x_ = 0;
    int y_ = 0;
    std::optional<PadButton> held_;
};

// A trigger as a button.
class TriggerPress {
public:
    // True when this value presses the trigger.
    bool move(int value);

private:
    bool held_ = false;
};

} // namespace tarvo::ui
