/*
 * Keeps a text file of scores waiting to reach a top-ten table. The file holds a header line, then
 * one line per score: the score in decimal, the name in hex and the table key in hex, separated by
 * blanks. read parses it leniently, skipping bad lines, and returns nothing when the file is
 * missing, too large or has another header. write rewrites the whole file, or removes it when no
 * line is left. add and forget each read every line, change them and write them all back, and
 * for_table reads them and keeps those whose key matches.
 */
#include "store/waiting_scores.h"

#include "store/whole_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <system_error>

namespace tarvo {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view first_line = "# tarvo2 waiting scores 1";
// A name as committed: ten letters, then the blank and dots the table adds.
constexpr std::size_t longest_name = 64;

// Two lowercase digits per byte, high half first: byte 0x4A becomes "4a". This keeps blanks and
// line ends in a name out of the line's words.
std::string hex_of(std::string_view bytes)
{
    constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += digits[byte >> 4];
        out += digits[byte & 0x0F];
    }
    return out;
}

std::optional<std::string> bytes_of_hex(std::string_view hex)
{
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        // The end check refuses a pair like "4g", where from_chars stops after one digit.
        if (error != std::errc() || end != hex.data() + i + 2) {
            return std::nullopt;
        }
        out += static_cast<char>(value);
    }
    return out;
}

// The table's path as the lines name it: absolute, so that a start in
// another folder does not take another folder's scores.
std::string table_key(const fs::path& table)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(table, error);
    return (error ? table : absolute).lexically_normal().string();
}

// It stops at four words, so a line with extra words still shows up as having more than three and
// is dropped by read.
std::vector<std::string_view> words_of(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size() && words.size() < 4) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

std::optional<std::int32_t> score_of(std::string_view text)
{
    std::int32_t score = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    // The whole word must be a decimal that fits in 32 bits and is above zero.
    if (error != std::errc() || end != text.data() + text.size() || score <= 0) {
        return std::nullopt;
    }
    return score;
}

} // namespace

std::vector<WaitingScores::Line> WaitingScores::read() const
{
    DataFile file;
    if (file.open_existing(file_)) {
        return {};
    }
    const std::optional<std::uint64_t> size = file.size();
    if (!size || *size > size_limit) {
        return {};
    }
    std::string text(static_cast<std::size_t>(*size), '\0');
    const std::optional<std::size_t> got =
        file.read_at(0, {reinterpret_cast<std::uint8_t*>(text.data()), text.size()});
    if (!got || text.substr(0, first_line.size()) != first_line) {
        return {};
    }
    text.resize(*got);
    std::vector<Line> lines;
    // Parsing starts after the header's line end. The last line needs no line end of its own,
    // because end is clamped to the text's size.
    std::size_t at = text.find('\n');
    while (at != std::string::npos && at + 1 < text.size()) {
        const std::size_t end = std::min(text.find('\n', at + 1), text.size());
        const std::vector<std::string_view> words =
            words_of(std::string_view(text).substr(at + 1, end - at - 1));
        at = end < text.size() ? end : std::string::npos;
        // A line with the wrong number of words is skipped, and the lines around it are still
        // read.
        if (words.size() != 3) {
            continue;
        }
        const std::optional<std::int32_t> score = score_of(words[0]);
        std::optional<std::string> name = bytes_of_hex(words[1]);
        std::optional<std::string> table = bytes_of_hex(words[2]);
        if (score && name && table && name->size() <= longest_name) {
            lines.push_back({{*score, std::move(*name)}, std::move(*table)});
        }
    }
    return lines;
}

FileFailure WaitingScores::write(const std::vector<Line>& lines) const
{
    // With no lines left the file is removed rather than left holding only a header. A file that
    // is already gone is not an error to std::filesystem::remove.
    if (lines.empty()) {
        std::error_code error;
        fs::remove(file_, error);
        return error ? FileFailure{FileProblem::other, error.value()} : FileFailure{};
    }
    std::string text(first_line);
    text += '\n';
    for (const Line& line : lines) {
        text.append(std::to_string(line.entry.score)).append(" ").append(hex_of(line.entry.name));
        text.append(" ").append(hex_of(line.table)).append("\n");
    }
    // Text over the limit is refused before anything is written, so the file stays as it was.
    if (text.size() > size_limit) {
        return {FileProblem::disk_full, 0};
    }
    return replace_whole_file(file_, text);
}

std::vector<ScoreEntry> WaitingScores::for_table(const fs::path& table) const
{
    const std::string key = table_key(table);
    std::vector<ScoreEntry> scores;
    for (const Line& line : read()) {
        if (line.table == key) {
            scores.push_back(line.entry);
        }
    }
    return scores;
}

FileFailure WaitingScores::add(const fs::path& table, std::span<const ScoreEntry> scores) const
{
    std::vector<Line> lines = read();
    const std::string key = table_key(table);
    for (const ScoreEntry& entry : scores) {
        // Entries are appended after the lines already there. An entry that is already waiting is
        // added again, not merged.
        lines.push_back({entry, key});
    }
    return write(lines);
}

FileFailure WaitingScores::forget(const fs::path& table) const
{
    std::vector<Line> lines = read();
    const std::string key = table_key(table);
    const auto kept =
        std::remove_if(lines.begin(), lines.end(), [&key](const Line& line) { return line.table == key; });
    // No line matched the table, so the file is not rewritten.
    if (kept == lines.end()) {
        return {};
    }
    lines.erase(kept, lines.end());
    return write(lines);
}

} // namespace tarvo
