#pragma once

#include "store/data_file.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// The program's own preferences, "tarvo2.conf": an INI text of a few keys
// in groups, as Qt's settings files write it.
//
//   [view]
//   zoom=150
//   full_screen=false
//
// Entries are named "group/key"; a key outside any group belongs to
// [General]. Blank lines and lines starting with ';' or '#' are comments;
// a line that is neither a group, an entry nor a comment is ignored. A value
// in double quotes has its quotes taken off and "\\" and "\"" read as one
// character. Entries this program does not know are kept as they are, so a
// save writes them back unchanged (comments and ignored lines are dropped).
class PreferenceEntries {
public:
    // The text of a file; never fails (what it cannot read is ignored).
    static PreferenceEntries parse(std::string_view text);
    // The INI text: every group with its entries, in the order first seen.
    std::string format() const;

    // The value of "group/key", quotes taken off; nothing when missing.
    std::optional<std::string> value(std::string_view name) const;
    // Sets "group/key", adding the group and the entry at the end when new.
    void set(std::string_view name, std::string_view value);

    bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        std::string group;
        std::string key;
        std::string raw; // the value as written in the file
    };
    Entry* find(std::string_view group, std::string_view key);
    const Entry* find(std::string_view group, std::string_view key) const;

    std::vector<Entry> entries_;
};

// The file itself, read and written like the game's other files: opened
// without waiting, regular files only, at most size_limit bytes read.
class PreferencesFile {
public:
    // A preferences file holds a few dozen bytes; anything larger than this
    // is not one and reads as damaged.
    static constexpr std::size_t size_limit = 64 * 1024;

    explicit PreferencesFile(std::filesystem::path path) : path_(std::move(path)) {}

    // The entries of the file; nothing when it is missing, not a regular
    // file, unreadable or larger than size_limit.
    std::optional<PreferenceEntries> read() const;
    // Writes the entries as the whole file, making the file (and its folder)
    // when missing: the file is replaced at once, so a reader never sees it
    // half written. A failure leaves the file as it was.
    FileFailure write(const PreferenceEntries& entries) const;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace tarvo
