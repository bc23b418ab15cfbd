#include "sim/names.h"

#include "game/keys.h"
#include "game/levels.h"
#include "sim/limits.h"

#include <algorithm>
#include <array>
#include <limits>
#include <type_traits>

namespace tarvo::sim {
namespace {

template <auto Member> std::int64_t read_game(const Game& g)
{
    return static_cast<std::int64_t>(g.*Member);
}

template <auto Member> void write_game(Game& g, std::int64_t v)
{
    using T = std::remove_cvref_t<decltype(g.*Member)>;
    g.*Member = static_cast<T>(v);
}

template <auto Member> std::int64_t read_option(const Game& g)
{
    return static_cast<std::int64_t>(g.options.*Member);
}

template <auto Member> void write_option(Game& g, std::int64_t v)
{
    using T = std::remove_cvref_t<decltype(g.options.*Member)>;
    g.options.*Member = static_cast<T>(v);
}

template <auto Member> constexpr Variable var(std::string_view name)
{
    using T = std::remove_cvref_t<decltype(std::declval<Game&>().*Member)>;
    return {name,
            std::numeric_limits<T>::min(),
            std::numeric_limits<T>::max(),
            &read_game<Member>,
            &write_game<Member>,
            false};
}

template <auto Member> constexpr Variable var(std::string_view name, std::int64_t min, std::int64_t max)
{
    return {name, min, max, &read_game<Member>, &write_game<Member>, false};
}

template <auto Member> constexpr Variable opt(std::string_view name)
{
    using T = std::remove_cvref_t<decltype(std::declval<Options&>().*Member)>;
    return {name,
            std::numeric_limits<T>::min(),
            std::numeric_limits<T>::max(),
            &read_option<Member>,
            &write_option<Member>,
            true};
}

template <auto Member> constexpr Variable opt(std::string_view name, std::int64_t min, std::int64_t max)
{
    return {name, min, max, &read_option<Member>, &write_option<Member>, true};
}

// The turns quick turns keep waiting, oldest first: entry i of the queue.
template <std::size_t I> std::int64_t read_waiting_turn(const Game& g)
{
    return g.waiting_turn[I];
}

template <std::size_t I> void write_waiting_turn(Game& g, std::int64_t v)
{
    g.waiting_turn[I] = static_cast<std::uint8_t>(v);
}

template <std::size_t I> constexpr Variable waiting_turn(std::string_view name)
{
    return {name, 0, 3, &read_waiting_turn<I>, &write_waiting_turn<I>, false};
}

// Bounds of the 32-bit numbers, from what the core does with each. Play keeps
// them far inside (the score stops at 99999 every clock tick, a level's clock
// at its time limit); the margins let every handler add to them, and a
// `tick2` of the largest count run from them, without passing the type's end.
//
// Counted up once a clock tick (and checked 10 ticks ahead): room for the
// largest tick count on top, and for 63 years of play before that.
constexpr std::int64_t max_clock_ticks = 2'000'000'000;
static_assert(max_clock_ticks + max_ticks + 10 < std::numeric_limits<std::int32_t>::max());
// Added to by the handlers a few at a time: the score, the apple counts, the
// time limit.
constexpr std::int64_t max_tally = 1'000'000'000;
// A level's per-apple amounts: the score an apple gives, the milliseconds it
// takes off the movement interval (the levels use 1..45 and 3..12).
constexpr std::int64_t max_per_apple = 1'000;
// The movement timer's interval in milliseconds (the levels start at 340..940
// and each S square adds to it).
constexpr std::int64_t max_interval_ms = 1'000'000;

const std::array all_variables = {
    var<&Game::level>("level", 0, level_count + 1),
    var<&Game::training>("training"),
    var<&Game::apple_score>("apple_score", 0, max_per_apple),
    var<&Game::apples_goal>("apples_goal", 0, max_tally),
    var<&Game::apple_respawn>("apple_respawn"),
    var<&Game::target_score>("target_score", 0, max_tally),
    var<&Game::time_limit>("time_limit", -max_tally, max_tally),
    var<&Game::move_interval>("move_interval", 0, max_interval_ms),
    var<&Game::speed_step>("speed_step", 0, max_per_apple),
    var<&Game::border_style>("border_style"),
    var<&Game::score>("score", 0, max_tally),
    var<&Game::reset_score>("reset_score"),
    var<&Game::apples_eaten>("apples_eaten", 0, max_tally),
    var<&Game::apples_shown>("apples_shown", 0, max_tally),
    var<&Game::spare_apples>("spare_apples", 0, max_tally),
    var<&Game::exit_open>("exit_open"),
    var<&Game::lives>("lives"),
    var<&Game::life_stage>("life_stage"),
    var<&Game::score_unsaved>("score_unsaved"),
    var<&Game::snake_len>("snake_len", 0, max_segments),
    var<&Game::snake_dir>("snake_dir", 0, 3),
    var<&Game::next_dir>("next_dir", 0, 3),
    var<&Game::waiting_turns>("waiting_turns", 0, max_waiting_turns),
    waiting_turn<0>("waiting_turn_1"),
    waiting_turn<1>("waiting_turn_2"),
    var<&Game::grow_pending>("grow_pending"),
    var<&Game::time_count>("time_count", 0, max_clock_ticks),
    var<&Game::idle_ticks>("idle_ticks", 0, max_clock_ticks),
    var<&Game::bonus_state>("bonus_state"),
    var<&Game::bonus_wait>("bonus_wait"),
    var<&Game::bonus_delay>("bonus_delay"),
    var<&Game::bonus_life>("bonus_life"),
    var<&Game::mushroom_state>("mushroom_state"),
    var<&Game::mushroom_wait>("mushroom_wait"),
    var<&Game::mushroom_score>("mushroom_score"),
    var<&Game::mushroom_time>("mushroom_time"),
    var<&Game::mushroom_life>("mushroom_life"),
    var<&Game::mushroom_delay>("mushroom_delay"),
    var<&Game::dead>("dead"),
    var<&Game::level_over>("level_over"),
    var<&Game::game_ended>("game_ended"),
    var<&Game::menu_mode>("menu_mode"),
    var<&Game::f1_latch>("f1_latch"),
    var<&Game::f2_latch>("f2_latch"),
    var<&Game::settings_loaded>("settings_loaded"),
    var<&Game::first_show>("first_show"),
    var<&Game::bonus_col>("bonus_col", 0, last_col),
    var<&Game::bonus_row>("bonus_row", 0, last_row),
    var<&Game::bonus_under>("bonus_under"),
    var<&Game::bonus_age>("bonus_age"),
    var<&Game::mushroom_col>("mushroom_col", 0, last_col),
    var<&Game::mushroom_row>("mushroom_row", 0, last_row),
    var<&Game::mushroom_under>("mushroom_under"),
    var<&Game::mushroom_age>("mushroom_age"),
    opt<&Options::first_level>("first_level", 1, level_count),
    opt<&Options::apples_count>("apples_count", 0, max_count),
    opt<&Options::stones_count>("stones_count", 0, max_count),
    opt<&Options::slow_game>("slow_game"),
    opt<&Options::training_bonus>("training_bonus"),
    opt<&Options::sound_on>("sound_on"),
    opt<&Options::quick_turns>("quick_turns", 0, 1),
};

struct NamedKey {
    std::string_view name;
    int code;
};

constexpr std::array named_keys = {
    NamedKey{"Up", key::up},       NamedKey{"Right", key::right}, NamedKey{"Down", key::down},
    NamedKey{"Left", key::left},   NamedKey{"KP8", key::keypad8}, NamedKey{"KP6", key::keypad6},
    NamedKey{"KP2", key::keypad2}, NamedKey{"KP4", key::keypad4}, NamedKey{"Pause", key::pause},
    NamedKey{"F1", key::f1},       NamedKey{"F2", key::f2},       NamedKey{"F3", key::f3},
    NamedKey{"F4", key::f4},       NamedKey{"F5", key::f5},       NamedKey{"F6", key::f6},
    NamedKey{"Esc", key::escape},  NamedKey{"Enter", key::enter}, NamedKey{"Space", key::space},
};

// The keypad's digits have codes of their own (keypad 0 is 60h).
constexpr int keypad0 = 0x60;

} // namespace

std::span<const Variable> variables()
{
    return all_variables;
}

const Variable* find_variable(std::string_view name)
{
    for (const Variable& v : all_variables)
        if (v.name == name)
            return &v;
    return nullptr;
}

std::int64_t variable_max(const Variable& v, const Game& g)
{
    if (v.name == "level")
        return pack_level_count(g) + 1;
    if (v.name == "first_level") // the options window offers the built-in levels; a new game clamps
        return std::max(v.max, static_cast<std::int64_t>(pack_level_count(g)));
    return v.max;
}

std::optional<int> key_code(std::string_view name)
{
    for (const NamedKey& k : named_keys)
        if (k.name == name)
            return k.code;
    if (name.size() == 3 && name.substr(0, 2) == "KP" && name[2] >= '0' && name[2] <= '9')
        return keypad0 + (name[2] - '0');
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= '0' && c <= '9')
            return c;
        if (c >= 'A' && c <= 'Z')
            return c;
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 'A';
    }
    return std::nullopt;
}

std::string key_name(int code)
{
    for (const NamedKey& k : named_keys)
        if (k.code == code)
            return std::string(k.name);
    if (code >= keypad0 && code <= keypad0 + 9)
        return "KP" + std::string(1, static_cast<char>('0' + code - keypad0));
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z'))
        return std::string(1, static_cast<char>(code));
    return "X";
}

} // namespace tarvo::sim
