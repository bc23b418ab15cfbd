/*
 * Holds the program's one table of key and pad bindings, with their translatable words, and
 * answers every question about it by a linear scan in table order, the first matching row winning.
 * The game's keys are looked up through the core's command of a key code, the window's keys by Qt
 * key and modifiers or by Windows code, the replay window's keys by Qt key alone, and a pad's
 * buttons by button and context. Each row's Words stay untranslated source text until translated()
 * is asked, so answers follow the translator installed at that moment.
 */
#include "ui/input/bindings.h"

#include "game/keys.h"
#include "ui/input/virtual_keys.h"

#include <QCoreApplication>

namespace tarvo::ui {

namespace {

using Source = BindingSource;
using Context = BindingContext;

// Each helper pairs a source text with the context its QT_TRANSLATE_NOOP marked it in;
// translated() hands that same context to QCoreApplication::translate, and with any other context
// the lookup would miss the translation and give back the source text.
constexpr Words steering(const char* source)
{
    return {"SteeringKeys", source};
}
constexpr Words keysWindow(const char* source)
{
    return {"TKeysForm", source};
}
constexpr Words pad(const char* source)
{
    return {"Pad", source};
}
constexpr Words watching(const char* source)
{
    return {"WatchWindow", source};
}

// One sentence for all four zoom rows, so keyUse tells the same words for the Windows code of
// Plus, Equals, Minus or 0, whichever of them it is asked for.
constexpr Words zoom_keys =
    steering(QT_TRANSLATE_NOOP("SteeringKeys", "Ctrl with Plus, Minus, Equals or 0 changes the zoom"));

// The game's keys, one row for each of the core's commands (game/keys.h
// holds every key of it); then the window's own keys; the replay window's,
// in the order its key line tells them; and a pad's buttons.
//
// A pad's button gives the main window the code of a game key, so that it
// does exactly what that key does: the arrows steer (quick turns included),
// P pauses, Escape asks the quit question, F1 to F5 the menu's commands. In
// the other windows it presses the keys that move their focus and press
// their buttons, and X and Y give Minus and Plus, the slower and faster of a
// window that plays something at a speed. The triggers and the right stick's
// click are the buttons a thumb on the left stick and a finger on the face
// buttons leave free: options, top ten and help, the commands a player needs
// between games. In the other windows the triggers give F8 (in the top ten:
// watch the chosen row's game) and N (watching: on to the next level).
// A row names only the members it sets; the others keep their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const Binding table[] = {
    {.source = Source::keyboard,
     .context = Context::play,
     .gameCode = key::f1,
     .words = steering(QT_TRANSLATE_NOOP("SteeringKeys", "F1 and 1 start a new game"))},
    {.source = Source::keyboard,
     .context = Context::play,
     .gameCode = key::f2,
     .words = steering(QT_TRANSLATE_NOOP("SteeringKeys", "F2 and 2 start a training game"))},
    {.source = Source::keyboard,
     .context = Context::play,
     .gameCode = key::f3,
     .words = steering(QT_TRANSLATE_NOOP("SteeringKeys", "F3 and 3 open the options"))},
    {.source = Source::keyboard,
     .context = Context::play,
     .gameCode = key::f4,
     .words = steering(QT_TRANSLATE_NOOP("SteeringKeys", "F4 and 4 show the top ten"))},
    {.source = Source::keyboard,
     .context = Context::play,
     .gameCode = key::f5,
     .words = steering(QT_TRANSLATE_NOOP("SteeringKeys", "F5 and 5 show the help"))},
    {.source = Source::keyboard,
     .context = Context::play,
     .gameCode = key::f6,
     .words = steering(QT_TRANSLATE_NOOP("SteeringKeys", "F6, 6 and Esc ask to quit"))},
    {.source = Source::keyboard,
     .context = Context::play,
     .gameCode = key::letter_p,
     .words = steering(QT_TRANSLATE_NOOP("SteeringKeys", "P and Pause pause the game")),
     .shortName = keysWindow(QT_TRANSLATE_NOOP("TKeysForm", "P, Pause"))},
    {.source = Source::keyboard,
     .context = Context::play,
     .gameCode = key::enter,
     .words = steering(
         QT_TRANSLATE_NOOP("SteeringKeys", "Enter and Space start a new game after a finished one"))},
    {.source = Source::keyboard,
     .context = Context::play,
     .gameCode = key::up,
     .words = steering(QT_TRANSLATE_NOOP("SteeringKeys", "the Up arrow and keypad 8 steer up")),
     .shortName = keysWindow(QT_TRANSLATE_NOOP("TKeysForm", "Up arrow, keypad 8"))},
    {.source = Source::keyboard,
     .context = Context::play,
     .gameCode = key::right,
     .words = steering(QT_TRANSLATE_NOOP("SteeringKeys", "the Right arrow and keypad 6 steer right")),
     .shortName = keysWindow(QT_TRANSLATE_NOOP("TKeysForm", "Right arrow, keypad 6"))},
    {.source = Source::keyboard,
     .context = Context::play,
     .gameCode = key::down,
     .words = steering(QT_TRANSLATE_NOOP("SteeringKeys", "the Down arrow and keypad 2 steer down")),
     .shortName = keysWindow(QT_TRANSLATE_NOOP("TKeysForm", "Down arrow, keypad 2"))},
    {.source = Source::keyboard,
     .context = Context::play,
     .gameCode = key::left,
     .words = steering(QT_TRANSLATE_NOOP("SteeringKeys", "the Left arrow and keypad 4 steer left")),
     .shortName = keysWindow(QT_TRANSLATE_NOOP("TKeysForm", "Left arrow, keypad 4"))},

