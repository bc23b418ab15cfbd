#pragma once

#include "game/options.h"
#include "store/data_file.h"
#include "store/options_model.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace tarvo {

// The settings file "tv22.ini": one 45-byte text record, single-byte
// characters, no line end, read and written whole at the start of the file.
//
//   bytes  0..14  "Don't Change!  "  label, ignored when read
//   byte   15     "L"                ignored when read
//   byte   16     start level: game index + '1' ("1".."9", then ":" .. "@")
//   byte   17     blank
//   byte   18     "G"                ignored when read
//   byte   19     slow game: "0" or "1"
//   byte   20     blank
//   byte   21     "S"                ignored when read
//   byte   22     stones: ListBox1 index + '0' ("0" .. ":")
//   byte   23     blank
//   byte   24     "A"                ignored when read
//   byte   25     apples: ListBox2 index + '0' ("0" .. "=")
//   byte   26     blank
//   byte   27     "B"                ignored when read
//   byte   28     training bonus: "0" or "1"
//   bytes 29..44  blanks
//
// Saving rewrites bytes 16, 19, 22, 25 and 28 and blanks 29..43; every other
// byte (byte 44 included) goes back as it was read. Bytes after 44 in a longer
// file are never touched.
inline constexpr std::size_t settings_size = 45;
using SettingsRecord = std::array<std::uint8_t, settings_size>;

// The record a new file gets: "Don't Change!  L1 G0 S6 A5 B1" and 16 blanks.
SettingsRecord default_settings_record();

// Where the settings live: "tv22.ini" in the folder named by the environment
// variable "windir" when it is set; otherwise in $XDG_CONFIG_HOME/tarvo2/
// (default ~/.config/tarvo2/). Without HOME either, the current folder.
std::filesystem::path settings_path();

// The settings file and the one in-memory copy of its record, which lives as
// long as this object: all zero until the first load. Every call opens and
// closes the file. Loading is silent about failures; saving tells why it
// failed, so that the player can be told.
class SettingsFile {
public:
    SettingsFile();
    explicit SettingsFile(std::filesystem::path path);

    // Reads the record and applies it to the options window's controls and
    // fields, value by value, stopping at the first damaged or missing value.
    // A file that may only be read is read. A missing file (or anything but a
    // regular file, or one that cannot be read) is created in its place with
    // the default record (its folder too); nothing is ever waited on.
    void load_settings(OptionsModel& model, Options& options);

    // Packs the window's state into the record and writes the 45 bytes at the
    // start of the file. Never creates the file. Returns why the record
    // could not be written, if it could not; the file then stays as it was.
    FileFailure save_settings(const OptionsModel& model);

    // Copies the selections and check states into bytes 16, 19, 22, 25 and 28
    // and blanks bytes 29..43.
    void pack_settings(const OptionsModel& model);

    // Overwrites the in-memory record with the default record.
    void default_settings();

    const SettingsRecord& settings_record() const { return settings_record_; }
    const std::filesystem::path& path() const { return path_; }

private:
    void apply_settings(OptionsModel& model, Options& options) const;

    std::filesystem::path path_;
    SettingsRecord settings_record_{};
    FileFailure load_failure_; // why the first load could not make the file
};

} // namespace tarvo
