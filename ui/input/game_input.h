#pragma once

namespace tarvo::ui {

// Where the player's commands for the game go, whatever gives them: the
// keyboard, a pad. The game session takes them.
class GameInput {
public:
    virtual ~GameInput() = default;
    // One of the core's key codes (game/keys.h), pressed with Alt or not.
    virtual void gameKey(int code, bool alt) = 0;
    // Whether a game is running (its timers go), not paused nor waiting.
    virtual bool gameRunning() const = 0;
    // The player cannot go on for now (the window lost the focus, the pad
    // went): a running game pauses as P pauses it.
    virtual void pauseGame() = 0;
};

} // namespace tarvo::ui
