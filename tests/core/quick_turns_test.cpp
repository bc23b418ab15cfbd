#include "board_fixtures.h"
#include "game/clock.h"
#include "game/control.h"
#include "game/levels.h"
#include "game/movement.h"
#include "game/turns.h"
#include "recording_hooks.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace tarvo {
namespace {

using testing::lay_plain_field;
using testing::put_snake;
using testing::RecordingHooks;

constexpr char heading_letters[] = "URDL";

// A script of keys and ticks, one token each, blank-separated:
//   U R D L      the arrows          8 6 2 4   the keypad
//   P            the pause key       t         a movement tick
//   level        level 3 starts      life      a crash costs a life
//   training     a training board
// The headings are the snake's direction after each tick, as letters.
struct QuickTurnCase {
    const char* name;
    std::uint8_t quick_turns;
    char heading; // before the script
    const char* script;
    const char* headings;
};

class QuickTurns : public ::testing::TestWithParam<QuickTurnCase> {
protected:
    Game g;
    RecordingHooks hooks;

    // A normal game on level 3 with lives to spare: a four-segment snake in
    // the middle of a plain field, heading the given way.
    void SetUp() override
    {
        g.hooks = &hooks;
        g.rng.seed(3);
        g.options.quick_turns = GetParam().quick_turns;
        g.level = 3;
        g.lives = 2;
        g.bonus_state = 0;
        lay_plain_field(g);
        const std::uint8_t dir = heading_of(GetParam().heading);
        const int dc[] = {0, 1, 0, -1};
        const int dr[] = {-1, 0, 1, 0};
        put_snake(g,
                  {{14, 10},
                   {14 - dc[dir], 10 - dr[dir]},
                   {14 - 2 * dc[dir], 10 - 2 * dr[dir]},
                   {14 - 3 * dc[dir], 10 - 3 * dr[dir]}},
                  dir);
    }

    static std::uint8_t heading_of(char letter)
    {
        return static_cast<std::uint8_t>(std::string(heading_letters).find(letter));
    }

    // Runs one token; a tick appends the heading it left.
    void run(const std::string& token, std::string& headings)
    {
        static const std::pair<const char*, int> keys[] = {
            {"U", key::up},      {"R", key::right},   {"D", key::down},
            {"L", key::left},    {"8", key::keypad8}, {"6", key::keypad6},
            {"2", key::keypad2}, {"4", key::keypad4}, {"P", key::letter_p}};
        for (const auto& [name, code] : keys) {
            if (token == name) {
                FormKeyDown(g, code, false);
                return;
            }
        }
        if (token == "t") {
            Timer1Timer(g);
            headings += heading_letters[g.snake_dir];
        } else if (token == "level") {
            start_level(g, 3);
        } else if (token == "life") {
            g.dead = 1;
            Timer2Timer(g); // runs kill_snake: a life is spent, the level restarts
            ASSERT_EQ(g.lives, 1);
        } else if (token == "training") {
            build_training_board(g);
        } else {
            FAIL() << "unknown token " << token;
        }
    }
};

TEST_P(QuickTurns, KeysBecomeTheHeadingsOfTheFollowingTicks)
{
    std::istringstream script(GetParam().script);
    std::string headings;
    for (std::string token; script >> token;)
        run(token, headings);
    EXPECT_EQ(headings, GetParam().headings);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, QuickTurns,
    ::testing::Values(
        // With the option off only the last key before a tick counts.
        QuickTurnCase{"off_u_turn_is_lost", 0, 'R', "U L t t", "RR"},
        QuickTurnCase{"off_last_key_wins", 0, 'U', "R L t t", "LL"},
        QuickTurnCase{"off_turn_then_reversal_goes_straight", 0, 'U', "L D t", "U"},
        // With the option on both keys of a tick count, one a tick.
        QuickTurnCase{"u_turn_within_one_tick", 1, 'R', "U L t t t", "ULL"},
        QuickTurnCase{"right_then_down_heading_up", 1, 'U', "R D t t", "RD"},
        QuickTurnCase{"one_key_a_tick", 1, 'U', "R t D t", "RD"},
        QuickTurnCase{"no_key_goes_straight", 1, 'L', "t t", "LL"},
        QuickTurnCase{"repeated_key_dropped", 1, 'U', "R R D t t t", "RDD"},
        QuickTurnCase{"key_of_the_heading_dropped", 1, 'U', "U R t t", "RR"},
        QuickTurnCase{"reversal_of_the_heading_dropped", 1, 'U', "D R t t", "RR"},
        QuickTurnCase{"reversal_of_the_waiting_turn_dropped", 1, 'U', "R L t t", "RR"},
        QuickTurnCase{"third_key_dropped", 1, 'U', "R D L t t t", "RDD"},
        QuickTurnCase{"a_key_after_a_tick_joins_the_turn_left", 1, 'U', "R D t L t t", "RDL"},
        QuickTurnCase{"keypad_keys", 1, 'U', "6 2 t t", "RD"},
        QuickTurnCase{"keypad_and_arrow_mixed", 1, 'D', "4 U t t", "LU"},
        QuickTurnCase{"pause_in_between", 1, 'U', "R P D t t", "RD"},
        QuickTurnCase{"paused_turns_wait_for_the_tick", 1, 'U', "P R P D t t", "RD"},
        QuickTurnCase{"level_start_empties_the_queue", 1, 'L', "U R level t t", "UU"},
        QuickTurnCase{"new_life_empties_the_queue", 1, 'L', "U R life t t", "UU"},
        QuickTurnCase{"training_board_empties_the_queue", 1, 'L', "U R training t t", "UU"}),
    [](const auto& tc) { return std::string(tc.param.name); });

class QuickTurnQueue : public ::testing::Test {
protected:
    Game g;

    void SetUp() override
    {
        g.options.quick_turns = 1;
        lay_plain_field(g);
        put_snake(g, {{14, 10}, {14, 11}}, 0);
    }
};

TEST_F(QuickTurnQueue, WaitsWhileTheSnakeIsDead)
{
    ask_for_turn(g, Direction::right);
    g.dead = 1;
    Timer1Timer(g);
    EXPECT_EQ(g.waiting_turns, 1);
    EXPECT_EQ(g.next_dir, 0);
}

TEST_F(QuickTurnQueue, SwitchingTheOptionOffLetsTheNextKeyWin)
{
    ask_for_turn(g, Direction::right);
    ask_for_turn(g, Direction::down);
    g.options.quick_turns = 0;
    ask_for_turn(g, Direction::left);
    EXPECT_EQ(g.waiting_turns, 0);
    Timer1Timer(g);
    EXPECT_EQ(g.snake_dir, 3);
}

TEST_F(QuickTurnQueue, TurnsLeftWaitingWhenTheOptionGoesOffAreStillTaken)
{
    ask_for_turn(g, Direction::right);
    ask_for_turn(g, Direction::down);
    g.options.quick_turns = 0;
    Timer1Timer(g);
    Timer1Timer(g);
    EXPECT_EQ(g.snake_dir, 2);
    EXPECT_EQ(g.waiting_turns, 0);
}

} // namespace
} // namespace tarvo