    {.source = Source::window,
     .context = Context::everywhere,
     .key = Qt::Key_F11,
     .codes = {vk::f11},
     .windowCommand = WindowCommand::full_screen,
     .words = steering(QT_TRANSLATE_NOOP("SteeringKeys", "F11 switches full screen"))},
    {.source = Source::window,
     .context = Context::everywhere,
     .key = Qt::Key_F7,
     .codes = {vk::f7},
     .windowCommand = WindowCommand::your_games,
     .words = steering(QT_TRANSLATE_NOOP("SteeringKeys", "F7 lists your games"))},
    {.source = Source::window,
     .context = Context::everywhere,
     .key = Qt::Key_F8,
     .codes = {vk::f8},
     .windowCommand = WindowCommand::replays,
     .words = steering(QT_TRANSLATE_NOOP("SteeringKeys", "F8 shows the replays"))},
    {.source = Source::window,
     .context = Context::everywhere,
     .key = Qt::Key_F9,
     .codes = {vk::f9},
     .windowCommand = WindowCommand::levels,
     .words = steering(QT_TRANSLATE_NOOP("SteeringKeys", "F9 shows the levels"))},
    {.source = Source::window,
     .context = Context::everywhere,
     .key = Qt::ControlModifier | Qt::Key_Plus,
     .codes = {vk::oem_plus, vk::add},
     .windowCommand = WindowCommand::zoom_in,
     .words = zoom_keys},
    {.source = Source::window,
     .context = Context::everywhere,
     .key = Qt::ControlModifier | Qt::Key_Equal,
     .codes = {vk::oem_plus},
     .windowCommand = WindowCommand::zoom_in,
     .words = zoom_keys},
    {.source = Source::window,
     .context = Context::everywhere,
     .key = Qt::ControlModifier | Qt::Key_Minus,
     .codes = {vk::oem_minus, vk::subtract},
     .windowCommand = WindowCommand::zoom_out,
     .words = zoom_keys},
    {.source = Source::window,
     .context = Context::everywhere,
     .key = Qt::ControlModifier | Qt::Key_0,
     .codes = {'0', vk::numpad0},
     .windowCommand = WindowCommand::zoom_reset,
     .words = zoom_keys},

    {.source = Source::keyboard,
     .context = Context::watching,
     .key = Qt::Key_Space,
     .watchCommand = WatchCommand::pause,
     .words = watching(QT_TRANSLATE_NOOP("WatchWindow", "Space: pause"))},
    {.source = Source::keyboard,
     .context = Context::watching,
     .key = Qt::Key_P,
     .watchCommand = WatchCommand::pause},
    {.source = Source::keyboard,
     .context = Context::watching,
     .key = Qt::Key_Plus,
     .watchCommand = WatchCommand::faster,
     .words = watching(QT_TRANSLATE_NOOP("WatchWindow", "+ -: speed"))},
    {.source = Source::keyboard,
     .context = Context::watching,
     .key = Qt::Key_Equal,
     .watchCommand = WatchCommand::faster},
    {.source = Source::keyboard,
     .context = Context::watching,
     .key = Qt::Key_Minus,
     .watchCommand = WatchCommand::slower},
    {.source = Source::keyboard,
     .context = Context::watching,
     .key = Qt::Key_Right,
     .watchCommand = WatchCommand::step,
     .words = watching(QT_TRANSLATE_NOOP("WatchWindow", "Right: one step"))},
    {.source = Source::keyboard,
     .context = Context::watching,
     .key = Qt::Key_Left,
     .watchCommand = WatchCommand::step_back,
     .words = watching(QT_TRANSLATE_NOOP("WatchWindow", "Left: one step back"))},
    {.source = Source::keyboard,
     .context = Context::watching,
     .key = Qt::Key_N,
     .watchCommand = WatchCommand::next_level,
     .words = watching(QT_TRANSLATE_NOOP("WatchWindow", "N: next level"))},
    {.source = Source::keyboard,
     .context = Context::watching,
     .key = Qt::Key_Escape,
     .watchCommand = WatchCommand::leave,
     .words = watching(QT_TRANSLATE_NOOP("WatchWindow", "Esc: leave"))},

