#pragma once

#include <cstdint>
#include <string>

namespace tarvo {

// What a level asks of the player, as its introduction tells it. The kinds
// differ in their wording only; what opens a level's exit is in its
// parameters (game/level_params.h).
enum class GoalKind : std::uint8_t {
    eat_all_apples,           // "Eat all apples on level"
    eat_apples,               // "Eat %1 apples"
    eat_apples_emphatic,      // "Eat %1 apples!"
    eat_apples_most_emphatic, // "Eat %1 apples!!!"
    reach_score,              // "Get %1 of score"
    go_to_exit,               // "Go to EXIT"
};

struct LevelGoal {
    GoalKind kind = GoalKind::eat_all_apples;
    // The apples to eat or the score to pass; unused by the kinds whose
    // wording has no number.
    std::int32_t number = 0;

    friend bool operator==(const LevelGoal&, const LevelGoal&) = default;
};

// The goal's English wording with its number written as %1 ("Eat %1
// apples"); the windows translate these very texts.
const char* goal_pattern(GoalKind kind);
// True when the wording of the kind carries the goal's number.
bool goal_has_number(GoalKind kind);
// The goal in English words, as the introduction shows it ("Eat 40 apples",
// "Get 2034 of score").
std::string goal_wording(LevelGoal goal);

// The value of show_goal that blanks the goal counter; every other value is
// the apple goal itself, 0..254.
inline constexpr int blank_goal = 255;

} // namespace tarvo
