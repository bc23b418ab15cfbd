#pragma once

#include <cstdint>
#include <functional>

namespace tarvo::sim {

// The two game timers of the main window, run in simulated time.
//
//   - A stopped timer that is enabled starts a full interval from that moment;
//     enabling a running timer changes nothing.
//   - A new interval restarts the count from that moment (also from inside the
//     timer's own tick); setting the interval it already has changes nothing.
//   - A timer whose interval is 0 or less never fires.
//   - When both are due at the same moment the movement timer fires first.
//   - A handler's own changes to the timers take effect at once.
class VirtualTimers {
public:
    static constexpr int movement = 0; // Timer1
    static constexpr int clock = 1;    // Timer2

    struct Timer {
        bool enabled = false;
        int interval = 0;     // ms
        std::int64_t due = 0; // simulated time of the next firing, while enabled
    };

    VirtualTimers();

    // Simulated milliseconds since start-up.
    std::int64_t now() const { return now_; }
    const Timer& timer(int which) const { return timers_[which]; }

    void set_enabled(int which, bool on);
    void set_interval(int which, int ms);

    // Lets `ms` milliseconds pass. Every firing due at or before the end is
    // delivered to `fire` in time order; `fire` returns false to stop early
    // (the program has ended), and the clock then stays at that firing.
    void run(std::int64_t ms, const std::function<bool(int which)>& fire);

private:
    Timer timers_[2];
    std::int64_t now_ = 0;
};

} // namespace tarvo::sim