    {.source = Source::pad,
     .context = Context::play,
     .button = PadButton::up,
     .gameCode = key::up,
     .words = pad(QT_TRANSLATE_NOOP("Pad", "steer, move")),
     .shortName = keysWindow(QT_TRANSLATE_NOOP("TKeysForm", "D-pad or stick up"))},
    {.source = Source::pad,
     .context = Context::play,
     .button = PadButton::right,
     .gameCode = key::right,
     .words = pad(QT_TRANSLATE_NOOP("Pad", "steer, move")),
     .shortName = keysWindow(QT_TRANSLATE_NOOP("TKeysForm", "D-pad or stick right"))},
    {.source = Source::pad,
     .context = Context::play,
     .button = PadButton::down,
     .gameCode = key::down,
     .words = pad(QT_TRANSLATE_NOOP("Pad", "steer, move")),
     .shortName = keysWindow(QT_TRANSLATE_NOOP("TKeysForm", "D-pad or stick down"))},
    {.source = Source::pad,
     .context = Context::play,
     .button = PadButton::left,
     .gameCode = key::left,
     .words = pad(QT_TRANSLATE_NOOP("Pad", "steer, move")),
     .shortName = keysWindow(QT_TRANSLATE_NOOP("TKeysForm", "D-pad or stick left"))},
    {.source = Source::pad,
     .context = Context::play,
     .button = PadButton::a,
     .gameCode = key::enter,
     .words = pad(QT_TRANSLATE_NOOP("Pad", "play again, OK"))},
    {.source = Source::pad,
     .context = Context::play,
     .button = PadButton::x,
     .gameCode = key::f1,
     .words = pad(QT_TRANSLATE_NOOP("Pad", "new game"))},
    {.source = Source::pad,
     .context = Context::play,
     .button = PadButton::y,
     .gameCode = key::f2,
     .words = pad(QT_TRANSLATE_NOOP("Pad", "training"))},
    {.source = Source::pad,
     .context = Context::play,
     .button = PadButton::start,
     .gameCode = key::letter_p,
     .words = pad(QT_TRANSLATE_NOOP("Pad", "pause"))},
    {.source = Source::pad,
     .context = Context::play,
     .button = PadButton::back,
     .gameCode = key::escape,
     .words = pad(QT_TRANSLATE_NOOP("Pad", "quit"))},
    {.source = Source::pad,
     .context = Context::play,
     .button = PadButton::left_trigger,
     .gameCode = key::f4,
     .words = pad(QT_TRANSLATE_NOOP("Pad", "top ten, watch a game"))},
    {.source = Source::pad,
     .context = Context::play,
     .button = PadButton::right_trigger,
     .gameCode = key::f3,
     .words = pad(QT_TRANSLATE_NOOP("Pad", "options, next level"))},
    {.source = Source::pad,
     .context = Context::play,
     .button = PadButton::right_stick,
     .gameCode = key::f5,
     .words = pad(QT_TRANSLATE_NOOP("Pad", "help"))},

