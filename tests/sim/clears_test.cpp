/*
 * Tests how a level pack's clears are checked. A clear is a list of recorded lines kept with a
 * level together with a hash, and check_clear decides whether those lines still complete that
 * level. shippedPack reads the trails pack from the levels directory the build defines, and check
 * hands a copy of it to check_clear. The tests change the pack or one level's lines and expect the
 * states cleared, stale, not_cleared or none. The last test turns a replay's text into clear lines
 * with clear_of_recording.
 */
#include "game/level_pack.h"
#include "sim/clears.h"
#include "store/level_pack_file.h"

#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace {

using namespace tarvo;
using namespace tarvo::sim;

// The shipped second pack, whose levels carry their clears.
LevelPack shippedPack()
{
    // TARVO_LEVELS_DIR comes from the build and is joined to the file name by string literal
    // concatenation.
    const PackFileText file = read_pack_file(TARVO_LEVELS_DIR "/trails.tarvo2-levels");
    PackReading reading = read_level_pack(file.text);
    EXPECT_TRUE(reading.pack.has_value()) << reading.reason;
    // If the read fails, the reason is reported and an empty pack is returned, so the tests fail
    // on counts and levels rather than dereferencing an empty optional.
    return reading.pack ? std::move(*reading.pack) : LevelPack{};
}

ClearVerdict check(LevelPack pack, int level)
{
    // check_clear takes a shared pointer to a const pack, so the copy passed by value is moved
    // into one.
    return check_clear(std::make_shared<const LevelPack>(std::move(pack)), level);
}

TEST(Clears, EveryShippedLevelIsCleared)
{
    const LevelPack pack = shippedPack();
    ASSERT_GE(pack.count(), 10);
    for (int n = 1; n <= pack.count(); ++n)
        EXPECT_EQ(check(pack, n).state, ClearState::cleared)
            << "level " << n << ": " << describe(check(pack, n));
}

// A clear names its level by the level's data: moved to another place in its
// pack, or in a renamed pack, the level keeps it.
TEST(Clears, KeptWhenTheLevelMovesOrThePackIsRenamed)
{
    LevelPack pack = shippedPack();
    // Levels 1 and 3 trade places, so each is checked at its new number.
    std::swap(pack.levels[0], pack.levels[2]);
    pack.name = "Renamed";
    EXPECT_EQ(check(pack, 3).state, ClearState::cleared);
    EXPECT_EQ(check(pack, 1).state, ClearState::cleared);
}

TEST(Clears, AnEditOfTheLevelLeavesItsClearProvingNothing)
{
    LevelPack pack = shippedPack();
    // Changing apple_score alone is enough to make the stored clear stale.
    pack.levels[0].params.apple_score += 1;
    EXPECT_EQ(check(pack, 1).state, ClearState::stale);
}

TEST(Clears, WhatDoesNotCompleteTheLevelIsNotAClear)
{
    struct Case {
        const char* what;
        void (*change)(PackLevel&);
    };
    // Each change touches only the clear lines: cutting them in half, inserting a run line,
    // setting a start level, or starting a second game.
    const Case cases[] = {
        {"cut short", [](PackLevel& l) { l.clear_lines.resize(l.clear_lines.size() / 2); }},
        {"a line no recording writes",
         [](PackLevel& l) { l.clear_lines.insert(l.clear_lines.begin() + 9, "run 99999999999"); }},
        {"its own level to start on",
         [](PackLevel& l) { l.clear_lines.insert(l.clear_lines.begin(), "option first_level 2"); }},
        {"a second game", [](PackLevel& l) { l.clear_lines.push_back("key F1"); }},
    };
    for (const Case& c : cases) {
        LevelPack pack = shippedPack();
        c.change(pack.levels[0]);
        const ClearVerdict verdict = check(pack, 1);
        EXPECT_EQ(verdict.state, ClearState::not_cleared) << c.what;
        // A not_cleared verdict must also say why.
        EXPECT_FALSE(verdict.reason.empty()) << c.what;
    }
}

TEST(Clears, ALevelWithoutOneHasNone)
{
    LevelPack pack = shippedPack();
    pack.levels[1].clear_hash.clear();
    pack.levels[1].clear_lines.clear();
    EXPECT_EQ(check(pack, 2).state, ClearState::none);
    // A level number past the end of the pack also gives none.
    EXPECT_EQ(check(pack, pack.count() + 1).state, ClearState::none);
}

// A recording becomes a clear without its header, its pack and its level.
TEST(Clears, MadeFromARecording)
{
    // The expected result drops every header line starting with '#' and the blank line. It also
    // drops the option first_level line even though that line ends in \r, and keeps tick1's
    // trailing comment.
    const std::vector<std::string> lines =
        clear_of_recording("# tarvo2 replay 2\n# program: t\n# kind: game\n"
                           "# first_level: 3\n# score: 5\n# level: 4\n"
                           "# pack: 0123456789abcdef0123456789abcdef\n"
                           "# pack_hash: 0123456789abcdef\n#| # tarvo2 levels 1\n"
                           "seed 7\noption first_level 3\r\noption sound_on 1\n\n"
                           "key F1\ntick1 # +490\n");
    const std::vector<std::string> expected = {"seed 7", "option sound_on 1", "key F1", "tick1 # +490"};
    EXPECT_EQ(lines, expected);
    // Text without the replay header gives no lines.
    EXPECT_TRUE(clear_of_recording("not a replay\nkey F1\n").empty());
}

} // namespace
