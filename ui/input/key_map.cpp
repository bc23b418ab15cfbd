/*
 * Turns Qt key events into the core's Windows-style key codes. gameKeyCode tries in turn the
 * keypad's digit keys by X keycode, Qt's keypad keys, Qt's named keys and letters, and last the
 * physical letter and digit keys. physicalKeyCode puts the physical main and punctuation keys
 * first and falls back to gameKeyCode, and layoutKeyCode adds the layout's own Plus and Minus
 * after gameKeyCode. The keycode tables are consulted only when the platform is Xkb.
 */
#include "ui/input/key_map.h"

#include "game/keys.h"
#include "ui/input/virtual_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <array>

namespace tarvo::ui {

namespace {

// X11/Wayland keycodes (evdev + 8) of the US layout.
struct XkbKey {
    quint32 scan;
    int code;
};
constexpr std::array<XkbKey, 36> xkb_main_keys = {{
    {10, '1'}, {11, '2'}, {12, '3'}, {13, '4'}, {14, '5'}, {15, '6'}, {16, '7'}, {17, '8'}, {18, '9'},
    {19, '0'}, {24, 'Q'}, {25, 'W'}, {26, 'E'}, {27, 'R'}, {28, 'T'}, {29, 'Y'}, {30, 'U'}, {31, 'I'},
    {32, 'O'}, {33, 'P'}, {38, 'A'}, {39, 'S'}, {40, 'D'}, {41, 'F'}, {42, 'G'}, {43, 'H'}, {44, 'J'},
    {45, 'K'}, {46, 'L'}, {52, 'Z'}, {53, 'X'}, {54, 'C'}, {55, 'V'}, {56, 'B'}, {57, 'N'}, {58, 'M'},
}};
// The punctuation keys of the main keyboard, by their US labels.
constexpr std::array<XkbKey, 12> xkb_punctuation_keys = {{
    {20, vk::oem_minus},  // - (VK_OEM_MINUS)
    {21, vk::oem_plus},   // = (VK_OEM_PLUS)
    {34, vk::oem_4},      // [
    {35, vk::oem_6},      // ]
    {47, vk::oem_1},      // ;
    {48, vk::oem_7},      // '
    {49, vk::oem_3},      // `
    {51, vk::oem_5},      // backslash
    {59, vk::oem_comma},  // ,
    {60, vk::oem_period}, // .
    {61, vk::oem_2},      // /
    {94, vk::oem_102},    // the extra key beside left Shift (VK_OEM_102)
}};
// The keypad's digit keys: the same key whatever Num Lock says.
constexpr std::array<XkbKey, 10> xkb_keypad_keys = {{
    {90, vk::numpad0 + 0},
    {87, vk::numpad0 + 1},
    {88, tarvo::key::keypad2},
    {89, vk::numpad0 + 3},
    {83, tarvo::key::keypad4},
    {84, vk::numpad0 + 5},
    {85, tarvo::key::keypad6},
    {79, vk::numpad0 + 7},
    {80, tarvo::key::keypad8},
    {81, vk::numpad0 + 9},
}};

// 0 means the scan code is in no row, which each caller takes as "try the next rule".
int lookup(const auto& table, quint32 scan)
{
    for (const XkbKey& k : table) {
        if (k.scan == scan)
            return k.code;
    }
    return 0;
}

// Digits map by offset, Qt::Key_7 giving vk::numpad0 + 7; the keypad's arrows take the core's
// keypad codes, not the arrow codes, and a keypad Comma counts as vk::decimal.
int keypadCode(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return vk::numpad0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    // Num Lock off: the keypad's arrows are its own keys; its other second
    // labels (Home, End, Enter ...) are the main keyboard's, as namedKeyCode
    // has them.
    case Qt::Key_Up:
        return tarvo::key::keypad8;
    case Qt::Key_Right:
        return tarvo::key::keypad6;
    case Qt::Key_Down:
        return tarvo::key::keypad2;
    case Qt::Key_Left:
        return tarvo::key::keypad4;
    case Qt::Key_Asterisk:
        return vk::multiply;
    case Qt::Key_Plus:
        return vk::add;
    case Qt::Key_Minus:
        return vk::subtract;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return vk::decimal;
    case Qt::Key_Slash:
        return vk::divide;
    default:
        return 0;
    }
}

// Qt::Key_F5 gives key::f1 + 4; Qt's codes for A..Z and 0..9 are their ASCII codes and pass
// through; Backtab (Shift+Tab) counts as Tab, AltGr as Alt, and Meta and both Super keys as
// vk::lwin. A non-Latin letter gives 0.
int namedKeyCode(int qtKey)
{
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return tarvo::key::f1 + (qtKey - Qt::Key_F1);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey; // Qt's letter keys are their upper-case ASCII codes
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return qtKey;
    switch (qtKey) {
    case Qt::Key_Up:
        return tarvo::key::up;
    case Qt::Key_Right:
        return tarvo::key::right;
    case Qt::Key_Down:
        return tarvo::key::down;
    case Qt::Key_Left:
        return tarvo::key::left;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return tarvo::key::enter;
    case Qt::Key_Space:
        return tarvo::key::space;
    case Qt::Key_Escape:
        return tarvo::key::escape;
    case Qt::Key_Pause:
        return tarvo::key::pause;
    case Qt::Key_Backspace:
        return vk::back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return vk::tab;
    case Qt::Key_Shift:
        return vk::shift;
    case Qt::Key_Control:
        return vk::control;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return vk::menu;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return vk::lwin;
    case Qt::Key_Menu:
        return vk::apps;
    case Qt::Key_CapsLock:
        return vk::capital;
    case Qt::Key_NumLock:
        return vk::numlock;
    case Qt::Key_ScrollLock:
        return vk::scroll;
    case Qt::Key_Print:
        return vk::snapshot;
    case Qt::Key_Home:
        return vk::home;
    case Qt::Key_End:
        return vk::end;
    case Qt::Key_PageUp:
        return vk::prior;
    case Qt::Key_PageDown:
        return vk::next;
    case Qt::Key_Insert:
        return vk::insert;
    case Qt::Key_Delete:
        return vk::del;
    case Qt::Key_Clear:
        return vk::clear;
    default:
        return 0;
    }
}

} // namespace

