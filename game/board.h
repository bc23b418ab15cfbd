#pragma once

#include "game/state.h"

#include <cstdint>
#include <optional>

namespace tarvo {

// Board construction and random placement. None of these draws; the board
// view shows the result at the next redraw_board.

// Straight runs, both ends included; an empty run writes nothing.
void hline(Game& g, int first_col, int last_col, int row, std::uint8_t code);
void vline(Game& g, int first_row, int last_row, int col, std::uint8_t code);

// A fresh random grass floor (540 draws, column by column) with the fence ring.
void lay_field(Game& g);
// 0: lay_field; 1..8: a wall or brick ring; any other value only sets border_style.
void set_border_style(Game& g, std::uint8_t style);
// Writes the code into the 94 cells of the outer ring.
void build_wall_ring(Game& g, std::uint8_t code);

bool is_blocking(std::uint8_t code);
bool is_pocket(const Game& g, int col, int row);

// Free cell (code 0..6) anywhere in columns 1..27, rows 1..21.
std::optional<Cell> find_free_cell(Game& g);
// Free cell in the play area with at least two open neighbours.
std::optional<Cell> find_open_cell(Game& g);

void scatter_stones(Game& g, int n);
void scatter_apples(Game& g, int n);
void scatter_apples_anywhere(Game& g, int n);
void open_exit(Game& g);
// Writes every segment's sprite into its cell, head first, tail last.
void stamp_snake(Game& g);

// ---------------------------------------------------------------------------
// The tests behind the placements.

// A free cell with at least two open neighbours (not blocking, not a pocket):
// what find_open_cell accepts.
bool is_open_cell(const Game& g, int col, int row);
// Both halves free and at most two of the four cells around them occupied:
// what open_exit accepts for the exit's left half at (col, row).
bool exit_fits(const Game& g, int col, int row);

// ---------------------------------------------------------------------------
// The one search behind every random placement.
//
// Up to `attempts` random cells are tried, each drawn as column then row
// (first_col + a draw mod cols, then first_row + a draw mod rows); the first
// that `accept` takes is the answer. A crowded board can leave no qualifying
// cell at all, so after that many rejections the same area is scanned,
// column by column and row by row within a column, and one more draw mod k
// picks among the k cells that qualify. With none, there is no answer and the
// caller skips its placement. Nothing is allocated.
struct SearchArea {
    int first_col;
    int cols;
    int first_row;
    int rows;
};

inline constexpr int max_placement_attempts = 10000;

template <class Accept>
std::optional<Cell> search_cell(Game& g, const SearchArea& area, Accept accept,
                                int attempts = max_placement_attempts)
{
    for (int i = 0; i < attempts; ++i) {
        const int col = area.first_col + g.draw(area.cols);
        const int row = area.first_row + g.draw(area.rows);
        if (accept(col, row))
            return Cell{col, row};
    }
    int found = 0;
    for (int col = area.first_col; col < area.first_col + area.cols; ++col)
        for (int row = area.first_row; row < area.first_row + area.rows; ++row)
            if (accept(col, row))
                ++found;
    if (found == 0)
        return std::nullopt;
    int pick = g.draw(found);
    for (int col = area.first_col; col < area.first_col + area.cols; ++col)
        for (int row = area.first_row; row < area.first_row + area.rows; ++row)
            if (accept(col, row) && pick-- == 0)
                return Cell{col, row};
    return std::nullopt; // not reached: the second scan sees the same cells
}

// The areas the pickers draw from.
inline constexpr SearchArea free_cell_area{1, 27, 1, 21};
inline constexpr SearchArea open_cell_area{2, 26, 2, 20};
inline constexpr SearchArea exit_area{2, 25, 2, 20};

} // namespace tarvo
