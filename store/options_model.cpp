/*
 * Turns the options window's control events into Options fields. Each handler stores the control's
 * new state in the model and then derives the field from it, so the model is written before the
 * update reads it. List selections go through fixed tables, and check boxes toggle their flag.
 */
#include "store/options_model.h"

#include <algorithm>

namespace tarvo {

namespace {

// True only for an index from 0 to N - 1; -1, meaning no selection, fails.
template <std::size_t N> bool in_table(const std::array<std::int32_t, N>&, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N;
}

} // namespace

void update_first_level(const OptionsModel& model, Options& options)
{
    // A game index of 3 makes first_level 4, since levels count from 1.
    if (model.game_index >= 0 && model.game_index < level_count) {
        options.first_level = model.game_index + 1;
    }
}

void update_stones_count(const OptionsModel& model, Options& options)
{
    if (in_table(stones_table, model.listbox1_index)) {
        options.stones_count = stones_table[static_cast<std::size_t>(model.listbox1_index)];
    }
}

void update_apples_count(const OptionsModel& model, Options& options)
{
    if (in_table(apples_table, model.listbox2_index)) {
        options.apples_count = apples_table[static_cast<std::size_t>(model.listbox2_index)];
    }
}

std::uint8_t flip(std::uint8_t flag)
{
    // 0 gives 1, and 1 gives 2, which wraps to 0; a value of 2 or more is not brought back into
    // 0..1.
    std::uint8_t next = static_cast<std::uint8_t>(flag + 1);
    if (next == 2) {
        next = 0;
    }
    return next;
}

int clamp_game_index(int index)
{
    return std::min(index, level_count - 1);
}

void game_click(OptionsModel& model, Options& options, int index)
{
    // Any negative index becomes -1, which update_first_level passes over, so first_level keeps
    // its value.
    model.game_index = index < 0 ? -1 : clamp_game_index(index);
    update_first_level(model, options);
}

void list_box1_click(OptionsModel& model, Options& options, int index)
{
    model.listbox1_index = index;
    update_stones_count(model, options);
}

void list_box2_click(OptionsModel& model, Options& options, int index)
{
    model.listbox2_index = index;
    update_apples_count(model, options);
}

void check_box1_click(OptionsModel& model, Options& options, bool checked)
{
    model.checkbox1 = checked;
    // The flag toggles on every call, whatever `checked` holds.
    options.slow_game = flip(options.slow_game);
}

void chb_click(OptionsModel& model, Options& options, bool checked)
{
    model.chb = checked;
    options.training_bonus = flip(options.training_bonus);
}

void check_box2_click(OptionsModel& model, Options& options, bool checked)
{
    model.checkbox2 = checked;
    options.sound_on = flip(options.sound_on);
}

} // namespace tarvo
