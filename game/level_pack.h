#pragma once

// A pack of levels: the levels a normal game plays, read from the text of a
// *.tarvo2-levels file (docs/levels.md). The game's own sixteen levels are
// the built-in pack, compiled into the program from
// game/levels/builtin.tarvo2-levels.

#include "game/level_params.h"
#include "game/state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// The limits of a pack file; the reader refuses anything beyond them, so its
// work is bounded by the size of its input.
inline constexpr std::size_t pack_max_bytes = 1024 * 1024;
inline constexpr std::size_t pack_max_line_bytes = 1024;
inline constexpr int pack_max_levels = 100;
inline constexpr int level_max_steps = 64;
inline constexpr int start_snake_max_cells = 16;
inline constexpr int box_exit_max_doors = 4;
inline constexpr std::size_t pack_max_clear_lines = 20000;

// One step of a level's board, run in order after the common start has laid
// the field and stamped the start snake.
enum class StepKind : std::uint8_t {
    draw,   // writes the drawn cells (a text board), leaving the others
    stones, // scatter_stones with the number
    apples, // scatter_apples with the number
    ring,   // set_border_style with the number
    length, // the start snake keeps its first `number` entries
    stamp,  // stamp_snake
};

// A draw step's cell that keeps what the board holds.
inline constexpr std::uint8_t unchanged_cell = 0xff;

struct LevelStep {
    StepKind kind = StepKind::stamp;
    int number = 0;
    // Draw steps only: a code or unchanged_cell for each cell of the grid,
    // column by column as in Board.
    std::vector<std::uint8_t> cells;
};

struct PackLevel {
    LevelParams params{};
    std::string name; // empty: the introduction shows the goal alone
    std::vector<Cell> snake;
    std::uint8_t heading = 0; // a stored Direction
    std::vector<LevelStep> steps;
    // Reserved for the level's clear, a replay that completes it: the hash
    // of the level it was made on (level_hash) and its lines.
    std::string clear_hash;
    std::vector<std::string> clear_lines;
};

struct LevelPack {
    std::string name;
    std::string author;
    std::string description;
    std::string id; // 32 lower-case hex digits (is_pack_id)
    PackLevel training;
    std::vector<PackLevel> levels;
    std::uint64_t hash = 0; // pack_hash of the text it was read from

    int count() const { return static_cast<int>(levels.size()); }
    // Level n (1..count()), or null.
    const PackLevel* level(std::int32_t n) const
    {
        if (n < 1 || n > count())
            return nullptr;
        return &levels[static_cast<std::size_t>(n - 1)];
    }
};

// Either a pack or where and why the text is not one.
struct PackReading {
    std::optional<LevelPack> pack;
    int line = 0; // 1-based; 0 for the file as a whole
    std::string reason;
};

PackReading read_level_pack(std::string_view text);

// The canonical text of a pack (what the reader reads back into the same
// pack) and of one level; `with_clears` false leaves the clears out.
std::string pack_text(const LevelPack& pack, bool with_clears = true);
std::string level_text(const PackLevel& level, bool with_clears = true);

// FNV-1a, 64 bits, over bytes.
std::uint64_t fnv1a64(std::string_view bytes);
// The hash of a level: FNV-1a 64 of its canonical text without its clear.
std::uint64_t level_hash(const PackLevel& level);
// The hash of a pack: FNV-1a 64 of its canonical text without the clears.
std::uint64_t pack_hash(const LevelPack& pack);
// A hash as 16 lower-case hex digits.
std::string hash_text(std::uint64_t hash);

// Exactly 32 lower-case hex digits.
bool is_pack_id(std::string_view id);
// A new pack id from two 64-bit random numbers.
std::string make_pack_id(std::uint64_t high, std::uint64_t low);

// The built-in pack: the game's sixteen levels, read once from the text
// compiled into the program.
const LevelPack& builtin_pack();
// The text of the built-in pack (for an export).
std::string_view builtin_pack_text();

// One character per cell code of a drawn board (docs/levels.md); 0 for a
// code no layout may hold, and the reverse.
char legend_char(std::uint8_t code);
std::optional<std::uint8_t> legend_code(char c);

} // namespace tarvo
