#include "game/turns.h"

namespace tarvo {

void ask_for_turn(Game& g, Direction dir)
{
    if (g.options.quick_turns == 0) {
        // The last key before a tick wins, also over turns left waiting from
        // before the option was switched off.
        g.next_dir = stored(dir);
        g.waiting_turns = 0;
        return;
    }
    if (g.waiting_turns >= max_waiting_turns)
        return;
    const Direction last = heading(g.waiting_turns == 0 ? g.next_dir : g.waiting_turn[g.waiting_turns - 1]);
    if (dir == last || reverses(last, dir))
        return;
    g.waiting_turn[g.waiting_turns] = stored(dir);
    ++g.waiting_turns;
}

void take_waiting_turn(Game& g)
{
    // Turns asked for before the option was switched off are still taken:
    // the player pressed them. With the option always off none ever waits.
    if (g.waiting_turns == 0)
        return;
    g.next_dir = g.waiting_turn[0];
    for (std::uint8_t i = 1; i < g.waiting_turns; ++i)
        g.waiting_turn[i - 1] = g.waiting_turn[i];
    --g.waiting_turns;
}

void clear_waiting_turns(Game& g)
{
    g.waiting_turns = 0;
}

} // namespace tarvo
