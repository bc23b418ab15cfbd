/*
 * Checks the options window's model against the option fields it feeds. A selected index in the
 * game list or in one of the two list boxes maps through a table to first_level, stones_count or
 * apples_count. An index of -1 or one past the table's end leaves its field as it was. The click
 * handlers also store the new index or box state in the model. The boxes stay equal to their 0/1
 * option fields.
 */
#include "store/options_model.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace tarvo {
namespace {

TEST(OptionsModelTest, StartsAsTheWindowShowsAndAgreesWithTheFields)
{
    // A model left at its defaults, fed through the same updates the window uses, must give the
    // values a default Options holds.
    const OptionsModel model;
    Options from_model;
    // Preset to -1 so that an update that sets nothing shows up as a mismatch instead of passing
    // by accident.
    from_model.first_level = from_model.stones_count = from_model.apples_count = -1;
    update_first_level(model, from_model);
    update_stones_count(model, from_model);
    update_apples_count(model, from_model);

    const Options defaults;
    EXPECT_EQ(from_model.first_level, defaults.first_level);
    EXPECT_EQ(from_model.stones_count, defaults.stones_count);
    EXPECT_EQ(from_model.apples_count, defaults.apples_count);
    // The boxes are bools and the fields are 0/1 integers, so each is compared against "== 1".
    EXPECT_EQ(model.checkbox1, defaults.slow_game == 1);
    EXPECT_EQ(model.chb, defaults.training_bonus == 1);
    EXPECT_EQ(model.checkbox2, defaults.sound_on == 1);
}

struct SelectionCase {
    std::string name;
    int index;
    // The same -1 rule holds for stones and apples.
    std::int32_t first_level; // -1: left unchanged
    std::int32_t stones;
    std::int32_t apples;
};

void PrintTo(const SelectionCase& row, std::ostream* os)
{
    *os << row.name;
}

class SelectionTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionTest, SelectionBecomesFieldOrLeavesItUnchanged)
{
    const SelectionCase& c = GetParam();
    // -7 is neither -1 nor any table value, so a field left alone can't be mistaken for one that
    // was set.
    constexpr std::int32_t untouched = -7;
    Options options;
    options.first_level = options.stones_count = options.apples_count = untouched;
    OptionsModel model;
    // One index drives all three lists, so each case checks the three tables at the same position.
    model.game_index = model.listbox1_index = model.listbox2_index = c.index;

    update_first_level(model, options);
    update_stones_count(model, options);
    update_apples_count(model, options);

    EXPECT_EQ(options.first_level, c.first_level < 0 ? untouched : c.first_level);
    EXPECT_EQ(options.stones_count, c.stones < 0 ? untouched : c.stones);
    EXPECT_EQ(options.apples_count, c.apples < 0 ? untouched : c.apples);
}

// From these rows, game index i gives level i+1 for i in 0..15. The stones list ends at index 10
// (60) and the apples list at index 13 (50). Index 11 is past the stones, 14 is past the apples
// and 16 is past the levels.
INSTANTIATE_TEST_SUITE_P(Tables, SelectionTest,
                         ::testing::Values(SelectionCase{"no_selection", -1, -1, -1, -1},
                                           SelectionCase{"first_items", 0, 1, 0, 1},
                                           SelectionCase{"default_apples", 5, 6, 30, 7},
                                           SelectionCase{"default_stones", 6, 7, 35, 10},
                                           SelectionCase{"last_stones", 10, 11, 60, 25},
                                           SelectionCase{"past_stones", 11, 12, -1, 30},
                                           SelectionCase{"last_apples", 13, 14, -1, 50},
                                           SelectionCase{"past_apples", 14, 15, -1, -1},
                                           SelectionCase{"last_level", 15, 16, -1, -1},
                                           SelectionCase{"past_levels", 16, -1, -1, -1}),
                         [](const auto& row) { return row.param.name; });

TEST(OptionsModelTest, FlipTurnsZeroAndOneIntoEachOther)
{
    // flip swaps 0 and 1, the only values the toggled fields take here.
    EXPECT_EQ(flip(0), 1);
    EXPECT_EQ(flip(1), 0);
}

TEST(OptionsModelTest, GameSelectionPastTheLastItemSelectsLevel16)
{
    OptionsModel model;
    Options options;
    // Unlike update_first_level, which ignores index 16, a click past the end is held to the last
    // item: 40 becomes index 15, level 16.
    game_click(model, options, 40);
    EXPECT_EQ(model.game_index, 15);
    EXPECT_EQ(options.first_level, 16);
}

TEST(OptionsModelTest, ListClicksChooseTheLastItems)
{
    OptionsModel model;
    Options options;
    list_box1_click(model, options, 10);
    list_box2_click(model, options, 13);
    EXPECT_EQ(options.stones_count, 60);
    EXPECT_EQ(options.apples_count, 50);

    // A cleared selection is stored as -1 in the model, but the stones field keeps the 60 chosen
    // before.
    list_box1_click(model, options, -1);
    EXPECT_EQ(model.listbox1_index, -1);
    EXPECT_EQ(options.stones_count, 60);
}

TEST(OptionsModelTest, EachToggleFlipsItsOwnFieldAndKeepsItEqualToTheBox)
{
    OptionsModel model;
    Options options;

    // Only slow_game changes; training_bonus and sound_on keep their defaults of 1.
    check_box1_click(model, options, true);
    EXPECT_TRUE(model.checkbox1);
    EXPECT_EQ(options.slow_game, 1);
    EXPECT_EQ(options.training_bonus, 1);
    EXPECT_EQ(options.sound_on, 1);

    chb_click(model, options, false);
    EXPECT_FALSE(model.chb);
    EXPECT_EQ(options.training_bonus, 0);

    check_box2_click(model, options, false);
    EXPECT_FALSE(model.checkbox2);
    EXPECT_EQ(options.sound_on, 0);
    // Turning sound back on leaves slow_game at the 1 set by the first click.
    check_box2_click(model, options, true);
    EXPECT_EQ(options.sound_on, 1);
    EXPECT_EQ(options.slow_game, 1);
}

} // namespace
} // namespace tarvo
