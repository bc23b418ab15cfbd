#include "game/levels.h"

#include "game/board.h"
#include "game/direction.h"
#include "game/turns.h"

#include <array>

namespace tarvo {

namespace {

constexpr int no_limit = -1;

// The exceptions that single levels make.
constexpr LevelRules usual{};
constexpr LevelRules early_bonus{.bonus_delay = 8};
constexpr LevelRules score_target{.target_above_score = 800};
constexpr LevelRules box_exit{.exit_in_box = true};
constexpr LevelRules exit_maze{.no_timed_items = true, .exit_in_layout = true};
constexpr LevelRules no_t_square{.refuses_t = true};
constexpr LevelRules no_n_or_t_square{.refuses_n = true, .refuses_t = true};

constexpr std::array<LevelParams, level_count> levels = {{
    {20, 750, 10, 0, 32, 25, 25, blank_goal, 130, {GoalKind::eat_all_apples}, early_bonus},
    {21, 720, 10, 1, 35, 18, 100, blank_goal, 125, {GoalKind::reach_score}, score_target},
    {23, 700, 9, 1, 40, 10, 40, 40, 160, {GoalKind::eat_apples, 40}, usual},
    {23, 680, 8, 1, 35, 10, 50, 50, 185, {GoalKind::eat_apples, 50}, usual},
    {24, 650, 7, 1, 40, 10, 53, 53, 180, {GoalKind::eat_apples, 53}, usual},
    {45, 940, 12, 1, 40, 1, 14, 14, 185, {GoalKind::eat_apples, 14}, usual},
    {24, 600, 5, 1, 40, 15, 65, 65, 140, {GoalKind::eat_apples, 65}, box_exit},
    {25, 560, 5, 1, 40, 16, 60, 60, 150, {GoalKind::eat_apples, 60}, usual},
    {25, 540, 5, 1, 20, 16, 65, 65, 170, {GoalKind::eat_apples, 65}, usual},
    {25, 500, 4, 1, 17, 10, 60, 60, 175, {GoalKind::eat_apples, 60}, usual},
    {25, 480, 4, 1, 17, 10, 60, 60, no_limit, {GoalKind::eat_apples, 60}, usual},
    {25, 430, 3, 1, 26, 9, 75, 75, no_limit, {GoalKind::eat_apples, 75}, usual},
    {25, 430, 3, 1, 0, 9, 100, 100, 155, {GoalKind::eat_apples_emphatic, 100}, usual},
    {5, 340, 3, 0, 0, 150, 200, blank_goal, 73, {GoalKind::go_to_exit}, exit_maze},
    {25, 430, 3, 1, 15, 15, 120, 120, 300, {GoalKind::eat_apples_emphatic, 120}, no_t_square},
    {25, 430, 3, 1, 10, 15, 101, 101, 500, {GoalKind::eat_apples_most_emphatic, 101}, no_n_or_t_square},
}};

// A goal that names a number of apples names the level's apple goal, and the
// goal counter shows it.
constexpr bool goal_numbers_agree()
{
    for (const LevelParams& p : levels) {
        const bool names_apples = p.goal.kind == GoalKind::eat_apples ||
                                  p.goal.kind == GoalKind::eat_apples_emphatic ||
                                  p.goal.kind == GoalKind::eat_apples_most_emphatic;
        if (names_apples && (p.goal.number != p.apples_goal || p.goal_shown != p.apples_goal))
            return false;
    }
    return true;
}
static_assert(goal_numbers_agree());

// A ring drawn by the level itself: the cells of build_wall_ring, while
// border_style keeps its value.
void own_ring(Game& g, std::uint8_t code)
{
    hline(g, 1, 28, 1, code);
    vline(g, 1, 21, 28, code);
    hline(g, 1, 28, 21, code);
    vline(g, 1, 21, 1, code);
}

void layout_1(Game& g, const LevelParams& p)
{
    scatter_stones(g, p.stones);
    scatter_apples(g, p.apples);
}

void layout_2(Game& g, const LevelParams& p)
{
    set_border_style(g, 1);
    // Two 4 x 4 blocks, each with a 2 x 2 core of light bevelled blocks.
    for (int row = 9; row <= 12; ++row) {
        hline(g, 8, 11, row, code::wall_grey_block);
        hline(g, 18, 21, row, code::wall_grey_block);
    }
    for (int row = 10; row <= 11; ++row) {
        hline(g, 9, 10, row, code::wall_light_bevel);
        hline(g, 19, 20, row, code::wall_light_bevel);
    }
    scatter_stones(g, p.stones);
    scatter_apples(g, p.apples);
}

void layout_3(Game& g, const LevelParams& p)
{
    set_border_style(g, 2);
    hline(g, 6, 23, 10, code::brick_purple);
    hline(g, 6, 23, 11, code::brick_purple);
    scatter_stones(g, p.stones);
    scatter_apples(g, p.apples);
}

void layout_4(Game& g, const LevelParams& p)
{
    // An inner ring; the outer ring laid next overwrites the bottom ends of
    // its two columns.
    hline(g, 2, 27, 2, code::wall_grey_bevel);
    vline(g, 2, 21, 27, code::wall_grey_bevel);
    hline(g, 2, 27, 20, code::wall_grey_bevel);
    vline(g, 2, 21, 2, code::wall_grey_bevel);
    set_border_style(g, 4);
    // The inner ring covers the start snake's tail cell: the snake loses its
    // last segment and the third one becomes the tail.
    g.snake_len = 3;
    g.segments[2].sprite = code::tail_up;
    stamp_snake(g);
    scatter_stones(g, p.stones);
    for (int row = 9; row <= 12; ++row)
        hline(g, 13, 16, row, code::wall_grey_bevel);
    hline(g, 14, 15, 10, code::wall_light_bevel);
    hline(g, 14, 15, 11, code::wall_light_bevel);
    scatter_apples(g, p.apples);
}

void layout_5(Game& g, const LevelParams& p)
{
    own_ring(g, code::wall_red_brick);
    hline(g, 5, 12, 10, code::wall_dark_block);
    hline(g, 18, 24, 10, code::wall_dark_block);
    vline(g, 5, 15, 12, code::wall_dark_block);
    vline(g, 5, 15, 18, code::wall_dark_block);
    scatter_stones(g, p.stones);
    scatter_apples(g, p.apples);
}

void layout_6(Game& g, const LevelParams& p)
{
    set_border_style(g, 7);
    scatter_stones(g, p.stones);
    hline(g, 5, 15, 5, code::wall_red_brick);
    hline(g, 15, 24, 15, code::wall_red_brick);
    vline(g, 5, 15, 15, code::wall_red_brick);
    vline(g, 5, 15, 14, code::wall_red_brick);
    // Grass lanes, clearing the stones in their way.
    hline(g, 4, 17, 4, code::grass);
    vline(g, 10, 17, 26, code::grass);
    hline(g, 15, 25, 16, code::grass);
    scatter_apples(g, p.apples);
}

void layout_7(Game& g, const LevelParams& p)
{
    scatter_stones(g, p.stones);
    set_border_style(g, 6);
    // A closed box of blocks filled with apples; open_exit opens it later.
    for (int row = 7; row <= 15; ++row)
        hline(g, 7, 22, row, (row == 7 || row == 15) ? code::wall_dark_block : code::apple_leaf);
    vline(g, 7, 15, 7, code::wall_dark_block);
    vline(g, 7, 15, 22, code::wall_dark_block);
    scatter_apples(g, p.apples);
}

void layout_8(Game& g, const LevelParams& p)
{
    scatter_stones(g, p.stones);
    hline(g, 7, 22, 5, code::wall_red_brick);
    hline(g, 6, 23, 4, code::grass);
    hline(g, 7, 22, 15, code::wall_red_brick);
    // Both runs start in the fence ring, turning one fence cell each into brick.
    hline(g, 1, 11, 10, code::wall_red_brick_stained);
    hline(g, 18, 28, 10, code::wall_red_brick_stained);
    vline(g, 6, 14, 17, code::grass);
    scatter_apples(g, p.apples);
}

void layout_9(Game& g, const LevelParams& p)
{
    scatter_stones(g, p.stones);
    set_border_style(g, 5);
    // The inner box, open at the top.
    hline(g, 10, 19, 8, code::wall_red_brick);
    hline(g, 13, 16, 8, code::grass);
    hline(g, 10, 19, 13, code::wall_red_brick);
    vline(g, 9, 13, 10, code::wall_red_brick);
    vline(g, 9, 13, 19, code::wall_red_brick);
    // The outer box, open at the bottom where the snake starts.
    hline(g, 6, 23, 4, code::wall_red_brick);
    hline(g, 6, 23, 17, code::wall_red_brick);
    hline(g, 13, 16, 17, code::grass);
    vline(g, 5, 16, 6, code::wall_red_brick);
    vline(g, 5, 16, 23, code::wall_red_brick);
    // The row-17 run went through the snake's head.
    stamp_snake(g);
    scatter_apples(g, p.apples);
}

void layout_10(Game& g, const LevelParams& p)
{
    // Thirty 2 x 2 blocks.
    for (int col = 4; col <= 24; col += 4)
        for (int row = 3; row <= 19; row += 4) {
            g.board.at(col, row) = code::wall_dark_block;
            g.board.at(col, row + 1) = code::wall_dark_block;
            g.board.at(col + 1, row) = code::wall_dark_block;
            g.board.at(col + 1, row + 1) = code::wall_dark_block;
        }
    scatter_stones(g, p.stones);
    set_border_style(g, 8);
    scatter_apples(g, p.apples);
}

void layout_11(Game& g, const LevelParams& p)
{
    own_ring(g, code::wall_dark_block);
    scatter_stones(g, p.stones);
    // Four walls across the field, each with a gap; column 15 is a lane.
    for (int row = 5; row <= 17; row += 4) {
        hline(g, 2, 27, row, code::wall_red_brick_stained);
        hline(g, 13, 15, row, code::grass_flowers);
    }
    vline(g, 2, 20, 15, code::grass);
    stamp_snake(g);
    scatter_apples(g, p.apples);
}

void layout_12(Game& g, const LevelParams& p)
{
    scatter_stones(g, p.stones);
    set_border_style(g, 3);
    vline(g, 4, 17, 8, code::wall_red_brick);
    hline(g, 6, 10, 17, code::wall_red_brick_cracked);
    hline(g, 6, 8, 6, code::wall_red_brick_cracked);
    hline(g, 16, 23, 4, code::wall_red_brick);
    vline(g, 5, 9, 24, code::wall_red_brick_chipped);
    hline(g, 16, 23, 10, code::wall_red_brick);
    hline(g, 16, 23, 17, code::wall_red_brick);
    vline(g, 11, 17, 15, code::wall_red_brick_chipped);
    stamp_snake(g);
    scatter_apples(g, p.apples);
}

void layout_13(Game& g, const LevelParams& p)
{
    set_border_style(g, 6);
    vline(g, 2, 20, 2, code::apple_leaf);
    vline(g, 2, 7, 6, code::wall_red_brick);
    hline(g, 6, 25, 7, code::wall_red_brick);
    hline(g, 9, 24, 4, code::brick_blue);
    hline(g, 5, 24, 10, code::wall_red_brick);
    vline(g, 10, 20, 24, code::wall_red_brick);
    vline(g, 10, 17, 5, code::wall_red_brick);
    hline(g, 7, 21, 15, code::brick_blue);
    stamp_snake(g);
    scatter_apples(g, p.apples);
}

void layout_14(Game& g, const LevelParams& p)
{
    own_ring(g, code::wall_dark_block);
    // A spiral maze from the bottom pocket inwards to the exit.
    vline(g, 3, 19, 3, code::wall_red_brick);
    vline(g, 15, 20, 17, code::wall_red_brick_stained);
    vline(g, 3, 19, 26, code::wall_red_brick);
    hline(g, 3, 26, 3, code::wall_red_brick);
    vline(g, 5, 20, 24, code::wall_red_brick);
    hline(g, 5, 24, 5, code::wall_red_brick);
    hline(g, 3, 23, 16, code::wall_red_brick);
    vline(g, 5, 14, 5, code::wall_red_brick);
    hline(g, 5, 22, 14, code::wall_red_brick);
    vline(g, 7, 14, 22, code::wall_red_brick);
    hline(g, 7, 22, 7, code::wall_red_brick);
    vline(g, 7, 12, 7, code::wall_red_brick);
    hline(g, 7, 20, 12, code::wall_red_brick);
    vline(g, 9, 12, 20, code::wall_red_brick);
    hline(g, 9, 20, 9, code::wall_red_brick);
    g.board.at(9, 10) = code::wall_red_brick_stained;
    g.board.at(15, 10) = code::exit_left;
    g.board.at(16, 10) = code::exit_right;
    stamp_snake(g);
    scatter_apples(g, p.apples);
}

void layout_15(Game& g, const LevelParams& p)
{
    scatter_stones(g, p.stones);
    set_border_style(g, 5);
    hline(g, 5, 24, 5, code::brick_blue);
    hline(g, 5, 20, 12, code::brick_blue);
    vline(g, 5, 11, 5, code::brick_blue);
    hline(g, 9, 24, 9, code::wall_red_brick);
    hline(g, 5, 24, 16, code::wall_red_brick);
    vline(g, 9, 15, 24, code::wall_red_brick);
    hline(g, 6, 23, 11, code::grass_flowers); // a lane free of stones
    stamp_snake(g);
    scatter_apples(g, p.apples);
}

void layout_16(Game& g, const LevelParams& p)
{
    set_border_style(g, 8);
    // 117 pillars on a regular grid; the snake's even column stays clear.
    for (int col = 3; col <= 27; col += 2)
        for (int row = 3; row <= 19; row += 2)
            g.board.at(col, row) = code::wall_dark_block;
    for (int col = 3; col <= 27; col += 4)
        for (int row = 3; row <= 19; row += 4)
            g.board.at(col, row) = code::wall_grey_block;
    for (int col = 5; col <= 25; col += 4)
        for (int row = 5; row <= 17; row += 4)
            g.board.at(col, row) = code::wall_light_bevel;
    stamp_snake(g);
    scatter_stones(g, p.stones);
    g.board.at(14, 16) = code::grass_specks; // no stone right above the head
    scatter_apples(g, p.apples);
}

using Layout = void (*)(Game&, const LevelParams&);
constexpr std::array<Layout, level_count> layouts = {
    layout_1, layout_2,  layout_3,  layout_4,  layout_5,  layout_6,  layout_7,  layout_8,
    layout_9, layout_10, layout_11, layout_12, layout_13, layout_14, layout_15, layout_16};

} // namespace

int capped_interval(const Game& g)
{
    if (g.options.slow_game != 0 || g.move_interval <= 490)
        return g.move_interval;
    return 490;
}

void reset_mushroom(Game& g)
{
    g.mushroom_wait = 0;
    g.mushroom_state = 1;
    g.mushroom_age = 0;
    g.mushroom_under = code::grass;
}

void place_start_snake(Game& g)
{
    // Head first, in column 14, facing up. Each entry remembers the grass of
    // its cell as it is now, before any layout draws over it.
    static constexpr std::uint8_t rows[4] = {17, 18, 19, 20};
    static constexpr std::uint8_t sprites[4] = {21, 29, 29, 25};
    g.snake_len = 4;
    g.snake_dir = stored(Direction::up);
    g.next_dir = stored(Direction::up);
    clear_waiting_turns(g);
    for (std::size_t i = 0; i < 4; ++i) {
        Segment& s = g.segments[i];
        s.col = 14;
        s.row = rows[i];
        s.sprite = sprites[i];
        s.under = g.board.at(14, rows[i]);
    }
}

void reset_level_counters(Game& g)
{
    g.apples_eaten = 0;
    g.apples_shown = 1000;
    g.score_unsaved = 1;
    g.spare_apples = 0;
    g.exit_open = 0;
    if (g.reset_score == 1) {
        g.score = 0;
        g.reset_score = 0;
    }
    g.hooks->timer1_interval(capped_interval(g));
    g.dead = 0;
    g.game_ended = 0;
    g.level_over = 0;
    g.idle_ticks = 0;
    set_paused(g, 1);
    if (g.first_show == 1) {
        g.first_show = 0;
        g.hooks->attach_board_picture();
    }
}

const LevelParams* level_params(std::int32_t n)
{
    if (n < 1 || n > level_count)
        return nullptr;
    return &levels[static_cast<std::size_t>(n - 1)];
}

void start_level(Game& g, std::int32_t n)
{
    const LevelParams* found = level_params(n);
    if (found == nullptr)
        return;
    const LevelParams& p = *found;

    g.bonus_state = 1;
    g.bonus_wait = 0;
    g.target_score = 0;
    lay_field(g);
    place_start_snake(g);
    stamp_snake(g);
    g.training = 0;
    reset_mushroom(g);
    g.hooks->show_lives(g.lives);
    set_time_limit(g, 0);

    g.apple_score = p.apple_score;
    g.move_interval = p.move_interval;
    g.speed_step = p.speed_step;
    g.time_count = 0;
    g.apple_respawn = p.apple_respawn;
    layouts[static_cast<std::size_t>(n - 1)](g, p);
    g.apples_goal = p.apples_goal;
    g.hooks->show_goal(p.goal_shown);
    g.bonus_delay = p.rules.bonus_delay;
    if (p.rules.target_above_score > 0) {
        // The target counts from the score the level will be played with: a
        // score due to be reset (a new game) starts the level at 0.
        g.target_score = (g.reset_score == 1 ? 0 : g.score) + p.rules.target_above_score;
    }
    if (p.limit != no_limit)
        set_time_limit(g, p.limit);
    if (p.rules.no_timed_items) {
        g.bonus_state = 0;
        g.mushroom_state = 0;
    }
    LevelGoal goal = p.goal;
    if (goal.kind == GoalKind::reach_score)
        goal.number = g.target_score;
    g.hooks->show_level_intro(n, goal);

    g.hooks->show_level(g.level);
    reset_level_counters(g);
    g.hooks->redraw_board();
}

void build_training_board(Game& g)
{
    g.target_score = 0;
    g.bonus_delay = 9;
    g.lives = 0;
    g.hooks->show_lives(g.lives);
    g.apple_score = 25;
    g.reset_score = 1;
    g.training = 1;
    g.hooks->show_goal(blank_goal);
    set_time_limit(g, 0);
    g.apple_respawn = 1;
    g.apples_goal = 10000;

    lay_field(g);
    // Never the same ring twice in a row.
    int style = g.draw(9);
    while (style == g.border_style)
        style = g.draw(9);
    set_border_style(g, static_cast<std::uint8_t>(style));

    place_start_snake(g);
    stamp_snake(g);
    scatter_stones(g, g.options.stones_count);
    scatter_apples_anywhere(g, g.options.apples_count);
    g.bonus_state = g.options.training_bonus != 0 ? 1 : 0;
    g.move_interval = 800;
    g.speed_step = 6;
    reset_mushroom(g);
    g.time_count = 0;

    g.hooks->show_level(0);
    reset_level_counters(g);
    g.hooks->clear_counters();
    g.hooks->redraw_board();
}

} // namespace tarvo
