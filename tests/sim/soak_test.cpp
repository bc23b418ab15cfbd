// Plays many random games through the driver and checks the board and the
// snake after every handler: nothing leaves the grid's codes, the margin stays
// empty, the ring stays an obstacle, the snake stays one connected body of a
// sane length, and the score stays in its range after each clock tick.
//
// Games start at every level and in training, with random options, random
// keys (steering, pause, menu keys, window keys, the quit question answered
// No) and random stretches of simulated time. A part of the steering keys
// lead the snake towards apples and the exit, so that levels are also
// completed and the game's end is reached. Games go round the levels until
// the snake has made a set number of moves on each level and in training.
// The run then has to show enough completed levels, won games and lost
// games: an autopilot that stopped working would otherwise leave only early
// crashes tested. A hang shows as the test's timeout.
#include "game/keys.h"
#include "sim/driver.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <queue>
#include <span>
#include <sstream>
#include <string>

// Moves (movement ticks with a living snake) wanted on each level and in
// training; the sanitizer and Debug builds want fewer.
#ifndef SOAK_MOVES_PER_LEVEL
#define SOAK_MOVES_PER_LEVEL 60000
#endif

namespace {

using tarvo::Board;
using tarvo::Game;
using tarvo::sim::Click;
using tarvo::sim::Driver;
using tarvo::sim::Handler;

constexpr long moves_per_level = SOAK_MOVES_PER_LEVEL;
// A level that cannot reach its moves in this many rounds fails the run.
constexpr int max_rounds = 1000;
// The least the run must show, per 60000 moves wanted on each level: far
// below what it shows, far above what a broken autopilot would give.
constexpr long min_movement_ticks = 1000000 * moves_per_level / 60000;
constexpr long min_level_completions = 350 * moves_per_level / 60000;
constexpr long min_games_won = 20 * moves_per_level / 60000;
constexpr long min_games_lost = 1000 * moves_per_level / 60000;
constexpr int actions_per_wild_game = 500;
constexpr int actions_per_careful_game = 2500;

// The values the options window offers for a training board.
constexpr std::array stones_table = {0, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60};
constexpr std::array apples_table = {1, 2, 3, 4, 5, 7, 10, 12, 15, 20, 25, 30, 40, 50};

// The soak's own generator, apart from the game's, so that the game's draws
// stay the game's.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    int below(int n)
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<int>(state_ % static_cast<std::uint64_t>(n));
    }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::uint64_t state_;
};

bool is_ring(int col, int row)
{
    return col == 1 || col == 28 || row == 1 || row == 21;
}
bool is_ring_code(int c)
{
    return (c >= 10 && c <= 17) || (c >= 67 && c <= 75) || c == 80 || c == 81;
}
bool is_head_code(int c)
{
    return (c >= 21 && c <= 24) || (c >= 41 && c <= 44);
}

struct Stats {
    long movement_ticks = 0; // Timer1Timer calls
    long moves = 0;          // of those, the ones with a living snake
    long clock_ticks = 0;
    long keys = 0;
    long clicks = 0;
    long games = 0;
    long level_completions = 0;
    long crashes = 0;
    long games_finished = 0; // level 16 completed
    long games_lost = 0;     // the last life lost
    std::array<long, 18> moves_on_level{};
};

class Checker {
public:
    Checker(Driver& d, Stats& stats) : d_(d), stats_(stats) {}

    std::string failure;
    std::string context;

    void check(Handler h)
    {
        if (!failure.empty())
            return;
        const Game& g = d_.game();
        switch (h) {
        case Handler::movement_tick:
            ++stats_.movement_ticks;
            if (alive_before_) {
                ++stats_.moves;
                if (level_before_ >= 0 && level_before_ <= 17)
                    ++stats_.moves_on_level[static_cast<std::size_t>(g.training ? 0 : level_before_)];
                if (g.dead)
                    ++stats_.crashes;
                if (g.level != level_before_)
                    ++stats_.level_completions;
                if (g.level == 17 && level_before_ == 16)
                    ++stats_.games_finished;
            }
            break;
        case Handler::clock_tick:
            ++stats_.clock_ticks;
            // The clock tick that takes the last life ends the game.
            if (ended_before_ == 0 && training_before_ == 0 && g.game_ended == 1 && g.training == 0 &&
                g.lives == 0)
                ++stats_.games_lost;
            if (g.score < 0 || g.score > 99999)
                fail("score " + std::to_string(g.score) + " after a clock tick");
            break;
        case Handler::key:
            ++stats_.keys;
            break;
        case Handler::click:
            ++stats_.clicks;
            break;
        }
        check_board(g);
        if (g.snake_len > 0)
            started_ = true;
        if (started_)
            check_snake(g);
        // The state only changes inside handlers: what holds now holds when
        // the next one begins.
        alive_before_ = g.snake_len > 0 && g.dead == 0 && g.level_over == 0;
        level_before_ = g.level;
        ended_before_ = g.game_ended;
        training_before_ = g.training;
    }

private:
    void fail(const std::string& why)
    {
        if (failure.empty())
            failure = context + ": " + why;
    }

