#include "ui/pad/pad_bindings.h"

#include <QCoreApplication>

namespace tarvo::ui {

namespace {

constexpr QKeyCombination none{Qt::Key_unknown};

// The main window gets the keys of the game's key table, so that a button
// does exactly what its key does: the arrows steer (quick turns included), P
// pauses, Escape asks the quit question, F1 to F5 the menu's commands. The
// other windows get the keys that move their focus and press their buttons,
// and X and Y give Minus and Plus, the slower and faster of a window that
// plays something at a speed.
// The triggers and the right stick's click are the buttons a thumb on the
// left stick and a finger on the face buttons leave free: options, top ten
// and help, the commands a player needs between games. In the other windows
// the triggers give F8 (in the top ten: watch the chosen row's game) and N
// (watching: on to the next level).
const std::array<PadBinding, pad_buttons> bindings = {{
    {PadButton::up, Qt::Key_Up, Qt::Key_Up, WindowCommand::none, QT_TRANSLATE_NOOP("Pad", "steer, move")},
    {PadButton::right, Qt::Key_Right, Qt::Key_Right, WindowCommand::none,
     QT_TRANSLATE_NOOP("Pad", "steer, move")},
    {PadButton::down, Qt::Key_Down, Qt::Key_Down, WindowCommand::none,
     QT_TRANSLATE_NOOP("Pad", "steer, move")},
    {PadButton::left, Qt::Key_Left, Qt::Key_Left, WindowCommand::none,
     QT_TRANSLATE_NOOP("Pad", "steer, move")},
    {PadButton::a, Qt::Key_Return, Qt::Key_Return, WindowCommand::none,
     QT_TRANSLATE_NOOP("Pad", "play again, OK")},
    {PadButton::b, none, Qt::Key_Escape, WindowCommand::none, QT_TRANSLATE_NOOP("Pad", "back")},
    {PadButton::x, Qt::Key_F1, Qt::Key_Minus, WindowCommand::none, QT_TRANSLATE_NOOP("Pad", "new game")},
    {PadButton::y, Qt::Key_F2, Qt::Key_Plus, WindowCommand::none, QT_TRANSLATE_NOOP("Pad", "training")},
    {PadButton::start, Qt::Key_P, Qt::Key_P, WindowCommand::none, QT_TRANSLATE_NOOP("Pad", "pause")},
    {PadButton::back, Qt::Key_Escape, none, WindowCommand::none, QT_TRANSLATE_NOOP("Pad", "quit")},
    {PadButton::left_shoulder, none, none, WindowCommand::zoom_out, QT_TRANSLATE_NOOP("Pad", "zoom out")},
    {PadButton::right_shoulder, none, none, WindowCommand::zoom_in, QT_TRANSLATE_NOOP("Pad", "zoom in")},
    {PadButton::left_trigger, Qt::Key_F4, Qt::Key_F8, WindowCommand::none,
     QT_TRANSLATE_NOOP("Pad", "top ten, watch a game")},
    {PadButton::right_trigger, Qt::Key_F3, Qt::Key_N, WindowCommand::none,
     QT_TRANSLATE_NOOP("Pad", "options, next level")},
    {PadButton::right_stick, Qt::Key_F5, none, WindowCommand::none, QT_TRANSLATE_NOOP("Pad", "help")},
}};

} // namespace

const std::array<PadBinding, pad_buttons>& padBindings()
{
    return bindings;
}

const PadBinding& padBinding(PadButton button)
{
    for (const PadBinding& binding : bindings) {
        if (binding.button == button)
            return binding;
    }
    return bindings.front();
}

bool isDirection(PadButton button)
{
    return button == PadButton::up || button == PadButton::right || button == PadButton::down ||
           button == PadButton::left;
}

QString padButtonName(PadButton button)
{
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
    return {};
}

QString padButtonUse(PadButton button)
{
    return QCoreApplication::translate("Pad", padBinding(button).use);
}

} // namespace tarvo::ui
