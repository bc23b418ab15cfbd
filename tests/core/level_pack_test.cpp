// The reader of *.tarvo2-levels: what it refuses (with the line and the
// reason), that its canonical text reads back into the same pack, and that
// the built-in pack is what the program plays.
#include "game/board.h"
#include "game/control.h"
#include "game/level_pack.h"
#include "game/levels.h"
#include "game/movement.h"
#include "row_names.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

using namespace tarvo;

const std::string header =
    "# tarvo2 levels 1\nname: Small\nauthor: Me\nid: 0123456789abcdef0123456789abcdef\n";
const std::string numbers = "apple_score: 20\nmove_interval: 500\nspeed_step: 5\napple_respawn: 1\n"
                            "apples_goal: 10\ngoal: eat_apples\ngoal_shown: 10\ntime_limit: none\n";

// A level given only the numbers and `extra`; level_with("") is ten lines long.
std::string level_with(const std::string& extra)
{
    return "level\n" + numbers + extra + "end\n";
}

std::string board_with(int row, const std::string& text)
{
    std::string out = "draw\n";
    for (int r = 1; r <= 21; ++r)
        out += r == row ? text + "\n" : "|" + std::string(28, '.') + "\n";
    return out;
}

std::string repeated(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// The level gives no snake line yet gets a four-cell start snake, "time_limit: none" reads as a
// limit of -1, and the stones and apples lines become the two steps.
TEST(LevelPack, ReadsASmallPack)
{
    const PackReading r = read_level_pack(header + level_with("name: First\nstones: 5\napples: 5\n"));
    ASSERT_TRUE(r.pack) << r.line << ": " << r.reason;
    ASSERT_EQ(r.pack->count(), 1);
    const PackLevel& l = *r.pack->level(1);
    EXPECT_EQ(l.name, "First");
    EXPECT_EQ(l.params.goal.number, 10);
    EXPECT_EQ(l.params.limit, -1);
    EXPECT_EQ(l.snake.size(), 4u);
    EXPECT_EQ(l.steps.size(), 2u);
    EXPECT_EQ(r.pack->author, "Me");
    EXPECT_EQ(r.pack->hash, pack_hash(*r.pack));
}

// `line` 0 is expected where the refusal belongs to the whole text rather than one line (no level
// at all, or too many bytes); `reason` need only appear inside the reader's reason.
struct BadPack {
    const char* name;
    std::string text;
    int line;
    const char* reason;
};

class BadPacks : public ::testing::TestWithParam<BadPack> {};

// A refusal must leave no pack, name the expected line and carry the expected words; the reason is
// printed when the line differs.
TEST_P(BadPacks, RefusedWithLineAndReason)
{
    const BadPack& c = GetParam();
    const PackReading r = read_level_pack(c.text);
    EXPECT_FALSE(r.pack);
    EXPECT_EQ(r.line, c.line) << r.reason;
    EXPECT_NE(r.reason.find(c.reason), std::string::npos) << r.reason;
}

const std::string one_level = level_with("");

// The explicit length 28 on NulByte keeps the NUL and the "b\n" after it, which the literal alone
// would drop; a field given twice, such as the apple_score or goal already in `numbers`, is
// refused on its second line with "a second".
INSTANTIATE_TEST_SUITE_P(
    LevelPack, BadPacks,
    ::testing::Values(
        BadPack{"Empty", "", 1, "the first line"},
        BadPack{"OtherFormat", "# tarvo2 levels 2\n", 1, "the first line"},
        BadPack{"NoLevel", header, 0, "no level"},
        BadPack{"NoName", "# tarvo2 levels 1\nid: 0123456789abcdef0123456789abcdef\n" + one_level, 2,
                "no name"},
        BadPack{"NoId", "# tarvo2 levels 1\nname: x\n" + one_level, 2, "no id"},
        BadPack{"IdWithSlash", "# tarvo2 levels 1\nname: x\nid: ../../x\n" + one_level, 3,
                "32 lower-case hex"},
        BadPack{"IdUpperCase",
                "# tarvo2 levels 1\nname: x\nid: 0123456789ABCDEF0123456789abcdef\n" + one_level, 3,
                "32 lower-case hex"},
        BadPack{"UnknownHeader", "# tarvo2 levels 1\ncolour: red\n", 2, "unknown header"},
        BadPack{"SecondName", "# tarvo2 levels 1\nname: a\nname: b\n", 3, "a second \"name\""},
        BadPack{"LongName", "# tarvo2 levels 1\nname: " + std::string(101, 'x') + "\n", 2, "longer than 100"},
        BadPack{"LongLine", "# tarvo2 levels 1\nname: " + std::string(2000, 'x') + "\n", 2,
                "longer than 1024"},
        BadPack{"ControlByte", "# tarvo2 levels 1\nname: a\x1b[2J\n", 2, "control"},
        BadPack{"NulByte", std::string("# tarvo2 levels 1\nname: a\0b\n", 28), 2, "control"},
        BadPack{"BrokenUtf8", "# tarvo2 levels 1\nname: \xc3\n", 2, "UTF-8"},
        BadPack{"Overlong", "# tarvo2 levels 1\nname: \xc0\xaf\n", 2, "UTF-8"},
        BadPack{"NoEnd", header + "level\n" + numbers, 5, "no \"end\""},
        BadPack{"StrayLine", header + one_level + "hello\n", 15, "expected"},
        BadPack{"MissingNumber", header + "level\napple_score: 20\nend\n", 7, "no \"move_interval\""},
        BadPack{"ScoreTooHigh", header + level_with("apple_score: 5\n"), 14, "a second"},
        BadPack{"IntervalOutOfRange", header + "level\nmove_interval: 20\n", 6, "out of range 100..2000"},
        BadPack{"NotANumber", header + "level\nspeed_step: 5x\n", 6, "not a number"},
        BadPack{"UnknownGoal", header + "level\ngoal: win\n", 6, "unknown goal"},
        BadPack{"UnknownField", header + "level\ncolour: red\n", 6, "unknown line"},
        BadPack{"SnakeApart", header + level_with("snake: 5,5 5,7\n"), 14, "next to"},
        BadPack{"SnakeOffField", header + level_with("snake: 1,5 2,5\n"), 14, "out of range 2..27"},
        BadPack{"SnakeTwice", header + level_with("snake: 5,5 5,6 5,5\n"), 14, "a cell twice"},
        BadPack{"SnakeHeadsIntoItself", header + level_with("snake: 5,5 5,4\n"), 15, "own body"},
        BadPack{"LongerThanSnake", header + level_with("length: 5\n"), 15, "longer than the start snake"},
        BadPack{"BoardCut", header + "level\ndraw\n|" + std::string(28, '.') + "\n", 8, "ends early"},
        BadPack{"BoardShort", header + level_with("draw\n|" + std::string(28, '.') + "\n"), 16, "| and 28"},
        BadPack{"BoardRowWide", header + level_with(board_with(3, "|" + std::string(29, '.'))), 17,
                "28 characters"},
        BadPack{"BoardUnknownCell", header + level_with(board_with(3, "|..Z" + std::string(25, '.'))), 17,
                "not in the legend"},
        BadPack{"BoardSnakeCell", header + level_with(board_with(3, "|..~" + std::string(25, '.'))), 17,
                "not in the legend"},
        BadPack{"GrassOnRing", header + level_with(board_with(1, "|1" + std::string(27, '.'))), 15,
                "outer ring"},
        BadPack{"TooManyScattered", header + level_with("stones: 600\napples: 600\n"), 15, "more than 1000"},
        BadPack{"TooManySteps", header + level_with(repeated("stamp\n", 65)), 78, "more than 64 steps"},
        BadPack{"TooManyLevels", header + repeated(one_level, 101), 1005, "more than 100 levels"},
        BadPack{"ScoreGoalWithoutTarget", header + "level\n" + numbers + "goal: reach_score\nend\n", 14,
                "a second \"goal\""},
        BadPack{"ReachScoreWithoutTarget",
                header + "level\napple_score: 20\nmove_interval: 500\nspeed_step: 5\napple_respawn: 1\n"
                         "apples_goal: 10\ngoal: reach_score\ngoal_shown: 10\ntime_limit: none\nend\n",
                14, "target_above_score"},
        BadPack{"ClearBadHash", header + level_with("clear: xyz\n"), 14, "16 lower-case hex"},
        BadPack{"BoxExitOnEdge", header + level_with("exit_in_box: 27,5\n"), 14, "right half"},
        BadPack{"TrainingWithSteps", header + "training\nstones: 4\n", 6, "not a field of the training"},
        BadPack{"TrainingAfterLevels", header + one_level + "training\n", 15, "comes before the levels"},
        BadPack{"TooLarge", header + std::string(pack_max_bytes, '#'), 0, "larger than"}),
    tarvo::testing::case_name);

// Reading the built-in text and writing it back yields the same bytes, and none of its levels
// carries a name.
TEST(LevelPack, BuiltInFileIsCanonical)
{
    EXPECT_EQ(pack_text(builtin_pack()), builtin_pack_text());
    EXPECT_EQ(builtin_pack().count(), level_count);
    EXPECT_TRUE(is_pack_id(builtin_pack().id));
    for (const PackLevel& l : builtin_pack().levels)
        EXPECT_TRUE(l.name.empty());
}

// The input holds a CRLF line, a comment, a non-ASCII name and two clear lines given with ">" (the
// bare ">" becomes an empty line); once written out, the text must be a fixed point of reading and
// writing, with the hash unchanged.
TEST(LevelPack, CanonicalTextReadsBackTheSame)
{
    const PackReading first = read_level_pack(
        header + "\r\n# a comment\n" + level_with("name: Ä level\nclear: 0123456789abcdef\n> key Up\n>\n"));
    ASSERT_TRUE(first.pack) << first.line << ": " << first.reason;
    const std::string text = pack_text(*first.pack);
    const PackReading second = read_level_pack(text);
    ASSERT_TRUE(second.pack) << second.line << ": " << second.reason;
    EXPECT_EQ(pack_text(*second.pack), text);
    EXPECT_EQ(second.pack->levels[0].clear_lines, (std::vector<std::string>{"key Up", ""}));
    EXPECT_EQ(second.pack->hash, first.pack->hash);
}

// Level 7's clear hash and clear lines are changed first and must leave both hashes alone; only
// the one-step change to its move interval must move them.
TEST(LevelPack, HashesFollowTheLevelsNotTheirClears)
{
    LevelPack pack = builtin_pack();
    const std::uint64_t before = pack_hash(pack);
    const std::uint64_t level_before = level_hash(pack.levels[6]);
    pack.levels[6].clear_hash = hash_text(level_before);
    pack.levels[6].clear_lines = {"key Up"};
    EXPECT_EQ(pack_hash(pack), before);
    EXPECT_EQ(level_hash(pack.levels[6]), level_before);
    pack.levels[6].params.move_interval += 1;
    EXPECT_NE(pack_hash(pack), before);
    EXPECT_NE(level_hash(pack.levels[6]), level_before);
    EXPECT_EQ(hash_text(fnv1a64("a")), "af63dc4c8601ec8c"); // the published FNV-1a 64 of "a"
}

// Walks every code up to code::last: exactly those a layout may hold (not a living or dead snake,
// not a bonus, golden apple or mushroom) have a legend character, and each such character reads
// back as its code.
TEST(LevelPack, LegendCoversEveryCodeALayoutMayHold)
{
    for (int c = 0; c <= code::last; ++c) {
        const auto code = static_cast<std::uint8_t>(c);
        const bool placeable =
            !is_living_snake(code) && !(c >= code::dead_head_up && c <= code::dead_tail_last) &&
            !(c >= code::bonus_b && c <= code::bonus_a) && c != code::bonus_question && c != code::bonus_l &&
            c != code::bonus_t && c != code::golden_apple && !is_mushroom(code);
        EXPECT_EQ(legend_char(code) != '\0', placeable) << c;
        if (placeable) {
            EXPECT_EQ(legend_code(legend_char(code)), code) << c;
        }
    }
    // '.' itself has no legend code.
    EXPECT_FALSE(legend_code('.'));
}

// Every start of the built-in file, cut anywhere, is refused or read, never
// more.
TEST(LevelPack, CutTextsAreRefusedCleanly)
{
    // A cut every 61 bytes, starting with the empty text, so cuts fall inside lines as well as
    // between them; each must give a pack or a non-empty reason.
    const std::string_view text = builtin_pack_text();
    for (std::size_t n = 0; n < text.size(); n += 61) {
        const PackReading r = read_level_pack(text.substr(0, n));
        EXPECT_TRUE(r.pack || !r.reason.empty());
    }
}

// make_pack_id writes its two numbers as 16 hex digits each, so 1 and 2 give fifteen zeros, a 1,
// fifteen zeros and a 2; the bad ids are empty, a path, a slash in place of the last digit, 33
// digits and a non-hex letter.
TEST(LevelPack, PackIds)
{
    EXPECT_TRUE(is_pack_id(make_pack_id(1, 0xffffffffffffffffull)));
    EXPECT_EQ(make_pack_id(1, 2), "00000000000000010000000000000002");
    for (const std::string_view bad :
         {"", "../../x", "0123456789abcdef0123456789abcde/", "0123456789abcdef0123456789abcdef0",
          "0123456789abcdef0123456789abcdeg"})
        EXPECT_FALSE(is_pack_id(bad)) << bad;
}

} // namespace

