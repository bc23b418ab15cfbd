#pragma once

#include <Qt>
#include <QtGlobal>

class QKeyEvent;

namespace tarvo::ui {

// Which physical keys the native scan codes of key events name.
enum class ScanCodes {
    None, // no usable scan codes
    Xkb,  // X11 / Wayland keycodes (Linux evdev code + 8)
};

// The scan codes of this platform's key events.
ScanCodes platformScanCodes();

// The core's key code (game/keys.h) for a key event: the Windows virtual-key
// code of that key, or 0 for a key without one (such a key still reaches the
// key handler, where it resumes the game).
//
// The keypad always has its own codes, with Num Lock on (digits) or off
// (arrows, Home, End ...), so keypad 8 steers and is never the digit 8. Where
// the keyboard layout gives no Latin letter or digit (Russian, Greek, the
// shifted digit row, AZERTY's digit row), the physical key decides, as the
// virtual-key codes of the game do.
int gameKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode, ScanCodes scanCodes);
int gameKeyCode(const QKeyEvent& event);

// The physical key of a key event, named by the code the key has on the US
// layout: the same key gives the same code whatever layout is active, so a
// steering key chosen by its place stays at that place. Besides the codes of
// gameKeyCode, the punctuation keys of the main keyboard have the Windows
// codes of their US labels (0xBA..0xE2). Without usable scan codes it is
// gameKeyCode's answer.
int physicalKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode, ScanCodes scanCodes);
int physicalKeyCode(const QKeyEvent& event);

// The key's code on the active layout, as the Keys window judges a key by
// it: gameKeyCode, and for the layout's own Plus and Minus keys (which change
// the zoom with Ctrl wherever the layout puts them) the codes of the Plus and
// Minus keys.
int layoutKeyCode(const QKeyEvent& event);

// Whether Alt is held, as the key handler wants it.
bool altHeld(const QKeyEvent& event);

} // namespace tarvo::ui
