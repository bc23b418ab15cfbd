// tarvo2.conf: its INI text, and the file in every place a player's folder
// may put in its way. Reading never waits and never takes more than a small
// file's worth; every failure to write is reported.
#include "child_process.h"
#include "store/preferences_file.h"
#include "temp_dir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- text

struct ValueCase {
    // One case: name becomes the test's suffix, key is "group/name" or a bare name for the general
    // group, and a nullopt value means the key must be absent.
    const char* name;
    std::string text;
    const char* key;
    std::optional<std::string> value;
};

class PreferenceTextTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(PreferenceTextTest, ReadsTheValue)
{
    const ValueCase& c = GetParam();
    // parse accepts any text, binary included, and value gives the first entry for the key.
    EXPECT_EQ(PreferenceEntries::parse(c.text).value(c.key), c.value);
}

// The rows show that blanks and CR are trimmed and that keys before any group or in [General] read
// as bare names. Quoted values undo \" and \\, and the first of two equal keys wins. A line
// without '=' or an unclosed "[controls" is passed over, so [view] stays in force. A NUL and
// control bytes leave view/zoom unread; that row passes its length, 16, so the string does not
// stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Lines, PreferenceTextTest,
    ::testing::Values(
        ValueCase{"in_its_group", "[view]\nzoom=150\n", "view/zoom", "150"},
        ValueCase{"other_group", "[controls]\nzoom=150\n", "view/zoom", std::nullopt},
        ValueCase{"windows_line_ends", "[view]\r\nzoom=175\r\n", "view/zoom", "175"},
        ValueCase{"blanks_around", "  [ view ]  \n  zoom =  200  \n", "view/zoom", "200"},
        ValueCase{"no_group_is_general", "zoom=125\n", "zoom", "125"},
        ValueCase{"general_group_by_name", "[General]\nzoom=125\n", "zoom", "125"},
        ValueCase{"quoted", "[controls]\nup=\"a \\\"b\\\" \\\\c\"\n", "controls/up", "a \"b\" \\c"},
        ValueCase{"empty_value", "[controls]\nup=\n", "controls/up", ""},
        ValueCase{"comments", "; zoom=300\n# zoom=300\n[view]\nzoom=100\n", "view/zoom", "100"},
        ValueCase{"first_entry_counts", "[view]\nzoom=100\nzoom=400\n", "view/zoom", "100"},
        ValueCase{"line_without_equals", "[view]\nzoom\nzoom=250\n", "view/zoom", "250"},
        ValueCase{"unclosed_group_keeps_the_last", "[view]\n[controls\nzoom=250\n", "view/zoom", "250"},
        ValueCase{"no_line_end_at_the_end", "[view]\nzoom=225", "view/zoom", "225"},
        ValueCase{"binary", std::string("\0\xff[view]\n\x01zoom=1\n", 16), "view/zoom", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PreferenceEntriesTest, SetKeepsOtherEntriesAndGroupsTogether)
{
    // Changing zoom updates its line in place, and full_screen joins the end of the existing
    // [view] group. controls, a new group, goes at the end after a blank line, and the other group
    // and its quoted value come out as they went in.
    PreferenceEntries entries = PreferenceEntries::parse("[view]\nzoom=150\n\n[other]\nkept=\"x,y\"\n");
    entries.set("controls/up", "W");
    entries.set("view/full_screen", "true");
    entries.set("view/zoom", "200");
    EXPECT_EQ(entries.format(),
              "[view]\nzoom=200\nfull_screen=true\n\n[other]\nkept=\"x,y\"\n\n[controls]\nup=W\n");
}

TEST(PreferenceEntriesTest, EveryValueReadsBackAsSet)
{
    // These values have edge blanks, '=', ';', '#', quotes, a trailing backslash and brackets.
    // Since parse trims blanks and drops comment lines, format has to write each one so that parse
    // gives it back unchanged.
    const std::vector<std::string> values = {"",      "plain",  " spaced ", "a=b", "semi;colon", "#hash",
                                             "\"q\"", "back\\", "[group]",  "@x",  "comma,"};
    PreferenceEntries entries;
    for (std::size_t i = 0; i < values.size(); ++i) {
        entries.set("g/k" + std::to_string(i), values[i]);
    }
    const PreferenceEntries again = PreferenceEntries::parse(entries.format());
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(again.value("g/k" + std::to_string(i)), values[i]) << values[i];
    }
}

TEST(PreferenceEntriesTest, LineBreaksCannotAddEntries)
{
    PreferenceEntries entries;
    // The value holds line breaks, and after a round trip they must not have added a [view] group
    // with zoom=400. What controls/up reads back as is not checked.
    entries.set("controls/up", "W\n[view]\nzoom=400");
    const PreferenceEntries again = PreferenceEntries::parse(entries.format());
    EXPECT_EQ(again.value("view/zoom"), std::nullopt);
}

