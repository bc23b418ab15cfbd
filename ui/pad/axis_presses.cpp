/*
 * Turns raw axis values into single presses with hysteresis. StickPresses keeps the last x, the
 * last y and the held direction; TriggerPress keeps whether the trigger is down. A press is
 * reported only on the move that crosses axis_press.
 */
#include "ui/pad/axis_presses.h"

#include <cstdlib>

namespace tarvo::ui {

namespace {

// How far the stick leans towards a direction (negative: away from it).
int lean(PadButton direction, int x, int y)
{
    switch (direction) {
    case PadButton::up:
        return -y;
    case PadButton::down:
        return y;
    case PadButton::left:
        return -x;
    case PadButton::right:
        return x;
    default:
        return 0;
    }
}

} // namespace

std::optional<PadButton> StickPresses::moveX(int x)
{
    x_ = x;
    return moved();
}

std::optional<PadButton> StickPresses::moveY(int y)
{
    y_ = y;
    return moved();
}

std::optional<PadButton> StickPresses::moved()
{
    // The held direction is let go once its lean falls under 8192; for example, held right, then x
    // drops to 5000.
    if (held_ && lean(*held_, x_, y_) < axis_release)
        held_.reset();
    // Ties go horizontal: x=20000 with y=-20000 leans right.
    const bool horizontal = std::abs(x_) >= std::abs(y_);
    const PadButton leaning = horizontal ? (x_ < 0 ? PadButton::left : PadButton::right)
                                         : (y_ < 0 ? PadButton::up : PadButton::down);
    // When right is held and the stick moves to x=0, y=-20000, right is released above and up
    // (20000 ≥ 16384) is pressed.
    if (lean(leaning, x_, y_) < axis_press || held_ == leaning)
        return std::nullopt;
    held_ = leaning;
    return leaning;
}

bool TriggerPress::move(int value)
{
    if (held_) {
        // A held trigger stays down until the value falls below 8192.
        held_ = value >= axis_release;
        return false;
    }
    held_ = value >= axis_press;
    return held_;
}

} // namespace tarvo::ui
