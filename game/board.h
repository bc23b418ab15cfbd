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
// Writes the code into the 92 cells of the outer ring.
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

} // namespace tarvo