    {.source = Source::pad, .context = Context::a_window, .button = PadButton::up, .windowKey = Qt::Key_Up},
    {.source = Source::pad,
     .context = Context::a_window,
     .button = PadButton::right,
     .windowKey = Qt::Key_Right},
    {.source = Source::pad,
     .context = Context::a_window,
     .button = PadButton::down,
     .windowKey = Qt::Key_Down},
    {.source = Source::pad,
     .context = Context::a_window,
     .button = PadButton::left,
     .windowKey = Qt::Key_Left},
    {.source = Source::pad,
     .context = Context::a_window,
     .button = PadButton::a,
     .windowKey = Qt::Key_Return},
    {.source = Source::pad,
     .context = Context::a_window,
     .button = PadButton::b,
     .windowKey = Qt::Key_Escape,
     .words = pad(QT_TRANSLATE_NOOP("Pad", "back"))},
    {.source = Source::pad, .context = Context::a_window, .button = PadButton::x, .windowKey = Qt::Key_Minus},
    {.source = Source::pad, .context = Context::a_window, .button = PadButton::y, .windowKey = Qt::Key_Plus},
    {.source = Source::pad, .context = Context::a_window, .button = PadButton::start, .windowKey = Qt::Key_P},
    {.source = Source::pad,
     .context = Context::a_window,
     .button = PadButton::left_trigger,
     .windowKey = Qt::Key_F8},
    {.source = Source::pad,
     .context = Context::a_window,
     .button = PadButton::right_trigger,
     .windowKey = Qt::Key_N},

    {.source = Source::pad,
     .context = Context::everywhere,
     .button = PadButton::left_shoulder,
     .windowCommand = WindowCommand::zoom_out,
     .words = pad(QT_TRANSLATE_NOOP("Pad", "zoom out"))},
    {.source = Source::pad,
     .context = Context::everywhere,
     .button = PadButton::right_shoulder,
     .windowCommand = WindowCommand::zoom_in,
     .words = pad(QT_TRANSLATE_NOOP("Pad", "zoom in"))},
};
#pragma GCC diagnostic pop

// The table's row for the core's command of a game key code, the game's keys
// read by the keyboard.
const Binding* gameKeyRow(int code)
{
    // Goes by the core's command rather than the code itself, so a code that the core gives the
    // same command as a row's gameCode finds that row. A code with no command returns at once, so
    // it never matches a row through a shared none.
    const KeyCommand command = key_command(code);
    if (command == KeyCommand::none)
        return nullptr;
    for (const Binding& row : table) {
        if (row.source == Source::keyboard && row.context == Context::play &&
            key_command(row.gameCode) == command)
            return &row;
    }
    return nullptr;
}

// The first pad row of the button, in any context, that passes wanted; play rows come before those
// of the other windows and of everywhere in the table, so a button bound in play answers with its
// play row.
const Binding* padRow(PadButton button, bool (*wanted)(const Binding&))
{
    for (const Binding& row : table) {
        if (row.source == Source::pad && row.button == button && wanted(row))
            return &row;
    }
    return nullptr;
}

} // namespace

QString Words::translated() const
{
    // A row without words gives an empty string without asking the translator; with no translation
    // installed, QCoreApplication::translate returns the source text itself.
    return source == nullptr ? QString() : QCoreApplication::translate(context, source);
}

std::span<const Binding> bindings()
{
    // The span covers the static array, so it stays valid for the program's whole run and keeps
    // the table's order.
    return table;
}

WindowCommand windowCommand(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Only Ctrl, Alt and Meta count: Shift and the keypad flag are dropped, so a Plus that needs
    // Shift on the layout, or the keypad's Plus, pressed with Ctrl still meets the Ctrl with Plus
    // row and gives zoom_in, and F11 with Shift still switches full screen, while F11 with Ctrl
    // gives none.
    const Qt::KeyboardModifiers held = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Only window rows are asked, so a game key or a replay key with the same Qt key never gives a
    // window command.
    for (const Binding& row : table) {
        if (row.source == Source::window && row.key.key() == qtKey && row.key.keyboardModifiers() == held)
            return row.windowCommand;
    }
    return WindowCommand::none;
}

QString keyUse(int code)
{
    // The game's keys are asked first, so a code bound both ways is told by its game row.
    if (const Binding* row = gameKeyRow(code))
        return row->words.translated();
    for (const Binding& row : table) {
        if (row.source != Source::window)
            continue;
        // Unused slots of codes stay 0, and k != 0 keeps a code of 0 from matching them; a code in
        // two rows, as oem_plus in both zoom_in rows, is told by the first.
        for (const int k : row.codes) {
            if (k != 0 && k == code)
                return row.words.translated();
        }
    }
    return {};
}

// Modifiers are not compared and only the Qt key decides: Space and P both pause, Plus and Equal
// both go faster. No pad row has the watching context, so only keyboard rows answer here.
WatchCommand watchCommand(int qtKey)
{
    for (const Binding& row : table) {
        if (row.context == Context::watching && row.key.key() == qtKey)
            return row.watchCommand;
    }
    return WatchCommand::none;
}

