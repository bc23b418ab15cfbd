/*
 * Checks the top-ten ScoreTable through offer_score and commit_name. offer_score finds the rank of
 * a new score and moves lower rows down at once, and commit_name fills that rank's fixed-width
 * name slot and writes the table file. Fixtures build the table on a file in a temp folder and
 * call open_scores, read_scores and close_scores in that order before use; a fresh table reads the
 * file back the same way. Further cases cover equal scores, scores that never enter, a file
 * removed between calls, scores too large for the file's two-byte field, and ranks outside 1 to
 * 10.
 */
#include "store/ranking.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tarvo {
namespace {

using testing::Bytes;
using testing::read_file;

// Fills entries 1.. with the given scores and names "R1", "R2", ...
void fill(ScoreTable& table, const std::vector<std::int32_t>& scores)
{
    // Entry k gets scores[k-1] and the name "R"+k, so fill(table, {500, 400}) sets rows 1 and 2 to
    // R1/500 and R2/400. Rows past the list keep their values, which the tests read as
    // "__________" and 0.
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        table.set_score(k, scores[i]);
        table.set_entry_name(std::string(1, 'R').append(std::to_string(k)), k);
    }
}

struct RankCase {
    std::string name;
    std::vector<std::int32_t> scores;
    std::int32_t new_score;
    int rank;
};

void PrintTo(const RankCase& row, std::ostream* os)
{
    *os << row.name;
}

class RankTest : public testing::TempDirTest, public ::testing::WithParamInterface<RankCase> {};

TEST_P(RankTest, NewScoreRanksBelowEqualScores)
{
    const RankCase& c = GetParam();
    ScoreTable table(path("Tarvo.ten"));
    fill(table, c.scores);
    // offer_score gives the rank just below every row whose score is at least the new one, or 0 if
    // it does not enter. In {500, 400, 400, 300}, 400 ranks 4, and 1 ranks 5, ahead of the empty
    // rows. Zero, negatives, and 50 against a full table's tenth 50 all give 0, while 51 gives 10.
    EXPECT_EQ(offer_score(table, c.new_score), c.rank);
}

const std::vector<std::int32_t> ties{500, 400, 400, 300};
const std::vector<std::int32_t> full{900, 800, 700, 600, 500, 400, 300, 200, 100, 50};

// In above_field_range, 66000 ranks 2 between 70000 and 65535, so ranking compares the full
// values, not values capped to the file's field.
INSTANTIATE_TEST_SUITE_P(
    Tables, RankTest,
    ::testing::Values(RankCase{"below_two_equal", ties, 400, 4}, RankCase{"below_equal_last", ties, 300, 5},
                      RankCase{"between", ties, 450, 2}, RankCase{"best", ties, 501, 1},
                      RankCase{"into_the_zeros", ties, 1, 5}, RankCase{"zero_never_enters", {}, 0, 0},
                      RankCase{"negative_never_enters", {}, -5, 0}, RankCase{"empty_table", {}, 1, 1},
                      RankCase{"equal_to_tenth", full, 50, 0}, RankCase{"below_tenth", full, 49, 0},
                      RankCase{"just_above_tenth", full, 51, 10},
                      RankCase{"above_field_range", {70000, 65535}, 66000, 2}),
    [](const auto& row) { return row.param.name; });

class RankingTest : public testing::TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        file_ = path("Tarvo.ten");
        // The optional lets the table be built on the path only after the temp folder exists;
        // reading before any file is written leaves the rows at their defaults.
        table_.emplace(file_);
        table_->open_scores();
        table_->read_scores();
        table_->close_scores();
    }

    std::filesystem::path file_;
    std::optional<ScoreTable> table_;
};

TEST_F(RankingTest, EnteringScoreMovesLowerRowsDownAndDropsTheTenth)
{
    fill(*table_, {500, 400, 400, 300, 200, 150, 120, 110, 100, 90});

    // The new 400 goes below the two equal rows, old rows 4 to 9 move to 5 to 10, and the old
    // tenth, 90, drops out. Row 4 still shows "R4" because the offer sets no name; commit_name
    // does that.
    ASSERT_EQ(offer_score(*table_, 400), 4);
    const std::vector<std::pair<std::string, std::int32_t>> expected{
        {"R1", 500}, {"R2", 400}, {"R3", 400}, {"R4", 400}, {"R4", 300},
        {"R5", 200}, {"R6", 150}, {"R7", 120}, {"R8", 110}, {"R9", 100}};
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(table_->entry_name(k), expected[static_cast<std::size_t>(k - 1)].first) << k;
        EXPECT_EQ(table_->score(k), expected[static_cast<std::size_t>(k - 1)].second) << k;
    }
}

TEST_F(RankingTest, ScoreThatDoesNotEnterChangesNothing)
{
    fill(*table_, {500, 400});
    const Bytes before = read_file(file_);
    EXPECT_EQ(offer_score(*table_, 0), 0);
    EXPECT_EQ(table_->score(1), 500);
    EXPECT_EQ(table_->entry_name(3), "__________");
    EXPECT_EQ(read_file(file_), before);
}

struct NameCase {
    std::string name;
    std::string typed;
    NameSlot slot;
    std::string text;
};

void PrintTo(const NameCase& row, std::ostream* os)
{
    *os << row.name;
}

class CommitTest : public RankingTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(CommitTest, NameIsFilledWithDotsAndWritten)
{
    const NameCase& c = GetParam();
    fill(*table_, {500, 400, 400, 300});
    const int rank = offer_score(*table_, 400);
    ASSERT_EQ(rank, 4);
    // The slot holds a 0 byte, the kept name bytes, one space, and dots up to 11 bytes. entry_name
    // shows the 10 bytes after the 0, so "ABC" gives "ABC ......".
    commit_name(*table_, rank, c.typed);

