#pragma once

namespace tarvo {

// Key codes the key handler understands: the virtual-key codes of the game's
// key table. Letters are their upper-case ASCII codes ('A'..'Z'), the main
// keyboard's digits their ASCII codes ('0'..'9'). The windows map their own
// key events onto these; the keypad has its own codes, so keypad 8 is never
// the digit 8.
namespace key {
inline constexpr int enter = 0x0D;
inline constexpr int pause = 0x13;
inline constexpr int escape = 0x1B;
inline constexpr int space = 0x20;
inline constexpr int left = 0x25;
inline constexpr int up = 0x26;
inline constexpr int right = 0x27;
inline constexpr int down = 0x28;
inline constexpr int digit1 = 0x31;
inline constexpr int digit2 = 0x32;
inline constexpr int digit3 = 0x33;
inline constexpr int digit4 = 0x34;
inline constexpr int digit5 = 0x35;
inline constexpr int digit6 = 0x36;
inline constexpr int letter_p = 0x50;
inline constexpr int keypad2 = 0x62;
inline constexpr int keypad4 = 0x64;
inline constexpr int keypad6 = 0x66;
inline constexpr int keypad8 = 0x68;
inline constexpr int f1 = 0x70;
inline constexpr int f2 = 0x71;
inline constexpr int f3 = 0x72;
inline constexpr int f4 = 0x73;
inline constexpr int f5 = 0x74;
inline constexpr int f6 = 0x75;
} // namespace key

} // namespace tarvo
