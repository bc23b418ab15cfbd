#pragma once

// The one table of what the player's keys and pad buttons do, and the words
// that say it. The core keeps its own key table (game/keys.h): a key of the
// game is bound here by the core's key code, and the core's command of that
// code is what it does. Everything else a key or a button does lives here:
// the keys the window keeps for itself, the replay window's keys, a pad's
// buttons while a game shows and in the other windows. The Keys window's rows
// and refusals, the pads, the window's keys and the replay window's key line
// read it.

#include <QKeyCombination>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>

namespace tarvo::ui {

// Where a binding's press comes from: a key of the keyboard given to the
// game, a pad's button, or a key the window keeps for itself.
enum class BindingSource : std::uint8_t { keyboard, pad, window };

// Where a binding holds: while the main window shows the game, in the other
// windows, while a replay is watched, or everywhere.
enum class BindingContext : std::uint8_t { play, a_window, watching, everywhere };

// The keys the main window keeps for itself, in whichever window of the
// program has the focus: they change the view and never reach the game.
enum class WindowCommand : std::uint8_t {
    none,
    zoom_in,
    zoom_out,
    zoom_reset,
    full_screen,
    replays,
    levels,
    your_games,
};

// What a key does in the replay window.
enum class WatchCommand : std::uint8_t { none, pause, faster, slower, step, step_back, next_level, leave };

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

// Words of the program, kept with the context they are translated in.
struct Words {
    const char* context = nullptr;
    const char* source = nullptr;

    bool empty() const { return source == nullptr; }
    QString translated() const;
};

// One row of the table. What triggers it: a Qt key with the modifiers it
// needs (keyboard and window), or a pad's button. What it does, by its
// context: the core's key code (play), a command of the window, of the replay
// window, or the key it presses in another window (a pad's button there).
struct Binding {
    BindingSource source;
    BindingContext context;
    QKeyCombination key{Qt::Key_unknown};
    // A window key's Windows codes, of the keys that give it on any layout
    // (0: none), for the Keys window's refusals.
    std::array<int, 2> codes{};
    PadButton button = PadButton::up;
    int gameCode = 0;
    WindowCommand windowCommand = WindowCommand::none;
    WatchCommand watchCommand = WatchCommand::none;
    QKeyCombination windowKey{Qt::Key_unknown};
    // What it does, in words: a sentence for the Keys window's refusals
    // (keys), the use of a pad's button, or a piece of the replay window's
    // key line.
    Words words;
    // How the Keys window names the fixed keys of a steering command or the
    // pad's control for it; empty elsewhere.
    Words shortName;
};

std::span<const Binding> bindings();

// The window's command of a key press: F11, F9, F8 or F7 alone, or Ctrl with Plus,
// Equals, Minus or 0 (the keypad's too); none for any other key.
WindowCommand windowCommand(int qtKey, Qt::KeyboardModifiers modifiers);

// What a key, by its Windows code, does already, in words: the game's keys
// first, then the window's; empty when it does nothing yet.
QString keyUse(int code);

// The replay window's command of a key; none for a key it does not take.
WatchCommand watchCommand(int qtKey);
// The replay window's line of its keys.
QString watchKeyLine();

// A pad button's binding in play (the main window) and in the other windows;
// null for a button with none there. A button with a window command has it
// everywhere.
const Binding* padBinding(PadButton button, BindingContext context);
WindowCommand padWindowCommand(PadButton button);

bool isDirection(PadButton button);

// A button's name as pads print it ("A", "Start", "RT"), and what it does,
// translated.
QString padButtonName(PadButton button);
QString padButtonUse(PadButton button);

// For the Keys window, of a game key code (the Up arrow's, P's): the fixed
// keys that give its command, and the pad's control for it.
QString fixedKeysName(int gameCode);
QString padControlName(int gameCode);
// The pad's buttons beside the steering and pause ones, each "name: use".
QStringList otherPadButtons();

} // namespace tarvo::ui
