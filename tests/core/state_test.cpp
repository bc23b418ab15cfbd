#include "game/random.h"
#include "game/state.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(Board, StoresCellsColumnByColumn)
{
    Board b;
    b.at(3, 5) = 42;
    EXPECT_EQ(b.cells[3 * 22 + 5], 42);
    EXPECT_EQ(b.at(3, 5), 42);
}

TEST(GameState, StartsWithTheProgramStartValues)
{
    Game g;
    EXPECT_EQ(g.move_interval, 800);
    EXPECT_EQ(g.apples_shown, 10000);
    EXPECT_EQ(g.reset_score, 1);
    EXPECT_EQ(g.bonus_state, 1);
    EXPECT_EQ(g.bonus_delay, 10);
    EXPECT_EQ(g.bonus_life, 10);
    EXPECT_EQ(g.mushroom_score, 5);
    EXPECT_EQ(g.mushroom_time, 3);
    EXPECT_EQ(g.mushroom_life, 8);
    EXPECT_EQ(g.mushroom_delay, 10);
    EXPECT_EQ(g.first_show, 1);
    EXPECT_EQ(g.snake_len, 0);
    for (auto c : g.board.cells)
        ASSERT_EQ(c, 0);
}

// The generator must give the same numbers on every build: these are the
// first draws of SplitMix64 seeded with 1, top 31 bits.
TEST(Rng, SplitMix64TopBitsFromSeedOne)
{
    Rng r(1);
    const std::uint64_t expected_first = 0x910a2dec89025cc1ULL >> 33;
    EXPECT_EQ(r.next(), expected_first);
}

} // namespace
} // namespace tarvo
