#pragma once

#include "game/state.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarvo::sim {

// A scalar of the game state (a game variable, a field of the bonus square or
// mushroom record, or an option) reached by its name in the code. The range
// is the variable's type, narrowed where a wider value would index outside the
// board or the snake (cells, snake_len, directions, level, first_level, the
// training counts).
struct Variable {
    std::string_view name;
    std::int64_t min;
    std::int64_t max;
    std::int64_t (*get)(const Game&);
    void (*set)(Game&, std::int64_t);
    bool is_option;
};

// Every variable, in the order `dump vars` prints them: the game variables,
// the bonus square and mushroom records, then the options.
std::span<const Variable> variables();
const Variable* find_variable(std::string_view name);
// The largest value the driver takes for a variable: its max, except that
// `level` (up to one past the last level) follows the levels of the game's
// pack, and `first_level` reaches the pack's last level too (a new game
// starts at most at the pack's last level).
std::int64_t variable_max(const Variable& v, const Game& g);

// The key code of a key name of the script (Up, KP8, F1, Esc, Enter, Space,
// Pause, any single letter in either case or digit, ...).
std::optional<int> key_code(std::string_view name);
// The name a script gives a key code: the name key_code reads back as that
// code, or "X" for a code without a name of its own (the key handler treats
// every such key alike: it only resumes).
std::string key_name(int code);

} // namespace tarvo::sim
