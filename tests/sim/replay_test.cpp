#include "game/board.h"
#include "game/keys.h"
#include "game/level_pack.h"
#include "game/level_params.h"
#include "sim/limits.h"
#include "sim/line_hooks.h"
#include "sim/names.h"
#include "sim/recorder.h"
#include "sim/replay_player.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace tarvo::sim {
namespace {

// The windows' side of a recorded game: every hook keeps its line, the top
// ten and the quit question go through the recorder as the real windows do,
// the first settings read changes the options, and the options window
// changes one.
class WindowHooks : public LineHooks {
public:
    Recorder* recorder = nullptr;
    Game* game = nullptr;
    bool answer_yes = false;
    int options_shown = 0;
    bool running = false; // the game's timers, as set_paused leaves them

    void set_paused(int p) override
    {
        LineHooks::set_paused(p);
        running = p != 1;
    }

    // Set when a taken score finished the recording inside a call: the
    // game is compared as the call leaves it.
    bool finished_in_call = false;
    void show_top_ten() override { finished_in_call = recorder->take_final_score() > 0 || finished_in_call; }
    bool quit_question() override
    {
        recorder->quit_answered(answer_yes);
        return answer_yes;
    }
    void load_settings() override
    {
        game->options.first_level = 3;
        game->options.apples_count = 12;
    }
    void show_options() override
    {
        ++options_shown;
        game->options.quick_turns ^= 1;
        game->options.slow_game ^= 1;
    }
};

// A game as it stood when its recording ended.
struct Finished {
    Recording recording;
    Game game;
};

class Recorded : public ::testing::Test {
protected:
    Game g;
    WindowHooks hooks;
    std::int64_t now = 0;
    std::uint64_t next_seed = 1000;
    Recorder recorder{g,
                      RecorderWorld{[this] { return now; }, [] { return std::string("2026-12-17T04:18:33"); },
                                    [this] { return next_seed++; }, "test"}};
    std::vector<Finished> finished;

    void SetUp() override
    {
        hooks.recorder = &recorder;
        hooks.game = &g;
        g.hooks = &hooks;
        recorder.on_finished = [this](Recording r) { finished.push_back({std::move(r), g}); };
    }

    // After a call: a recording its taken score finished keeps the game as
    // the call left it.
    void settle()
    {
        if (hooks.finished_in_call && !finished.empty())
            finished.back().game = g;
        hooks.finished_in_call = false;
    }

