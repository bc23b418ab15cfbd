#pragma once

#include "store/data_file.h"
#include "store/top_ten.h"

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// Scores whose names were entered while another program held their table's
// file, and that still waited when the game ended. They are kept here for
// the next start, which puts them into the table. The file is the game's
// own, one line a score:
//
//   # tarvo2 waiting scores 1
//   SCORE NAME TABLE
//
// SCORE in decimal; NAME the name's bytes as the table holds them and TABLE
// the table file's absolute path, both in hexadecimal, so that no byte of
// either can break a line. Lines that do not read are passed over.
class WaitingScores {
public:
    // Far more than any player leaves waiting; a larger file is not read.
    static constexpr std::size_t size_limit = 64 * 1024;

    explicit WaitingScores(std::filesystem::path file) : file_(std::move(file)) {}

    // The scores that wait for the table at `table`, in the order they were
    // entered.
    std::vector<ScoreEntry> for_table(const std::filesystem::path& table) const;
    // Adds scores for `table`; the file is replaced whole.
    FileFailure add(const std::filesystem::path& table, std::span<const ScoreEntry> scores) const;
    // Forgets every score of `table`; the file goes when nothing is left.
    FileFailure forget(const std::filesystem::path& table) const;

    const std::filesystem::path& file() const { return file_; }

private:
    struct Line {
        ScoreEntry entry;
        std::string table;
    };
    std::vector<Line> read() const;
    FileFailure write(const std::vector<Line>& lines) const;

    std::filesystem::path file_;
};

} // namespace tarvo
