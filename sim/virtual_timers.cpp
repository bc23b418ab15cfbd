#include "sim/virtual_timers.h"

namespace tarvo::sim {

VirtualTimers::VirtualTimers()
{
    // The main window sets Timer1 to 600 ms when it is created; Timer2 keeps
    // its standing 1000 ms. Both are stopped until the first key.
    timers_[movement].interval = 600;
    timers_[clock].interval = 1000;
}

void VirtualTimers::set_enabled(int which, bool on)
{
    Timer& t = timers_[which];
    if (on && !t.enabled)
        t.due = now_ + t.interval;
    t.enabled = on;
}

void VirtualTimers::set_interval(int which, int ms)
{
    Timer& t = timers_[which];
    if (ms == t.interval)
        return;
    t.interval = ms;
    t.due = now_ + ms;
}

void VirtualTimers::run(std::int64_t ms, const std::function<bool(int which)>& fire)
{
    const std::int64_t end = now_ + ms;
    for (;;) {
        int next = -1;
        for (int which : {movement, clock}) {
            const Timer& t = timers_[which];
            if (!t.enabled || t.interval <= 0 || t.due > end)
                continue;
            // Strictly earlier only: on a tie the movement timer, tested
            // first, keeps its place.
            if (next < 0 || t.due < timers_[next].due)
                next = which;
        }
        if (next < 0)
            break;
        Timer& t = timers_[next];
        now_ = t.due;
        t.due = now_ + t.interval;
        if (!fire(next))
            return;
    }
    now_ = end;
}

} // namespace tarvo::sim
