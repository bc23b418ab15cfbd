/*
 * Turns Qt key events into the window's commands or the core's key codes, and passes the codes to
 * a GameInput with Alt as held. A lone Ctrl or Shift waits in heldModifier_ and goes out once,
 * ahead of the next key or on its own release; a window command drops it, and while Ctrl served a
 * command no further Ctrl or Shift is held until one is released.
 */
#include "ui/input/input.h"

#include "ui/input/game_input.h"
#include "ui/input/key_map.h"

#include <QKeyEvent>
#include <utility>

namespace tarvo::ui {

namespace {

// Only Ctrl and Shift wait; Alt travels with each key as a flag instead.
bool ctrlOrShift(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Control || event.key() == Qt::Key_Shift;
}

} // namespace

WindowCommand Input::windowCommand(const QKeyEvent& event)
{
    const WindowCommand command = tarvo::ui::windowCommand(event.key(), event.modifiers());
    if (command != WindowCommand::none) {
        heldModifier_ = 0;
        modifiersUsedByWindow_ = event.modifiers().testFlag(Qt::ControlModifier);
    }
    return command;
}

int Input::gameKey(const QKeyEvent& event) const
{
    // The player's extra keys go by their place on the keyboard.
    if (const int code = steeringKeys_.gameKey(physicalKeyCode(event)); code != 0)
        return code;
    return gameKeyCode(event);
}

Input::GameKeys Input::press(const QKeyEvent& event)
{
    const int code = gameKey(event);
    // Equal codes mean no extra key rebinds this Ctrl or Shift; one the player bound steers at
    // once.
    if (ctrlOrShift(event) && code == gameKeyCode(event)) {
        if (!modifiersUsedByWindow_)
            heldModifier_ = code;
        return {};
    }
    GameKeys keys;
    if (heldModifier_ != 0)
        keys.codes[keys.count++] = std::exchange(heldModifier_, 0);
    keys.codes[keys.count++] = code;
    return keys;
}

int Input::release(const QKeyEvent& event)
{
    if (!ctrlOrShift(event))
        return 0;
    modifiersUsedByWindow_ = false;
    return std::exchange(heldModifier_, 0);
}

void Input::forget()
{
    heldModifier_ = 0;
    modifiersUsedByWindow_ = false;
}

bool Input::deliverPress(const QKeyEvent& event, GameInput& game)
{
    const bool alt = altHeld(event);
    const GameKeys keys = press(event);
    for (int i = 0; i < keys.count; ++i)
        game.gameKey(keys.codes[static_cast<std::size_t>(i)], alt);
    return keys.count > 0;
}

void Input::deliverRelease(const QKeyEvent& event, GameInput& game)
{
    if (const int owed = release(event); owed != 0)
        game.gameKey(owed, altHeld(event));
}

} // namespace tarvo::ui
