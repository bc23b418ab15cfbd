#include "game/board.h"
#include "game/cells.h"
#include "game/direction.h"
#include "game/level_check.h"
#include "game/level_pack.h"
#include "game/shipped_packs.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace tarvo;

const LevelPack& trails()
{
    static const LevelPack pack = [] {
        std::ifstream in(TARVO_CORE_TEST_DIR "/../../game/levels/trails.tarvo2-levels", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        PackReading reading = read_level_pack(text.str());
        EXPECT_TRUE(reading.pack.has_value()) << reading.reason;
        return reading.pack ? std::move(*reading.pack) : LevelPack{};
    }();
    return pack;
}

// An open field: the snake at column 14, rows 17 to 20, heading up; random
// stones and apples that come back when eaten.
PackLevel openField()
{
    return trails().levels.front();
}

// A draw step that writes `code` into the cells and keeps every other one.
void draw(PackLevel& level, const std::vector<Cell>& cells, std::uint8_t code)
{
    LevelStep step;
    step.kind = StepKind::draw;
    step.cells.assign(static_cast<std::size_t>(Board::columns * Board::rows), unchanged_cell);
    for (const Cell& c : cells)
        step.cells[static_cast<std::size_t>(c.col * Board::rows + c.row)] = code;
    level.steps.push_back(std::move(step));
}

std::vector<LevelFault> faults(const PackLevel& level)
{
    std::vector<LevelFault> found;
    for (const LevelProblem& p : check_level(level))
        found.push_back(p.fault);
    return found;
}

// The second pack's levels pass every check; so do the built-in ones but
// for what their design asks: several start facing a wall the player turns
// from at once, and level 14's exit is walled off from its start.
TEST(LevelCheck, EveryShippedLevelPasses)
{
    for (int n = 1; n <= trails().count(); ++n) {
        for (const LevelProblem& p : check_level(*trails().level(n)))
            ADD_FAILURE() << "level " << n << ": " << describe(p);
    }
    for (int n = 1; n <= builtin_pack().count(); ++n) {
        for (const LevelProblem& p : check_level(*builtin_pack().level(n))) {
            const bool designed =
                p.fault == LevelFault::start_blocked || (n == 14 && p.fault == LevelFault::exit_out_of_reach);
            EXPECT_TRUE(designed) << "built-in level " << n << ": " << describe(p);
        }
    }
}

TEST(LevelCheck, FindsWhatKeepsALevelFromBeingPlayedThrough)
{
    struct Case {
        const char* what;
        void (*change)(PackLevel&);
        LevelFault fault;
    };
    const Case cases[] = {
        {"no start", [](PackLevel& l) { l.snake.clear(); }, LevelFault::no_start},
        {"a wall three cells ahead",
         [](PackLevel& l) {
             draw(l, {{14, 14}}, code::wall_red_brick);
         },
         LevelFault::start_blocked},
        {"a stone right ahead",
         [](PackLevel& l) {
             draw(l, {{14, 16}}, code::stone_grey);
         },
         LevelFault::start_blocked},
        {"heading into the edge",
         [](PackLevel& l) { l.heading = static_cast<std::uint8_t>(Direction::down); },
         LevelFault::start_blocked},
        {"more apples asked than there ever are",
         [](PackLevel& l) {
             l.params.apple_respawn = 0;
             l.params.apples_goal = 9;
         },
         LevelFault::goal_out_of_reach},
        {"an apple walled in",
         [](PackLevel& l) {
             draw(l, {{4, 4}, {5, 4}, {6, 4}, {4, 5}, {6, 5}, {4, 6}, {5, 6}, {6, 6}}, code::wall_red_brick);
             draw(l, {{5, 5}}, code::apple);
         },
         LevelFault::apple_out_of_reach},
        {"the snake in a corridor too narrow for the exit",
         [](PackLevel& l) {
             std::vector<Cell> walls = {{14, 10}};
             for (int row = 10; row <= 20; ++row) {
                 walls.push_back({13, row});
                 walls.push_back({15, row});
             }
             draw(l, walls, code::wall_red_brick);
         },
         LevelFault::exit_out_of_reach},
    };
    for (const Case& c : cases) {
        PackLevel level = openField();
        c.change(level);
        const std::vector<LevelFault> found = faults(level);
        EXPECT_NE(std::find(found.begin(), found.end(), c.fault), found.end()) << c.what;
        for (const LevelProblem& p : check_level(level))
            EXPECT_FALSE(describe(p).empty());
    }
}

// The game carries the second pack as shipped, its clears included.
TEST(ShippedPacks, CarryTheSecondPackAsItsFileHoldsIt)
{
    ASSERT_EQ(shipped_packs().size(), 1u);
    const ShippedPack& shipped = shipped_packs().front();
    EXPECT_EQ(shipped.pack.id, trails().id);
    EXPECT_EQ(shipped.pack.hash, trails().hash);
    EXPECT_EQ(pack_text(shipped.pack), pack_text(trails()));
    EXPECT_FALSE(shipped.pack.levels.front().clear_lines.empty());
}

// A respawning level never runs out of apples, however many its goal asks.
TEST(LevelCheck, RespawnedApplesMeetAnyGoal)
{
    PackLevel level = openField();
    level.params.apples_goal = 200;
    EXPECT_TRUE(faults(level).empty());
}

} // namespace
