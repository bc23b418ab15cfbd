// Both files of the game meet whatever a player's folder may hold in their
// place: a pipe, a folder, a dangling link, a file without rights, a
// read-only folder, a full disk, no folder at all. Each case records what the
// player gets (the entries or options the game starts with), why the save
// fails, and what is on disk afterwards. Every case runs in a child process,
// as an ordinary user (root gives up its rights there) or on a small full
// disk of its own.
#include "child_process.h"
#include "store/ranking.h"
#include "store/settings.h"
#include "temp_dir.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;
using testing::ChildSetup;

// What stands where the game looks for its file.
enum class Place {
    regular_file,         // a file holding a table or record
    missing_file,         // nothing, in a writable folder
    fifo,                 // a named pipe nobody writes to
    folder,               // an empty folder of the file's name
    device,               // a link to /dev/null, which swallows every write
    dangling_link,        // a link into a folder that does not exist
    link_to_missing_file, // a link to a file not made yet, in a writable folder
    unreadable_file,      // the file with mode 000
    read_only_file,       // the file with mode 444
    read_only_folder,     // a folder with mode 555 and no file in it
    file_in_read_only_folder,
    missing_folder, // the file's folder does not exist
    full_disk,      // an empty file on a full disk
};

const char* problem_name(FileProblem p)
{
    switch (p) {
    case FileProblem::none:
        return "none";
    case FileProblem::missing:
        return "missing";
    case FileProblem::no_folder:
        return "no_folder";
    case FileProblem::not_a_file:
        return "not_a_file";
    case FileProblem::broken_link:
        return "broken_link";
    case FileProblem::write_protected:
        return "write_protected";
    case FileProblem::read_only_folder:
        return "read_only_folder";
    case FileProblem::disk_full:
        return "disk_full";
    case FileProblem::other:
        return "other";
    }
    return "?";
}

// The kind of thing at a path, and for a file its size and the first bytes
// that matter to the case (the caller picks them).
std::string kind_at(const fs::path& path)
{
    std::error_code failed;
    const fs::file_status link = fs::symlink_status(path, failed);
    if (!fs::exists(link)) {
        return "nothing";
    }
    if (fs::is_symlink(link) && !fs::exists(fs::status(path, failed))) {
        return "dangling link";
    }
    const fs::file_status target = fs::status(path, failed);
    if (fs::is_fifo(target)) {
        return "fifo";
    }
    if (fs::is_directory(target)) {
        return fs::is_empty(path, failed) ? "empty folder" : "folder";
    }
    if (fs::is_character_file(target)) {
        return "device";
    }
    return "file";
}

class FileCaseTest : public testing::TempDirTest {
protected:
    void TearDown() override
    {
        // Give every folder its rights back so that all of it can be removed.
        std::error_code ignored;
        fs::permissions(dir_, fs::perms::all, ignored);
        for (auto it = fs::recursive_directory_iterator(dir_, ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored)) {
            if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
                fs::permissions(it->path(), fs::perms::all, ignored);
            }
        }
        TempDirTest::TearDown();
    }

    // Makes the place in a folder "case" that an ordinary user may write to,
    // with `content` as the file's bytes where there is a file, and returns
    // the path the game uses.
    fs::path make_place(Place place, const Bytes& content, const std::string& name)
    {
        const fs::path folder = dir_ / "case";
        fs::create_directory(folder);
        fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        fs::permissions(folder, fs::perms::all);
        const fs::path file = folder / name;
        switch (place) {
        case Place::regular_file:
        case Place::unreadable_file:
        case Place::read_only_file:
        case Place::file_in_read_only_folder:
            testing::write_file(file, content);
            fs::permissions(file, place == Place::unreadable_file  ? fs::perms::none
                                  : place == Place::read_only_file ? read_only
                                                                   : read_write);
            if (place == Place::file_in_read_only_folder) {
                fs::permissions(folder, read_only_folder);
            }
            break;
        case Place::missing_file:
        case Place::full_disk:
            break;
        case Place::fifo:
            EXPECT_EQ(::mkfifo(file.c_str(), 0666), 0);
            break;
        case Place::folder:
            fs::create_directory(file);
            break;
        case Place::device:
            fs::create_symlink("/dev/null", file);
            break;
        case Place::dangling_link:
            fs::create_symlink(folder / "nowhere" / name, file);
            break;
        case Place::link_to_missing_file:
            fs::create_symlink(name + ".target", file);
            break;
        case Place::read_only_folder:
            fs::permissions(folder, read_only_folder);
            break;
        case Place::missing_folder:
            return folder / "missing" / name;
        }
        return file;
    }

    static ChildSetup setup_for(Place place)
    {
        return place == Place::full_disk ? ChildSetup::full_disk : ChildSetup::as_player;
    }

    // Runs the case in its child and adds what is on disk afterwards, as the
    // next run finds it. The full disk exists only in the child, which looks
    // itself; otherwise the test looks, with the rights given back first.
    testing::ChildRun run_case(Place place, const fs::path& file, const std::function<std::string()>& play,
                               std::string (*on_disk)(const fs::path&))
    {
        const bool full = place == Place::full_disk;
        testing::ChildRun run = testing::run_in_child(
            setup_for(place), file, [&] { return play() + (full ? on_disk(file) : std::string()); });
        if (run.skipped.empty() && !full) {
            std::error_code ignored;
            fs::permissions(dir_ / "case", fs::perms::all, ignored);
            if (fs::is_regular_file(file, ignored)) {
                fs::permissions(file, read_write, ignored);
            }
            run.report += on_disk(file);
        }
        return run;
    }

    static constexpr fs::perms read_write = fs::perms::owner_read | fs::perms::owner_write |
                                            fs::perms::group_read | fs::perms::group_write |
                                            fs::perms::others_read | fs::perms::others_write;
    static constexpr fs::perms read_only =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    static constexpr fs::perms read_only_folder =
        read_only | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
};

