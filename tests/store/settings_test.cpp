/*
 * Checks how SettingsFile turns a fixed-layout settings record into the game window's choices and
 * back, and how settings_path picks the file's location from the environment. Each case puts bytes
 * in a fresh temporary folder and runs load_settings or save_settings on an OptionsModel and
 * Options pair. It then compares the result as one Shown row or as raw file bytes. The record is
 * 45 bytes: a 15-byte label, one value byte at each of offsets 16, 19, 22, 25 and 28, then spaces.
 * Loading reads those value bytes in order and stops at the first missing or out-of-range one.
 */
#include "store/settings.h"
#include "temp_dir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace tarvo {
namespace {

using testing::Bytes;
using testing::bytes_of;
using testing::read_file;
using testing::write_file;

// The record a first load writes: level 1, slow game off, stones item 6, apples item 5 and bonus
// on, then 16 spaces, 45 bytes in all.
const std::string default_bytes = "Don't Change!  L1 G0 S6 A5 B1" + std::string(16, ' ');

// A record with a value other than the start-up one in every field:
// level 5, slow game on, stones item 9 (50), apples item 11 (30), bonus off.
const std::string stored_bytes = "Don't Change!  L5 G1 S9 A; B0" + std::string(16, ' ');

// What the window and the fields show, as one comparable row.
struct Shown {
    // Zero-based list position of the level, one below first_level after a load, e.g. byte '5'
    // gives 4 here and 5 in first_level.
    int game_index;
    bool slow;
    int stones_index;
    int apples_index;
    bool bonus;
    std::int32_t first_level;
    std::int32_t stones;
    std::int32_t apples;

    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os)
{
    *os << "{game " << s.game_index << " slow " << s.slow << " stones " << s.stones_index << " apples "
        << s.apples_index << " bonus " << s.bonus << " | level " << s.first_level << " stones " << s.stones
        << " apples " << s.apples << "}";
}

// Folds the model and options into one row and, as a side check, fails the test whenever a check
// box disagrees with its 0/1 field.
Shown shown(const OptionsModel& m, const Options& o)
{
    // The check boxes and their fields must never disagree.
    EXPECT_EQ(m.checkbox1, o.slow_game == 1);
    EXPECT_EQ(m.chb, o.training_bonus == 1);
    return {m.game_index, m.checkbox1,   m.listbox1_index, m.listbox2_index,
            m.chb,        o.first_level, o.stones_count,   o.apples_count};
}

// Stones item 6 pairs with 35 stones and apples item 5 with 7 apples, matching the digits of
// default_bytes; default-constructed model and options hold these values.
const Shown startup{0, false, 6, 5, true, 1, 35, 7};

// Start-up values with the first `applied` values of stored_bytes applied.
Shown applied_values(int applied, int level_index = 4)
{
    Shown s = startup;
    if (applied >= 1) {
        // Byte '5' in stored_bytes is level 5, list index 4; the level cases that cap at 16 pass
        // 15 instead.
        s.game_index = level_index;
        s.first_level = level_index + 1;
    }
    if (applied >= 2) {
        s.slow = true;
    }
    if (applied >= 3) {
        s.stones_index = 9;
        s.stones = 50;
    }
    if (applied >= 4) {
        s.apples_index = 11;
        s.apples = 30;
    }
    if (applied >= 5) {
        s.bonus = false;
    }
    return s;
}

class SettingsFileTest : public testing::TempDirTest {
protected:
    // Builds a new SettingsFile on each call, so two calls share nothing in memory and are linked
    // only through the file.
    Shown load(const std::filesystem::path& file)
    {
        SettingsFile settings(file);
        settings.load_settings(model_, options_);
        return shown(model_, options_);
    }

