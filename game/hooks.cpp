/*
 * Routes the core's pause, time-limit and settings calls through the game's hooks; no_hooks hands
 * out one shared do-nothing Hooks, and settings_loaded keeps loading to once.
 */
#include "game/hooks.h"

#include "game/state.h"

namespace tarvo {

Hooks& Game::no_hooks()
{
    static Hooks nothing;
    return nothing;
}

void set_paused(Game& g, int p)
{
    g.hooks->set_paused(p);
}

void set_time_limit(Game& g, int n)
{
    g.time_limit = n;
    g.hooks->set_time_limit(n);
}

void ensure_settings_loaded(Game& g)
{
    if (g.settings_loaded == 0) {
        g.hooks->load_settings();
        g.settings_loaded = 1;
    }
}

} // namespace tarvo
