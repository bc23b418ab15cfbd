// The names typed into a top ten, kept beside the table that holds their
// nearest spelling: they follow their entries as scores enter above them,
// and a table changed by another program shows what it holds.
#include "store/code_page.h"
#include "store/full_names.h"
#include "store/ranking.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tarvo {
namespace {

using testing::bytes_of;
using testing::read_file;
using testing::write_file;

// Each test gets a temporary folder holding Tarvo.ten, opened and read in SetUp and closed in
// TearDown. table_ is optional so the ScoreTable can be built only once file_ names a path inside
// that folder.
class FullNamesTest : public testing::TempDirTest {
protected:
    void SetUp() override
    {
        // The base runs first because the file is named inside the folder it provides.
        TempDirTest::SetUp();
        file_ = path("Tarvo.ten");
        table_.emplace(file_);
        table_->open_scores();
        // Opened, then read, the same order shownAfterRestart uses on a fresh table.
        table_->read_scores();
    }

    void TearDown() override
    {
        // The table is closed before the base tears down the folder the file lives in.
        table_->close_scores();
        TempDirTest::TearDown();
    }

    // Enters a score under a name typed as the top ten's box takes it, and
    // keeps the typed name beside the table, as the top-ten window does.
    void enter(std::int32_t score, std::u32string_view typed)
    {
        // offer_score answers 0 for a score that does not enter. Going on would name a rank that
        // does not exist.
        const int offered = offer_score(*table_, score);
        ASSERT_NE(offered, 0);
        // The typed name gives two forms: bytes, the code-page spelling the table stores, and
        // full, kept in the names file. In the first test, łukasz is stored as "LUKASZ ..." but
        // shown as "ŁUKASZ ...".
        const TypedFullName name = typed_full_name(typed);
        const Commit commit = commit_name(*table_, offered, name.bytes);
        ASSERT_FALSE(commit.failure);
        // The saved names are first matched to the table's entries as they now stand, given the
        // rank just committed. Only then is slot rank-1 filled, so rank 3 writes index 2.
        FullNames names = match_full_names(*table_, read_full_names(file_), commit.rank);
        names[static_cast<std::size_t>(commit.rank - 1)] = name.full;
        ASSERT_FALSE(write_full_names(*table_, names));
    }

    // Entry k as a fresh run of the game shows it.
    std::u32string shownAfterRestart(int k) const
    {
        // A separate table on the same file, not table_, so the result depends only on what
        // reached the disk.
        ScoreTable table(file_);
        table.open_scores();
        table.read_scores();
        table.close_scores();
        return shown_entry_name(table, k, match_full_names(table, read_full_names(file_)));
    }

    std::filesystem::path file_;
    std::optional<ScoreTable> table_;
};

TEST_F(FullNamesTest, TypedNameIsShownAfterARestartAndTheTableKeepsItsLayout)
{
    enter(1280, U"\u0142ukasz");
    // Shown names are upper-cased and padded to ten characters: six letters, a blank and three
    // dots.
    EXPECT_EQ(shownAfterRestart(1), U"\u0141UKASZ ...");
    const testing::Bytes table = read_file(file_);
    ASSERT_EQ(table.size(), scores_file_size);
    // Entry 1's name occupies bytes 2 to 11 of the table, and it holds the code-page spelling, not
    // the typed letter.
    EXPECT_EQ(std::string(table.begin() + 2, table.begin() + 12), "LUKASZ ...");
}

TEST_F(FullNamesTest, NamesFollowTheirEntriesAsScoresEnterAbove)
{
    // After 100, 300 and 200, the ranks are őz, anna, řeka. Each names-file row has to shift down
    // with its entry when a higher score enters.
    enter(100, U"\u0159eka");
    enter(300, U"\u0151z");
    enter(200, U"anna");
    EXPECT_EQ(shownAfterRestart(1), U"\u0150Z .......");
    EXPECT_EQ(shownAfterRestart(2), U"ANNA .....");
    EXPECT_EQ(shownAfterRestart(3), U"\u0158EKA .....");
}

TEST_F(FullNamesTest, EntriesSpelledAlikeKeepTheirOwnNames)
{
    // Equal scores enter below their equals, giving ranks 1, 2 and 3. All three are stored in the
    // table as "LUKASZ ...", so spelling alone can't tell them apart.
    enter(500, U"lukasz");
    enter(500, U"\u0142ukasz");
    enter(500, U"lukasz");
    EXPECT_EQ(shownAfterRestart(1), U"LUKASZ ...");
    EXPECT_EQ(shownAfterRestart(2), U"\u0141UKASZ ...");
    EXPECT_EQ(shownAfterRestart(3), U"LUKASZ ...");
}

TEST_F(FullNamesTest, AScoreAboveTheFieldKeepsItsNameOnceStoredAs65535)
{
    // The table stores 70000 as 65535, and the names file must still match that capped entry.
    enter(70000, U"\u017Caba");
    EXPECT_EQ(shownAfterRestart(1), U"\u017BABA .....");
}

TEST_F(FullNamesTest, AnEntryAnotherProgramChangedShowsWhatTheTableHolds)
{
    enter(300, U"\u0142os");
    enter(200, U"\u015Bwit");
    // Another program renames entry 1 and leaves the rest.
    testing::Bytes bytes = read_file(file_);
    // Byte 2 is the first letter of entry 1, so its stored spelling no longer matches the saved
    // row. The table's own spelling is shown, while entry 2 keeps its typed name.
    bytes[2] = 'K';
    write_file(file_, bytes);
    EXPECT_EQ(shownAfterRestart(1), U"KOS ......");
    EXPECT_EQ(shownAfterRestart(2), U"\u015AWIT .....");
}

TEST_F(FullNamesTest, WithoutTheFileTheTableShowsItsOwnSpelling)
{
    enter(300, U"\u0142os");
    // With no names file, the table's code-page spelling is all there is to show.
    std::filesystem::remove(full_names_path(file_));
    EXPECT_EQ(shownAfterRestart(1), U"LOS ......");
}

TEST(FullNamesPathTest, LiesBesideItsTable)
{
    // Only the extension changes; the folder and stem stay as given.
    EXPECT_EQ(full_names_path("Tarvo.ten"), "Tarvo.names");
    EXPECT_EQ(full_names_path("/data/top-ten-0123456789abcdef.ten"), "/data/top-ten-0123456789abcdef.names");
}

TEST(FullNamesTextTest, RowsGoRoundTheText)
{
    // The rows include a zero score with an empty name and a byte field with a NUL and a byte
    // above 0x7F. The text format must carry all of these and parse back equal.
    const std::vector<FullNameRow> rows{{1280, "LUKASZ ...", U"\u0141UKASZ"},
                                        {0, "__________", U""},
                                        {65535, std::string("\0\x81Z", 3), U"\u017B"}};
    EXPECT_EQ(parse_full_names(format_full_names(rows)), rows);
}

struct DamagedCase {
    // Used both as the test-name suffix and by PrintTo.
    std::string name;
    std::string text;
};

// Prints a case by its name, because the texts hold control and non-UTF-8 bytes that make poor
// test output.
void PrintTo(const DamagedCase& row, std::ostream* os)
{
    *os << row.name;
}

class DamagedNamesTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedNamesTest, IsPassedOverWhole)
{
    // One bad row rejects the whole text; no partial list of rows is returned.
    EXPECT_EQ(parse_full_names(GetParam().text), std::nullopt);
}

