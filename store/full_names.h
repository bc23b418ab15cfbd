#pragma once

#include "store/data_file.h"
#include "store/top_ten.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// A top-ten table holds each name in its code page, so a name typed with a
// letter the code page lacks is stored in its nearest spelling (ŁUKASZ as
// LUKASZ). The names as typed are kept beside the table, in a file of the
// game's own (Tarvo.ten's in Tarvo.names). The format is described beside
// the reader.
inline constexpr std::string_view full_names_extension = ".names";
inline constexpr std::size_t max_full_names_bytes = 4096;
// As many letters as the name box takes.
inline constexpr std::size_t max_full_name_letters = 10;

// The file of the names typed into the table at `table`.
std::filesystem::path full_names_path(const std::filesystem::path& table);

// One entry of the table as the game last wrote it: its score as the file
// holds it, its name's bytes in the table, and the name as typed.
struct FullNameRow {
    std::int32_t score = 0;
    std::string bytes;
    std::u32string name;

    friend bool operator==(const FullNameRow&, const FullNameRow&) = default;
};

std::string format_full_names(std::span<const FullNameRow> rows);
// The rows of the file's text; nothing when the text is damaged or larger
// than the file may be.
std::optional<std::vector<FullNameRow>> parse_full_names(std::string_view text);

// The name typed for each entry (index k - 1), or nothing where the file has
// none that matches the entry's score and bytes: a row another program
// changed shows what the table holds. `skip` is an entry that takes no row
// (0: none).
using FullNames = std::array<std::optional<std::u32string>, score_entries>;
FullNames match_full_names(const ScoreTable& table, std::span<const FullNameRow> rows, int skip = 0);

// Entry k's name as the table shows it: its bytes read in the code page,
// with the typed name in place of the letters it spells.
std::u32string shown_entry_name(const ScoreTable& table, int k, const FullNames& names);

// The rows of the file beside the table; none when it is missing, damaged
// or too large.
std::vector<FullNameRow> read_full_names(const std::filesystem::path& table);
// Writes the file beside the table: every entry's score and bytes, with the
// typed name where `names` has one and the table's own text elsewhere.
FileFailure write_full_names(const ScoreTable& table, const FullNames& names);

} // namespace tarvo
