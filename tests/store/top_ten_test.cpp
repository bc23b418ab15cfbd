/*
 * Checks ScoreTable against its 150-byte file: ten entries, each an 11-byte name slot followed by
 * a two-byte score, starting at offset 1. Tests drive the table through the open, read or write,
 * and close sequence of the fixture helpers, then compare names, scores and raw bytes. Cases cover
 * missing, empty, short, long and hand-made files, a folder in the file's place, a write that
 * fails in a child process and a file removed mid-run.
 */
#include "child_process.h"
#include "store/top_ten.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace tarvo {
namespace {

using testing::Bytes;
using testing::read_file;
using testing::write_file;

constexpr std::size_t slot_at(int k)
{
    // Entry k's name slot starts at 1 + 13(k-1): 1 for entry 1, 118 for entry 10, so the last
    // score ends before offset 131.
    return 1 + 13 * static_cast<std::size_t>(k - 1);
}

constexpr std::size_t score_at(int k)
{
    // The two score bytes follow the 11-byte name slot, e.g. offsets 12 and 13 for entry 1.
    return slot_at(k) + 11;
}

// What start-up writes when no file exists: ten underscores in each slot's first ten bytes and
// zero elsewhere, including each slot's eleventh byte and every score.
Bytes created_file()
{
    Bytes bytes(150, 0);
    for (int k = 1; k <= 10; ++k) {
        for (std::size_t i = 0; i < 10; ++i) {
            bytes[slot_at(k) + i] = '_';
        }
    }
    return bytes;
}

class ScoreTableTest : public testing::TempDirTest {
protected:
    // start_up stands for a run's beginning and write for a save; each is bracketed by open_scores
    // and close_scores.
    void start_up(ScoreTable& table)
    {
        table.open_scores();
        table.read_scores();
        table.close_scores();
    }

    void write(ScoreTable& table)
    {
        table.open_scores();
        table.write_scores();
        table.close_scores();
    }
};

TEST_F(ScoreTableTest, StartUpWithoutAFileCreatesTheEmptyTable)
{
    const auto file = path("Tarvo.ten");
    ScoreTable table(file);
    start_up(table);

    EXPECT_EQ(read_file(file), created_file());
    EXPECT_FALSE(table.scores_failed());
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(table.entry_name(k), "__________") << k;
        EXPECT_EQ(table.score(k), 0) << k;
        EXPECT_EQ(table.entry_score_text(k), "00000") << k;
    }
}

// Only a missing file is created. An empty one is read as it is, which leaves every name empty and
// the file untouched.
TEST_F(ScoreTableTest, EmptyFileGivesNamelessEntriesAndIsNotWritten)
{
    const auto file = path("Tarvo.ten");
    write_file(file, {});
    ScoreTable table(file);
    start_up(table);

    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(table.entry_name(k), "") << k;
        EXPECT_EQ(table.score(k), 0) << k;
    }
    EXPECT_TRUE(read_file(file).empty());
}

TEST_F(ScoreTableTest, ShortFileFillsOnlyTheEntriesItReaches)
{
    const auto file = path("Tarvo.ten");
    Bytes bytes = created_file();
    // Score bytes 0x39 then 0x30 read as 0x3039, low byte first.
    bytes[score_at(1)] = 0x39;
    bytes[score_at(1) + 1] = 0x30;
    // Cut to 18 bytes: entry 1 is whole, entry 2 keeps only four name bytes and no score, and
    // entry 3 gets nothing.
    bytes.resize(slot_at(2) + 4);
    write_file(file, bytes);

    ScoreTable table(file);
    start_up(table);
    EXPECT_EQ(table.score(1), 0x3039);
    EXPECT_EQ(table.entry_name(1), "__________");
    EXPECT_EQ(table.entry_name(2), "____");
    EXPECT_EQ(table.score(2), 0);
    EXPECT_EQ(table.entry_name(3), "");
}

TEST_F(ScoreTableTest, LongFileKeepsItsUnusedBytes)
{
    const auto file = path("Tarvo.ten");
    // A 200-byte pattern in which everything but entry 4's slot and score must survive the write.
    Bytes bytes(200);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    write_file(file, bytes);

    ScoreTable table(file);
    start_up(table);
    EXPECT_EQ(table.score(1), bytes[score_at(1)] + 256 * bytes[score_at(1) + 1]);
    table.set_entry_name("NEW", 4);
    table.set_score(4, 1234);
    write(table);

    Bytes expected = bytes;
    // A stored name is a zero byte, then the text, then zero padding; 1234 is 0x04D2, stored D2
    // then 04.
    expected[slot_at(4)] = 0;
    expected[slot_at(4) + 1] = 'N';
    expected[slot_at(4) + 2] = 'E';
    expected[slot_at(4) + 3] = 'W';
    for (std::size_t i = 4; i < 11; ++i) {
        expected[slot_at(4) + i] = 0;
    }
    expected[score_at(4)] = 0xD2;
    expected[score_at(4) + 1] = 0x04;
    EXPECT_EQ(read_file(file), expected);
}

