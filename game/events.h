#pragma once

namespace tarvo {

// The codes the core hands to the windows through the hooks (game/hooks.h).

// Sound events of play_sound. Each has an effect stored as "sN.wav", N its
// number; assets/CMakeLists.txt reads the numbers from this list, one a line.
enum Sound : int {
    snd_button = 1,
    snd_apple = 2,
    snd_bonus = 3,
    snd_crash = 4,
    snd_level_done = 7,
    snd_warning = 9,
    snd_menu = 11,
    snd_mushroom = 13,
};
inline constexpr Sound sound_events[] = {snd_button,     snd_apple,   snd_bonus, snd_crash,
                                         snd_level_done, snd_warning, snd_menu,  snd_mushroom};
// One past the largest sound event.
inline constexpr int sound_event_end = [] {
    int largest = 0;
    for (const Sound sound : sound_events)
        largest = sound > largest ? sound : largest;
    return largest + 1;
}();

// Causes of show_message: why a life or the game ended, or that a level is done.
enum MessageCause : int {
    cause_game_over = 0,
    cause_yourself = 1,
    cause_stone = 2,
    cause_fence = 3,
    cause_level_complete = 4,
    cause_wall = 5,
    cause_brick = 6,
    cause_game_complete = 7, // has a text, but the core never sends it
    cause_death_bonus = 8,
    cause_out_of_time = 9,
};
inline constexpr int message_cause_count = 10;

// Modes of the menu strip (menu_mode): which game picture looks pressed.
enum MenuMode : int {
    menu_none = 0,
    menu_new_game = 1,
    menu_training = 2,
};

} // namespace tarvo
