#pragma once

// The Windows virtual-key codes of the keys that have no command in the game
// (the game's own keys are in game/keys.h). The game takes keys by these
// codes, and tarvo2.conf names the player's extra keys by them.
namespace tarvo::ui::vk {

inline constexpr int back = 0x08;
inline constexpr int tab = 0x09;
inline constexpr int clear = 0x0C;
inline constexpr int shift = 0x10;
inline constexpr int control = 0x11;
inline constexpr int menu = 0x12;
inline constexpr int capital = 0x14;
inline constexpr int prior = 0x21;
inline constexpr int next = 0x22;
inline constexpr int end = 0x23;
inline constexpr int home = 0x24;
inline constexpr int snapshot = 0x2C;
inline constexpr int insert = 0x2D;
inline constexpr int del = 0x2E;
inline constexpr int lwin = 0x5B;
inline constexpr int apps = 0x5D;
inline constexpr int numpad0 = 0x60;
inline constexpr int multiply = 0x6A;
inline constexpr int add = 0x6B;
inline constexpr int subtract = 0x6D;
inline constexpr int decimal = 0x6E;
inline constexpr int divide = 0x6F;
inline constexpr int f7 = 0x76;
inline constexpr int f8 = 0x77;
inline constexpr int f9 = 0x78;
inline constexpr int f11 = 0x7A;
inline constexpr int numlock = 0x90;
inline constexpr int scroll = 0x91;
// The punctuation keys of the main keyboard, by their US labels.
inline constexpr int oem_1 = 0xBA;     // ;
inline constexpr int oem_plus = 0xBB;  // = and +
inline constexpr int oem_comma = 0xBC; // ,
inline constexpr int oem_minus = 0xBD; // -
inline constexpr int oem_period = 0xBE;
inline constexpr int oem_2 = 0xBF;   // /
inline constexpr int oem_3 = 0xC0;   // `
inline constexpr int oem_4 = 0xDB;   // [
inline constexpr int oem_5 = 0xDC;   // backslash
inline constexpr int oem_6 = 0xDD;   // ]
inline constexpr int oem_7 = 0xDE;   // '
inline constexpr int oem_102 = 0xE2; // the extra key beside left Shift

} // namespace tarvo::ui::vk
