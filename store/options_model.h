#pragma once

#include "game/level_params.h"
#include "game/options.h"

#include <array>
#include <cstdint>

namespace tarvo {

// What the options window shows: the selected item of each list and the
// state of each check box. The option fields themselves live in
// tarvo::Options; the functions below keep the two in step.
//
// An index of -1 means "no item selected".
struct OptionsModel {
    int game_index = 0;     // radio group `game`, one item a level: item i is "Level i+1"
    int listbox1_index = 6; // `ListBox1`, stones: item 6 is "    35"
    int listbox2_index = 5; // `ListBox2`, apples: item 5 is "     7"
    bool checkbox1 = false; // `CheckBox1` "Slow Game"
    bool chb = true;        // `ChB` "Bonus in trining"
    bool checkbox2 = true;  // `CheckBox2` "Sound"
};

// `ListBox1` item index -> stones on a training board.
inline constexpr std::array<std::int32_t, 11> stones_table{0, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60};

// `ListBox2` item index -> apples on a training board.
inline constexpr std::array<std::int32_t, 14> apples_table{1, 2, 3, 4, 5, 7, 10, 12, 15, 20, 25, 30, 40, 50};

// Selection -> field. No selection, or an index outside the table, leaves
// the field as it is.
void update_first_level(const OptionsModel& model, Options& options);
void update_stones_count(const OptionsModel& model, Options& options);
void update_apples_count(const OptionsModel& model, Options& options);

// A flag flip: one is added and 2 wraps to 0, so 0 <-> 1.
std::uint8_t flip(std::uint8_t flag);

// Selecting an item of the radio group the way the control does it: an index
// past the last item selects the last item.
int clamp_game_index(int index);

// The field effects of the options window's change handlers. Each takes the
// control's new state, stores it in the model and updates the field; the
// window adds the menu sound.
void game_click(OptionsModel& model, Options& options, int index);          // `gameClick`
void list_box1_click(OptionsModel& model, Options& options, int index);     // `ListBox1Click`
void list_box2_click(OptionsModel& model, Options& options, int index);     // `ListBox2Click`
void check_box1_click(OptionsModel& model, Options& options, bool checked); // `CheckBox1Click`
void chb_click(OptionsModel& model, Options& options, bool checked);        // `ChBClick`
void check_box2_click(OptionsModel& model, Options& options, bool checked); // `CheckBox2Click`

} // namespace tarvo