TEST_F(ScoreTableTest, NameBytesFromTheFileAreKeptAsRead)
{
    const auto file = path("Tarvo.ten");
    Bytes bytes = created_file();
    const Bytes slot{'J', 0, 0xC4, 'R', 0x07, 0, 0, 0, 0, 0, 'X'};
    std::copy(slot.begin(), slot.end(), bytes.begin() + slot_at(2));
    write_file(file, bytes);

    ScoreTable table(file);
    start_up(table);
    // A zero byte is no character: it does not end the text.
    EXPECT_EQ(table.entry_name(2), std::string("J\xC4R\x07X"));
    write(table);
    // Writing back gives the exact bytes read, zeros inside the name included.
    EXPECT_EQ(read_file(file), bytes);
}

struct ScoreCase {
    std::string name;
    int entry;
    std::int32_t score;
    std::uint8_t low;
    std::uint8_t high;
    std::int32_t read_back;
};

void PrintTo(const ScoreCase& row, std::ostream* os)
{
    *os << row.name;
}

class ScoreFieldTest : public ScoreTableTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreFieldTest, ScoreIsStoredLowByteFirstAndNeverWraps)
{
    const ScoreCase& c = GetParam();
    const auto file = path("Tarvo.ten");
    ScoreTable table(file);
    start_up(table);
    table.set_score(c.entry, c.score);
    write(table);

    const Bytes bytes = read_file(file);
    ASSERT_EQ(bytes.size(), 150U);
    EXPECT_EQ(bytes[score_at(c.entry)], c.low);
    EXPECT_EQ(bytes[score_at(c.entry) + 1], c.high);
    // The run keeps the real score; the next run reads the stored one.
    EXPECT_EQ(table.score(c.entry), c.score);
    ScoreTable next_run(file);
    start_up(next_run);
    EXPECT_EQ(next_run.score(c.entry), c.read_back);
}

// Scores above 65535 are stored as FF FF rather than wrapping, so 65536 does not become 00 00; the
// table in memory keeps the full value.
INSTANTIATE_TEST_SUITE_P(Scores, ScoreFieldTest,
                         ::testing::Values(ScoreCase{"score_1234", 1, 1234, 0xD2, 0x04, 1234},
                                           ScoreCase{"score_256", 2, 256, 0x00, 0x01, 256},
                                           ScoreCase{"largest_field", 10, 65535, 0xFF, 0xFF, 65535},
                                           ScoreCase{"just_above_field", 5, 65536, 0xFF, 0xFF, 65535},
                                           ScoreCase{"largest_game_score", 3, 99999, 0xFF, 0xFF, 65535}),
                         [](const auto& row) { return row.param.name; });

struct ScoreTextCase {
    std::int32_t score;
    std::string text;
};

void PrintTo(const ScoreTextCase& row, std::ostream* os)
{
    *os << row.text;
}

class ScoreTextTest : public ::testing::TestWithParam<ScoreTextCase> {};

TEST_P(ScoreTextTest, PadsToFiveDigits)
{
    ScoreTable table;
    table.set_score(7, GetParam().score);
    EXPECT_EQ(table.entry_score_text(7), GetParam().text);
}

// Padding only adds digits, so 100000 keeps all six.
INSTANTIATE_TEST_SUITE_P(Texts, ScoreTextTest,
                         ::testing::Values(ScoreTextCase{0, "00000"}, ScoreTextCase{9, "00009"},
                                           ScoreTextCase{42, "00042"}, ScoreTextCase{999, "00999"},
                                           ScoreTextCase{1234, "01234"}, ScoreTextCase{12345, "12345"},
                                           ScoreTextCase{99999, "99999"}, ScoreTextCase{100000, "100000"}));

TEST(ScoreTableNames, StoredNameAndCopiedEmptyEntryReadLikeTheirText)
{
    ScoreTable table;
    // The name is cut to ten characters behind the leading zero byte.
    table.set_entry_name("ABC ............", 1);
    EXPECT_EQ(table.name_slot(1), (NameSlot{0, 'A', 'B', 'C', ' ', '.', '.', '.', '.', '.', '.'}));
    EXPECT_EQ(table.entry_name(1), "ABC ......");

    // An untouched entry of a table without a path reads as ten underscores, and storing that text
    // gives the usual stored-name layout.
    table.set_entry_name(table.entry_name(2), 3);
    EXPECT_EQ(table.name_slot(3), (NameSlot{0, '_', '_', '_', '_', '_', '_', '_', '_', '_', '_'}));
    EXPECT_EQ(table.entry_name(3), table.entry_name(2));

    table.set_entry_name("", 4);
    // An empty name leaves the whole slot zero.
    EXPECT_EQ(table.name_slot(4), NameSlot{});
}

