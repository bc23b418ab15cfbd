#pragma once

#include "ui/input/bindings.h"
#include "ui/input/steering_keys.h"

#include <array>

class QKeyEvent;

namespace tarvo::ui {
class GameInput;
}

namespace tarvo::ui {

// Turns key presses into commands: the window's own (bindings.h), or the
// core's key codes, the player's extra keys (SteeringKeys) taken first.
//
// A lone Ctrl or Shift is held back until the next key or its release: it
// may be the start of a zoom key (Ctrl+Plus takes Shift on many keyboards),
// which must not reach the game, while a lone tap still does what any key
// does.
class Input {
public:
    // The core's key codes a press gives, in order: a held Ctrl or Shift
    // first, then the key; none while a Ctrl or Shift waits.
    struct GameKeys {
        std::array<int, 2> codes{};
        int count = 0;
    };

    SteeringKeys& steeringKeys() { return steeringKeys_; }
    const SteeringKeys& steeringKeys() const { return steeringKeys_; }

    // The window's command of a press, none for a game key. A command takes
    // along the Ctrl or Shift held back for it.
    WindowCommand windowCommand(const QKeyEvent& event);
    GameKeys press(const QKeyEvent& event);
    // A Ctrl or Shift let go: the game key it still owes, or 0.
    int release(const QKeyEvent& event);
    // press() and release() with their keys given to the game, Alt as held;
    // deliverPress is true when the press gave the game a key.
    bool deliverPress(const QKeyEvent& event, GameInput& game);
    void deliverRelease(const QKeyEvent& event, GameInput& game);
    // The focus went elsewhere: nothing waits any more.
    void forget();

    // The core's code of a press, the player's extra keys included.
    int gameKey(const QKeyEvent& event) const;

private:
    SteeringKeys steeringKeys_;
    int heldModifier_ = 0;
    bool modifiersUsedByWindow_ = false;
};

} // namespace tarvo::ui