    OptionsModel model_;
    Options options_;
};

TEST_F(SettingsFileTest, FirstLoadCreatesTheDefaultFileAndShowsTheDefaults)
{
    const auto file = path("tv22.ini");
    // The default record is written only because no file existed; loading an existing file never
    // rewrites it.
    EXPECT_EQ(load(file), startup);
    EXPECT_EQ(read_file(file), bytes_of(default_bytes));
}

TEST_F(SettingsFileTest, FirstLoadCreatesMissingFoldersOnALongPath)
{
    // Six nested 30-character folders push the path past 200 characters, and none of them exists
    // before the load.
    auto file = dir_;
    for (int i = 0; i < 6; ++i) {
        file /= std::string(30, static_cast<char>('a' + i));
    }
    file /= "tv22.ini";
    ASSERT_GT(file.string().size(), 200U);

    load(file);
    EXPECT_EQ(read_file(file), bytes_of(default_bytes));
}

TEST_F(SettingsFileTest, ChoicesSurviveToTheNextRun)
{
    const auto file = path("tv22.ini");
    SettingsFile first_run(file);
    first_run.load_settings(model_, options_);
    // Index 11 is level 12, stored as '<' ('0' + 12); stones item 10 becomes ':' and apples item
    // 13 becomes '=', as the byte check below expects.
    game_click(model_, options_, 11);
    list_box1_click(model_, options_, 10);
    list_box2_click(model_, options_, 13);
    check_box1_click(model_, options_, true);
    chb_click(model_, options_, false);
    first_run.save_settings(model_);

    const Bytes saved = read_file(file);
    // Offset 15 holds the 'L' label, so bytes 15 to 28 span all five labelled values.
    ASSERT_EQ(saved.size(), 45U);
    EXPECT_EQ(std::string(saved.begin() + 15, saved.begin() + 29), "L< G1 S: A= B0");

    // Clearing both structs proves the values come back from the file and not from memory.
    model_ = {};
    options_ = {};
    EXPECT_EQ(load(file), (Shown{11, true, 10, 13, false, 12, 60, 50}));
}

struct RecordCase {
    std::string name;
    std::string bytes;
    Shown expected;
};

void PrintTo(const RecordCase& row, std::ostream* os)
{
    *os << row.name;
}

// Damages a single value byte while keeping the record's full length, so only that one value can
// stop the load.
std::string with_byte(std::size_t at, char c)
{
    std::string s = stored_bytes;
    s[at] = c;
    return s;
}

class RecordTest : public SettingsFileTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordTest, AppliesValuesUpToTheFirstDamagedOrMissingOne)
{
    const auto file = path("tv22.ini");
    write_file(file, bytes_of(GetParam().bytes));
    EXPECT_EQ(load(file), GetParam().expected);
    // Loading never rewrites an existing file.
    EXPECT_EQ(read_file(file), bytes_of(GetParam().bytes));
}

// Each cut length ends just after one value byte: 16 keeps none, 17 the level, 29 all five. '@',
// 'Z' and DEL all give level 16, so the level is capped there. Stones ':' (10) and apples '=' (13)
// load, but ';' stones and '>' apples fall past their tables. Later values are dropped after the
// first bad one, even if they are valid.
INSTANTIATE_TEST_SUITE_P(
    Files, RecordTest,
    ::testing::Values(RecordCase{"whole_record", stored_bytes, applied_values(5)},
                      RecordCase{"empty_file", "", startup},
                      RecordCase{"cut_before_level", stored_bytes.substr(0, 16), startup},
                      RecordCase{"cut_after_level", stored_bytes.substr(0, 17), applied_values(1)},
                      RecordCase{"cut_after_slow_game", stored_bytes.substr(0, 20), applied_values(2)},
                      RecordCase{"cut_after_stones", stored_bytes.substr(0, 23), applied_values(3)},
                      RecordCase{"cut_after_apples", stored_bytes.substr(0, 26), applied_values(4)},
                      RecordCase{"cut_after_bonus", stored_bytes.substr(0, 29), applied_values(5)},
                      RecordCase{"level_0_applies_nothing", with_byte(16, '0'), startup},
                      RecordCase{"level_high_bit_counts_as_below", with_byte(16, '\xB5'), startup},
                      RecordCase{"level_at_sign_is_16", with_byte(16, '@'), applied_values(5, 15)},
                      RecordCase{"level_Z_is_16", with_byte(16, 'Z'), applied_values(5, 15)},
                      RecordCase{"level_DEL_is_16", with_byte(16, '\x7F'), applied_values(5, 15)},
                      RecordCase{"slow_game_x_applies_only_level", with_byte(19, 'x'), applied_values(1)},
                      RecordCase{"stones_past_table", with_byte(22, ';'), applied_values(2)},
                      RecordCase{"stones_below_zero", with_byte(22, '/'), applied_values(2)},
                      RecordCase{"stones_high_bit", with_byte(22, '\xB0'), applied_values(2)},
                      RecordCase{"apples_past_table", with_byte(25, '>'), applied_values(3)},
                      RecordCase{"bonus_damaged", with_byte(28, '2'), applied_values(4)},
                      RecordCase{"label_and_letters_ignored", "xxxxxxxxxxxxxxxx5xx1xx9xx;xx0",
                                 applied_values(5)}),
    [](const auto& row) { return row.param.name; });