// ---------------------------------------------------------------- the file

class PreferencesFileTest : public testing::TempDirTest {
protected:
    fs::path conf() const { return path("tarvo2.conf"); }
    std::string text_on_disk() const
    {
        const testing::Bytes bytes = testing::read_file(conf());
        return {bytes.begin(), bytes.end()};
    }
    static PreferenceEntries zoom(const char* percent)
    {
        PreferenceEntries entries;
        entries.set("view/zoom", percent);
        return entries;
    }
};

TEST_F(PreferencesFileTest, WritesTheWholeFileShorterOrLonger)
{
    const PreferencesFile file(conf());
    PreferenceEntries many = zoom("150");
    many.set("controls/quick_turns", "true");
    // write returns a result that tests false on success. A longer save followed by a shorter one
    // must leave only the shorter text, with no tail of the first.
    ASSERT_FALSE(file.write(many));
    ASSERT_FALSE(file.write(zoom("200")));
    EXPECT_EQ(text_on_disk(), "[view]\nzoom=200\n");
    EXPECT_EQ(file.read()->value("view/zoom"), "200");
}

TEST_F(PreferencesFileTest, MakesAMissingFolder)
{
    const PreferencesFile file(path("config") / "tarvo2" / "tarvo2.conf");
    EXPECT_FALSE(file.write(zoom("125")));
    EXPECT_EQ(file.read()->value("view/zoom"), "125");
}

TEST_F(PreferencesFileTest, ALargerFileIsDamagedAndReplacedAtTheNextSave)
{
    const std::string head = "[view]\nzoom=300\n";
    // head is 16 bytes, so padding with size_limit − 16 newlines makes the file exactly size_limit
    // long, which still reads.
    std::string exactly = head + std::string(PreferencesFile::size_limit - head.size(), '\n');
    testing::write_file(conf(), testing::bytes_of(exactly));
    const PreferencesFile file(conf());
    EXPECT_EQ(file.read()->value("view/zoom"), "300");

    // One byte more and read gives nullopt, while the next write still replaces the file whole.
    testing::write_file(conf(), testing::bytes_of(exactly + "\n"));
    EXPECT_EQ(file.read(), std::nullopt);
    ASSERT_FALSE(file.write(zoom("100")));
    EXPECT_EQ(text_on_disk(), "[view]\nzoom=100\n");
}

TEST_F(PreferencesFileTest, ALockFolderOfAnotherLibraryDoesNotMatter)
{
    // A folder named "tarvo2.conf.lock" beside the file does not block the write.
    fs::create_directory(path("tarvo2.conf.lock"));
    EXPECT_FALSE(PreferencesFile(conf()).write(zoom("175")));
    EXPECT_EQ(text_on_disk(), "[view]\nzoom=175\n");
}

TEST_F(PreferencesFileTest, NeverWaitsOnAPipeAndSaysSo)
{
    // This puts a named pipe where the file belongs; opening it for reading would block until some
    // writer opened it too.
    ASSERT_EQ(::mkfifo(conf().c_str(), 0600), 0);
    const PreferencesFile file(conf());
    EXPECT_EQ(file.read(), std::nullopt); // would wait for a writer if it opened it
    // The write is refused as not_a_file, and the pipe is left in place.
    EXPECT_EQ(file.write(zoom("150")).problem, FileProblem::not_a_file);
    EXPECT_TRUE(fs::is_fifo(conf()));
}

// Another copy of the game reading while this one saves sees the old file or
// the new one: the file is replaced, never written over in place.
TEST_F(PreferencesFileTest, ASaveReplacesTheFileWholeAndLeavesNothingBeside)
{
    const PreferencesFile file(conf());
    PreferenceEntries longer = zoom("150");
    longer.set("controls/up", "W");
    ASSERT_FALSE(file.write(longer));
    // The owner read-and-write mode is set here so the check after the second save shows that the
    // new file takes the old one's mode.
    fs::permissions(conf(), fs::perms::owner_read | fs::perms::owner_write);
    // This descriptor stays open on the old file across the save. Reading it afterwards at offset
    // 0 still gives the old 33 bytes, so the save made a new file and put it in place rather than
    // writing over the old one.
    const int reader = ::open(conf().c_str(), O_RDONLY);
    ASSERT_GE(reader, 0);

    ASSERT_FALSE(file.write(zoom("200")));

    // The 64-byte buffer is larger than the old text, and resize cuts it to the count pread
    // returns.
    std::string seen(64, '\0');
    seen.resize(static_cast<std::size_t>(::pread(reader, seen.data(), seen.size(), 0)));
    ::close(reader);
    EXPECT_EQ(seen, "[view]\nzoom=150\n\n[controls]\nup=W\n");
    EXPECT_EQ(text_on_disk(), "[view]\nzoom=200\n");
    EXPECT_EQ(fs::status(conf()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Only tarvo2.conf is left in the folder, so no temporary file remains after the save.
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"tarvo2.conf"});
}