    // Plays the recording through a fresh driver and compares every variable,
    // the board and the snake with the game the windows played.
    static void expect_same_game(const Finished& f)
    {
        ReplayPlayer player(f.recording.text);
        while (player.step()) {
        }
        ASSERT_TRUE(player.ended_as_recorded()) << player.error() << "\n" << f.recording.text.substr(0, 2000);
        for (const Variable& v : variables())
            ASSERT_EQ(v.get(player.game()), v.get(f.game)) << v.name;
        EXPECT_EQ(player.game().board.cells, f.game.board.cells);
        for (int i = 0; i < f.game.snake_len; ++i) {
            const Segment& a = player.game().segments[static_cast<std::size_t>(i)];
            const Segment& b = f.game.segments[static_cast<std::size_t>(i)];
            ASSERT_TRUE(a.col == b.col && a.row == b.row && a.sprite == b.sprite && a.under == b.under) << i;
        }
        EXPECT_EQ(player.game().rng.state(), f.game.rng.state());
    }
};

TEST_F(Recorded, AGameStartsWithItsSeedOptionsAndFirstCall)
{
    recorder.key(key::f1, false);
    const std::string script(recorder.script());
    EXPECT_EQ(script.substr(0, 10), "seed 1000\n");
    EXPECT_NE(script.find("option first_level 3\noption apples_count 12\n"), std::string::npos) << script;
    EXPECT_NE(script.find("option quick_turns 0\nkey F1\n"), std::string::npos) << script;
    EXPECT_TRUE(recorder.recording());
}

TEST_F(Recorded, CallsAreWrittenInOrderWithTheirTimes)
{
    recorder.click(Click::training);
    now += 16;
    recorder.movement_tick();
    now += 1000;
    recorder.clock_tick();
    recorder.key('W', true);
    recorder.key(0x76, false); // F7: no command of the game
    recorder.pause();
    const std::string script(recorder.script());
    EXPECT_NE(script.find("click training\ntick1 # +16\ntick2 # +1000\nkey W alt # +0\nkey X # +0\n"
                          "call set_paused 1 # +0\n"),
              std::string::npos)
        << script;
}

TEST_F(Recorded, TheQuitAnswerComesBeforeTheKeyThatAsked)
{
    recorder.key(key::f1, false);
    recorder.key(key::escape, false);
    hooks.answer_yes = true;
    recorder.key(key::f6, false);
    const std::string script(recorder.script());
    EXPECT_NE(script.find("answer quit no\nkey Esc"), std::string::npos) << script;
    recorder.leave();
    ASSERT_EQ(finished.size(), 1U);
    EXPECT_NE(finished[0].recording.text.find("answer quit yes\nkey F6"), std::string::npos);
}

TEST_F(Recorded, OptionsChangedInTheGameFollowTheKeyThatOpenedThem)
{
    recorder.key(key::f1, false);
    recorder.key(key::f3, false);
    const std::string script(recorder.script());
    EXPECT_NE(script.find("key F3 # +0\noption slow_game 1\noption quick_turns 1\n"), std::string::npos)
        << script;
}

TEST_F(Recorded, ANewGameEndsTheRecordingOfTheGameBefore)
{
    recorder.key(key::f1, false);
    recorder.movement_tick();
    recorder.click(Click::training);
    ASSERT_EQ(finished.size(), 1U);
    EXPECT_EQ(finished[0].recording.header.kind, "game");
    EXPECT_EQ(finished[0].recording.header.first_level, 3);
    EXPECT_TRUE(recorder.recording());
    expect_same_game(finished[0]);
}

TEST_F(Recorded, NothingIsRecordedBetweenGames)
{
    recorder.key(key::f4, false);
    recorder.movement_tick();
    EXPECT_FALSE(recorder.recording());
    EXPECT_TRUE(recorder.script().empty());
}

// The arrow key that keeps the snake off what would kill it at its next
// step, when there is one; the snake lives long enough to eat and to reach
// later levels.
constexpr int arrows[] = {key::up, key::right, key::down, key::left};
constexpr int dc[] = {0, 1, 0, -1};
constexpr int dr[] = {-1, 0, 1, 0};

bool blocked(const Game& g, int d)
{
    const int col = g.segments[0].col + dc[d];
    const int row = g.segments[0].row + dr[d];
    return col < 0 || col >= Board::columns || row < 0 || row >= Board::rows ||
           is_blocking(g.board.at(col, row));
}

bool blocked_ahead(const Game& g)
{
    return blocked(g, g.next_dir % 4);
}

int safe_arrow(const Game& g, std::mt19937& pick)
{
    const int start = static_cast<int>(pick() % 4);
    for (int i = 0; i < 4; ++i) {
        const int d = (start + i) % 4;
        if (d == (g.snake_dir + 2) % 4)
            continue;
        if (!blocked(g, d))
            return arrows[d];
    }
    return arrows[start];
}

// Many games of random calls, each recorded and then played by the driver
// from the text alone: the driver must end in exactly the windows' state.
TEST_F(Recorded, EveryRandomGamePlaysAgainExactly)
{
    std::mt19937 pick(20261217);
    const int steering[] = {key::up, key::right, key::down, key::left, key::keypad8, key::letter_p, 'W'};
    const int others[] = {key::f1,     key::f2, key::enter, key::space,  key::f4,     key::f3,
                          key::escape, key::f5, 0x76,       key::digit1, key::digit2, key::pause};
    recorder.key(key::f1, false);
    std::int64_t longest = 0;
    for (int call = 0; call < 2000000 && finished.size() < 40; ++call) {
        now += static_cast<std::int64_t>(pick() % 200);
        const unsigned what = pick() % 10000;
        if (what < 8500 && !hooks.running) {
            recorder.key(safe_arrow(g, pick), false);
        } else if (what < 7000) {
            if (pick() % 8 == 0 || blocked_ahead(g))
                recorder.key(safe_arrow(g, pick), false);
            recorder.movement_tick();
        } else if (what < 8500) {
            recorder.clock_tick();
        } else if (what < 9985) {
            recorder.key(steering[pick() % std::size(steering)], false);
        } else if (what < 9995) {
            hooks.answer_yes = false;
            recorder.key(others[pick() % std::size(others)], pick() % 4 == 0);
        } else if (what < 9998) {
            recorder.pause();
        } else {
            recorder.click(pick() % 2 == 0 ? Click::new_game : Click::training);
        }
        settle();
        if (!recorder.recording())
            recorder.key(pick() % 2 == 0 ? key::f1 : key::f2, false);
        longest = std::max<std::int64_t>(longest, static_cast<std::int64_t>(recorder.script().size()));
    }
    recorder.leave();
    ASSERT_GE(finished.size(), 10U);
    EXPECT_GT(longest, 8000) << "no game lasted long enough to show anything";
    for (const Finished& f : finished) {
        SCOPED_TRACE(f.recording.header.kind + " " + std::to_string(f.recording.header.score));
        expect_same_game(f);
    }
}

// A small pack of two levels, the first with a name and a drawn wall.
std::shared_ptr<const LevelPack> small_pack(int move_interval = 500)
{
    std::string wall = "draw\n";
    for (int row = 1; row <= 21; ++row)
        wall += row == 8 ? "|....########################\n" : "|............................\n";
    const std::string level = "apple_score: 20\nmove_interval: " + std::to_string(move_interval) +
                              "\nspeed_step: 5\napple_respawn: 1\napples_goal: 3\ngoal: eat_apples\n"
                              "goal_shown: 3\ntime_limit: none\n";
    PackReading r =
        read_level_pack("# tarvo2 levels 1\nname: Small\nid: 00112233445566778899aabbccddeeff\n"
                        "level\nname: The wall\n" +
                        level + wall + "stones: 3\napples: 6\nend\nlevel\n" + level + "apples: 6\nend\n");
    EXPECT_TRUE(r.pack) << r.line << ": " << r.reason;
    return std::make_shared<const LevelPack>(std::move(*r.pack));
}

// A game of another pack is recorded in format 2 with the pack inside: it
// plays again exactly from the text alone, and only with that very pack.
TEST_F(Recorded, APackGameCarriesItsPack)
{
    const std::shared_ptr<const LevelPack> pack = small_pack();
    g.pack = pack.get();
    std::mt19937 pick(7);
    recorder.key(key::f1, false);
    for (int call = 0; call < 3000 && recorder.recording(); ++call) {
        now += 100;
        if (blocked_ahead(g) || pick() % 6 == 0)
            recorder.key(safe_arrow(g, pick), false);
        recorder.movement_tick();
        if (call % 4 == 0)
            recorder.clock_tick();
        settle();
    }
    recorder.leave();
    ASSERT_EQ(finished.size(), 1U);
    const Recording& r = finished[0].recording;
    EXPECT_EQ(r.text.substr(0, 18), "# tarvo2 replay 2\n");
    EXPECT_NE(r.text.find("# pack: 00112233445566778899aabbccddeeff\n# pack_hash: " + hash_text(pack->hash)),
              std::string::npos);
    EXPECT_NE(r.text.find("\n#| name: The wall\n"), std::string::npos);
    expect_same_game(finished[0]);

    EXPECT_EQ(ReplayPlayer(r.text, pack).error(), "");
    EXPECT_NE(ReplayPlayer(r.text, small_pack(510)).error().find("not the pack given with --levels"),
              std::string::npos);
    std::string edited = r.text;
    edited.replace(edited.find("#| move_interval: 500"), 21, "#| move_interval: 510");
    EXPECT_NE(check_replay(edited).find("not the one its header names"), std::string::npos);
    // A pack that is not the one named has a fault of its own, which the
    // replay window words for the player.
    EXPECT_EQ(ReplayPlayer(edited).problem().fault, ReplayFault::pack_mismatch);
    EXPECT_EQ(ReplayPlayer(r.text, small_pack(510)).problem().fault, ReplayFault::pack_mismatch);
    std::string broken = r.text;
    broken.replace(broken.find("#| goal: eat_apples"), 19, "#| goal: eat_pears!");
    EXPECT_NE(check_replay(broken).find(": the replay's pack of levels: unknown goal"), std::string::npos);
}

TEST_F(Recorded, ABuiltInGameStaysInFormat1AndRefusesAnotherPack)
{
    recorder.key(key::f1, false);
    recorder.leave();
    ASSERT_EQ(finished.size(), 1U);
    EXPECT_EQ(finished[0].recording.text.substr(0, 18), "# tarvo2 replay 1\n");
    EXPECT_EQ(finished[0].recording.text.find("pack"), std::string::npos);
    EXPECT_NE(ReplayPlayer(finished[0].recording.text, small_pack()).error().find("built-in levels"),
              std::string::npos);
}

struct BrokenReplay {
    const char* name;
    const char* text;
    const char* error;
};

class Broken : public ::testing::TestWithParam<BrokenReplay> {};

TEST_P(Broken, IsRefusedWithItsReason)
{
    EXPECT_EQ(check_replay(GetParam().text), GetParam().error);
}

const char* const header = "# tarvo2 replay 1\n# kind: game\n# score: 0\n# level: 0\n";

INSTANTIATE_TEST_SUITE_P(
    Replays, Broken,
    ::testing::Values(
        BrokenReplay{"Empty", "", "This file is not a Tarvo2 replay."},
        BrokenReplay{"PlainScript", "seed 4\ntick1\n", "This file is not a Tarvo2 replay."},
        BrokenReplay{"LaterFormat", "# tarvo2 replay 3\n# score: 0\n",
                     "This replay is of format 3; this version of Tarvo2 plays format 2."},
        BrokenReplay{"PackNotNamed", "# tarvo2 replay 2\n# score: 0\n",
                     "line 1: a replay of format 2 names its pack and its pack's hash"},
        BrokenReplay{"NoScore", "# tarvo2 replay 1\n# kind: game\n", "The replay does not say its score."},
        BrokenReplay{"ScoreNotANumber", "# tarvo2 replay 1\n# score: lots\n",
                     "The replay's score is not a number."},
        BrokenReplay{"ManyTicksInALine", "# tarvo2 replay 1\n# score: 0\n# level: 0\ntick1 1000000\n",
                     "line 4: a replay ticks once a line"},
        BrokenReplay{"Run", "# tarvo2 replay 1\n# score: 0\n# level: 0\nrun 100000000\n",
                     "line 4: a replay has no run lines"},
        BrokenReplay{"OtherRoutine", "# tarvo2 replay 1\n# score: 0\n# level: 0\ncall kill_snake\n",
                     "line 4: a replay calls only set_paused"},
        BrokenReplay{"UnknownKey", "# tarvo2 replay 1\n# score: 0\n# level: 0\nkey Banana\n",
                     "line 4: unknown key 'Banana'"},
        BrokenReplay{"StonesPastTheOptionsList",
                     "# tarvo2 replay 1\n# score: 0\n# level: 0\noption stones_count 1000\n",
                     "line 4: a recording never sets stones_count to 1000"},
        BrokenReplay{"ApplesNotInTheOptionsList",
                     "# tarvo2 replay 1\n# score: 0\n# level: 0\noption apples_count 6\n",
                     "line 4: a recording never sets apples_count to 6"},
        BrokenReplay{"FlagOfTwo", "# tarvo2 replay 1\n# score: 0\n# level: 0\noption slow_game 2\n",
                     "line 4: a recording never sets slow_game to 2"},
        BrokenReplay{"FirstLevelPastTheLast",
                     "# tarvo2 replay 1\n# score: 0\n# level: 0\noption first_level 17\n",
                     "line 4: a recording never sets first_level to 17"},
        BrokenReplay{"SetAnOption", "# tarvo2 replay 1\n# score: 0\n# level: 0\nset stones_count 60\n",
                     "line 4: a replay has no set stones_count lines"},
        BrokenReplay{"SetAfterTheFirstCall",
                     "# tarvo2 replay 1\n# score: 0\n# level: 0\nseed 1\nclick new_game\nset level 2\n",
                     "line 6: a replay has its set lines before the first call"},
        BrokenReplay{"SeedAfterTheFirstCall",
                     "# tarvo2 replay 1\n# score: 0\n# level: 0\nclick new_game\ntick1\nseed 2\n",
                     "line 6: a replay has its seed lines before the first call"},
        BrokenReplay{"UnpausingCall", "# tarvo2 replay 1\n# score: 0\n# level: 0\ncall set_paused 0\n",
                     "line 4: a replay calls only set_paused"},
        BrokenReplay{"ASecondGame",
                     "# tarvo2 replay 1\n# score: 0\n# level: 0\nseed 1\nkey F2\nkey F4 alt\nkey F2\n",
                     "line 7: a replay holds one game; this line starts another"},
        BrokenReplay{"ControlBytesAreEscaped", "# tarvo2 replay 1\n# score: 0\n# level: 0\nkey \x1b[31mRED\n",
                     "line 4: unknown key '\\x1b[31mRED'"},
        BrokenReplay{"ScoreOfAnotherPlay",
                     "# tarvo2 replay 1\n# score: 50\n# level: 1\nseed 3\nclick new_game\n",
                     "the game ends with the score 0, the replay says 50"}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(ReplayPlayer, AShortGamePlaysAndCountsItsMoves)
{
    const std::string text = std::string(header) + "seed 9\nclick training\ntick1 # +500\ntick1 # +500\n";
    ReplayPlayer player(text);
    ASSERT_EQ(player.error(), "");
    EXPECT_EQ(player.steps(), 4U);
    EXPECT_FALSE(player.next_is_movement_tick());
    while (player.step()) {
    }
    EXPECT_EQ(player.movement_ticks(), 2);
    EXPECT_EQ(check_replay(text), "");
}

} // namespace
} // namespace tarvo::sim

namespace tarvo::sim {
namespace {

// The replay of a hostile file: the largest training board the options
// offer, then a new training game asked for again and again. It is refused
// where the second game would start, after one board.
TEST(ReplayPlayer, AskingForGameAfterGameIsRefusedAfterTheFirst)
{
    std::string text = std::string(header) + "seed 1\noption stones_count 60\noption apples_count 50\n";
    for (int i = 0; i < 2000; ++i)
        text += "key F2\nkey F4 alt\n";
    ReplayPlayer player(text);
    ASSERT_EQ(player.error(), "");
    std::size_t played = 0;
    while (player.step())
        ++played;
    EXPECT_EQ(played, 5U); // seed, two options, F2, Alt+F4
    EXPECT_EQ(player.problem().fault, ReplayFault::another_game);
    EXPECT_EQ(player.problem().line, 10U);
}

// Every line of a replay is at most one call into the game: the steps the
// player runs never outnumber the file's lines.
TEST(ReplayPlayer, PlaysNoMoreStepsThanLines)
{
    std::string text = std::string(header) + "seed 9\nclick training\n";
    for (int i = 0; i < 300; ++i)
        text += i % 3 == 0 ? "tick2\n" : "tick1\n";
    ReplayPlayer player(text);
    std::size_t played = 0;
    while (player.step())
        ++played;
    EXPECT_LE(played, static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
}

// One reader for the driver, --check and the window: a CRLF file plays, and
// a line past the driver's limit is refused by all of them with its words.
TEST(ReplayPlayer, ReadsLinesAsTheDriverDoes)
{
    const std::string lf =
        std::string(header) + "seed 9\nclick training\ntick1 # +500\ntick1\ncall set_paused 1\n";
    std::string crlf;
    for (const char c : lf) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    EXPECT_EQ(check_replay(crlf), "");

    const std::string long_line =
        std::string(header) + "seed 9\nkey F2 " + std::string(max_line_bytes, ' ') + "\n";
    EXPECT_EQ(check_replay(long_line), "line 6: longer than 65536 bytes");
    std::istringstream script(long_line);
    std::ostringstream out;
    std::ostringstream err;
    Driver driver(out);
    EXPECT_EQ(driver.run_script(script, err), 2);
    EXPECT_EQ(err.str(), "error: line 6: longer than 65536 bytes\n");
}

TEST(ReplayPlayer, ALongWordIsCutInTheReason)
{
    const std::string text = std::string(header) + "key " + std::string(5000, 'A') + "\n";
    const std::string why = check_replay(text);
    EXPECT_LT(why.size(), 300U);
    EXPECT_NE(why.find("..."), std::string::npos) << why;
}

// The top ten's score ends the recording at once, before the top ten asks
// for a name; the replay is the one the end of the call would have written.
TEST_F(Recorded, TheTakenScoreFinishesTheRecordingThere)
{
    Game at_take;
    std::size_t finished_at_take = 0;
    struct TakingHooks : WindowHooks {
        std::function<void()> taken;
        void show_top_ten() override
        {
            if (recorder->take_final_score() > 0 && taken)
                taken();
        }
    };
    TakingHooks taking;
    taking.recorder = &recorder;
    taking.game = &g;
    g.hooks = &taking;
    taking.taken = [&] {
        at_take = g;
        finished_at_take = finished.size();
    };
    // Games steered clear of walls until one ends with a score for the table.
    std::mt19937 pick(7);
    recorder.key(key::f1, false);
    for (int call = 0; call < 2000000 && finished_at_take == 0; ++call) {
        if (!taking.running || pick() % 8 == 0 || blocked_ahead(g))
            recorder.key(safe_arrow(g, pick), false);
        recorder.movement_tick();
        if (call % 4 == 0)
            recorder.clock_tick();
        if (!recorder.recording() && finished_at_take == 0) {
            finished.clear();
            recorder.key(key::f1, false);
        }
    }
    ASSERT_EQ(g.game_ended, 1);
    ASSERT_EQ(finished.size(), 1U);
    EXPECT_EQ(finished_at_take, 1U) << "on_finished ran before the top ten took a name";
    const Recording& r = finished[0].recording;
    EXPECT_GT(r.header.score, 0);
    // What finishing after the call would have written: the same score,
    // level and options, and no line after the call's own.
    EXPECT_EQ(g.score, at_take.score);
    EXPECT_EQ(g.level, at_take.level);
    EXPECT_TRUE(g.options == at_take.options);
    EXPECT_EQ(r.header.level, std::clamp(g.level, 0, level_count));
    const std::string last_line = r.text.substr(r.text.rfind('\n', r.text.size() - 2) + 1);
    EXPECT_TRUE(last_line.starts_with("tick1") || last_line.starts_with("tick2")) << last_line;
    EXPECT_FALSE(recorder.recording());
    EXPECT_EQ(check_replay(r.text), "");
}

} // namespace
} // namespace tarvo::sim