TEST_F(SettingsFileTest, SaveRewritesTheValuesAndKeepsEverythingElseAsRead)
{
    const auto file = path("tv22.ini");
    // Bytes from 0x80 upward fill every place but the five digits, so any other byte that save
    // touched would show in the comparison.
    Bytes original(100);
    for (std::size_t i = 0; i < original.size(); ++i) {
        original[i] = static_cast<std::uint8_t>(0x80 + i);
    }
    // Level '3', slow off, stones item 2, apples item 4 and bonus on, which is the row asserted
    // below with 15 stones and 5 apples.
    original[16] = '3';
    original[19] = '0';
    original[22] = '2';
    original[25] = '4';
    original[28] = '1';
    write_file(file, original);

    SettingsFile settings(file);
    settings.load_settings(model_, options_);
    ASSERT_EQ(shown(model_, options_), (Shown{2, false, 2, 4, true, 3, 15, 5}));
    check_box1_click(model_, options_, true);
    settings.save_settings(model_);

    Bytes expected = original;
    // Only the slow-game byte changes. Save also writes spaces over offsets 29 to 43, while the
    // label bytes and every byte from 44 on stay as read.
    expected[19] = '1';
    for (std::size_t i = 29; i <= 43; ++i) {
        expected[i] = ' ';
    }
    EXPECT_EQ(read_file(file), expected);
}

TEST_F(SettingsFileTest, EverySaveWritesEvenWithoutAChange)
{
    const auto file = path("tv22.ini");
    SettingsFile settings(file);
    settings.load_settings(model_, options_);
    // Overwriting the file after the load shows that save writes the record held in memory without
    // reading or comparing the file again.
    write_file(file, bytes_of(stored_bytes));

    settings.save_settings(model_);
    EXPECT_EQ(read_file(file), bytes_of(default_bytes));
}

TEST_F(SettingsFileTest, ShortFileGrowsToTheRecordOnSave)
{
    const auto file = path("tv22.ini");
    write_file(file, bytes_of(stored_bytes.substr(0, 20)));
    SettingsFile settings(file);
    settings.load_settings(model_, options_);
    settings.save_settings(model_);

    // Bytes past the 20 read stay zero in the record apart from what save writes. Loading stopped
    // before stones, apples and bonus, so the start-up items 6 and 5 and bonus on are written.
    std::string expected = stored_bytes.substr(0, 20) + std::string(25, '\0');
    expected.replace(22, 1, "6");
    expected.replace(25, 1, "5");
    expected.replace(28, 1, "1");
    expected.replace(29, 15, std::string(15, ' '));
    EXPECT_EQ(read_file(file), bytes_of(expected));
}

