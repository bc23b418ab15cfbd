// Two copies of the game in one folder, each with its own table of the one
// file: whatever the order of their offers and commits, both new scores end
// up in the file.
#include "store/ranking.h"
#include "temp_dir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace tarvo {
namespace {

enum class Step { offer_a, offer_b, commit_a, commit_b };

struct OrderCase {
    std::string name;
    std::vector<Step> steps;
};

void PrintTo(const OrderCase& row, std::ostream* os)
{
    *os << row.name;
}

class TwoCopiesTest : public testing::TempDirTest, public ::testing::WithParamInterface<OrderCase> {
protected:
    static void start_up(ScoreTable& table)
    {
        table.open_scores();
        table.read_scores();
        table.close_scores();
    }

    // Entry k of the file as "NAME score".
    std::vector<std::string> file_entries(int count)
    {
        ScoreTable next_run(path("Tarvo.ten"));
        start_up(next_run);
        std::vector<std::string> entries;
        for (int k = 1; k <= count; ++k) {
            entries.push_back(next_run.entry_name(k) + " " + std::to_string(next_run.score(k)));
        }
        return entries;
    }
};

TEST_P(TwoCopiesTest, BothScoresAreKept)
{
    const auto file = path("Tarvo.ten");
    {
        // One score from an earlier run, between the two new ones.
        ScoreTable earlier(file);
        start_up(earlier);
        commit_name(earlier, offer_score(earlier, 300), "OLD");
    }
    ScoreTable a(file);
    ScoreTable b(file);
    start_up(a);
    start_up(b);

    int rank_a = 0;
    int rank_b = 0;
    for (const Step step : GetParam().steps) {
        switch (step) {
        case Step::offer_a:
            rank_a = offer_score(a, 400);
            ASSERT_NE(rank_a, 0);
            break;
        case Step::offer_b:
            rank_b = offer_score(b, 200);
            ASSERT_NE(rank_b, 0);
            break;
        case Step::commit_a:
            EXPECT_FALSE(commit_name(a, rank_a, "AAA").failure);
            break;
        case Step::commit_b:
            EXPECT_FALSE(commit_name(b, rank_b, "BBB").failure);
            break;
        }
    }

    const std::vector<std::string> expected{"AAA ...... 400", "OLD ...... 300", "BBB ...... 200",
                                            "__________ 0"};
    EXPECT_EQ(file_entries(4), expected);
    // The copy that committed last shows the whole table too.
    const ScoreTable& last = GetParam().steps.back() == Step::commit_a ? a : b;
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(last.entry_name(k) + " " + std::to_string(last.score(k)),
                  expected[static_cast<std::size_t>(k - 1)])
            << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, TwoCopiesTest,
    ::testing::Values(OrderCase{"a_then_b", {Step::offer_a, Step::commit_a, Step::offer_b, Step::commit_b}},
                      OrderCase{"b_then_a", {Step::offer_b, Step::commit_b, Step::offer_a, Step::commit_a}},
                      OrderCase{"interleaved_a_commits_first",
                                {Step::offer_a, Step::offer_b, Step::commit_a, Step::commit_b}},
                      OrderCase{"interleaved_b_commits_first",
                                {Step::offer_a, Step::offer_b, Step::commit_b, Step::commit_a}}),
    [](const auto& row) { return row.param.name; });

// The other copy's commit has pushed this copy's score out of the table by
// the time it is committed: the score is not written over anyone's entry.
TEST_F(TwoCopiesTest, ScorePushedOutByTheOtherCopyIsNotWritten)
{
    const auto file = path("Tarvo.ten");
    ScoreTable a(file);
    ScoreTable b(file);
    start_up(a);
    start_up(b);
    for (int k = 1; k <= 9; ++k) {
        commit_name(a, offer_score(a, 1000 - k), std::string("A").append(std::to_string(k)));
    }
    const int rank = offer_score(b, 50); // b takes in a's nine rows: the last row is free
    ASSERT_EQ(rank, 10);
    commit_name(a, offer_score(a, 100), "A10");

    const Commit commit = commit_name(b, rank, "LATE");
    EXPECT_EQ(commit.rank, 0);
    EXPECT_FALSE(commit.failure);
    const std::vector<std::string> entries = file_entries(10);
    EXPECT_EQ(entries.front(), "A1 ....... 999");
    EXPECT_EQ(entries.back(), "A10 ...... 100");
}

// Between open_scores and close_scores the file is locked against other
// copies; the lock goes with the close.
TEST_F(TwoCopiesTest, TheFileIsLockedWhileOpen)
{
    const auto file = path("Tarvo.ten");
    ScoreTable table(file);
    start_up(table);

    const int other = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    table.open_scores();
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
    table.close_scores();
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    ::close(other);
}

// Another program holds the file's lock while a name is committed: the file
// is not written without it and nothing waits for it. The score stays in the
// table and is written, with what the other program wrote meanwhile, once the
// lock is let go.
TEST_F(TwoCopiesTest, ScoreWaitsInTheTableWhileAnotherProgramHoldsTheLock)
{
    const auto file = path("Tarvo.ten");
    {
        ScoreTable earlier(file);
        start_up(earlier);
        commit_name(earlier, offer_score(earlier, 300), "OLD");
    }
    ScoreTable table(file);
    start_up(table);
    const testing::Bytes before = testing::read_file(file);

    ScoreTable holder(file); // another copy, in the middle of saving its score
    start_up(holder);
    holder.open_scores();
    ASSERT_FALSE(holder.file_busy());

    // Reading needs no lock: a copy starting now gets the table.
    ScoreTable starting(file);
    start_up(starting);
    EXPECT_EQ(starting.entry_name(1) + " " + std::to_string(starting.score(1)), "OLD ...... 300");

    const int rank = offer_score(table, 400);
    ASSERT_EQ(rank, 1);
    const Commit commit = commit_name(table, rank, "NEW");
    EXPECT_TRUE(commit.waiting);
    EXPECT_FALSE(commit.failure);
    EXPECT_EQ(commit.rank, 1);
    EXPECT_EQ(table.entry_name(1), "NEW ......");
    EXPECT_TRUE(save_unsaved(table).waiting);
    EXPECT_EQ(testing::read_file(file), before);

    holder.set_entry_name("OTHER", 2);
    holder.set_score(2, 200);
    holder.write_scores();
    holder.close_scores();

    const Saving saving = save_unsaved(table);
    EXPECT_FALSE(saving.waiting);
    EXPECT_FALSE(saving.failure);
    const std::vector<std::string> expected{"NEW ...... 400", "OLD ...... 300", "OTHER 200", "__________ 0"};
    EXPECT_EQ(file_entries(4), expected);
    // Written once: trying again changes nothing.
    const testing::Bytes saved = testing::read_file(file);
    EXPECT_FALSE(save_unsaved(table).waiting);
    EXPECT_EQ(testing::read_file(file), saved);
}

// Two copies start without a file: the second one's create finds the file
// the first has just made and written, and leaves its bytes alone.
TEST_F(TwoCopiesTest, CreatingKeepsAFileTheOtherCopyHasJustMade)
{
    const auto file = path("Tarvo.ten");
    const testing::Bytes written(150, 0x5F);
    testing::write_file(file, written);

    DataFile late;
    ASSERT_FALSE(late.create(file));
    EXPECT_EQ(late.try_lock(), FileLock::locked);
    EXPECT_EQ(late.size(), std::optional<std::uint64_t>(150));
    late.close();
    EXPECT_EQ(testing::read_file(file), written);
}

} // namespace
} // namespace tarvo