    void check_board(const Game& g)
    {
        for (int col = 0; col < Board::columns; ++col)
            for (int row = 0; row < Board::rows; ++row) {
                const int c = g.board.at(col, row);
                const char* wrong = nullptr;
                if (c > 84)
                    wrong = "not a cell code";
                else if ((col == 0 || row == 0) && c != 0)
                    wrong = "in the margin";
                else if (col >= 1 && row >= 1 && is_ring(col, row) && !is_ring_code(c) &&
                         !crashed_head_at(g, col, row, c))
                    wrong = "on the ring";
                if (wrong)
                    fail("cell " + std::to_string(col) + "," + std::to_string(row) + " = " +
                         std::to_string(c) + ", " + wrong);
            }
    }

    // A snake that has run into the ring shows its head on the ring cell that
    // it hit, on top of the obstacle.
    static bool crashed_head_at(const Game& g, int col, int row, int c)
    {
        return g.snake_len > 0 && g.head().col == col && g.head().row == row && is_head_code(c) &&
               (g.dead == 1 || g.level_over == 1 || g.game_ended == 1);
    }

    void check_snake(const Game& g)
    {
        if (g.snake_len < 2 || g.snake_len > 396) {
            fail("snake_len " + std::to_string(g.snake_len));
            return;
        }
        for (int i = 0; i < g.snake_len; ++i) {
            const auto& s = g.segments[static_cast<std::size_t>(i)];
            if (s.col < 1 || s.col > 28 || s.row < 1 || s.row > 21)
                fail("segment " + std::to_string(i) + " at " + std::to_string(s.col) + "," +
                     std::to_string(s.row));
            if (i == 0)
                continue;
            const auto& p = g.segments[static_cast<std::size_t>(i - 1)];
            if (std::abs(s.col - p.col) + std::abs(s.row - p.row) != 1)
                fail("segments " + std::to_string(i - 1) + " and " + std::to_string(i) +
                     " are not neighbours");
        }
    }

    Driver& d_;
    Stats& stats_;
    bool started_ = false;
    bool alive_before_ = false;
    int level_before_ = 0;
    int ended_before_ = 1;
    int training_before_ = 0;
};

// A key that turns the snake one step along a shortest way to an apple, a
// mushroom, a bonus square other than D, or the exit; a step that is not
// fatal at once when no such way exists.
int steering_key(const Game& g, Dice& dice)
{
    constexpr std::array<int, 4> dcol = {0, 1, 0, -1};
    constexpr std::array<int, 4> drow = {-1, 0, 1, 0};
    constexpr std::array<int, 4> keys = {tarvo::key::up, tarvo::key::right, tarvo::key::down,
                                         tarvo::key::left};
    auto target = [](int c) {
        return (c >= 55 && c <= 62) || c == 64 || c == 65 || c == 66 || (c >= 76 && c <= 79) || c >= 82;
    };
    auto passable = [&](int c) { return c <= 9 || target(c); };

    std::array<int, Board::columns * Board::rows> first{};
    first.fill(-1);
    std::queue<std::pair<int, int>> todo;
    const int hc = g.head().col;
    const int hr = g.head().row;
    for (int d = 0; d < 4; ++d) {
        if ((d + 2) % 4 == g.snake_dir)
            continue; // a reversal is refused
        const int c = hc + dcol[d];
        const int r = hr + drow[d];
        const int code = g.board.at(c, r);
        if (!passable(code))
            continue;
        if (target(code))
            return keys[d];
        first[static_cast<std::size_t>(c * Board::rows + r)] = d;
        todo.emplace(c, r);
    }
    while (!todo.empty()) {
        const auto [c, r] = todo.front();
        todo.pop();
        const int d0 = first[static_cast<std::size_t>(c * Board::rows + r)];
        for (int d = 0; d < 4; ++d) {
            const int nc = c + dcol[d];
            const int nr = r + drow[d];
            if (nc < 1 || nc > 28 || nr < 1 || nr > 21)
                continue;
            const auto at = static_cast<std::size_t>(nc * Board::rows + nr);
            const int code = g.board.at(nc, nr);
            if (first[at] >= 0 || !passable(code) || (nc == hc && nr == hr))
                continue;
            if (target(code))
                return keys[d0];
            first[at] = d0;
            todo.emplace(nc, nr);
        }
    }
    // No way to anything: any step that is not fatal at once.
    int safe[4];
    int n = 0;
    for (int d = 0; d < 4; ++d)
        if ((d + 2) % 4 != g.snake_dir && passable(g.board.at(hc + dcol[d], hr + drow[d])))
            safe[n++] = d;
    return keys[static_cast<std::size_t>(n > 0 ? safe[dice.below(n)] : dice.below(4))];
}

