#include "store/full_names.h"

#include "store/code_page.h"
#include "store/utf8.h"
#include "store/whole_file.h"

#include <algorithm>
#include <charconv>

namespace tarvo {

// The names file: UTF-8 text, written whole (a new file renamed over the
// old), at most 4 KB:
//
//   # tarvo2 names 1
//   1280<TAB>4C554B41535A202E2E2E2E<TAB>ŁUKASZ
//
// then one line an entry of the table, best first, as the game last wrote
// it: the entry's score as the table's file holds it (65535 at most), the
// bytes of its name in the table in hexadecimal (at most eleven), and the
// name as typed (at most ten characters, none a control character). Entry
// k takes the name of the first line, after the line entry k - 1 took, whose
// score and bytes are its own: entries keep their order as scores enter
// above them and the last falls out, and a line that matches no entry is
// passed over, so a table changed by another program shows what it holds.
// A file with any line that is not so is passed over whole.

namespace {

constexpr std::string_view first_line = "# tarvo2 names 1";
constexpr std::string_view hex_digits = "0123456789ABCDEF";

std::int32_t stored_score(std::int32_t score)
{
    return std::clamp(score, 0, largest_stored_score);
}

std::string hex_of(std::string_view bytes)
{
    std::string hex;
    for (const char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        hex.push_back(hex_digits[byte >> 4]);
        hex.push_back(hex_digits[byte & 0x0F]);
    }
    return hex;
}

std::optional<std::string> bytes_of_hex(std::string_view hex)
{
    if (hex.size() % 2 != 0 || hex.size() / 2 > name_slot_size) {
        return std::nullopt;
    }
    std::string bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        unsigned byte = 0;
        const auto [end, error] = std::from_chars(hex.data() + at, hex.data() + at + 2, byte, 16);
        if (error != std::errc{} || end != hex.data() + at + 2) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

bool is_name(std::u32string_view name)
{
    return name.size() <= max_full_name_letters && std::none_of(name.begin(), name.end(), [](char32_t c) {
               return c < 0x20 || (c >= 0x7F && c < 0xA0);
           });
}

std::optional<FullNameRow> parse_row(std::string_view line)
{
    const std::size_t tab1 = line.find('\t');
    const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view score_text = line.substr(0, tab1);
    FullNameRow row;
    const auto [end, error] =
        std::from_chars(score_text.data(), score_text.data() + score_text.size(), row.score);
    if (error != std::errc{} || end != score_text.data() + score_text.size() || score_text.empty() ||
        row.score != stored_score(row.score)) {
        return std::nullopt;
    }
    std::optional<std::string> bytes = bytes_of_hex(line.substr(tab1 + 1, tab2 - tab1 - 1));
    std::optional<std::u32string> name = utf32_of(line.substr(tab2 + 1));
    if (!bytes || !name || !is_name(*name)) {
        return std::nullopt;
    }
    row.bytes = std::move(*bytes);
    row.name = std::move(*name);
    return row;
}

} // namespace

std::filesystem::path full_names_path(const std::filesystem::path& table)
{
    std::filesystem::path names = table;
    names.replace_extension(full_names_extension);
    return names;
}

std::string format_full_names(std::span<const FullNameRow> rows)
{
    std::string text(first_line);
    text += '\n';
    for (const FullNameRow& row : rows) {
        text.append(std::to_string(stored_score(row.score))).append("\t").append(hex_of(row.bytes));
        text.append("\t").append(utf8_of(row.name)).append("\n");
    }
    return text;
}

std::optional<std::vector<FullNameRow>> parse_full_names(std::string_view text)
{
    if (text.size() > max_full_names_bytes) {
        return std::nullopt;
    }
    std::vector<FullNameRow> rows;
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            return std::nullopt; // cut short
        }
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (first) {
            if (line != first_line) {
                return std::nullopt;
            }
            first = false;
            continue;
        }
        std::optional<FullNameRow> row = parse_row(line);
        if (!row) {
            return std::nullopt;
        }
        rows.push_back(std::move(*row));
    }
    if (first) {
        return std::nullopt;
    }
    return rows;
}

FullNames match_full_names(const ScoreTable& table, std::span<const FullNameRow> rows, int skip)
{
    FullNames names;
    std::size_t next = 0;
    for (int k = 1; k <= score_entries; ++k) {
        if (k == skip) {
            continue;
        }
        const std::int32_t score = stored_score(table.score(k));
        const std::string bytes = table.entry_name(k);
        for (std::size_t at = next; at < rows.size(); ++at) {
            if (rows[at].score == score && rows[at].bytes == bytes) {
                names[static_cast<std::size_t>(k - 1)] = rows[at].name;
                next = at + 1;
                break;
            }
        }
    }
    return names;
}

std::u32string shown_entry_name(const ScoreTable& table, int k, const FullNames& names)
{
    std::u32string shown = shown_name(table.entry_name(k));
    if (k < 1 || k > score_entries) {
        return shown;
    }
    if (const std::optional<std::u32string>& typed = names[static_cast<std::size_t>(k - 1)]) {
        std::copy_n(typed->begin(), std::min(typed->size(), shown.size()), shown.begin());
    }
    return shown;
}

std::vector<FullNameRow> read_full_names(const std::filesystem::path& table)
{
    const FileText file = read_bounded_file(full_names_path(table), max_full_names_bytes);
    if (file.failure || file.too_large) {
        return {};
    }
    return parse_full_names(file.text).value_or(std::vector<FullNameRow>{});
}

FileFailure write_full_names(const ScoreTable& table, const FullNames& names)
{
    std::vector<FullNameRow> rows;
    for (int k = 1; k <= score_entries; ++k) {
        const std::optional<std::u32string>& typed = names[static_cast<std::size_t>(k - 1)];
        const std::string bytes = table.entry_name(k);
        rows.push_back({stored_score(table.score(k)), bytes, typed ? *typed : std::u32string{}});
    }
    return replace_whole_file(full_names_path(table.path()), format_full_names(rows));
}

} // namespace tarvo
