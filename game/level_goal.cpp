/*
 * Maps each goal kind to its English pattern and fills the %1 placeholder with the goal's number.
 * goal_has_number and goal_wording both search the pattern for %1, so the pattern text alone
 * decides whether a kind shows its number.
 */
#include "game/level_goal.h"

#include <string_view>

namespace tarvo {

const char* goal_pattern(GoalKind kind)
{
    switch (kind) {
    case GoalKind::eat_all_apples:
        return "Eat all apples on level";
    case GoalKind::eat_apples:
        return "Eat %1 apples";
    case GoalKind::eat_apples_emphatic:
        return "Eat %1 apples!";
    case GoalKind::eat_apples_most_emphatic:
        return "Eat %1 apples!!!";
    case GoalKind::reach_score:
        return "Get %1 of score";
    case GoalKind::go_to_exit:
        return "Go to EXIT";
    }
    // Reached only for a value outside the named kinds. Its empty pattern carries no number.
    return "";
}

bool goal_has_number(GoalKind kind)
{
    return std::string_view(goal_pattern(kind)).find("%1") != std::string_view::npos;
}

std::string goal_wording(LevelGoal goal)
{
    std::string text = goal_pattern(goal.kind);
    const std::size_t at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, std::to_string(goal.number));
    return text;
}

} // namespace tarvo
