// Scores that still wait for a busy table when the game ends are kept for the
// next start, which enters them.
#include "store/ranking.h"
#include "store/waiting_scores.h"
#include "temp_dir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// Turns entries into "name score" strings, in their order, so that whole lists compare with
// EXPECT_EQ and show readably when they differ.
std::vector<std::string> described(const std::vector<ScoreEntry>& entries)
{
    std::vector<std::string> out;
    for (const ScoreEntry& entry : entries) {
        out.push_back(entry.name + " " + std::to_string(entry.score));
    }
    return out;
}

class WaitingScoresTest : public testing::TempDirTest {
protected:
    // Each call builds a new WaitingScores over the same path, so anything one call must pass to
    // the next has to go through that path.
    WaitingScores waiting() const { return WaitingScores(path("waiting-scores")); }

    // Open, read and close loads the table from the file and lets go of the file again before the
    // test goes on.
    static void start_up(ScoreTable& table)
    {
        table.open_scores();
        table.read_scores();
        table.close_scores();
    }
};

TEST_F(WaitingScoresTest, EachTableGetsItsOwnScoresBackWhateverBytesTheyHold)
{
    const fs::path one = path("one") / "Tarvo.ten";
    // This path holds a space and a newline, and the names below hold a NUL byte (the length of 4
    // keeps it in the string), a 0xFF byte and a newline, so both paths and names have to come
    // back byte for byte.
    const fs::path two = path("two words\nand a line") / "Tarvo.ten";
    const std::vector<ScoreEntry> first{{700, "ANNA ......"}, {65535, std::string("Z\0\xFF ", 4)}};
    ASSERT_FALSE(waiting().add(one, first));
    ASSERT_FALSE(waiting().add(two, std::vector<ScoreEntry>{{90, "B C\nD"}}));

    EXPECT_EQ(described(waiting().for_table(one)), described(first));
    EXPECT_EQ(described(waiting().for_table(two)), std::vector<std::string>{"B C\nD 90"});
    // A table that was never added gives an empty list, not an error.
    EXPECT_TRUE(waiting().for_table(path("three")).empty());

    ASSERT_FALSE(waiting().forget(one));
    EXPECT_TRUE(waiting().for_table(one).empty());
    EXPECT_EQ(waiting().for_table(two).size(), 1U);
    ASSERT_FALSE(waiting().forget(two));
    // Forgetting the last table left removes the store's file entirely.
    EXPECT_FALSE(fs::exists(path("waiting-scores")));
}

TEST_F(WaitingScoresTest, LinesThatDoNotReadArePassedOver)
{
    // Hex of the normalized path, two lowercase digits per byte, high half first: the byte 0x2F
    // gives "2f".
    const std::string table_hex = [&] {
        std::string hex;
        for (const unsigned char c : path("Tarvo.ten").lexically_normal().string()) {
            constexpr char digits[] = "0123456789abcdef";
            hex += digits[c >> 4];
            hex += digits[c & 0x0F];
        }
        return hex;
    }();
    // Only the 120 and 160 lines are meant to read; the others have a negative score, a score that
    // is no number, a one-digit name field, no table field, or a field too many. The 160 line has
    // no final newline.
    const std::string text = "# tarvo2 waiting scores 1\n"
                             "120 414e4e41 " +
                             table_hex +
                             "\n"
                             "-5 41 " +
                             table_hex +
                             "\n"
                             "abc 41 " +
                             table_hex +
                             "\n"
                             "130 4 " +
                             table_hex +
                             "\n"
                             "140 41\n"
                             "150 42 " +
                             table_hex +
                             " extra\n"
                             "160 43 " +
                             table_hex;
    testing::write_file(path("waiting-scores"), testing::bytes_of(text));
    EXPECT_EQ(described(waiting().for_table(path("Tarvo.ten"))),
              (std::vector<std::string>{"ANNA 120", "C 160"}));

    // With any other first line the whole file is passed over, even though its entry line matches
    // the table.
    testing::write_file(path("waiting-scores"),
                        testing::bytes_of("# another file\n120 41 " + table_hex + "\n"));
    EXPECT_TRUE(waiting().for_table(path("Tarvo.ten")).empty());
}

// The run that ends while another program holds the table leaves its score
// waiting; the next run enters it once, however often it is offered.
TEST_F(WaitingScoresTest, AScoreLeftWaitingAtTheEndIsSavedAtTheNextStart)
{
    const fs::path file = path("Tarvo.ten");
    {
        ScoreTable first(file);
        start_up(first);
        commit_name(first, offer_score(first, 300), "OLD");
    }
    // A descriptor opened and locked outside ScoreTable plays the other program that holds the
    // table's file.
    const int holder = ::open(file.c_str(), O_RDWR);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    {
        ScoreTable ending(file);
        start_up(ending);
        const Commit commit = commit_name(ending, offer_score(ending, 500), "JARVI");
        ASSERT_TRUE(commit.waiting);
        // The scores the commit could not write are put in the waiting store before this run's
        // table goes away.
        ASSERT_FALSE(waiting().add(file, ending.unsaved()));
    }
    ::close(holder);

    // Two starts are offered the same waiting list, with nothing forgotten between them.
    for (int start = 0; start < 2; ++start) {
        ScoreTable next(file);
        start_up(next);
        const Saving saving = restore_waiting(next, waiting().for_table(file));
        EXPECT_FALSE(saving.failure);
        EXPECT_FALSE(saving.waiting);
    }
    ScoreTable after(file);
    start_up(after);
    // The waiting score is in first place, the earlier one under it, and the third place is empty,
    // so the second start did not enter it a second time.
    EXPECT_EQ(after.entry_name(1) + " " + std::to_string(after.score(1)), "JARVI .... 500");
    EXPECT_EQ(after.entry_name(2) + " " + std::to_string(after.score(2)), "OLD ...... 300");
    EXPECT_EQ(after.score(3), 0);
}

} // namespace
} // namespace tarvo