int pick(Dice& dice, std::span<const int> keys)
{
    return keys[static_cast<std::size_t>(dice.below(static_cast<int>(keys.size())))];
}

int random_key(Dice& dice, bool careful)
{
    static constexpr std::array direction_keys = {
        tarvo::key::up,      tarvo::key::right,   tarvo::key::down,    tarvo::key::left,
        tarvo::key::keypad8, tarvo::key::keypad6, tarvo::key::keypad2, tarvo::key::keypad4};
    // Keys that open a window or pause, but start no game.
    static constexpr std::array window_keys = {tarvo::key::f3,     tarvo::key::f4,      tarvo::key::f5,
                                               tarvo::key::digit3, tarvo::key::digit4,  tarvo::key::digit5,
                                               tarvo::key::f6,     tarvo::key::digit6,  tarvo::key::escape,
                                               tarvo::key::pause,  tarvo::key::letter_p};
    static constexpr std::array game_keys = {tarvo::key::f1,     tarvo::key::f2,    tarvo::key::digit1,
                                             tarvo::key::digit2, tarvo::key::enter, tarvo::key::space};
    const int roll = dice.below(100);
    if (careful) {
        if (roll < 50)
            return pick(dice, window_keys);
    } else {
        if (roll < 80)
            return pick(dice, direction_keys);
        if (roll < 88)
            return pick(dice, window_keys);
        if (roll < 95)
            return pick(dice, game_keys);
    }
    // Any other letter or digit only starts the timers.
    const int other = dice.below(36);
    return other < 26 ? 'A' + other : '0' + (other - 26);
}

std::int64_t random_run(Dice& dice)
{
    const int roll = dice.below(100);
    if (roll < 60)
        return dice.below(1500);
    if (roll < 95)
        return dice.below(5000);
    return dice.below(30000);
}