TEST_F(PreferencesFileTest, ALinkStaysALinkAndItsTargetIsReplaced)
{
    fs::create_directory(path("dotfiles"));
    testing::write_file(path("dotfiles") / "tarvo2.conf", testing::bytes_of("[view]\nzoom=150\n"));
    // The link's target is relative, so it resolves from the link's own folder.
    fs::create_symlink(fs::path("dotfiles") / "tarvo2.conf", conf());

    // The write goes to the link's target: conf stays a link, and the file in dotfiles gets the
    // new text.
    ASSERT_FALSE(PreferencesFile(conf()).write(zoom("300")));

    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(conf())));
    const testing::Bytes target = testing::read_file(path("dotfiles") / "tarvo2.conf");
    EXPECT_EQ(std::string(target.begin(), target.end()), "[view]\nzoom=300\n");
}

TEST_F(PreferencesFileTest, ALinkToNowhereIsNotFollowedToMakeAFile)
{
    fs::create_symlink(path("elsewhere.conf"), conf());
    // A dangling link gives broken_link, and no file is made at the place it names.
    EXPECT_EQ(PreferencesFile(conf()).write(zoom("300")).problem, FileProblem::broken_link);
    EXPECT_FALSE(fs::exists(path("elsewhere.conf")));
}

struct FailureCase {
    const char* name;
    // setup chooses how the child process is prepared, and make shapes the path in this process
    // before the child runs.
    testing::ChildSetup setup;
    void (*make)(const fs::path& conf);
    FileProblem problem;
};

void folder_in_place(const fs::path& conf)
{
    fs::create_directory(conf);
}
void write_protected_file(const fs::path& conf)
{
    testing::write_file(conf, testing::bytes_of("[view]\nzoom=150\n"));
    // A read-only file in a writable folder could be replaced, yet the expected result is
    // write_protected, so such a file is refused rather than replaced.
    fs::permissions(conf, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}
void read_only_folder(const fs::path& conf)
{
    // This changes the mode of dir_ itself, conf's parent, which is why the fixture's TearDown
    // gives the folder all permissions back.
    fs::permissions(conf.parent_path(), fs::perms::owner_read | fs::perms::owner_exec |
                                            fs::perms::others_read | fs::perms::others_exec);
}
void nothing(const fs::path&) {}

class PreferencesFailureTest : public PreferencesFileTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    void TearDown() override
    {
        std::error_code ignored;
        // This runs before the base TearDown so the temp folder can be removed after
        // read_only_folder, and its error is ignored so it cannot stop the cleanup that follows.
        fs::permissions(dir_, fs::perms::all, ignored);
        PreferencesFileTest::TearDown();
    }
};

TEST_P(PreferencesFailureTest, ASaveThatFailsSaysWhy)
{
    const FailureCase& c = GetParam();
    fs::permissions(dir_, fs::perms::all);
    c.make(conf());
    // The write runs in the child. Its FileProblem comes back as the text of its integer value and
    // is compared with the expected problem's text.
    const testing::ChildRun run = testing::run_in_child(c.setup, conf(), [&] {
        return std::to_string(static_cast<int>(PreferencesFile(conf()).write(zoom("250")).problem));
    });
    // A non-empty skipped means the child could not be prepared as asked, so the case is skipped
    // rather than failed.
    if (!run.skipped.empty()) {
        GTEST_SKIP() << run.skipped;
    }
    EXPECT_EQ(run.report, std::to_string(static_cast<int>(c.problem)));
}

INSTANTIATE_TEST_SUITE_P(Places, PreferencesFailureTest,
                         ::testing::Values(FailureCase{"folder", testing::ChildSetup::as_player,
                                                       folder_in_place, FileProblem::not_a_file},
                                           FailureCase{"mode_444", testing::ChildSetup::as_player,
                                                       write_protected_file, FileProblem::write_protected},
                                           FailureCase{"read_only_folder", testing::ChildSetup::as_player,
                                                       read_only_folder, FileProblem::read_only_folder},
                                           FailureCase{"full_disk", testing::ChildSetup::full_disk, nothing,
                                                       FileProblem::disk_full}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace tarvo