TEST_F(ScoreTableTest, CopiedEntryReadsTheSameEvenWithElevenCharacters)
{
    const auto file = path("Tarvo.ten");
    Bytes bytes = created_file();
    const Bytes full_slot{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K'};
    std::copy(full_slot.begin(), full_slot.end(), bytes.begin() + slot_at(1));
    bytes[slot_at(2) + 10] = 'Z'; // an empty entry whose last byte is not zero
    write_file(file, bytes);
    ScoreTable table(file);
    start_up(table);
    ASSERT_EQ(table.entry_name(2), "__________Z");

    // copy_entry keeps all eleven characters of a full slot, which set_entry_name cannot hold. Yet
    // an entry read from the file as ten underscores comes out in the stored-name layout with a
    // leading zero.
    table.copy_entry(1, 3);
    table.copy_entry(2, 4);
    table.copy_entry(5, 6);
    EXPECT_EQ(table.entry_name(3), "ABCDEFGHIJK");
    EXPECT_EQ(table.entry_name(4), "__________Z");
    EXPECT_EQ(table.name_slot(6), (NameSlot{0, '_', '_', '_', '_', '_', '_', '_', '_', '_', '_'}));
}

TEST(ScoreTableNames, EntriesOutsideOneToTenAreIgnored)
{
    ScoreTable table;
    // Out-of-range entries are neither stored nor read: scores read 0 and names read empty.
    table.set_score(0, 5);
    table.set_score(11, 5);
    table.set_entry_name("X", 11);
    EXPECT_EQ(table.score(0), 0);
    EXPECT_EQ(table.score(11), 0);
    EXPECT_EQ(table.entry_name(11), "");
}

TEST_F(ScoreTableTest, FolderInPlaceOfTheFileKeepsTheTableInMemoryOnly)
{
    const auto file = path("Tarvo.ten");
    std::filesystem::create_directory(file);
    // Opening fails and scores_failed is set, so the table stays in memory at its start-up
    // contents and later writes change nothing on disk.
    ScoreTable table(file);
    start_up(table);
    EXPECT_TRUE(table.scores_failed());
    EXPECT_EQ(table.entry_name(1), "__________");

    table.set_score(1, 700);
    write(table);
    EXPECT_EQ(table.score(1), 700);
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_TRUE(std::filesystem::is_empty(file));
}

TEST_F(ScoreTableTest, FailedWriteStopsAllFurtherFileWork)
{
    // An empty file opens and reads; writing the table into it must fail,
    // because in the child no file may grow.
    const auto file = path("Tarvo.ten");
    write_file(file, {});
    // A non-empty skipped means the child could not run under the no-growth setup, and the assert
    // stops the test before the report is checked.
    const testing::ChildRun run = testing::run_in_child(testing::ChildSetup::files_cannot_grow, file, [&] {
        std::string report;
        ScoreTable table(file);
        start_up(table);
        report += table.scores_failed() ? "failed at start-up;" : "started;";
        table.set_score(1, 300);
        write(table);
        report += table.scores_failed() ? " write failed;" : " written;";
        report += " score " + std::to_string(table.score(1)) + ";";

        // Reading is off as well: the table in memory stands.
        start_up(table);
        report += " after a read " + std::to_string(table.score(1));
        return report;
    });
    ASSERT_EQ(run.skipped, "");
    // After the failed write no later read reaches the file, so the 300 set in memory remains.
    EXPECT_EQ(run.report, "started; write failed; score 300; after a read 300");
    EXPECT_TRUE(read_file(file).empty());
}

TEST_F(ScoreTableTest, FileRemovedDuringTheRunIsRecreatedFromMemory)
{
    const auto file = path("Tarvo.ten");
    Bytes bytes = created_file();
    // Byte 0 lies outside every entry, so its return in the recreated file shows the whole image
    // read at start-up is kept; score bytes E8 03 give 1000.
    bytes[0] = 0x42;
    bytes[score_at(1)] = 0xE8;
    bytes[score_at(1) + 1] = 0x03;
    write_file(file, bytes);
    ScoreTable table(file);
    start_up(table);

    std::filesystem::remove(file);
    // Only open and close run, with no write, yet the missing file is recreated from the table in
    // memory.
    table.open_scores();
    table.close_scores();

    EXPECT_EQ(table.score(1), 1000);
    EXPECT_EQ(read_file(file), bytes);
}

} // namespace
} // namespace tarvo