// Every damaged case differs from a header plus this row in one way only.
const std::string good_row = "100\t4C4F53\tLOS\n";

// The cases cover a wrong header version and a missing final newline. The others are a missing
// field, a score outside 0..65535, bad hex, twelve bytes for a ten-byte slot, bad or overlong
// UTF-8, a control character, eleven letters, and a text over max_full_names_bytes.
INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedNamesTest,
    ::testing::Values(DamagedCase{"empty", ""},
                      DamagedCase{"other_first_line", "# tarvo2 names 2\n" + good_row},
                      DamagedCase{"cut_short", "# tarvo2 names 1\n100\t4C4F53\tLOS"},
                      DamagedCase{"two_fields", "# tarvo2 names 1\n100\t4C4F53\n"},
                      DamagedCase{"score_not_a_number", "# tarvo2 names 1\n1x0\t4C4F53\tLOS\n"},
                      DamagedCase{"score_above_the_field", "# tarvo2 names 1\n65536\t4C4F53\tLOS\n"},
                      DamagedCase{"negative_score", "# tarvo2 names 1\n-1\t4C4F53\tLOS\n"},
                      DamagedCase{"odd_hex", "# tarvo2 names 1\n100\t4C4F5\tLOS\n"},
                      DamagedCase{"not_hex", "# tarvo2 names 1\n100\t4C4G53\tLOS\n"},
                      DamagedCase{"more_bytes_than_a_slot",
                                  "# tarvo2 names 1\n100\t414141414141414141414141\tA\n"},
                      DamagedCase{"not_utf8", "# tarvo2 names 1\n100\t4C4F53\tL\xC3\n"},
                      DamagedCase{"overlong_utf8", "# tarvo2 names 1\n100\t4C4F53\t\xC0\xAF\n"},
                      DamagedCase{"control_character", "# tarvo2 names 1\n100\t4C4F53\tL\x1BS\n"},
                      DamagedCase{"eleven_letters", "# tarvo2 names 1\n100\t4C4F53\tABCDEFGHIJK\n"},
                      DamagedCase{"larger_than_the_file_may_be",
                                  "# tarvo2 names 1\n" + std::string(max_full_names_bytes, 'x') + "\n"}),
    [](const auto& row) { return row.param.name; });

class FullNamesFileTest : public testing::TempDirTest {};

TEST_F(FullNamesFileTest, ADamagedFileReadsAsNone)
{
    // A good row followed by junk: the good row is not kept.
    write_file(path("Tarvo.names"), bytes_of("# tarvo2 names 1\n" + good_row + "junk\n"));
    // A file that fails to parse reads as an empty list, as if there were no names file at all.
    EXPECT_TRUE(read_full_names(path("Tarvo.ten")).empty());
}

} // namespace
} // namespace tarvo