ScanCodes platformScanCodes()
{
    const QString platform = QGuiApplication::platformName();
    // Qt's Wayland platform names begin with "wayland" (for example "wayland-egl"); any other
    // platform gets None, which turns off every keycode table below.
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
        return ScanCodes::Xkb;
    return ScanCodes::None;
}

int gameKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode, ScanCodes scanCodes)
{
    if (scanCodes == ScanCodes::Xkb) {
        // A keypad digit key is known by its place whatever it reports.
        if (const int code = lookup(xkb_keypad_keys, nativeScanCode); code != 0)
            return code;
    }
    // Without scan codes this flag is the only sign of the keypad, and it must be read before
    // namedKeyCode, which would make the keypad's Up key::up and its 8 the digit '8'.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (const int code = keypadCode(qtKey); code != 0)
            return code;
    }
    // A Latin letter from the layout wins over the key's place, so on AZERTY the key reported as
    // Key_A gives 'A'; the place decides only when this yields 0.
    if (const int code = namedKeyCode(qtKey); code != 0)
        return code;
    // No Latin letter or digit from the layout: the physical key decides.
    if (scanCodes == ScanCodes::Xkb)
        return lookup(xkb_main_keys, nativeScanCode);
    return 0;
}

int gameKeyCode(const QKeyEvent& event)
{
    // Asked on the first key event and kept for the rest of the run.
    static const ScanCodes scanCodes = platformScanCodes();
    return gameKeyCode(event.key(), event.modifiers(), event.nativeScanCode(), scanCodes);
}

int physicalKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode, ScanCodes scanCodes)
{
    // The reverse of gameKeyCode: on AZERTY the key at the US Q place gives 'Q' though Qt reports
    // Key_A, and punctuation keys, left at 0 by gameKeyCode, get their US codes; keypad keys match
    // neither table and reach gameKeyCode.
    if (scanCodes == ScanCodes::Xkb) {
        if (const int code = lookup(xkb_main_keys, nativeScanCode); code != 0)
            return code;
        if (const int code = lookup(xkb_punctuation_keys, nativeScanCode); code != 0)
            return code;
    }
    return gameKeyCode(qtKey, modifiers, nativeScanCode, scanCodes);
}

int physicalKeyCode(const QKeyEvent& event)
{
    static const ScanCodes scanCodes = platformScanCodes();
    return physicalKeyCode(event.key(), event.modifiers(), event.nativeScanCode(), scanCodes);
}

int layoutKeyCode(const QKeyEvent& event)
{
    const int code = gameKeyCode(event);
    // Keypad keys keep gameKeyCode's answer, even 0. Example: a layout whose Plus needs Shift
    // reports Key_Plus, which namedKeyCode does not know, so the result is vk::oem_plus.
    if (code != 0 || event.modifiers().testFlag(Qt::KeypadModifier))
        return code;
    switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return vk::oem_plus;
    case Qt::Key_Minus:
        return vk::oem_minus;
    default:
        return 0;
    }
}

bool altHeld(const QKeyEvent& event)
{
    return event.modifiers().testFlag(Qt::AltModifier);
}

} // namespace tarvo::ui