TEST_F(SettingsFileTest, RecordPersistsBetweenLoadsOfOneObject)
{
    const auto file = path("tv22.ini");
    write_file(file, bytes_of(stored_bytes));
    SettingsFile settings(file);
    settings.load_settings(model_, options_);

    // A second, shorter file only replaces the bytes it holds.
    write_file(file, bytes_of(with_byte(16, '8').substr(0, 17)));
    model_ = {};
    options_ = {};
    settings.load_settings(model_, options_);
    // The level comes from the new byte '8' (index 7); the other four values still come from the
    // first file's bytes kept in the object's record.
    EXPECT_EQ(shown(model_, options_), applied_values(5, 7));
}

TEST_F(SettingsFileTest, SaveNeverCreatesTheFile)
{
    const auto file = path("tv22.ini");
    SettingsFile settings(file);
    // A save before any load creates nothing.
    settings.save_settings(model_);
    EXPECT_FALSE(std::filesystem::exists(file));

    settings.load_settings(model_, options_);
    // Even after a load, removing the file keeps save from creating it again.
    std::filesystem::remove(file);
    settings.save_settings(model_);
    EXPECT_FALSE(std::filesystem::exists(file));

    // The next run starts from the defaults again.
    model_ = {};
    options_ = {};
    EXPECT_EQ(load(file), startup);
    EXPECT_EQ(read_file(file), bytes_of(default_bytes));
}

TEST_F(SettingsFileTest, FolderInPlaceOfTheFileLeavesEverythingAsItWas)
{
    const auto file = path("tv22.ini");
    // A folder with the file's name makes reading and writing fail, and the model keeps what it
    // held, including values set before the load.
    std::filesystem::create_directory(file);
    model_.game_index = 3;
    options_.first_level = 4;

    SettingsFile settings(file);
    settings.load_settings(model_, options_);
    EXPECT_EQ(shown(model_, options_), (Shown{3, false, 6, 5, true, 4, 35, 7}));
    settings.save_settings(model_);
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_TRUE(std::filesystem::is_empty(file));
}

TEST_F(SettingsFileTest, DefaultRecordIsTheDocumentedText)
{
    const SettingsRecord record = default_settings_record();
    EXPECT_EQ(Bytes(record.begin(), record.end()), bytes_of(default_bytes));
}

// Sets or clears an environment variable for one test, restoring it after.
class ScopedEnv {
public:
    // Remembers the prior value, or that there was none, so the destructor can restore either
    // state.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name)
    {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        set(value);
    }
    ~ScopedEnv() { set(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void set(const std::optional<std::string>& value)
    {
        if (value) {
            // Overwrite flag 1 replaces any existing value.
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

    // Kept as a pointer, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

struct PathCase {
    std::string name;
    std::optional<std::string> windir;
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::filesystem::path expected;
};

void PrintTo(const PathCase& row, std::ostream* os)
{
    *os << row.name;
}

class SettingsPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(SettingsPathTest, FollowsWindirThenTheConfigFolder)
{
    const PathCase& c = GetParam();
    // Every variable is set or cleared for each case, so the test runner's own environment cannot
    // leak into the result.
    ScopedEnv windir("windir", c.windir);
    ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(settings_path(), c.expected);
}

// windir wins over the rest and takes the bare file name. XDG_CONFIG_HOME counts only when
// absolute, otherwise HOME/.config is the base. With nothing set, the name is left relative to the
// current folder.
INSTANTIATE_TEST_SUITE_P(
    Environments, SettingsPathTest,
    ::testing::Values(
        PathCase{"windir", "/win", "/xdg", "/home/p", "/win/tv22.ini"},
        PathCase{"xdg_config_home", std::nullopt, "/xdg", "/home/p", "/xdg/tarvo2/tv22.ini"},
        PathCase{"relative_xdg_ignored", std::nullopt, "rel", "/home/p", "/home/p/.config/tarvo2/tv22.ini"},
        PathCase{"home_config", std::nullopt, std::nullopt, "/home/p", "/home/p/.config/tarvo2/tv22.ini"},
        PathCase{"nothing_set", std::nullopt, std::nullopt, std::nullopt, "tv22.ini"}),
    [](const auto& row) { return row.param.name; });

} // namespace
} // namespace tarvo