// ---------------------------------------------------------------- top ten

struct ScoreCase {
    std::string name;
    Place place;
    std::string shown;  // entry 1 as the game starts with it: name and score
    std::string failed; // why the new score could not be saved
    std::string after;  // what is on disk afterwards
};

void PrintTo(const ScoreCase& row, std::ostream* os)
{
    *os << row.name;
}

// A table whose entry 1 is "ACE" with 500.
Bytes ace_table()
{
    Bytes bytes(150, 0);
    for (int k = 1; k <= 10; ++k) {
        for (std::size_t i = 0; i < 10; ++i) {
            bytes[1 + 13 * static_cast<std::size_t>(k - 1) + i] = '_';
        }
    }
    const std::string ace("\0ACE", 4);
    std::fill(bytes.begin() + 1, bytes.begin() + 12, 0);
    std::copy(ace.begin(), ace.end(), bytes.begin() + 1);
    bytes[12] = 500 & 0xFF;
    bytes[13] = 500 >> 8;
    return bytes;
}

// The file as the next run finds it: its kind, and for a file its size and
// entry 1.
std::string scores_on_disk(const fs::path& path)
{
    std::string kind = kind_at(path);
    if (kind != "file") {
        return kind;
    }
    const Bytes bytes = testing::read_file(path);
    if (bytes.size() < 14) {
        return "file of " + std::to_string(bytes.size()) + " bytes";
    }
    ScoreTable next_run(path);
    next_run.open_scores();
    next_run.read_scores();
    next_run.close_scores();
    return "file of " + std::to_string(bytes.size()) + " bytes, " + next_run.entry_name(1) + " " +
           std::to_string(next_run.score(1));
}

class ScoreFileCaseTest : public FileCaseTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreFileCaseTest, StartUpThenANewBestScore)
{
    const ScoreCase& c = GetParam();
    const fs::path file = make_place(c.place, ace_table(), "Tarvo.ten");

    const testing::ChildRun run = run_case(
        c.place, file,
        [&] {
            std::ostringstream report;
            ScoreTable table(file);
            table.open_scores();
            table.read_scores();
            table.close_scores();
            report << table.entry_name(1) << ' ' << table.score(1) << '\n';

            const int rank = offer_score(table, 900);
            const Commit commit = commit_name(table, rank, "NEW");
            report << problem_name(commit.failure.problem) << '\n';
            // Saved or not, the run keeps the new score.
            report << (commit.rank == 1 && table.entry_name(1) == "NEW ......" && table.score(1) == 900
                           ? "kept"
                           : "lost")
                   << '\n';
            return report.str();
        },
        scores_on_disk);
    if (!run.skipped.empty()) {
        GTEST_SKIP() << run.skipped;
    }
    EXPECT_EQ(run.report, c.shown + "\n" + c.failed + "\nkept\n" + c.after);
}

const std::string empty_entry = "__________ 0";

