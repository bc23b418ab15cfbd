/*
 * Matches key presses against one table of the window's own keys. The same table answers what a
 * Windows key code would do as a window key, so that the key can be refused as an extra key.
 */
#include "ui/input/window_keys.h"

#include "ui/input/virtual_keys.h"

#include <QCoreApplication>
#include <initializer_list>

namespace tarvo::ui {

namespace {

const char* const zoom_keys =
    QT_TRANSLATE_NOOP("SteeringKeys", "Ctrl with Plus, Minus, Equals or 0 changes the zoom");

// Each key of the window: the key as Qt reports it, whether it goes with
// Ctrl, and the Windows codes of the keys that give it on any layout.
struct WindowKey {
    int qtKey;
    bool withCtrl;
    WindowCommand command;
    std::initializer_list<int> codes;
    const char* what;
};

const WindowKey window_keys[] = {
    {Qt::Key_F11,
     false,
     WindowCommand::full_screen,
     {vk::f11},
     QT_TRANSLATE_NOOP("SteeringKeys", "F11 switches full screen")},
    {Qt::Key_F8,
     false,
     WindowCommand::replays,
     {vk::f8},
     QT_TRANSLATE_NOOP("SteeringKeys", "F8 shows the replays")},
    {Qt::Key_Plus, true, WindowCommand::zoom_in, {vk::oem_plus, vk::add}, zoom_keys},
    {Qt::Key_Equal, true, WindowCommand::zoom_in, {vk::oem_plus}, zoom_keys},
    {Qt::Key_Minus, true, WindowCommand::zoom_out, {vk::oem_minus, vk::subtract}, zoom_keys},
    {Qt::Key_0, true, WindowCommand::zoom_reset, {'0', vk::numpad0}, zoom_keys},
};

} // namespace

WindowCommand windowCommand(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Only Ctrl, Alt and Meta must match, so Shift and the keypad flag pass: Ctrl+Shift+=
    // reporting Key_Plus still zooms in, while Ctrl+Alt+Plus gives none.
    const Qt::KeyboardModifiers held = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    for (const WindowKey& key : window_keys) {
        if (key.qtKey == qtKey && held == (key.withCtrl ? Qt::ControlModifier : Qt::NoModifier))
            return key.command;
    }
    return WindowCommand::none;
}

const char* windowKeyUse(int code)
{
    // The first row listing the code answers; all four zoom rows share one sentence.
    for (const WindowKey& key : window_keys) {
        for (const int k : key.codes) {
            if (k == code)
                return key.what;
        }
    }
    return nullptr;
}

} // namespace tarvo::ui
