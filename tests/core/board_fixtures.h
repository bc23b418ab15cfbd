#pragma once

#include "game/board.h"
#include "game/snake.h"
#include "game/state.h"

#include <cstdint>
#include <vector>

namespace tarvo::testing {

// Plain grass (code 1) in the play area inside a fence ring: nothing random,
// so each test sees exactly what it puts on the board.
inline void lay_plain_field(Game& g)
{
    g.board = Board{};
    for (int col = 2; col <= 27; ++col)
        for (int row = 2; row <= 20; ++row)
            g.board.at(col, row) = code::grass;
    for (int col = 1; col <= 28; ++col) {
        g.board.at(col, 1) = code::fence_top;
        g.board.at(col, 21) = code::fence_bottom;
    }
    for (int row = 1; row <= 21; ++row) {
        g.board.at(1, row) = code::fence_left;
        g.board.at(28, row) = code::fence_right;
    }
    g.board.at(1, 1) = code::fence_top_left;
    g.board.at(28, 1) = code::fence_top_right;
    g.board.at(1, 21) = code::fence_bottom_left;
    g.board.at(28, 21) = code::fence_bottom_right;
}

// Lays a snake on the board, head first; each entry covers what its cell
// holds now. dir is the direction of the head's last step.
inline void put_snake(Game& g, const std::vector<Cell>& cells, std::uint8_t dir)
{
    g.snake_len = static_cast<int>(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Segment& s = g.segments[i];
        s.col = static_cast<std::uint8_t>(cells[i].col);
        s.row = static_cast<std::uint8_t>(cells[i].row);
        s.under = g.board.at(cells[i].col, cells[i].row);
        s.sprite = code::body_vertical;
    }
    g.segments[0].sprite = static_cast<std::uint8_t>(code::head_up + dir);
    g.snake_dir = dir;
    g.next_dir = dir;
    shape_body(g);
    stamp_snake(g);
}

// Fills every grass cell of the play area with an apple: a board with no
// free cell at all.
inline void fill_with_apples(Game& g)
{
    for (int col = 2; col <= 27; ++col)
        for (int row = 2; row <= 20; ++row)
            if (g.board.at(col, row) == code::grass)
                g.board.at(col, row) = code::apple;
}

} // namespace tarvo::testing
