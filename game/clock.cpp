#include "game/clock.h"

#include "game/board.h"
#include "game/levels.h"
#include "game/movement.h"

#include <cstdint>
#include <limits>

namespace tarvo {

namespace {

constexpr int idle_grace = 10;    // clock ticks without an apple before the score decays
constexpr int warning_ticks = 10; // clock ticks before the limit that warn
constexpr std::int32_t score_top = 99999;
constexpr std::int32_t score_clamp_above = 99990;
constexpr std::int8_t bonus_life_standard = 10; // clock ticks
constexpr std::int8_t bonus_life_n = 6;         // clock ticks

// Waits and ages only ever count up; they stop at the top of their byte so
// that a long wait (a board with no room for the item) cannot wrap around.
void count_up(std::int8_t& v)
{
    if (v < std::numeric_limits<std::int8_t>::max())
        ++v;
}

void count_up(std::uint8_t& v)
{
    if (v < std::numeric_limits<std::uint8_t>::max())
        ++v;
}

// The rules of the level in `level`; none before the first game and after
// the last level.
const LevelRules& rules_of(const Game& g)
{
    static constexpr LevelRules no_rules{};
    const LevelParams* p = level_params(g, g.level);
    return p != nullptr ? p->rules : no_rules;
}

bool letter_refused(const Game& g, const LevelRules& rules, std::uint8_t square)
{
    if (square == code::bonus_n)
        return g.training == 1 || rules.refuses_n;
    if (square == code::bonus_t)
        return g.time_limit == 0 || rules.refuses_t;
    return false;
}

// The apple goal has been met but open_exit found no room for the exit (a
// crowded board); it is tried again at every tick until it fits.
bool exit_still_owed(const Game& g)
{
    return g.exit_open == 0 && g.dead == 0 && g.training == 0 && g.snake_len > 0 && g.apples_goal > 0 &&
           g.apples_eaten >= g.apples_goal && !rules_of(g).exit_in_layout;
}

// Draws the letter and the cell of a new bonus square and puts it on the
// board. False when no cell qualifies: nothing is placed and the square is
// tried again at the next tick.
bool place_bonus(Game& g)
{
    g.bonus_life = bonus_life_standard;
    const LevelRules& rules = rules_of(g);
    std::uint8_t square = 0;
    do {
        square = bonus_table[static_cast<std::size_t>(g.draw(static_cast<int>(bonus_table.size())))];
    } while (letter_refused(g, rules, square));
    if (square == code::bonus_n)
        g.bonus_life = bonus_life_n;

    const std::optional<Cell> cell = find_open_cell(g);
    if (!cell)
        return false;
    g.bonus_col = static_cast<std::uint8_t>(cell->col);
    g.bonus_row = static_cast<std::uint8_t>(cell->row);
    std::uint8_t& c = g.board.at(cell->col, cell->row);
    g.bonus_under = c;
    g.bonus_age = 0;
    c = square;
    return true;
}

// Step 3 of the clock tick. Returns true when the tick ends here (a square
// was placed or removed).
bool tick_bonus_square(Game& g)
{
    if (g.bonus_state == 1) {
        if (g.exit_open == 1)
            return false;
        count_up(g.bonus_wait);
        if (g.bonus_wait >= g.bonus_delay && place_bonus(g)) {
            g.bonus_state = 2;
            return true;
        }
        return false;
    }
    if (g.bonus_state == 2) {
        count_up(g.bonus_age);
        if (g.bonus_age > g.bonus_life) {
            g.board.at(g.bonus_col, g.bonus_row) = g.bonus_under;
            g.bonus_state = 1;
            g.bonus_wait = 0;
            return true;
        }
    }
    return false;
}

void tick_mushroom(Game& g)
{
    if (g.mushroom_state == 0)
        return;
    if (g.mushroom_state == 2) {
        count_up(g.mushroom_age);
        if (g.mushroom_age > g.mushroom_life)
            remove_mushroom(g);
    }
    if (g.exit_open == 1)
        return;
    if (g.mushroom_state == 1) {
        count_up(g.mushroom_wait);
        if (g.mushroom_wait > g.mushroom_delay)
            spawn_mushroom(g);
    }
}

} // namespace

void Timer2Timer(Game& g)
{
    if (g.level_over == 0) {
        ++g.time_count;

        ++g.idle_ticks;
        if (g.idle_ticks > idle_grace)
            --g.score;
        if (g.score < 0)
            g.score = 0;

        if (g.target_score != 0 && g.score > g.target_score)
            open_exit(g);
        else if (exit_still_owed(g))
            open_exit(g);

        if (g.dead == 1)
            kill_snake(g);

        // Runs on whatever kill_snake left: the restarted level, or the old one
        // after a game over.
        if (g.time_limit != 0) {
            if (g.time_count > g.time_limit) {
                g.hooks->play_sound(snd_crash);
                g.dead = 1;
            } else if (g.time_count + warning_ticks > g.time_limit) {
                g.hooks->play_sound(snd_warning);
            }
        }

        g.hooks->time_counter(g.time_count);
    }

    if (g.score > score_clamp_above)
        g.score = score_top;
    g.hooks->score_counter(g.score);

    if (tick_bonus_square(g))
        return;
    tick_mushroom(g);
}

void spawn_bonus(Game& g)
{
    place_bonus(g);
}

void spawn_mushroom(Game& g)
{
    const std::uint8_t kind = static_cast<std::uint8_t>(code::mushroom_first + g.draw(3));
    const std::optional<Cell> cell = find_open_cell(g);
    if (!cell)
        return; // no room: it stays waiting and is tried again at the next tick
    g.mushroom_col = static_cast<std::uint8_t>(cell->col);
    g.mushroom_row = static_cast<std::uint8_t>(cell->row);
    std::uint8_t& c = g.board.at(cell->col, cell->row);
    g.mushroom_under = c;
    g.mushroom_age = 0;
    c = kind;
    g.mushroom_state = 2;
}

void remove_mushroom(Game& g)
{
    g.board.at(g.mushroom_col, g.mushroom_row) = g.mushroom_under;
    reset_mushroom(g);
}

} // namespace tarvo
