#include "store/replay_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <string>

namespace tarvo {
namespace {

using testing::TempDirTest;

ReplayHeader header_of(std::string date, std::int32_t score, std::string name = {})
{
    ReplayHeader h;
    h.program = "1.0.0";
    h.date = std::move(date);
    h.kind = "game";
    h.first_level = 2;
    h.score = score;
    h.level = 5;
    h.name = std::move(name);
    return h;
}

TEST(ReplayHeader, IsWrittenAndReadBack)
{
    const ReplayHeader written = header_of("2026-12-17T04:18:33", 1280, "ÅSA");
    const std::string text = format_replay_header(written) + "seed 4\nclick new_game\n";
    EXPECT_EQ(text.substr(0, text.find("seed")),
              "# tarvo2 replay 1\n# program: 1.0.0\n# date: 2026-12-17T04:18:33\n"
              "# kind: game\n# first_level: 2\n# score: 1280\n# level: 5\n"
              "# name: ÅSA\n");
    const HeaderReading read = read_replay_header(text);
    ASSERT_TRUE(read.header) << read.error;
    EXPECT_EQ(read.header->name, "ÅSA");
    EXPECT_EQ(read.header->score, 1280);
    EXPECT_EQ(read.header->level, 5);
    EXPECT_EQ(read.header->first_level, 2);
    EXPECT_EQ(read.header->date, written.date);
}

TEST(ReplayHeader, ALineBreakInANameCannotStartAScriptLine)
{
    const std::string text = format_replay_header(header_of("2026", 1, "A\nrun 99"));
    EXPECT_NE(text.find("# name: A?run 99\n"), std::string::npos) << text;
}

TEST(ReplayHeader, KeysOfLaterVersionsArePassedOver)
{
    const HeaderReading read = read_replay_header("# tarvo2 replay 1\n# colour: green\n# score: 7\n");
    ASSERT_TRUE(read.header) << read.error;
    EXPECT_EQ(read.header->score, 7);
}

// The top ten's names are Windows-1252 bytes; the header's are UTF-8. A
// score above 65535 is 65535 in the file.
TEST(ReplayHeader, FindsTheGameOfATopTenEntry)
{
    EXPECT_TRUE(replay_of_entry(header_of("d", 1280, "ÅSA"), {1280, "\xC5SA"}));
    EXPECT_FALSE(replay_of_entry(header_of("d", 1280, "ÅSA"), {1285, "\xC5SA"}));
    EXPECT_FALSE(replay_of_entry(header_of("d", 1280, "ASA"), {1280, "\xC5SA"}));
    EXPECT_TRUE(replay_of_entry(header_of("d", 70000, "MAX"), {65535, "MAX"}));
    EXPECT_FALSE(replay_of_entry(header_of("d", 0, ""), {0, "__________"}));
}

class Folder : public TempDirTest {
protected:
    ReplayFolder folder() const { return ReplayFolder(path("replays")); }

    std::filesystem::path save(const ReplayHeader& h)
    {
        const ReplayFolder::Saved saved = folder().save(format_replay_header(h) + "seed 1\n", h);
        EXPECT_FALSE(saved.failure);
        return saved.path;
    }
};

TEST_F(Folder, IsMadeWhenNeededAndNamesFilesByDateTimeAndScore)
{
    const std::filesystem::path first = save(header_of("2026-12-17T04:18:33", 1280));
    EXPECT_EQ(first.filename(), "2026-12-17-041833-1280.tarvo2-replay");
    const std::filesystem::path again = save(header_of("2026-12-17T04:18:33", 1280));
    EXPECT_EQ(again.filename(), "2026-12-17-041833-1280-2.tarvo2-replay");
    EXPECT_EQ(folder().newest(), again);
    EXPECT_EQ(folder().list().size(), 2U);
}

TEST_F(Folder, ADateCannotMakeAPath)
{
    const std::filesystem::path p = save(header_of("../../etc/passwd", 5));
    EXPECT_EQ(p.parent_path(), path("replays"));
}

TEST_F(Folder, KeepsTheLastGamesAndThoseOfTheTopTen)
{
    for (int i = 0; i < 8; ++i) {
        const char digit = static_cast<char>('0' + i);
        save(header_of(std::string("2026-12-1") + digit + "T10:00:00", 100 + i, std::string("P") + digit));
    }
    const ScoreEntry table[] = {{101, "P1"}, {65535, "NOBODY"}};
    folder().prune(table, 3);
    std::vector<std::int32_t> kept;
    for (const StoredReplay& r : folder().list())
        kept.push_back(r.header.score);
    EXPECT_EQ(kept, (std::vector<std::int32_t>{107, 106, 105, 101}));
    EXPECT_EQ(folder().find({101, "P1"}), path("replays") / "2026-12-11-100000-101.tarvo2-replay");
    EXPECT_FALSE(folder().find({102, "P2"}));
}

TEST_F(Folder, OtherFilesAreLeftAlone)
{
    std::filesystem::create_directories(path("replays"));
    testing::write_file(path("replays") / "notes.txt", testing::bytes_of("mine"));
    testing::write_file(path("replays") / "broken.tarvo2-replay", testing::bytes_of("# not a replay\n"));
    const std::filesystem::path saved = save(header_of("2026-12-17T04:18:33", 1));
    folder().prune({}, 0);
    EXPECT_TRUE(std::filesystem::exists(path("replays") / "notes.txt"));
    EXPECT_TRUE(std::filesystem::exists(path("replays") / "broken.tarvo2-replay"));
    // The replay just saved is always kept.
    ASSERT_EQ(folder().list().size(), 1U);
    EXPECT_EQ(folder().list()[0].path, saved);
}

TEST_F(Folder, AFailedSaveSaysWhyAndLeavesNoPart)
{
    testing::write_file(path("replays"), testing::bytes_of("a file where the folder belongs"));
    const ReplayHeader h = header_of("2026-12-17T04:18:33", 1);
    const ReplayFolder::Saved saved = folder().save("x", h);
    EXPECT_TRUE(saved.failure);
    EXPECT_EQ(saved.path.parent_path(), path("replays"));
}

TEST_F(Folder, ATooLargeFileIsNotRead)
{
    const std::filesystem::path big = path("big.tarvo2-replay");
    std::filesystem::resize_file((testing::write_file(big, {}), big), max_replay_bytes + 1);
    const ReplayText read = read_replay_file(big);
    EXPECT_TRUE(read.too_large);
    EXPECT_TRUE(read.text.empty());
}

} // namespace
} // namespace tarvo
