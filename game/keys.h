#pragma once

#include <cstdint>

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

// What a key does in the game; any key without a command resumes a paused
// game, as every key does.
enum class KeyCommand : std::uint8_t {
    none,
    pause,    // P, Pause
    steer_up, // the arrows and the keypad's 8, 6, 2, 4
    steer_right,
    steer_down,
    steer_left,
    new_game,   // F1, 1
    training,   // F2, 2
    options,    // F3, 3
    top_ten,    // F4, 4
    help,       // F5, 5
    quit,       // F6, 6, Esc
    play_again, // Enter, Space
};

// The game's keys: the one table the key handler and the Keys window (which
// refuses these keys as extra keys) read.
struct KeyBinding {
    int code;
    KeyCommand command;
};

inline constexpr KeyBinding key_bindings[] = {
    {key::letter_p, KeyCommand::pause},    {key::pause, KeyCommand::pause},
    {key::up, KeyCommand::steer_up},       {key::keypad8, KeyCommand::steer_up},
    {key::right, KeyCommand::steer_right}, {key::keypad6, KeyCommand::steer_right},
    {key::down, KeyCommand::steer_down},   {key::keypad2, KeyCommand::steer_down},
    {key::left, KeyCommand::steer_left},   {key::keypad4, KeyCommand::steer_left},
    {key::f1, KeyCommand::new_game},       {key::digit1, KeyCommand::new_game},
    {key::f2, KeyCommand::training},       {key::digit2, KeyCommand::training},
    {key::f3, KeyCommand::options},        {key::digit3, KeyCommand::options},
    {key::f4, KeyCommand::top_ten},        {key::digit4, KeyCommand::top_ten},
    {key::f5, KeyCommand::help},           {key::digit5, KeyCommand::help},
    {key::f6, KeyCommand::quit},           {key::digit6, KeyCommand::quit},
    {key::escape, KeyCommand::quit},       {key::enter, KeyCommand::play_again},
    {key::space, KeyCommand::play_again},
};

// The command of a key code; none for a key the table does not hold.
constexpr KeyCommand key_command(int code)
{
    for (const KeyBinding& binding : key_bindings) {
        if (binding.code == code)
            return binding.command;
    }
    return KeyCommand::none;
}

} // namespace tarvo
