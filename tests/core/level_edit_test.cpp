#include "game/cells.h"
#include "game/level_check.h"
#include "game/level_edit.h"
#include "game/level_pack.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvo;

const std::string id = make_pack_id(1, 2);

TEST(LevelEdit, LinesAndRectangles)
{
    using Cells = std::vector<Cell>;
    EXPECT_EQ(line_cells({3, 3}, {6, 3}), (Cells{{3, 3}, {4, 3}, {5, 3}, {6, 3}}));
    EXPECT_EQ(line_cells({5, 5}, {5, 3}), (Cells{{5, 5}, {5, 4}, {5, 3}}));
    EXPECT_EQ(line_cells({2, 2}, {5, 3}), (Cells{{2, 2}, {3, 3}, {4, 3}, {5, 3}}));
    EXPECT_EQ(line_cells({4, 4}, {4, 4}), (Cells{{4, 4}}));
    EXPECT_EQ(rectangle_cells({2, 2}, {4, 4}).size(), 8u);
    EXPECT_EQ(rectangle_cells({4, 4}, {2, 4}), (Cells{{2, 4}, {3, 4}, {4, 4}}));
}

// The ring that keeps the snake in takes only what stops it.
TEST(LevelEdit, PaintKeepsTheRingClosed)
{
    PackLevel level = new_level();
    LevelStep& draw = level.steps[first_draw_step(level)];
    EXPECT_EQ(paint(draw, {{1, 5}, {6, 6}}, code::apple), 1);
    EXPECT_EQ(drawn_at(draw, {1, 5}), unchanged_cell);
    EXPECT_EQ(drawn_at(draw, {6, 6}), code::apple);
    EXPECT_EQ(paint(draw, {{1, 5}}, code::wall_red_brick), 1);
    EXPECT_EQ(paint(draw, {{1, 5}}, code::wall_red_brick), 0);
    EXPECT_EQ(paint(draw, {{0, 5}, {29, 5}, {5, 22}}, code::wall_red_brick), 0);
    EXPECT_EQ(paint(draw, {{6, 6}}, code::head_up), 0); // the game places the snake itself
    EXPECT_EQ(paint(draw, {{6, 6}}, unchanged_cell), 1);
}

TEST(LevelEdit, TheStartSnakeLiesInThePlayArea)
{
    PackLevel level = new_level();
    level.steps.push_back({StepKind::length, 6, {}});
    ASSERT_TRUE(set_start(level, {5, 5}, Direction::right, 3));
    EXPECT_EQ(level.snake, (std::vector<Cell>{{5, 5}, {4, 5}, {3, 5}}));
    EXPECT_EQ(level.heading, static_cast<std::uint8_t>(Direction::right));
    EXPECT_EQ(level.steps.back().number, 3);
    const PackLevel before = level;
    EXPECT_FALSE(set_start(level, {3, 5}, Direction::right, 3)); // the tail would reach column 1
    EXPECT_FALSE(set_start(level, {10, 10}, Direction::up, 17));
    EXPECT_EQ(level_text(level), level_text(before));
}

// A box exit and its doors are kept as the pack file keeps them: within the
// play area, four doors at most, a door clicked again taken away.
TEST(LevelEdit, TheBoxExitAndItsDoors)
{
    PackLevel level = new_level();
    EXPECT_FALSE(toggle_box_door(level, {5, 5})); // no box exit yet
    EXPECT_FALSE(set_box_exit(level, {27, 5}));   // its right half would be on the ring
    ASSERT_TRUE(set_box_exit(level, {10, 8}));
    for (const Cell door : {Cell{9, 8}, Cell{12, 8}, Cell{10, 7}, Cell{11, 9}})
        EXPECT_TRUE(toggle_box_door(level, door));
    EXPECT_FALSE(toggle_box_door(level, {13, 8})); // a fifth
    EXPECT_TRUE(toggle_box_door(level, {12, 8}));  // taken away
    EXPECT_EQ(box_exit_cells(level), (std::vector<Cell>{{10, 8}, {11, 8}, {9, 8}, {10, 7}, {11, 9}}));
    LevelPack pack = new_pack(id, "Box");
    pack.levels[0] = level;
    const PackReading reading = read_level_pack(pack_text(pack));
    ASSERT_TRUE(reading.pack.has_value()) << reading.reason;
    EXPECT_EQ(box_exit_cells(reading.pack->levels[0]), box_exit_cells(level));
    clear_box_exit(level);
    EXPECT_TRUE(box_exit_cells(level).empty());
    EXPECT_EQ(level_text(level), level_text(new_level()));
}

// What the editor makes is a pack the game reads back as it was, and a new
// level can be played through as it stands.
TEST(LevelEdit, NewPacksReadBackAndPlayThrough)
{
    LevelPack pack = new_pack(id, "Mine");
    pack.levels.push_back(new_level());
    paint(pack.levels[1].steps[0], line_cells({5, 5}, {12, 5}), code::wall_red_brick);
    const PackReading reading = read_level_pack(pack_text(pack));
    ASSERT_TRUE(reading.pack.has_value()) << reading.line << ": " << reading.reason;
    EXPECT_EQ(pack_text(*reading.pack), pack_text(pack));
    for (const PackLevel& level : pack.levels)
        EXPECT_TRUE(check_level(level).empty());
}

TEST(LevelEdit, ACopyOfTheBuiltInLevelsLeavesThemAsTheyAre)
{
    const std::uint64_t before = builtin_pack().hash;
    LevelPack copy = copy_of_builtin(id, "Copy");
    PackLevel& first = copy.levels[0];
    paint(first.steps[first_draw_step(first)], {{5, 5}}, code::stone_grey);
    EXPECT_EQ(copy.count(), builtin_pack().count());
    EXPECT_EQ(builtin_pack().hash, before);
    EXPECT_NE(level_hash(copy.levels[0]), level_hash(builtin_pack().levels[0]));
}

} // namespace
