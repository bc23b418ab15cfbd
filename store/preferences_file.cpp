/*
 * Keeps the program's preferences as an ordered list of group, key and raw value. parse builds the
 * list from text, value and set reach an entry by "group/key" through split_name and find, and
 * format writes the list back group by group. Values stay as written in the file: unquoted takes
 * the quoting off when a value is read, and written adds it when one is set, so an entry never set
 * is saved byte for byte as it was read. PreferencesFile::read takes at most size_limit bytes
 * through DataFile and parses them, and write replaces the file whole with format's text.
 */
#include "store/preferences_file.h"

#include "store/whole_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <system_error>
#include <utility>

namespace tarvo {

namespace {

// The group of any name without a slash, and the group parse starts in before any [group] line.
constexpr std::string_view general_group = "General";

// Strips blanks, tabs, carriage returns, vertical tabs and form feeds from both ends; an all-blank
// text gives an empty view. A line break is not among them, as parse splits at it first.
std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// "group/key" split at its first slash; a name without one is a key of
// [General].
std::pair<std::string_view, std::string_view> split_name(std::string_view name)
{
    // Only the first slash splits: "a/b/c" gives group "a" and key "b/c", and "zoom" gives
    // [General] and "zoom".
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) {
        return {general_group, name};
    }
    return {name.substr(0, slash), name.substr(slash + 1)};
}

// A value counts as quoted only when it is at least two bytes long with a double quote at each
// end; otherwise it comes back as written. Inside, a backslash takes the byte after it as it is,
// so quote, x, backslash, quote, y, quote reads as x"y; a backslash that is the last byte inside
// is kept.
std::string unquoted(std::string_view raw)
{
    if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"') {
        return std::string(raw);
    }
    std::string value;
    const std::string_view inside = raw.substr(1, raw.size() - 2);
    for (std::size_t i = 0; i < inside.size(); ++i) {
        if (inside[i] == '\\' && i + 1 < inside.size()) {
            ++i;
        }
        value += inside[i];
    }
    return value;
}

// A value as it is written: plain when it reads back as itself, otherwise
// in quotes. Line breaks and other control characters cannot be stored.
std::string written(std::string_view value)
{
    std::string plain;
    for (const char c : value) {
        // Bytes below 0x20 and DEL are dropped, while bytes from 0x80 up pass, so UTF-8 text is
        // kept.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
            plain += c;
        }
    }
    constexpr std::string_view special = "\"\\;#,=";
    // Quotes are needed when the value holds a byte that INI readers take as syntax, has blanks at
    // an end that trimmed would strip on reading, or starts with '[' or '@'. For example " a" is
    // written with quotes around it, and C:\x becomes "C:\\x" in quotes.
    const bool needs_quotes = plain.find_first_of(special) != std::string::npos ||
                              trimmed(plain).size() != plain.size() ||
                              (!plain.empty() && (plain.front() == '[' || plain.front() == '@'));
    if (!needs_quotes) {
        return plain;
    }
    std::string quoted = "\"";
    for (const char c : plain) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

PreferenceEntries PreferenceEntries::parse(std::string_view text)
{
    PreferenceEntries parsed;
    std::string group(general_group);
    // One line a turn; the last line needs no newline, as a missing one takes the rest of the
    // text.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            // The name runs from after '[' to before a closing ']', if there is one. A line
            // without ']' or with an empty name changes nothing, so the entries after it stay in
            // the group before.
            const std::string_view name = trimmed(line.substr(1, line.size() - 1 - (line.back() == ']')));
            if (line.back() == ']' && !name.empty()) {
                group = std::string(name);
            }
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = trimmed(line.substr(0, equals));
        // The first entry of a name counts, as a later one could only be
        // left over from a damaged save.
        if (key.empty() || parsed.find(group, key) != nullptr) {
            continue;
        }
        // Only the first '=' splits, so "k = a=b" gives key "k" and raw value "a=b".
        parsed.entries_.push_back({group, std::string(key), std::string(trimmed(line.substr(equals + 1)))});
    }
    return parsed;
}

std::string PreferenceEntries::format() const
{
    // Groups in the order their first entry appears; a group's entries are written together even
    // when the list holds them apart.
    std::vector<std::string_view> groups;
    for (const Entry& entry : entries_) {
        if (std::find(groups.begin(), groups.end(), entry.group) == groups.end()) {
            groups.push_back(entry.group);
        }
    }
    std::string text;
    for (const std::string_view group : groups) {
        // A blank line between groups; no entries give an empty text.
        if (!text.empty()) {
            text += '\n';
        }
        text.append("[").append(group).append("]\n");
        for (const Entry& entry : entries_) {
            if (entry.group == group) {
                text.append(entry.key).append("=").append(entry.raw).append("\n");
            }
        }
    }
    return text;
}

std::optional<std::string> PreferenceEntries::value(std::string_view name) const
{
    const auto [group, key] = split_name(name);
    if (const Entry* entry = find(group, key)) {
        return unquoted(entry->raw);
    }
    return std::nullopt;
}

void PreferenceEntries::set(std::string_view name, std::string_view value)
{
    // Plain names rather than a structured binding: Clang 14 cannot capture one.
    const std::pair<std::string_view, std::string_view> split = split_name(name);
    const std::string_view group = split.first;
    const std::string_view key = split.second;
    if (Entry* entry = find(group, key)) {
        entry->raw = written(value);
        return;
    }
    // A new entry goes after the last one of its group, so the group stays
    // one block.
    auto last_of_group = std::find_if(entries_.rbegin(), entries_.rend(),
                                      [&](const Entry& entry) { return entry.group == group; });
    // The base of a reverse iterator points just past the entry found, so the insert lands right
    // after the group's last entry; a new group goes at the end. With [General] a and [view] z,
    // setting "b" puts it between a and z.
    const auto at = last_of_group == entries_.rend() ? entries_.end() : last_of_group.base();
    entries_.insert(at, {std::string(group), std::string(key), written(value)});
}

PreferenceEntries::Entry* PreferenceEntries::find(std::string_view group, std::string_view key)
{
    // Shares the search with the const version; the cast only gives back the constness this
    // non-const call already had.
    return const_cast<Entry*>(std::as_const(*this).find(group, key));
}

const PreferenceEntries::Entry* PreferenceEntries::find(std::string_view group, std::string_view key) const
{
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.group == group && entry.key == key;
    });
    return found == entries_.end() ? nullptr : &*found;
}

std::optional<PreferenceEntries> PreferencesFile::read() const
{
    DataFile file;
    // A failure to open gives nothing, as the header's read promises for a missing or non-regular
    // file.
    if (file.open_existing(path_)) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> size = file.size();
    if (!size || *size > size_limit) {
        return std::nullopt;
    }
    // The buffer is sized by the file's reported size, already checked against size_limit.
    std::string text(static_cast<std::size_t>(*size), '\0');
    const auto bytes = std::as_writable_bytes(std::span(text));
    const std::optional<std::size_t> got =
        file.read_at(0, {reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()});
    if (!got) {
        return std::nullopt;
    }
    // Keeps only the bytes read_at reports, so a short read leaves no trailing zero bytes for
    // parse.
    text.resize(*got);
    return PreferenceEntries::parse(text);
}

FileFailure PreferencesFile::write(const PreferenceEntries& entries) const
{
    // Another copy of the game may read the file at any moment: it sees the
    // old entries or the new ones, never a part.
    return replace_whole_file(path_, entries.format());
}

} // namespace tarvo
