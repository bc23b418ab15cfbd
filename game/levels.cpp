/*
 * Builds a level of the game's pack, or its training board, onto the game state. start_level lays
 * the field, places and stamps the level's start snake, copies the level's numbers, runs its steps
 * in order, then sets the goal, score target, time limit and timed items. It shows the
 * introduction and resets the counters, which leaves the game paused. build_training_board follows
 * the same path from the pack's training level, taking stones, apples and bonus squares from the
 * options and picking a fresh ring. Both read the pack through g.pack, so a pack must be set
 * first.
 */
#include "game/levels.h"

#include "game/board.h"
#include "game/direction.h"
#include "game/level_pack.h"
#include "game/snake.h"
#include "game/turns.h"

#include <vector>

namespace tarvo {

namespace {

const PackLevel& training_of(const Game& g)
{
    return g.pack->training;
}

// Places the start snake of a level (or of the training board): head first,
// each entry remembering the grass of its cell as it is now, before any
// layout step draws over it.
void place_snake(Game& g, const PackLevel& level)
{
    // The segments array must hold every start cell; the reader caps a start snake at
    // start_snake_max_cells.
    g.snake_len = static_cast<std::int32_t>(level.snake.size());
    g.snake_dir = level.heading;
    g.next_dir = level.heading;
    clear_waiting_turns(g);
    for (std::size_t i = 0; i < level.snake.size(); ++i) {
        Segment& s = g.segments[i];
        s.col = static_cast<std::uint8_t>(level.snake[i].col);
        s.row = static_cast<std::uint8_t>(level.snake[i].row);
        // The snake is placed right after lay_field and before any step, so each entry's under
        // holds the field's grass, which is restored when the snake leaves the cell.
        s.under = g.board.at(s.col, s.row);
    }
    // The head sprite is head_up offset by the stored heading; shape_body then picks the body and
    // tail pictures from the neighbouring entries.
    g.segments[0].sprite = static_cast<std::uint8_t>(code::head_up + level.heading);
    shape_body(g);
}

void draw_cells(Game& g, const std::vector<std::uint8_t>& cells)
{
    // Cells are indexed like board.cells; unchanged_cell (0xff) keeps what earlier steps left
    // there.
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i] != unchanged_cell)
            g.board.cells[i] = cells[i];
}

void run_step(Game& g, const LevelStep& step)
{
    switch (step.kind) {
    case StepKind::draw:
        draw_cells(g, step.cells);
        return;
    case StepKind::stones:
        scatter_stones(g, step.number);
        return;
    case StepKind::apples:
        scatter_apples(g, step.number);
        return;
    case StepKind::ring:
        set_border_style(g, static_cast<std::uint8_t>(step.number));
        return;
    case StepKind::length:
        // The snake keeps its first entries; the last of them becomes the tail.
        if (step.number >= 2 && step.number <= g.snake_len) {
            // A number outside 2..snake_len is ignored; with snake_len 5, a length 3 step keeps
            // entries 0..2.
            g.snake_len = step.number;
            shape_body(g);
        }
        return;
    case StepKind::stamp:
        stamp_snake(g);
        return;
    }
}

} // namespace

int capped_interval(const Game& g)
{
    // Without slow_game, 600 ms runs at 490 ms while 400 ms stays 400.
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
    place_snake(g, training_of(g));
}

void reset_level_counters(Game& g)
{
    g.apples_eaten = 0;
    // 1000 never equals the fresh apples_eaten of 0, so the next movement tick sees them differ
    // and redraws the apple counter.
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
    const PackLevel* level = builtin_pack().level(n);
    return level != nullptr ? &level->params : nullptr;
}

const LevelParams* level_params(const Game& g, std::int32_t n)
{
    const PackLevel* level = g.pack->level(n);
    return level != nullptr ? &level->params : nullptr;
}

int pack_level_count(const Game& g)
{
    return g.pack->count();
}

void start_level(Game& g, std::int32_t n)
{
    const PackLevel* level = g.pack->level(n);
    // A number outside the pack's levels builds nothing.
    if (level == nullptr)
        return;
    const LevelParams& p = level->params;

    g.bonus_state = 1;
    g.bonus_wait = 0;
    g.target_score = 0;
    lay_field(g);
    place_snake(g, *level);
    stamp_snake(g);
    g.training = 0;
    reset_mushroom(g);
    g.hooks->show_lives(g.lives);
    // Cleared first so that a level whose limit is -1 plays with no limit.
    set_time_limit(g, 0);

    g.apple_score = p.apple_score;
    g.move_interval = p.move_interval;
    g.speed_step = p.speed_step;
    g.time_count = 0;
    g.apple_respawn = p.apple_respawn;
    for (const LevelStep& step : level->steps)
        run_step(g, step);
    // Set after the steps, which may scatter apples of their own.
    g.apples_goal = p.apples_goal;
    g.hooks->show_goal(p.goal_shown);
    g.bonus_delay = p.rules.bonus_delay;
    if (p.rules.target_above_score > 0) {
        // The target counts from the score the level will be played with: a
        // score due to be reset (a new game) starts the level at 0.
        g.target_score = (g.reset_score == 1 ? 0 : g.score) + p.rules.target_above_score;
    }
    if (p.limit >= 0)
        set_time_limit(g, p.limit);
    if (p.rules.no_timed_items) {
        g.bonus_state = 0;
        g.mushroom_state = 0;
    }
    LevelGoal goal = p.goal;
    // A reach_score goal shows the target: a score of 300 with target_above_score 500 gives 800; a
    // new game gives 500.
    if (goal.kind == GoalKind::reach_score)
        goal.number = g.target_score;
    if (level->name.empty())
        g.hooks->show_level_intro(n, goal);
    else
        g.hooks->show_named_level_intro(n, goal, level->name);

    g.hooks->show_level(g.level);
    // This zeroes a score due for reset, after the target was computed as if it already were zero.
    reset_level_counters(g);
    g.hooks->redraw_board();
}

void build_training_board(Game& g)
{
    const LevelParams& t = training_of(g).params;
    g.target_score = 0;
    g.bonus_delay = t.rules.bonus_delay;
    g.lives = 0;
    g.hooks->show_lives(g.lives);
    g.apple_score = t.apple_score;
    g.reset_score = 1;
    g.training = 1;
    g.hooks->show_goal(blank_goal);
    set_time_limit(g, 0);
    g.apple_respawn = 1;
    // The top of apples_goal_range.
    g.apples_goal = 10000;

    lay_field(g);
    // Never the same ring twice in a row.
    int style = g.draw(9);
    // Redraws until the ring differs from the one on the board.
    while (style == g.border_style)
        style = g.draw(9);
    set_border_style(g, static_cast<std::uint8_t>(style));

    place_start_snake(g);
    stamp_snake(g);
    scatter_stones(g, g.options.stones_count);
    scatter_apples_anywhere(g, g.options.apples_count);
    g.bonus_state = g.options.training_bonus != 0 ? 1 : 0;
    g.move_interval = t.move_interval;
    g.speed_step = t.speed_step;
    reset_mushroom(g);
    g.time_count = 0;

    // Level 0 marks the training board in the level display.
    g.hooks->show_level(0);
    reset_level_counters(g);
    g.hooks->clear_counters();
    g.hooks->redraw_board();
}

} // namespace tarvo
