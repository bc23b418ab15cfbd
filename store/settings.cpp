#include "store/settings.h"

#include "store/data_file.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <utility>

namespace tarvo {

namespace {

constexpr std::string_view settings_file_name = "tv22.ini";
constexpr std::string_view default_text = "Don't Change!  L1 G0 S6 A5 B1";

constexpr std::size_t level_byte = 16;
constexpr std::size_t slow_game_byte = 19;
constexpr std::size_t stones_byte = 22;
constexpr std::size_t apples_byte = 25;
constexpr std::size_t bonus_byte = 28;
constexpr std::size_t blank_from = 29;
constexpr std::size_t blank_to = 43; // byte 44 is written back as read

std::uint8_t digit(int value, char zero)
{
    return static_cast<std::uint8_t>(value + zero);
}

std::uint8_t flag_char(bool on)
{
    return static_cast<std::uint8_t>(on ? '1' : '0');
}

} // namespace

SettingsRecord default_settings_record()
{
    SettingsRecord record{};
    record.fill(static_cast<std::uint8_t>(' '));
    for (std::size_t i = 0; i < default_text.size(); ++i) {
        record[i] = static_cast<std::uint8_t>(default_text[i]);
    }
    return record;
}

std::filesystem::path settings_path()
{
    if (const char* windir = std::getenv("windir")) {
        return std::filesystem::path(windir) / settings_file_name;
    }
    std::filesystem::path config;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
        config = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        config = std::filesystem::path(home) / ".config";
    } else {
        return std::filesystem::path(settings_file_name);
    }
    return config / "tarvo2" / settings_file_name;
}

SettingsFile::SettingsFile() : SettingsFile(settings_path()) {}

SettingsFile::SettingsFile(std::filesystem::path path) : path_(std::move(path)) {}

void SettingsFile::default_settings()
{
    settings_record_ = default_settings_record();
}

void SettingsFile::pack_settings(const OptionsModel& model)
{
    settings_record_[level_byte] = digit(model.game_index, '1');
    settings_record_[slow_game_byte] = flag_char(model.checkbox1);
    settings_record_[stones_byte] = digit(model.listbox1_index, '0');
    settings_record_[apples_byte] = digit(model.listbox2_index, '0');
    settings_record_[bonus_byte] = flag_char(model.chb);
    for (std::size_t i = blank_from; i <= blank_to; ++i) {
        settings_record_[i] = static_cast<std::uint8_t>(' ');
    }
}

void SettingsFile::load_settings(OptionsModel& model, Options& options)
{
    DataFile file;
    if (file.open_existing(path_)) {
        // First run (or a file that cannot be read at all): make the folder
        // and a file holding the default record in its place.
        std::error_code ignored;
        if (path_.has_parent_path()) {
            std::filesystem::create_directories(path_.parent_path(), ignored);
        }
        if (const FileFailure failed = file.create(path_)) {
            load_failure_ = failed;
            return;
        }
        default_settings();
        if (const FileFailure failed = file.write_at(0, settings_record_)) {
            load_failure_ = failed;
            return;
        }
        // The file now holds exactly the record in memory; there is nothing
        // more to read from it.
        file.close();
        apply_settings(model, options);
        return;
    }

    // A short read is not a failure: the bytes it did not reach keep what
    // the record held before.
    SettingsRecord incoming{};
    const std::optional<std::size_t> got = file.read_at(0, incoming);
    if (!got) {
        return;
    }
    std::copy(incoming.begin(), incoming.begin() + static_cast<std::ptrdiff_t>(*got),
              settings_record_.begin());
    file.close();
    apply_settings(model, options);
}

void SettingsFile::apply_settings(OptionsModel& model, Options& options) const
{
    // Each value is applied only while every earlier one was sound. The
    // control is set first and the field after it, so the field always ends
    // up equal to the stored value.
    const auto level = static_cast<std::int8_t>(settings_record_[level_byte]);
    if (level < '1') {
        return;
    }
    model.game_index = clamp_game_index(level - '1');
    update_first_level(model, options);

    const std::uint8_t slow = settings_record_[slow_game_byte];
    if (slow != '0' && slow != '1') {
        return;
    }
    model.checkbox1 = slow == '1';
    options.slow_game = slow == '1' ? 1 : 0;

    const std::uint8_t stones = settings_record_[stones_byte];
    if (stones < '0' || stones > ':') {
        return;
    }
    model.listbox1_index = stones - '0';
    update_stones_count(model, options);

    const std::uint8_t apples = settings_record_[apples_byte];
    if (apples < '0' || apples > '=') {
        return;
    }
    model.listbox2_index = apples - '0';
    update_apples_count(model, options);

    const std::uint8_t bonus = settings_record_[bonus_byte];
    if (bonus == '0' || bonus == '1') {
        model.chb = bonus == '1';
        options.training_bonus = bonus == '1' ? 1 : 0;
    }
}

FileFailure SettingsFile::save_settings(const OptionsModel& model)
{
    DataFile file;
    if (FileFailure failed = file.open_existing(path_)) {
        // A file the first load could not make is missing for that reason.
        if (failed.problem == FileProblem::missing && load_failure_) {
            failed = load_failure_;
        }
        return failed;
    }
    pack_settings(model);
    return file.write_at(0, settings_record_);
}

} // namespace tarvo