// Rows without words (P, Equal, Minus) add nothing, so the line, untranslated, reads Space: pause,
// then + -: speed, Right: one step, Left: one step back, N: next level and Esc: leave, each pair
// parted by three spaces.
QString watchKeyLine()
{
    QStringList pieces;
    for (const Binding& row : table) {
        if (row.context == Context::watching && !row.words.empty())
            pieces.append(row.words.translated());
    }
    return pieces.join(QStringLiteral("   "));
}

// The context must match exactly, with no fallback: a shoulder button asked for play gives null,
// since its rows hold everywhere; padWindowCommand asks for everywhere itself.
const Binding* padBinding(PadButton button, BindingContext context)
{
    for (const Binding& row : table) {
        if (row.source == Source::pad && row.button == button && row.context == context)
            return &row;
    }
    return nullptr;
}

WindowCommand padWindowCommand(PadButton button)
{
    // Only the two shoulder buttons have everywhere rows, so every other button gives none.
    const Binding* row = padBinding(button, Context::everywhere);
    return row != nullptr ? row->windowCommand : WindowCommand::none;
}

bool isDirection(PadButton button)
{
    // The first four PadButton values, the D-pad's and the left stick's directions alike.
    return button == PadButton::up || button == PadButton::right || button == PadButton::down ||
           button == PadButton::left;
}

QString padButtonName(PadButton button)
{
    // The four directions share one translated name, as the D-pad and the left stick give the same
    // buttons; the other names are printed labels left untranslated.
    switch (button) {
    case PadButton::up:
    case PadButton::right:
    case PadButton::down:
    case PadButton::left:
        return QCoreApplication::translate("Pad", "D-pad, left stick");
    case PadButton::a:
        return QStringLiteral("A");
    case PadButton::b:
        return QStringLiteral("B");
    case PadButton::x:
        return QStringLiteral("X");
    case PadButton::y:
        return QStringLiteral("Y");
    case PadButton::start:
        return QStringLiteral("Start");
    case PadButton::back:
        return QStringLiteral("Back");
    case PadButton::left_shoulder:
        return QStringLiteral("LB");
    case PadButton::right_shoulder:
        return QStringLiteral("RB");
    case PadButton::left_trigger:
        return QStringLiteral("LT");
    case PadButton::right_trigger:
        return QStringLiteral("RT");
    case PadButton::right_stick:
        return QStringLiteral("R3");
    }
    // Reached only by a value outside the enumeration, such as one cast from an int past the last
    // button.
    return {};
}

QString padButtonUse(PadButton button)
{
    // The first row of the button that has words, so a button bound in play is told by its play
    // words: up gives steer, move; B, bound only in the other windows, gives back; a shoulder
    // gives its zoom words.
    const Binding* row = padRow(button, [](const Binding& r) { return !r.words.empty(); });
    return row != nullptr ? row->words.translated() : QString();
}

QString fixedKeysName(int gameCode)
{
    // Through gameKeyRow, so the code's command decides; rows without a shortName, such as F1 to
    // F6 and Enter, give an empty string, while the Up arrow's code gives Up arrow, keypad 8.
    const Binding* row = gameKeyRow(gameCode);
    return row != nullptr ? row->shortName.translated() : QString();
}

QString padControlName(int gameCode)
{
    // Unlike gameKeyRow this compares gameCode itself, so only the exact code a pad row gives
    // finds it. Without a shortName the button's name stands in: P's code finds Start's row and
    // gives Start, while the Up arrow's gives D-pad or stick up.
    for (const Binding& row : table) {
        if (row.source == Source::pad && row.context == Context::play && row.gameCode == gameCode)
            return row.shortName.empty() ? padButtonName(row.button) : row.shortName.translated();
    }
    return {};
}

QStringList otherPadButtons()
{
    QStringList others;
    // Runs over every PadButton by its number, which holds only while pad_buttons equals the count
    // of the enumeration's values.
    for (int i = 0; i < pad_buttons; ++i) {
        const auto button = static_cast<PadButton>(i);
        const Binding* inPlay = padBinding(button, Context::play);
        // A button counts as steering or pausing only through its play row: the four directions
        // and Start are left out, while B, with no play row, and the shoulders are listed, as B:
        // back and LB: zoom out.
        const bool steersOrPauses =
            inPlay != nullptr && (isDirection(button) || inPlay->gameCode == key::letter_p);
        if (!steersOrPauses)
            others.append(padButtonName(button) + QStringLiteral(": ") + padButtonUse(button));
    }
    return others;
}

} // namespace tarvo::ui