INSTANTIATE_TEST_SUITE_P(
    Places, ScoreFileCaseTest,
    ::testing::Values(
        ScoreCase{"regular_file", Place::regular_file, "ACE 500", "none",
                  "file of 150 bytes, NEW ...... 900"},
        ScoreCase{"missing_file", Place::missing_file, empty_entry, "none",
                  "file of 150 bytes, NEW ...... 900"},
        ScoreCase{"fifo", Place::fifo, empty_entry, "not_a_file", "fifo"},
        ScoreCase{"folder", Place::folder, empty_entry, "not_a_file", "empty folder"},
        ScoreCase{"device", Place::device, empty_entry, "not_a_file", "device"},
        ScoreCase{"dangling_link", Place::dangling_link, empty_entry, "broken_link", "dangling link"},
        ScoreCase{"link_to_missing_file", Place::link_to_missing_file, empty_entry, "none",
                  "file of 150 bytes, NEW ...... 900"},
        ScoreCase{"mode_000", Place::unreadable_file, empty_entry, "write_protected",
                  "file of 150 bytes, ACE 500"},
        ScoreCase{"mode_444", Place::read_only_file, "ACE 500", "write_protected",
                  "file of 150 bytes, ACE 500"},
        ScoreCase{"read_only_folder", Place::read_only_folder, empty_entry, "read_only_folder", "nothing"},
        ScoreCase{"file_in_read_only_folder", Place::file_in_read_only_folder, "ACE 500", "none",
                  "file of 150 bytes, NEW ...... 900"},
        ScoreCase{"missing_folder", Place::missing_folder, empty_entry, "no_folder", "nothing"},
        // The empty file reads as ten nameless entries.
        ScoreCase{"full_disk", Place::full_disk, " 0", "disk_full", "file of 0 bytes"}),
    [](const auto& row) { return row.param.name; });

// ---------------------------------------------------------------- settings

struct SettingsCase {
    std::string name;
    Place place;
    int first_level;    // the start level the game gets from the file
    std::string failed; // why saving level 12 failed
    std::string after;  // what is on disk afterwards
};

void PrintTo(const SettingsCase& row, std::ostream* os)
{
    *os << row.name;
}

// A record that stores level 5.
Bytes level_5_record()
{
    return testing::bytes_of("Don't Change!  L5 G0 S6 A5 B1" + std::string(16, ' '));
}

std::string settings_on_disk(const fs::path& path)
{
    std::string kind = kind_at(path);
    if (kind != "file") {
        return kind;
    }
    const Bytes bytes = testing::read_file(path);
    std::string text = "file of " + std::to_string(bytes.size()) + " bytes";
    if (bytes.size() > 16) {
        text += ", level byte ";
        text += static_cast<char>(bytes[16]);
    }
    return text;
}

class SettingsFileCaseTest : public FileCaseTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsFileCaseTest, LoadThenSaveLevelTwelve)
{
    const SettingsCase& c = GetParam();
    const fs::path file = make_place(c.place, level_5_record(), "tv22.ini");

    const testing::ChildRun run = run_case(
        c.place, file,
        [&] {
            std::ostringstream report;
            SettingsFile settings(file);
            OptionsModel model;
            Options options;
            settings.load_settings(model, options);
            report << options.first_level << '\n';
            model.game_index = 11;
            report << problem_name(settings.save_settings(model).problem) << '\n';
            return report.str();
        },
        settings_on_disk);
    if (!run.skipped.empty()) {
        GTEST_SKIP() << run.skipped;
    }
    EXPECT_EQ(run.report, std::to_string(c.first_level) + "\n" + c.failed + "\n" + c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Places, SettingsFileCaseTest,
    ::testing::Values(
        SettingsCase{"regular_file", Place::regular_file, 5, "none", "file of 45 bytes, level byte <"},
        SettingsCase{"missing_file", Place::missing_file, 1, "none", "file of 45 bytes, level byte <"},
        SettingsCase{"fifo", Place::fifo, 1, "not_a_file", "fifo"},
        SettingsCase{"folder", Place::folder, 1, "not_a_file", "empty folder"},
        SettingsCase{"device", Place::device, 1, "not_a_file", "device"},
        SettingsCase{"dangling_link", Place::dangling_link, 1, "broken_link", "dangling link"},
        SettingsCase{"link_to_missing_file", Place::link_to_missing_file, 1, "none",
                     "file of 45 bytes, level byte <"},
        SettingsCase{"mode_000", Place::unreadable_file, 1, "write_protected",
                     "file of 45 bytes, level byte 5"},
        SettingsCase{"mode_444", Place::read_only_file, 5, "write_protected",
                     "file of 45 bytes, level byte 5"},
        SettingsCase{"read_only_folder", Place::read_only_folder, 1, "read_only_folder", "nothing"},
        SettingsCase{"file_in_read_only_folder", Place::file_in_read_only_folder, 5, "none",
                     "file of 45 bytes, level byte <"},
        // The first load makes the missing folder.
        SettingsCase{"missing_folder", Place::missing_folder, 1, "none", "file of 45 bytes, level byte <"},
        SettingsCase{"full_disk", Place::full_disk, 1, "disk_full", "file of 0 bytes"}),
    [](const auto& row) { return row.param.name; });

} // namespace
} // namespace tarvo
