// Every level of the built-in pack and the training board, built over a set
// of seeds and compared with the dumps kept in golden/levels.txt: every cell,
// the start snake, every game variable, every hook line of the level start
// and every number and rule of the level's parameters. The dumps were made
// by the code that drew the levels before they became data; a change that
// alters one cell or one number of a built-in level shows here.
//
// TARVO_WRITE_GOLDEN=1 core_tests --gtest_filter='GoldenLevels.*' writes the
// file anew (only for a deliberate change of the built-in levels).
#include "game/level_params.h"
#include "sim/driver.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tarvo::sim::Driver;

constexpr std::uint64_t golden_seeds[] = {1, 2, 3, 7, 42, 1000, 65535, 9223372036854775813ull};

std::string golden_path()
{
    return std::string(TARVO_CORE_TEST_DIR) + "/golden/levels.txt";
}

// The level start as a game reaches it (lives and a score carried over, or a
// new game's score due to be reset), then the training board after it, which
// reads the ring style the level left.
std::string script_for(std::uint64_t seed, bool new_game_score, bool slow)
{
    std::ostringstream s;
    s << "seed " << seed << "\noption slow_game " << (slow ? 1 : 0) << '\n';
    for (int n = 1; n <= tarvo::level_count; ++n) {
        s << "set lives 2\nset score 1234\nset reset_score " << (new_game_score ? 1 : 0) << '\n'
          << "set level " << n << "\ncall start_level " << n << "\ndump board\ndump snake\ndump vars\n";
        if (n == 7) // the exit of the box of apples, with its doors
            s << "call open_exit\ndump board\n";
        s << "call build_training_board\ndump board\ndump snake\ndump vars\n";
    }
    return s.str();
}

void write_params(std::ostream& out, int n, const tarvo::LevelParams& p)
{
    const tarvo::LevelRules& r = p.rules;
    out << "params " << n << ": apple_score=" << p.apple_score << " move_interval=" << p.move_interval
        << " speed_step=" << p.speed_step << " apple_respawn=" << int(p.apple_respawn)
        << " apples_goal=" << p.apples_goal << " goal_shown=" << p.goal_shown << " limit=" << p.limit
        << " goal=" << int(p.goal.kind) << "," << p.goal.number << " bonus_delay=" << int(r.bonus_delay)
        << " target_above_score=" << r.target_above_score << " no_timed_items=" << r.no_timed_items
        << " exit_in_layout=" << r.exit_in_layout << " exit_in_box=" << r.exit_in_box
        << " refuses_n=" << r.refuses_n << " refuses_t=" << r.refuses_t << '\n';
}

std::string golden_dump()
{
    std::ostringstream out;
    for (int n = 1; n <= tarvo::level_count; ++n)
        write_params(out, n, *tarvo::level_params(n));
    int round = 0;
    for (const std::uint64_t seed : golden_seeds) {
        out << "== seed " << seed << '\n';
        Driver driver(out);
        std::istringstream script(script_for(seed, round % 2 == 1, round % 4 >= 2));
        std::ostringstream err;
        EXPECT_EQ(driver.run_script(script, err), 0) << err.str();
        ++round;
    }
    return out.str();
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(GoldenLevels, BuiltInLevelsBuildAsRecorded)
{
    const std::string dump = golden_dump();
    if (std::getenv("TARVO_WRITE_GOLDEN") != nullptr) {
        std::ofstream(golden_path(), std::ios::binary) << dump;
        GTEST_SKIP() << "wrote " << golden_path();
    }
    std::ifstream in(golden_path(), std::ios::binary);
    ASSERT_TRUE(in) << "cannot read " << golden_path();
    std::ostringstream recorded;
    recorded << in.rdbuf();
    const std::vector<std::string> want = lines_of(recorded.str());
    const std::vector<std::string> got = lines_of(dump);
    for (std::size_t i = 0; i < want.size() && i < got.size(); ++i)
        ASSERT_EQ(got[i], want[i]) << "line " << i + 1 << " of " << golden_path();
    EXPECT_EQ(got.size(), want.size());
}

} // namespace