namespace {

// The game of a pack: a new game starts at most at its last level, the game
// is complete after it, and the training board takes the pack's values.
class PackGame : public ::testing::Test {
protected:
    // Counts the game's completions and keeps the name the last named intro showed, so the tests
    // can see what the pack's game reported.
    struct Hooks : tarvo::Hooks {
        int completes = 0;
        std::string named;
        void game_complete() override { ++completes; }
        void show_named_level_intro(int, LevelGoal, std::string_view name) override { named = name; }
    };
    // `g` keeps a pointer to this pack, so it must stay in the fixture for as long as the game is
    // used.
    LevelPack pack;
    Game g;
    Hooks hooks;

    // The training section has to come before the levels; the second level's box exit is at 20,3
    // with a door at 19,3.
    void SetUp() override
    {
        const PackReading r = read_level_pack(
            header + "training\nmove_interval: 700\nspeed_step: 9\nsnake: 5,5 6,5 7,5\nheading: left\nend\n" +
            level_with("name: One\n") + level_with("exit_in_box: 20,3 19,3\n"));
        // A failed read stops the test here, before `g` is pointed at an empty pack.
        ASSERT_TRUE(r.pack) << r.line << ": " << r.reason;
        pack = *r.pack;
        g.pack = &pack;
        g.hooks = &hooks;
    }
};

// Asking for level 9 of a two-level pack starts at level 2, and there are no parameters for a
// level 3.
TEST_F(PackGame, NewGameStartsAtMostAtTheLastLevel)
{
    g.options.first_level = 9;
    new_gameClick(g);
    EXPECT_EQ(g.level, 2);
    EXPECT_EQ(pack_level_count(g), 2);
    EXPECT_EQ(level_params(g, 3), nullptr);
}

// Completing level 1 only moves on to level 2; completing the last level reports completion once
// and ends the game.
TEST_F(PackGame, CompleteAfterItsLastLevel)
{
    g.options.first_level = 1;
    new_gameClick(g);
    EXPECT_EQ(hooks.named, "One");
    complete_level(g);
    EXPECT_EQ(g.level, 2);
    EXPECT_EQ(hooks.completes, 0);
    complete_level(g);
    EXPECT_EQ(hooks.completes, 1);
    EXPECT_EQ(g.game_ended, 1);
}

// The level is set before start_level, as a game that reached level 2 would have it; opening the
// exit puts its two halves at 20,3 and 21,3 and turns the door cell at 19,3 into grass.
TEST_F(PackGame, BoxExitOpensWhereThePackSays)
{
    g.level = 2;
    start_level(g, 2);
    open_exit(g);
    EXPECT_EQ(g.board.at(20, 3), code::exit_left);
    EXPECT_EQ(g.board.at(21, 3), code::exit_right);
    EXPECT_EQ(g.board.at(19, 3), code::grass);
}

// The move interval and speed step come from the pack's training section, while the apple score of
// 25 is set though the section gives none; the three-cell snake heading left shows as direction 3
// and head sprite head_up + 3.
TEST_F(PackGame, TrainingTakesThePacksValues)
{
    build_training_board(g);
    EXPECT_EQ(g.move_interval, 700);
    EXPECT_EQ(g.speed_step, 9);
    EXPECT_EQ(g.apple_score, 25);
    EXPECT_EQ(g.snake_len, 3);
    EXPECT_EQ(g.snake_dir, 3);
    EXPECT_EQ(g.segments[0].sprite, code::head_up + 3);
    EXPECT_EQ(g.segments[2].sprite, 28); // the tail, its body to the left
}

} // namespace