// One game from its start; `level` 0 is a training game.
bool play_game(Driver& d, Checker& checker, const Stats& stats, Dice& dice, int level, int index)
{
    Game& g = d.game();
    g.options.first_level = level == 0 ? 1 + dice.below(16) : level;
    g.options.stones_count = stones_table[static_cast<std::size_t>(dice.below(stones_table.size()))];
    g.options.apples_count = apples_table[static_cast<std::size_t>(dice.below(apples_table.size()))];
    g.options.slow_game = dice.chance(25) ? 1 : 0;
    g.options.training_bonus = dice.chance(70) ? 1 : 0;
    g.options.sound_on = dice.chance(50) ? 1 : 0;
    std::ostringstream ctx;
    ctx << "game " << index << " (first_level " << g.options.first_level << ", training " << (level == 0)
        << ", stones " << g.options.stones_count << ", apples " << g.options.apples_count << ", slow "
        << int(g.options.slow_game) << ", bonus " << int(g.options.training_bonus) << ")";
    checker.context = ctx.str();

    if (level == 0)
        dice.chance(50) ? d.click(Click::training) : d.press(tarvo::key::f2, false);
    else
        dice.chance(50) ? d.click(Click::new_game) : d.press(tarvo::key::f1, false);

    // Wild games press mostly random keys and crash soon; careful ones steer
    // nearly always and get through levels.
    const bool careful = dice.chance(50);
    // Most careful games at the last level want few apples, so that the end
    // of the game is reached: the game-complete window, the top ten, and
    // training keys after it.
    if (careful && level == 16 && dice.chance(75))
        g.apples_goal = 3 + dice.below(10);
    const int steering_share = careful ? 97 : dice.below(60);
    const int actions = careful ? actions_per_careful_game : actions_per_wild_game;
    for (int a = 0; a < actions && checker.failure.empty(); ++a) {
        // A game that has moved on to a level (or to training) that has its
        // moves already ends here, unless it has been won.
        const int now_on = g.training ? 0 : g.level;
        if (now_on != level && now_on <= 16 &&
            stats.moves_on_level[static_cast<std::size_t>(now_on)] >= moves_per_level)
            break;
        const int roll = dice.below(100);
        const bool alive = g.snake_len > 0 && g.dead == 0 && g.level_over == 0;
        if (roll < steering_share && alive) {
            d.press(steering_key(g, dice), false);
            // Up to the next step, so that the next key sees the board it left.
            const auto& timer1 = d.timers().timer(tarvo::sim::VirtualTimers::movement);
            if (timer1.enabled)
                d.run(timer1.due - d.timers().now());
            continue;
        }
        if (roll >= 98) {
            static constexpr std::array clicks = {Click::options, Click::Image1, Click::help, Click::new_game,
                                                  Click::training};
            d.click(clicks[static_cast<std::size_t>(dice.below(careful ? 3 : 5))]);
        } else {
            d.press(random_key(dice, careful), dice.chance(3));
        }
        d.run(careful ? dice.below(700) : random_run(dice));
    }
    return checker.failure.empty();
}

} // namespace

int main()
{
    std::ostringstream sink;
    Driver driver(sink);
    driver.hooks().printing = false;
    driver.hooks().quit_answer = false;
    Stats stats;
    Checker checker(driver, stats);
    driver.set_observer([&](Handler h) { checker.check(h); });

    Dice dice(20240601);
    int index = 0;
    auto moves_on = [&](int level) { return stats.moves_on_level[static_cast<std::size_t>(level)]; };
    // Rounds over training and the levels, each round one game for every
    // place that still wants moves.
    for (int round = 0; round < max_rounds; ++round) {
        bool wanted = false;
        for (int level = 0; level <= 16; ++level) {
            if (moves_on(level) >= moves_per_level)
                continue;
            wanted = true;
            driver.game().rng.seed(static_cast<std::uint64_t>(1000 + index));
            if (!play_game(driver, checker, stats, dice, level, index)) {
                std::cerr << "soak: " << checker.failure << '\n';
                return 1;
            }
            ++stats.games;
            ++index;
        }
        if (!wanted)
            break;
    }
    if (driver.quit_requested()) {
        std::cerr << "soak: the program ended although every quit question was answered No\n";
        return 1;
    }

    std::cout << "soak: " << stats.games << " games, " << stats.movement_ticks << " movement ticks ("
              << stats.moves << " with a living snake), " << stats.clock_ticks << " clock ticks, "
              << stats.keys << " keys, " << stats.clicks << " clicks, " << stats.crashes << " crashes, "
              << stats.level_completions << " levels completed, " << stats.games_finished << " games won, "
              << stats.games_lost << " games lost\n";
    std::cout << "soak: moves per level (0: training):";
    for (std::size_t l = 0; l <= 16; ++l)
        std::cout << ' ' << l << ':' << stats.moves_on_level[l];
    std::cout << '\n';

    bool enough = true;
    auto at_least = [&](const std::string& what, long seen, long least) {
        if (seen < least) {
            std::cerr << "soak: " << what << ": " << seen << ", wanted at least " << least << '\n';
            enough = false;
        }
    };
    for (int level = 0; level <= 16; ++level)
        at_least(level == 0 ? std::string("moves in training") : "moves on level " + std::to_string(level),
                 moves_on(level), moves_per_level);
    at_least("movement ticks", stats.movement_ticks, min_movement_ticks);
    at_least("levels completed", stats.level_completions, min_level_completions);
    at_least("games won", stats.games_finished, min_games_won);
    at_least("games lost", stats.games_lost, min_games_lost);
    return enough ? 0 : 1;
}
