#pragma once

#include <cstdint>

namespace tarvo {

// ---------------------------------------------------------------------------
// Cell codes. One byte per cell: the rule meaning of the cell and the index
// of the 20 x 20 sprite that draws it.
//
//   0..6    grass, free for placements (1 is plain grass, left by an apple)
//   7       grass the snake crosses but no placement ever takes
//   8, 9    grass no routine places; placements treat them as obstacles
//   10..17  fence: 10 left, 11 top-left, 12 top, 13 top-right, 14 right,
//           15 bottom-right, 16 bottom, 17 bottom-left
//   18..20  stones (white, grey, dark red)
//   21..24  living head facing up, right, down, left
//   25..28  living tail joining top, right, bottom, left
//   29..40  living body: straights and bends, two pictures per shape
//   41..44  dead head; 45..50 dead body; 51..54 dead tail
//   55..59  apples
//   60 B, 61 S, 62 N, 63 D, 64 A   bonus squares
//   65, 66  left and right half of the exit
//   67..75  walls and blocks (the crash message says "wall")
//   76 ?, 77 L, 79 T               bonus squares
//   78      golden apple
//   80, 81  blue and purple brick (the crash message says "brick")
//   82..84  mushrooms
// ---------------------------------------------------------------------------
namespace code {
inline constexpr std::uint8_t grass = 1;
inline constexpr std::uint8_t grass_flowers = 2;
inline constexpr std::uint8_t grass_specks = 4;
inline constexpr std::uint8_t free_last = 6;  // 0..6 may receive an item
inline constexpr std::uint8_t grass_kept = 7; // crossed by the snake, taken by no placement
inline constexpr std::uint8_t floor_last = 9; // a head on anything above has crashed
inline constexpr std::uint8_t fence_left = 10;
inline constexpr std::uint8_t fence_top_left = 11;
inline constexpr std::uint8_t fence_top = 12;
inline constexpr std::uint8_t fence_top_right = 13;
inline constexpr std::uint8_t fence_right = 14;
inline constexpr std::uint8_t fence_bottom_right = 15;
inline constexpr std::uint8_t fence_bottom = 16;
inline constexpr std::uint8_t fence_bottom_left = 17;
inline constexpr std::uint8_t stone_white = 18;
inline constexpr std::uint8_t stone_grey = 19;
inline constexpr std::uint8_t stone_red = 20;
inline constexpr std::uint8_t head_up = 21;
inline constexpr std::uint8_t tail_up = 25;
inline constexpr std::uint8_t tail_last = 28;
inline constexpr std::uint8_t body_vertical = 29;
inline constexpr std::uint8_t body_last = 40;
inline constexpr std::uint8_t dead_head_up = 41;
inline constexpr std::uint8_t dead_tail_last = 54;
inline constexpr std::uint8_t apple = 55;
inline constexpr std::uint8_t apple_leaf = 56;
inline constexpr std::uint8_t apple_last = 59;
inline constexpr std::uint8_t bonus_b = 60;
inline constexpr std::uint8_t bonus_s = 61;
inline constexpr std::uint8_t bonus_n = 62;
inline constexpr std::uint8_t bonus_d = 63;
inline constexpr std::uint8_t bonus_a = 64;
inline constexpr std::uint8_t exit_left = 65;
inline constexpr std::uint8_t exit_right = 66;
inline constexpr std::uint8_t wall_red_brick = 67; // red brick walls, four pictures
inline constexpr std::uint8_t wall_red_brick_chipped = 68;
inline constexpr std::uint8_t wall_red_brick_cracked = 69;
inline constexpr std::uint8_t wall_red_brick_stained = 70;
inline constexpr std::uint8_t wall_dark_block = 71;
inline constexpr std::uint8_t wall_grey_block = 72;
inline constexpr std::uint8_t wall_grey_bevel = 73;
inline constexpr std::uint8_t wall_light_bevel = 74;
inline constexpr std::uint8_t wall_dark_red_block = 75;
inline constexpr std::uint8_t bonus_question = 76;
inline constexpr std::uint8_t bonus_l = 77;
inline constexpr std::uint8_t golden_apple = 78;
inline constexpr std::uint8_t bonus_t = 79;
inline constexpr std::uint8_t brick_blue = 80;
inline constexpr std::uint8_t brick_purple = 81;
inline constexpr std::uint8_t mushroom_first = 82;
inline constexpr std::uint8_t mushroom_last = 84;
inline constexpr std::uint8_t last = 84;
} // namespace code

// Every code has its sprite, and the sprite sheet holds nothing else.
inline constexpr int sprite_count = code::last + 1;

// The code ranges the rules test.

// Codes 0..6 may receive an item; everything else, 7 included, is occupied.
constexpr bool is_free(std::uint8_t c)
{
    return c <= code::free_last;
}
constexpr bool is_floor(std::uint8_t c)
{
    return c <= code::floor_last;
}
// Grass that no routine places (8, 9): the placement tests count it as an obstacle.
constexpr bool is_unplaced_grass(std::uint8_t c)
{
    return c > code::grass_kept && c <= code::floor_last;
}
constexpr bool is_fence(std::uint8_t c)
{
    return c >= code::fence_left && c <= code::fence_bottom_left;
}
constexpr bool is_stone(std::uint8_t c)
{
    return c >= code::stone_white && c <= code::stone_red;
}
// Any piece of the living snake: head, tail or body.
constexpr bool is_living_snake(std::uint8_t c)
{
    return c >= code::head_up && c <= code::body_last;
}
constexpr bool is_living_tail(std::uint8_t c)
{
    return c >= code::tail_up && c <= code::tail_last;
}
// The red apples the scatters place; the golden apple is not one of them.
constexpr bool is_red_apple(std::uint8_t c)
{
    return c >= code::apple && c <= code::apple_last;
}
constexpr bool is_apple(std::uint8_t c)
{
    return is_red_apple(c) || c == code::golden_apple;
}
constexpr bool is_wall(std::uint8_t c)
{
    return c >= code::wall_red_brick && c <= code::wall_dark_red_block;
}
constexpr bool is_brick(std::uint8_t c)
{
    return c == code::brick_blue || c == code::brick_purple;
}
constexpr bool is_mushroom(std::uint8_t c)
{
    return c >= code::mushroom_first && c <= code::mushroom_last;
}

} // namespace tarvo
