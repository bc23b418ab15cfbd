/*
 * Tests the simulation driver by running short text scripts, each on a fresh Driver through
 * run_script, and comparing what they print. Rows of a ScriptCase table feed one parameterized
 * test, which wants empty standard error, status 0 and exactly the expected output lines. Other
 * tests rebuild the first free cell from a local SplitMix64 copy to pin the seeded draws, and
 * check that one seed and one script give one game. They also check that a full board makes both
 * pickers print "none", and that `dump vars` prints each required name once, with a value that
 * `get` reads back.
 */
#include "script_runner.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace tarvo::sim::testing {
namespace {

// A short script for one rule of the driver and everything it prints.
struct ScriptCase {
    // Used both by PrintTo and as the test-name suffix at instantiation, so each row needs a
    // distinct name made only of letters, digits and underscores.
    const char* name;
    // The driver's whole input, one command per line.
    const char* script;
    // Every line printed to standard output, in order: lines starting with "> " are hook calls,
    // the rest are answers to get, cell, call and dump.
    Lines expected;
};

// gtest finds this overload by argument-dependent lookup, so a failing row is reported by its name
// and not as a byte dump of the struct.
void PrintTo(const ScriptCase& c, std::ostream* os)
{
    *os << c.name;
}

// Empty fixture: TEST_P needs a class that carries the ScriptCase parameter.
class Scripts : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(Scripts, PrintExactlyTheseLines)
{
    const ScriptCase& c = GetParam();
    // A new Driver for each row, so no state set by one script reaches the next.
    const ScriptResult r = run_script(c.script);
    // Empty standard error means the driver accepted every command of the script.
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    // Comparing whole vectors catches extra lines as well as missing ones; in QuitEndsTheScript,
    // for example, nothing may follow "> quit", so the trailing `get score` must print nothing.
    EXPECT_EQ(r.lines, c.expected);
}

// `dump board` prints 22 rows of 29 numbers, so `put 28 21 84` lands on the last number of the
// last row; columns run 0..28 and rows 0..21.
const ScriptCase script_cases[] = {
    {"BothTimersStoppedAtStartUp",
     "dump timers",
     {"Timer1 enabled=0 interval=600", "Timer2 enabled=0 interval=1000"}},
    {"OptionsAtTheirDefaults",
     "get first_level\nget apples_count\nget stones_count\nget slow_game\nget training_bonus\nget sound_on",
     {"first_level=1", "apples_count=7", "stones_count=35", "slow_game=0", "training_bonus=1", "sound_on=1"}},
    {"VariablesAtTheirStartingValues",
     "get move_interval\nget apples_shown\nget reset_score\nget bonus_state\nget bonus_delay\nget "
     "first_show\n"
     "get mushroom_life",
     {"move_interval=800", "apples_shown=10000", "reset_score=1", "bonus_state=1", "bonus_delay=10",
      "first_show=1", "mushroom_life=8"}},
    {"SetAndGetReachTheSameVariable",
     "set score 99999\nget score\nset bonus_wait -128\nget bonus_wait\nset time_limit -5\nget time_limit",
     {"score=99999", "bonus_wait=-128", "time_limit=-5"}},
    {"RecordFieldsAreVariables",
     "set mushroom_under 83\nget mushroom_under\nset bonus_col 28\nget bonus_col",
     {"mushroom_under=83", "bonus_col=28"}},
    {"OptionAndSetReachTheSameOption",
     "option slow_game 1\nget slow_game\nset slow_game 0\nget slow_game",
     {"slow_game=1", "slow_game=0"}},
    {"QuickTurnsOffByDefaultKeepOnlyTheLastKey",
     "get quick_turns\nhooks off\nclick new_game\nkey Right\nkey Down\nget waiting_turns\ntick1\nget "
     "snake_dir",
     {"quick_turns=0", "waiting_turns=0", "snake_dir=0"}},
    {"QuickTurnsWaitOneATick",
     "option quick_turns 1\nhooks off\nclick new_game\nkey Right\nkey Down\nkey Left\n"
     "get waiting_turns\nget waiting_turn_1\nget waiting_turn_2\ntick1\nget snake_dir\nget waiting_turns\n"
     "get waiting_turn_1\ntick1\nget snake_dir",
     {"waiting_turns=2", "waiting_turn_1=1", "waiting_turn_2=2", "snake_dir=1", "waiting_turns=1",
      "waiting_turn_1=2", "snake_dir=2"}},
    {"PutWritesOneCell", "put 28 21 67\ncell 28 21\ncell 27 21\ncell 28 20", {"67", "0", "0"}},
    {"DumpBoardRowByRow",
     "put 0 0 5\nput 3 1 7\nput 28 21 84\ndump board",
     {"5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
      "0 0 0 7 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
      "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
      "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
      "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
      "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
      "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
      "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
      "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
      "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
      "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
      "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
      "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
      "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
      "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
      "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
      "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
      "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
      "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
      "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
      "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
      "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 84"}},
    {"NoSnakeBeforeTheFirstGame", "dump snake", {"snake_len=0 snake_dir=0"}},
    {"SnakeTakesItsUndersAndShapesItsBody",
     // Head at (6,5) facing right; the body bends down and then left.
     "set snake_dir 1\nput 6 5 3\nput 5 6 56\nsnake 6,5 5,5 5,6 4,6\ndump snake\ncell 6 5\ncell 5 6",
     {"snake_len=4 snake_dir=1", "6 5 22 3", "5 5 30 0", "5 6 39 56", "4 6 26 0", "22", "39"}},
    {"SnakeStampsTheTailOverAHeadOnTheSameCell",
     "snake 5,5 5,6 6,6 6,5 5,5\ncell 5 5\nget snake_len",
     {"26", "snake_len=5"}},
    {"IsBlockingPrintsZeroOrOne",
     "call is_blocking 8\ncall is_blocking 7\ncall is_blocking 81\ncall is_blocking 82",
     {"1", "0", "1", "0"}},
    {"IsPocketCountsBlockingNeighbours",
     "put 4 5 18\nput 6 5 67\nput 5 4 10\ncall is_pocket 5 5\nput 5 4 55\ncall is_pocket 5 5",
     {"1", "0"}},
    {"TakeFinalScorePrintsItsResult",
     "set game_ended 1\nset level 17\nset score 777\ncall take_final_score",
     {"777"}},
    {"TopTenWindowTakesTheFinalScoreOnce",
     "set game_ended 1\nset score 1234\nset score_unsaved 1\nclick Image1\nclick Image1",
     {"> set_paused 1", "> play_sound 11", "> show_top_ten 1234", "> set_paused 1", "> play_sound 11",
      "> show_top_ten 0"}},
    {"LettersInEitherCase",
     "key p\nkey P",
     {"> set_paused 0", "> set_paused 1", "> set_paused 0", "> set_paused 1"}},
    {"PauseKeyPauses", "key Pause", {"> set_paused 0", "> set_paused 1"}},
    {"OtherKeysOnlyStartTheTimers",
     "key Q\nkey 9\nkey KP5\nkey Up\ndump timers",
     {"> set_paused 0", "> set_paused 0", "> set_paused 0", "> set_paused 0", "Timer1 enabled=1 interval=600",
      "Timer2 enabled=1 interval=1000"}},
    {"KeypadSteers",
     "key KP6\nget next_dir\nkey KP2\nget next_dir\nkey KP4\nget next_dir\nkey KP8\nget next_dir",
     {"> set_paused 0", "next_dir=1", "> set_paused 0", "next_dir=2", "> set_paused 0", "next_dir=3",
      "> set_paused 0", "next_dir=0"}},
    {"HooksOffPrintsNoHookLines", "hooks off\nkey P\nhooks on\nkey Up", {"> set_paused 0"}},
    {"HooksOffStillDrivesTheTimers",
     "hooks off\nkey Up\ndump timers",
     {"Timer1 enabled=1 interval=600", "Timer2 enabled=1 interval=1000"}},
    {"HooksOffStillOffersTheFinalScore",
     "hooks off\nset game_ended 1\nset score 50\nset score_unsaved 1\nclick Image1\nhooks on\nclick Image1",
     {"> set_paused 1", "> play_sound 11", "> show_top_ten 0"}},
    {"HooksOffStillEndsTheProgram", "hooks off\nclick exit\nhooks on\nget score", {}},
    {"QuitQuestionAnsweredNoKeepsThePausedGame",
     "key 6\ndump timers\nget score",
     {"> set_paused 0", "> set_paused 1", "> play_sound 1", "> quit_question no", "> play_sound 1",
      "Timer1 enabled=0 interval=600", "Timer2 enabled=0 interval=1000", "score=0"}},
    {"QuitEndsTheScript",
     "answer quit yes\nkey Esc\nget score",
     {"> set_paused 0", "> set_paused 1", "> play_sound 1", "> quit_question yes", "> quit"}},
    {"ExitPictureEndsTheScript", "click exit\nget score", {"> play_sound 11", "> quit"}},
    {"TickCommandsRunTheHandlersOfStoppedTimers",
     "tick2 2\nget time_count\ndump timers",
     {"> time_counter 1", "> score_counter 0", "> time_counter 2", "> score_counter 0", "time_count=2",
      "Timer1 enabled=0 interval=600", "Timer2 enabled=0 interval=1000"}},
    {"RunFiresWhatIsDueAtItsEnd",
     "key Up\nrun 999\nget time_count\nrun 1\nget time_count",
     {"> set_paused 0", "time_count=0", "> time_counter 1", "> score_counter 0", "time_count=1"}},
    {"StoppedTimersDoNotFire", "run 100000\nget time_count", {"time_count=0"}},
    {"TheCoresIntervalDrivesTheMovementTimer",
     "hooks off\nset move_interval 350\ncall reset_level_counters\nhooks on\ndump timers",
     {"Timer1 enabled=0 interval=350", "Timer2 enabled=0 interval=1000"}},
    {"RunMovesTheSnakeAtTheLevelsInterval",
     // Level 16 runs at 430 ms; the two cells above the head are made grass.
     "option first_level 16\nhooks off\nclick new_game\nput 14 15 1\nput 14 14 1\nkey Up\nhooks on\nrun 860\n"
     "cell 14 15\ncell 14 16\nget time_count",
     {"> redraw_board", "> apples_counter 0", "> redraw_board", "21", "29", "time_count=0"}},
    {"TheTopsOfTheRangesLeaveRoomForTheHandlers",
     // An apple above the head that meets the goal: its points, the goal's
     // bonus and the speed-up, then a clock tick past the time limit.
     "option first_level 16\nhooks off\nclick new_game\nput 14 16 55\nset score 1000000000\n"
     "set apple_score 1000\nset apples_eaten 999999999\nset apples_goal 1000000000\n"
     "set move_interval 1000000\nset speed_step 1000\nset time_count 2000000000\nset time_limit 1000000000\n"
     "key Up\ntick1\nget score\nget apples_eaten\nget move_interval\ntick2\nget time_count\nget dead",
     {"score=1000001150", "apples_eaten=1000000000", "move_interval=999000", "time_count=2000000001",
      "dead=1"}},
};

// The lambda turns each row's name into the test's suffix, giving names such as
// Sim/Scripts.PrintExactlyTheseLines/PauseKeyPauses.
INSTANTIATE_TEST_SUITE_P(Sim, Scripts, ::testing::ValuesIn(script_cases),
                         [](const auto& row) { return std::string(row.param.name); });

// SplitMix64 as the game defines it: each draw is the top 31 bits.
std::uint32_t splitmix_draw(std::uint64_t& state)
{
    // The state itself only advances by this constant, wrapping modulo 2^64; the mixing below
    // works on a copy, so the next call starts from the plain sum.
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    // Two xor-shift-multiply rounds and a final xor-shift scramble the copy; the constants are
    // part of the algorithm and must stay as they are for the draws to match.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z = z ^ (z >> 31);
    // Shifting right by 33 keeps the top 31 bits, so every draw is below 2^31.
    return static_cast<std::uint32_t>(z >> 33);
}

// On the empty start-up board every cell is free, so the first free cell is
// the first two draws: column 1 + draw mod 27, row 1 + draw mod 21.
TEST(Seed, DrawsComeFromSplitMix64WithTheGivenSeed)
{
    // Seed 1 is the start-up seed (see StartsSeededWithOne); the largest 64-bit value makes the
    // first addition wrap.
    for (std::uint64_t seed : {1ULL, 12345ULL, 18446744073709551615ULL}) {
        std::uint64_t state = seed;
        // Column first, row second: each draw advances the state, so swapping the two statements
        // would change both values.
        const auto col = 1 + splitmix_draw(state) % 27;
        const auto row = 1 + splitmix_draw(state) % 21;
        const std::string expected = std::to_string(col) + " " + std::to_string(row);
        // Each seed gets its own fresh driver, so only the seed decides the first two draws.
        const ScriptResult r = run_script("seed " + std::to_string(seed) + "\ncall find_free_cell\n");
        // The streamed seed names the failing case in gtest's message.
        EXPECT_EQ(r.lines, Lines{expected}) << "seed " << seed;
    }
}

TEST(Seed, StartsSeededWithOne)
{
    // With no seed command, the first free cell must match that of seed 1, which ties the start-up
    // generator to seed 1.
    EXPECT_EQ(run_script("call find_free_cell\n").lines, run_script("seed 1\ncall find_free_cell\n").lines);
}

TEST(Seed, OneSeedAndOneScriptGiveOneGame)
{
    // Starts a game, steers up and then left across 10000 ms of simulated time, then dumps the
    // board and every variable, so any difference in the draws shows in the output.
    const std::string game = "click new_game\nkey Up\nrun 4000\nkey Left\nrun 6000\ndump board\ndump vars\n";
    const ScriptResult a = run_script("seed 77\n" + game);
    // Same seed and same script: a difference here would mean the run depends on something other
    // than the seed and the script.
    const ScriptResult b = run_script("seed 77\n" + game);
    const ScriptResult c = run_script("seed 78\n" + game);
    EXPECT_EQ(a.lines, b.lines);
    // Guards against the seed being ignored; it assumes seeds 77 and 78 lead to at least one
    // different line in this game.
    EXPECT_NE(a.lines, c.lines);
}

TEST(Pickers, PrintNoneWhenNoCellQualifies)
{
    std::string script;
    // Rows 0..21, each from column 0 to 28, cover the whole 29-by-22 board with code 7, so the
    // test expects no cell to qualify for either picker.
    for (int row = 0; row <= 21; ++row)
        script += "call hline 0 28 " + std::to_string(row) + " 7\n";
    // Both pickers are asked on the same filled board, one line each.
    script += "call find_free_cell\ncall find_open_cell\n";
    const ScriptResult r = run_script(script);
    // Status 0 shows that finding no cell is an answer, not an error.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.lines, (Lines{"none", "none"}));
}

// `dump vars` names every variable of the game state, the eight record fields
// and the options, with the waiting turns of quick turns, once each, as NAME=VALUE.
TEST(DumpVars, ListsEveryVariableRecordFieldAndOption)
{
    // A floor, not the full list: dumped names beyond these pass, as long as each appears once and
    // reads back through `get`.
    const std::set<std::string> required = {
        "level",          "training",        "apple_score",   "apples_goal",   "apple_respawn",
        "target_score",   "time_limit",      "move_interval", "speed_step",    "border_style",
        "score",          "reset_score",     "apples_eaten",  "apples_shown",  "spare_apples",
        "exit_open",      "lives",           "life_stage",    "score_unsaved", "snake_len",
        "snake_dir",      "next_dir",        "grow_pending",  "time_count",    "idle_ticks",
        "bonus_state",    "bonus_wait",      "bonus_delay",   "bonus_life",    "mushroom_state",
        "mushroom_wait",  "mushroom_score",  "mushroom_time", "mushroom_life", "mushroom_delay",
        "dead",           "level_over",      "game_ended",    "menu_mode",     "f1_latch",
        "f2_latch",       "settings_loaded", "first_show",    "bonus_col",     "bonus_row",
        "bonus_under",    "bonus_age",       "mushroom_col",  "mushroom_row",  "mushroom_under",
        "mushroom_age",   "first_level",     "apples_count",  "stones_count",  "slow_game",
        "training_bonus", "sound_on",        "quick_turns",   "waiting_turns", "waiting_turn_1",
        "waiting_turn_2"};
    // Start-up values from a fresh driver; each read-back below also runs on its own fresh driver,
    // so equal values also show that the start-up state is the same every time.
    const ScriptResult r = run_script("dump vars\n");
    std::set<std::string> seen;
    for (const std::string& line : r.lines) {
        const auto eq = line.find('=');
        // ASSERT stops the test at a line without '=', because substr with npos would take the
        // whole line as the name.
        ASSERT_NE(eq, std::string::npos) << line;
        // set::insert returns false in second for a name seen before, which reports a name dumped
        // twice.
        EXPECT_TRUE(seen.insert(line.substr(0, eq)).second) << "twice: " << line;
        // Every dumped name can be read back by `get` with the same value.
        EXPECT_EQ(run_script("get " + line.substr(0, eq) + "\n").lines, Lines{line});
    }
    // Each missing name is reported on its own rather than stopping at the first one.
    for (const std::string& name : required)
        EXPECT_TRUE(seen.count(name)) << "missing: " << name;
}

} // namespace
} // namespace tarvo::sim::testing
