#include "game/snake.h"

#include "game/direction.h"

namespace tarvo {

namespace {

Segment& seg(Game& g, int i)
{
    return g.segments[static_cast<std::size_t>(i)];
}

// Where a neighbouring entry lies, seen from an entry.
enum Side { right = 0, left = 1, above = 2, below = 3, none = 4 };

// The tests in the game's order: right, left, above, below; the first that
// holds decides.
Side side_of(const Segment& from, const Segment& to)
{
    if (to.col == from.col + 1)
        return right;
    if (to.col + 1 == from.col)
        return left;
    if (to.row + 1 == from.row)
        return above;
    if (to.row == from.row + 1)
        return below;
    return none;
}

// Body sprites by [head-ward side][tail-ward side] in the order right, left,
// above, below; 0 where no piece fits (the entry keeps its sprite). Of the two
// pictures of each shape, the one a piece gets depends on which end leads to
// the head.
constexpr std::uint8_t living_body[4][4] = {
    // tail-ward: right left above below
    {0, 31, 40, 30}, // head-ward right
    {35, 0, 34, 38}, // head-ward left
    {36, 39, 0, 29}, // head-ward above
    {37, 32, 33, 0}, // head-ward below
};
constexpr std::uint8_t dead_body[4][4] = {
    {0, 45, 49, 50},
    {45, 0, 48, 47},
    {49, 48, 0, 46},
    {50, 47, 46, 0},
};
// Tail sprites by where the entry before the tail lies: right, left, above, below.
constexpr std::uint8_t living_tail[4] = {26, 28, 25, 27};
constexpr std::uint8_t dead_tail[4] = {52, 54, 51, 53};

void shape_with(Game& g, const std::uint8_t (&body)[4][4], const std::uint8_t (&tail)[4])
{
    for (int i = 1; i <= g.snake_len - 2; ++i) {
        const Side to_head = side_of(seg(g, i), seg(g, i - 1));
        const Side to_tail = side_of(seg(g, i), seg(g, i + 1));
        if (to_head == none || to_tail == none)
            continue;
        if (const std::uint8_t sprite = body[to_head][to_tail])
            seg(g, i).sprite = sprite;
    }
    if (g.snake_len >= 2) {
        Segment& last = seg(g, g.snake_len - 1);
        const Side to_body = side_of(last, seg(g, g.snake_len - 2));
        if (to_body != none)
            last.sprite = tail[to_body];
    }
}

// The head's first part of a step: it takes the next cell in snake_dir and
// remembers what lies there. Entering the tail's cell meets what lies under
// the tail, so the tick sees no collision there. Returns false (and changes
// nothing) only for a step off the grid, which no game can make: the ring
// stops every snake before that.
bool head_step(Game& g, Segment& old_head)
{
    Segment& head = seg(g, 0);
    old_head = head;
    int col = head.col;
    int row = head.row;
    switch (heading(g.snake_dir)) {
    case Direction::up:
        --row;
        break;
    case Direction::right:
        ++col;
        break;
    case Direction::down:
        ++row;
        break;
    case Direction::left:
        --col;
        break;
    default:
        return false;
    }
    if (col < 0 || col >= Board::columns || row < 0 || row >= Board::rows)
        return false;
    head.col = static_cast<std::uint8_t>(col);
    head.row = static_cast<std::uint8_t>(row);
    head.sprite = static_cast<std::uint8_t>(code::head_up + g.snake_dir);
    const std::uint8_t entered = g.board.at(col, row);
    head.under = is_living_tail(entered) ? seg(g, g.snake_len - 1).under : entered;
    return true;
}

void take_place(Segment& to, const Segment& from)
{
    to.col = from.col;
    to.row = from.row;
    to.under = from.under;
}

} // namespace

void move_snake(Game& g)
{
    if (g.snake_len < 2)
        return;
    Segment old_head;
    if (!head_step(g, old_head))
        return;
    const int last = g.snake_len - 1;
    Segment& tail = seg(g, last);
    g.board.at(tail.col, tail.row) = tail.under;
    // Every entry behind the head takes the place its head-ward neighbour
    // had; walking from the tail end keeps those places unread until used.
    for (int i = last; i >= 2; --i)
        take_place(seg(g, i), seg(g, i - 1));
    take_place(seg(g, 1), old_head);
    shape_body(g);
}

void grow_snake(Game& g)
{
    if (g.snake_len >= max_snake_len) {
        move_snake(g);
        return;
    }
    if (g.snake_len < 2)
        return;
    Segment old_head;
    if (!head_step(g, old_head))
        return;
    for (int k = g.snake_len - 1; k >= 1; --k)
        seg(g, k + 1) = seg(g, k);
    ++g.snake_len;
    take_place(seg(g, 1), old_head);
    shape_body(g);
}

void cut_tail(Game& g, int count)
{
    if (count <= 0 || g.snake_len - count < 2)
        return;
    for (int i = g.snake_len - count; i < g.snake_len; ++i) {
        const Segment& s = seg(g, i);
        g.board.at(s.col, s.row) = s.under;
    }
    g.snake_len -= count;
    shape_body(g);
}

void shape_body(Game& g)
{
    shape_with(g, living_body, living_tail);
}

void shape_dead_body(Game& g)
{
    if (g.snake_len < 1)
        return;
    if (g.snake_dir <= 3)
        seg(g, 0).sprite = static_cast<std::uint8_t>(code::dead_head_up + g.snake_dir);
    shape_with(g, dead_body, dead_tail);
}

} // namespace tarvo
