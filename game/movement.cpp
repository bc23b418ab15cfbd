#include "game/movement.h"

#include "game/board.h"
#include "game/control.h"
#include "game/direction.h"
#include "game/levels.h"
#include "game/snake.h"
#include "game/turns.h"

namespace tarvo {

namespace {

constexpr int bonus_b_points = 151;
constexpr int bonus_t_points = 35;
constexpr int bonus_t_time = 25; // clock ticks
constexpr int bonus_a_points = 40;
constexpr int bonus_a_apples = 3;
constexpr int bonus_l_points = 35;
constexpr int bonus_s_points = 40;
constexpr int bonus_s_slowdown = 320; // ms
constexpr int surprise_points = 50;
constexpr int goal_bonus = 150;
constexpr int speed_floor = 288; // ms; at or below it apples no longer speed up

// kill_snake shows no message for a crash without one of the causes.
constexpr int no_cause = -1;

// Segments the L square takes off a snake of n segments.
int l_square_cut(int n)
{
    if (n < 10)
        return n - 3;
    if (n < 30)
        return n / 2;
    if (n < 50)
        return n / 3;
    if (n < 80)
        return n / 4;
    return 20;
}

// The new apple of a growth step. The head has already moved but is not
// stamped yet, so its new cell still shows what lay there; mark it as taken
// for the placement so the apple cannot appear under the head.
void respawn_apple(Game& g)
{
    Segment& h = g.head();
    std::uint8_t& cell = g.board.at(h.col, h.row);
    const std::uint8_t lying_there = cell;
    cell = h.sprite;
    scatter_apples(g, 1);
    cell = lying_there;
}

// A bonus square under the head, while a square is on the board.
void eat_bonus_square(Game& g)
{
    const std::uint8_t square = g.head().under;
    switch (square) {
    case code::bonus_b:
    case code::bonus_t:
    case code::bonus_question:
    case code::bonus_a:
    case code::bonus_l:
    case code::bonus_s:
        break;
    default:
        return;
    }

    g.hooks->play_sound(snd_bonus);
    switch (square) {
    case code::bonus_b:
        g.score += bonus_b_points;
        break;
    case code::bonus_t:
        set_time_limit(g, g.time_limit + bonus_t_time);
        g.score += bonus_t_points;
        break;
    case code::bonus_question:
        surprise_bonus(g);
        break;
    case code::bonus_a:
        scatter_apples(g, bonus_a_apples);
        g.spare_apples += bonus_a_apples;
        if (g.apple_respawn == 0)
            g.apples_goal += bonus_a_apples;
        g.score += bonus_a_points;
        break;
    case code::bonus_l:
        cut_tail(g, l_square_cut(g.snake_len));
        g.score += bonus_l_points;
        break;
    case code::bonus_s:
        // Uncapped on purpose: the slow-down lasts until the next apple.
        g.move_interval += bonus_s_slowdown;
        g.hooks->timer1_interval(g.move_interval);
        g.score += bonus_s_points;
        break;
    default:
        break;
    }
    // The square leaves the floor it covered under the head.
    g.head().under = g.bonus_under;
    g.bonus_state = 1;
    g.bonus_wait = 0;
}

int crash_cause(const Game& g)
{
    const Segment& h = g.head();
    if (g.time_limit != 0 && g.time_count > g.time_limit)
        return cause_out_of_time;
    // Anything on the outer ring is the fence, whatever the ring is made of.
    if (h.col <= 1 || h.col >= 28 || h.row <= 1 || h.row >= 21)
        return cause_fence;
    const std::uint8_t u = h.under;
    if (u == code::bonus_d)
        return cause_death_bonus;
    if (is_brick(u))
        return cause_brick;
    if (u <= code::stone_red) // the stones, and any lower code off the ring
        return cause_stone;
    if (is_living_snake(u))
        return cause_yourself;
    if (is_wall(u))
        return cause_wall;
    return no_cause;
}

void give_extra_lives(Game& g)
{
    if (g.training != 0)
        return;
    if (g.life_stage == 0 && g.score > 4999) {
        ++g.lives;
        g.life_stage = 1;
        g.hooks->show_lives(g.lives);
    }
    if (g.life_stage == 1 && g.score > 9999) {
        ++g.lives;
        g.life_stage = 2;
        g.hooks->show_lives(g.lives);
    }
    if (g.life_stage == 2 && g.score > 15999) {
        ++g.lives;
        g.life_stage = 3;
        g.hooks->show_lives(g.lives);
    }
}

} // namespace

void Timer1Timer(Game& g)
{
    if (g.snake_len == 0 || g.dead == 1 || g.level_over == 1)
        return;

    take_waiting_turn(g);
    if (reverses(heading(g.snake_dir), heading(g.next_dir)))
        g.next_dir = g.snake_dir;
    g.snake_dir = g.next_dir;

    if (g.grow_pending > 0) {
        grow_snake(g);
        --g.grow_pending;
        if (g.apple_respawn == 1) {
            if (g.spare_apples == 0)
                respawn_apple(g);
            else
                --g.spare_apples;
        }
    } else {
        move_snake(g);
    }

    if (is_apple(g.head().under))
        eat_apple(g);
    if (is_mushroom(g.head().under))
        eat_mushroom(g);

    if (g.bonus_state == 2)
        eat_bonus_square(g);

    stamp_snake(g);

    const std::uint8_t u = g.head().under;
    if (u == code::exit_left || u == code::exit_right || u == code::bonus_n) {
        complete_level(g);
        return;
    }
    if (!is_floor(u)) {
        g.hooks->play_sound(snd_crash);
        g.dead = 1;
        const Segment& h = g.head();
        g.board.at(h.col, h.row) = h.sprite;
    }

    g.hooks->redraw_board();

    if (g.apples_eaten != g.apples_shown) {
        g.apples_shown = g.apples_eaten;
        g.hooks->apples_counter(g.apples_eaten);
    }
}

void eat_apple(Game& g)
{
    ++g.apples_eaten;
    g.hooks->play_sound(snd_apple);
    ++g.grow_pending;
    g.head().under = code::grass;

    if (g.exit_open == 0)
        g.score += g.apple_score;

    give_extra_lives(g);

    g.idle_ticks = 0;

    if (g.move_interval > speed_floor) {
        g.move_interval -= g.speed_step;
        g.hooks->timer1_interval(capped_interval(g));
    }

    if (g.apples_eaten == g.apples_goal) {
        g.score += goal_bonus;
        open_exit(g);
    }
}

void eat_mushroom(Game& g)
{
    g.hooks->play_sound(snd_mushroom);
    g.score += g.mushroom_score;
    if (g.time_limit > 0)
        set_time_limit(g, g.time_limit + g.mushroom_time);
    if (g.snake_len > 3)
        cut_tail(g, 1);
    g.head().under = g.mushroom_under;
    g.mushroom_wait = 0;
    g.mushroom_state = 1;
}

void surprise_bonus(Game& g)
{
    const int k = g.draw(5);
    g.score += surprise_points;

    switch (k) {
    case 0: // every apple turns golden
        for (int col = 1; col <= 27; ++col)
            for (int row = 1; row <= 21; ++row) {
                std::uint8_t& c = g.board.at(col, row);
                if (is_red_apple(c))
                    c = code::golden_apple;
            }
        break;
    case 1: { // a new wall ring, preferably not the one already there
        int b = 1 + g.draw(8);
        for (int i = 0; i < 3; ++i)
            if (b == g.border_style)
                b = 1 + g.draw(6);
        set_border_style(g, static_cast<std::uint8_t>(b));
        break;
    }
    case 2: // only the head and a tail are left
        cut_tail(g, g.snake_len - 2);
        break;
    case 3: // the stones change colour
        for (int col = 1; col <= 27; ++col)
            for (int row = 1; row <= 21; ++row) {
                std::uint8_t& c = g.board.at(col, row);
                if (c == code::stone_white)
                    c = code::stone_grey;
                else if (c == code::stone_grey)
                    c = code::stone_red;
                else if (c == code::stone_red)
                    c = code::stone_white;
            }
        break;
    default: // ten more apples
        scatter_apples(g, 10);
        g.spare_apples += 9;
        if (g.apple_respawn == 0)
            g.apples_goal += 10;
        break;
    }
}

void complete_level(Game& g)
{
    g.hooks->play_sound(snd_level_done);
    g.level_over = 1;
    g.score += g.level * 5 + 200;
    set_paused(g, 1);
    g.hooks->show_message(cause_level_complete);
    ++g.level;

    if (g.level > pack_level_count(g)) {
        // The whole game is done: it is offered to the top ten once, and from
        // now on counts as a finished training game.
        g.hooks->game_complete();
        g.game_ended = 1;
        show_top_ten(g);
        g.training = 1;
        set_paused(g, 1);
        return;
    }
    start_level(g, g.level);
}

void kill_snake(Game& g)
{
    g.level_over = 1;
    if (g.game_ended == 1)
        return;

    shape_dead_body(g);
    set_paused(g, 1);
    stamp_snake(g);
    const Segment& h = g.head();
    g.board.at(h.col, h.row) = h.sprite;
    g.hooks->redraw_board();

    if (g.training == 0 && g.lives == 0) {
        g.game_ended = 1;
        g.hooks->show_message(cause_game_over);
        show_top_ten(g);
    } else {
        const int cause = crash_cause(g);
        if (cause != no_cause)
            g.hooks->show_message(cause);
    }

    g.game_ended = 1;
    if (g.training == 1 || g.lives == 0)
        return;

    --g.lives;
    start_level(g, g.level);
    set_paused(g, 1);
}

} // namespace tarvo
