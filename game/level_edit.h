#pragma once

// What the level editor does to a pack: plain functions over its data, so
// that every change can be tested without a window and undone by keeping
// the pack as it was.

#include "game/direction.h"
#include "game/level_pack.h"
#include "game/state.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarvo {

// A new level: an open field with the game's start snake, a drawing to paint
// into, then 10 random stones and 10 random apples that come back when
// eaten; eat 20 to open the exit.
PackLevel new_level();
// A new pack with one new level; `id` from make_pack_id.
LevelPack new_pack(std::string id, std::string name);
// A copy of the built-in levels under a new id and name, to change freely.
LevelPack copy_of_builtin(std::string id, std::string name);

// Cells a drag from `from` to `to` covers: a straight line (horizontal,
// vertical or diagonal steps) or a rectangle's outline; both ends included.
std::vector<Cell> line_cells(Cell from, Cell to);
std::vector<Cell> rectangle_cells(Cell from, Cell to);

// Whether the cell may hold the code in a drawing: inside columns 1..28 and
// rows 1..21, and on the outer ring only fences, stones, walls and bricks.
bool may_draw(Cell cell, std::uint8_t code);
// Writes the code into the draw step's cells that may hold it; returns how
// many changed.
int paint(LevelStep& draw, const std::vector<Cell>& cells, std::uint8_t code);
std::uint8_t drawn_at(const LevelStep& draw, Cell cell);

// The start snake with its head at `head`, `length` cells straight behind it
// against the heading. False, and the level unchanged, when it would leave
// the area a start snake may lie in.
bool set_start(PackLevel& level, Cell head, Direction heading, int length);

// The box exit: the exit opens with its left half at `exit` once the goal
// is met, and its doors turn to grass then. False, and nothing changed, when
// the exit's two cells would leave the play area.
bool set_box_exit(PackLevel& level, Cell exit);
// Adds a door of the box exit at the cell, or takes away the one there.
// False when the level has no box exit, the cell lies outside the play area
// or the box has all its doors already.
bool toggle_box_door(PackLevel& level, Cell door);
void clear_box_exit(PackLevel& level);
// The box exit's cells: its two halves, then its doors; empty without one.
std::vector<Cell> box_exit_cells(const PackLevel& level);

// The first draw step, made at the front when the level has none.
std::size_t first_draw_step(PackLevel& level);

// The level as the game builds it with a seed, in a game of its own (for the
// editor's picture of it).
std::unique_ptr<Game> build_level(const PackLevel& level, std::uint64_t seed);

} // namespace tarvo