    EXPECT_EQ(table_->name_slot(rank), c.slot);
    EXPECT_EQ(table_->entry_name(rank), c.text);
    EXPECT_EQ(table_->score(rank), 400);

    const Bytes bytes = read_file(file_);
    // Records are 13 bytes, an 11-byte name slot then a 2-byte score, after one leading byte, so
    // row 4 starts at 1 + 13 × 3 = 40. 400 is 0x0190, stored low byte first as 0x90 then 0x01.
    ASSERT_EQ(bytes.size(), 150U);
    const std::size_t at = 1 + 13 * 3;
    EXPECT_EQ(Bytes(bytes.begin() + at, bytes.begin() + at + 11), Bytes(c.slot.begin(), c.slot.end()));
    EXPECT_EQ(bytes[at + 11], 0x90);
    EXPECT_EQ(bytes[at + 12], 0x01);

    // A fresh table read from the file shows that the commit wrote it, with the shifted R4/300 now
    // in row 5.
    ScoreTable next_run(file_);
    next_run.open_scores();
    next_run.read_scores();
    next_run.close_scores();
    EXPECT_EQ(next_run.entry_name(rank), c.text);
    EXPECT_EQ(next_run.entry_name(rank + 1), "R4");
    EXPECT_EQ(next_run.score(rank + 1), 300);
}

// In unprintable_dropped the literal is split after each \x escape so the next letter is not read
// as another hex digit (\x01B would be one byte), and the length 7 is given. only_unprintable
// passes its length because it begins with a NUL.
INSTANTIATE_TEST_SUITE_P(
    Names, CommitTest,
    ::testing::Values(
        NameCase{"empty", "", {0, ' ', '.', '.', '.', '.', '.', '.', '.', '.', '.'}, " ........."},
        NameCase{"three_letters", "ABC", {0, 'A', 'B', 'C', ' ', '.', '.', '.', '.', '.', '.'}, "ABC ......"},
        NameCase{
            "eight_letters", "ABCDEFGH", {0, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', ' ', '.'}, "ABCDEFGH ."},
        NameCase{"unprintable_dropped",
                 std::string("A\x01"
                             "B\x81"
                             "C\x7F\x9D",
                             7),
                 {0, 'A', 'B', 'C', ' ', '.', '.', '.', '.', '.', '.'},
                 "ABC ......"},
        NameCase{"code_page_letters_kept",
                 "M\xDCLLER\x8C",
                 {0, 'M', 0xDC, 'L', 'L', 'E', 'R', 0x8C, ' ', '.', '.'},
                 "M\xDCLLER\x8C .."},
        NameCase{"only_unprintable",
                 std::string("\0\t\n", 3),
                 {0, ' ', '.', '.', '.', '.', '.', '.', '.', '.', '.'},
                 " ........."}),
    [](const auto& row) { return row.param.name; });

TEST_F(RankingTest, FileRemovedBeforeTheOfferKeepsEveryScore)
{
    fill(*table_, {500, 400, 300});
    std::filesystem::remove(file_);

    // The offer writes the table at once, making the removed file anew with all three old scores.
    const int rank = offer_score(*table_, 450);
    ASSERT_EQ(rank, 2);
    // Recreated at once from the table as it stood.
    ScoreTable on_disk(file_);
    on_disk.open_scores();
    on_disk.read_scores();
    on_disk.close_scores();
    EXPECT_EQ(on_disk.score(1), 500);
    EXPECT_EQ(on_disk.score(2), 400);
    EXPECT_EQ(on_disk.score(3), 300);

    std::filesystem::remove(file_);
    // With the file removed again, commit_name writes it anew too, at the full 150 bytes.
    commit_name(*table_, rank, "NEW");
    ScoreTable next_run(file_);
    next_run.open_scores();
    next_run.read_scores();
    next_run.close_scores();
    const std::vector<std::pair<std::string, std::int32_t>> expected{
        {"R1", 500}, {"NEW ......", 450}, {"R2", 400}, {"R3", 300}, {"__________", 0}};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(next_run.entry_name(k), expected[static_cast<std::size_t>(k - 1)].first) << k;
        EXPECT_EQ(next_run.score(k), expected[static_cast<std::size_t>(k - 1)].second) << k;
    }
    EXPECT_EQ(read_file(file_).size(), 150U);
}

TEST_F(RankingTest, ScoreAboveTheFieldIsStoredAsItsLargestValueAndKeptForTheRun)
{
    // The table keeps 70000 for the run, while the file holds 0xFF 0xFF at bytes 12 and 13, row
    // 1's score field, its largest value 65535.
    const int rank = offer_score(*table_, 70000);
    ASSERT_EQ(rank, 1);
    commit_name(*table_, rank, "BIG");
    EXPECT_EQ(table_->score(1), 70000);
    EXPECT_EQ(table_->entry_score_text(1), "70000");

    // Within the run a later 66000 still ranks below it.
    EXPECT_EQ(offer_score(*table_, 66000), 2);

    const Bytes bytes = read_file(file_);
    EXPECT_EQ(bytes[12], 0xFF);
    EXPECT_EQ(bytes[13], 0xFF);
}

TEST_F(RankingTest, CommitOutsideTheTableTouchesNothing)
{
    std::filesystem::remove(file_);
    // Ranks 0 and 11 lie outside 1 to 10, so no row changes and no file is made.
    commit_name(*table_, 0, "X");
    commit_name(*table_, 11, "X");
    EXPECT_FALSE(std::filesystem::exists(file_));
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(table_->entry_name(k), "__________") << k;
    }
}

} // namespace
} // namespace tarvo
