/*
 * Checks the rules of the simulated movement and clock timers by scripting enables, stops,
 * interval changes and runs, then comparing the recorded firings with each case's expected list.
 * Each case's script drives the timers through the shared `run` helper. That helper calls
 * VirtualTimers::run with a callback that records "timer@time", calls the case's handler, counts
 * the firing in nth and returns true to keep running. The expected lists show a movement interval
 * of 600 and a clock interval of 1000, with both timers stopped at start-up. The two standalone
 * tests check where now() ends and how a callback returning false ends a run.
 */
#include "sim/virtual_timers.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarvo::sim {
namespace {

// t1 and t2 are the indices the run callback receives, and the recorded label adds one, so
// movement prints as 1 and clock as 2.
constexpr int t1 = VirtualTimers::movement;
constexpr int t2 = VirtualTimers::clock;

// A firing as "1@600": the timer (1 movement, 2 clock) and the simulated time.
using Firings = std::vector<std::string>;

// One case: what happens before and between the runs, and what a handler does
// when its timer fires (the movement handler gets `which` 0).
struct TimerCase {
    const char* name;
    std::function<void(VirtualTimers&, const std::function<void(std::int64_t)>& run)> script;
    std::function<void(VirtualTimers&, int which, std::int64_t now, int nth)> handler;
    Firings expected;
};

void both(VirtualTimers& t, bool on)
{
    t.set_enabled(t1, on);
    t.set_enabled(t2, on);
}

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const TimerCase& c, std::ostream* os)
{
    *os << c.name;
}

class TimerRules : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerRules, FireAtTheRightMoments)
{
    const TimerCase& c = GetParam();
    VirtualTimers timers;
    Firings fired;
    int nth = 0;
    // nth counts every firing of both timers across all runs of one case and goes up after the
    // handler returns, so the first firing's handler sees 0.
    auto run = [&](std::int64_t ms) {
        timers.run(ms, [&](int which) {
            fired.push_back(std::to_string(which + 1) + "@" + std::to_string(timers.now()));
            if (c.handler)
                c.handler(timers, which, timers.now(), nth);
            ++nth;
            return true;
        });
    };
    c.script(timers, run);
    EXPECT_EQ(fired, c.expected);
}

// Each expected list follows from the intervals; for example, enabling both at 250 gives movement
// at 250+600=850 and 1450, and the clock at 250+1000=1250.
const TimerCase timer_cases[] = {
    {"StoppedAtStartUp", [](VirtualTimers&, auto run) { run(5000); }, nullptr, {}},
    {"EnablingAStoppedTimerStartsAFullInterval",
     [](VirtualTimers& t, auto run) {
         run(250);
         both(t, true);
         run(1250);
     },
     nullptr,
     {"1@850", "2@1250", "1@1450"}},
    {"RunFiresWhatIsDueAtItsVeryEnd",
     [](VirtualTimers& t, auto run) {
         both(t, true);
         run(599);
         // run(599) fires nothing; the run of 1 ends exactly at 600, and a firing due at a run's
         // last moment happens inside that run.
         run(1);
     },
     nullptr,
     {"1@600"}},
    {"EnablingARunningTimerChangesNothing",
     [](VirtualTimers& t, auto run) {
         both(t, true);
         run(400);
         both(t, true);
         run(800);
     },
     nullptr,
     {"1@600", "2@1000", "1@1200"}},
    {"ANewIntervalRestartsTheCount",
     [](VirtualTimers& t, auto run) {
         both(t, true);
         run(400);
         // At 400 the movement count restarts with the new interval: 400+300=700, then 1000, where
         // movement fires before the clock due at the same moment.
         t.set_interval(t1, 300);
         run(600);
     },
     nullptr,
     {"1@700", "1@1000", "2@1000"}},
    {"TheSameIntervalChangesNothing",
     [](VirtualTimers& t, auto run) {
         both(t, true);
         run(400);
         t.set_interval(t1, 600);
         run(800);
     },
     nullptr,
     {"1@600", "2@1000", "1@1200"}},
    {"AnIntervalSetWhileStoppedCountsFromTheNextStart",
     [](VirtualTimers& t, auto run) {
         // The interval set while stopped applies when the timer starts at 300, giving 300+490=790
         // and then 1280.
         t.set_interval(t1, 490);
         run(300);
         both(t, true);
         run(1000);
     },
     nullptr,
     {"1@790", "1@1280", "2@1300"}},
    {"AStopForgetsTheTimeAlreadyCounted",
     [](VirtualTimers& t, auto run) {
         both(t, true);
         run(500);
         // Stopping at 500 drops the 500 already counted, so restarting at 1000 gives 1600 rather
         // than 1100.
         both(t, false);
         run(500);
         both(t, true);
         run(1000);
     },
     nullptr,
     {"1@1600", "2@2000"}},
    {"BothDueAtOnceTheMovementTimerFiresFirst",
     [](VirtualTimers& t, auto run) {
         t.set_interval(t1, 500);
         both(t, true);
         run(2000);
     },
     nullptr,
     {"1@500", "1@1000", "2@1000", "1@1500", "1@2000", "2@2000"}},
    {"AMovementTickThatStopsBothTimersKeepsTheClockTickDueWithItFromFiring",
     [](VirtualTimers& t, auto run) {
         t.set_interval(t1, 1000);
         both(t, true);
         run(5000);
     },
     [](VirtualTimers& t, int which, std::int64_t, int) {
         // Both are due at 1000; the movement firing comes first and stops both, so the clock's
         // firing at that moment never happens and nothing more fires up to 5000.
         if (which == t1)
             both(t, false);
     },
     {"1@1000"}},
    {"AHandlersNewIntervalCountsFromItsOwnTick",
     [](VirtualTimers& t, auto run) {
         t.set_enabled(t1, true);
         run(1500);
     },
     [](VirtualTimers& t, int, std::int64_t, int nth) {
         // nth 0 is the firing at 600, and the new interval of 300 counts from there: 900, 1200,
         // 1500.
         if (nth == 0)
             t.set_interval(t1, 300);
     },
     {"1@600", "1@900", "1@1200", "1@1500"}},
    {"AHandlersSameIntervalKeepsTheRhythm",
     [](VirtualTimers& t, auto run) {
         t.set_enabled(t1, true);
         run(1800);
     },
     [](VirtualTimers& t, int, std::int64_t, int) { t.set_interval(t1, 600); },
     {"1@600", "1@1200", "1@1800"}},
    {"AHandlerThatStopsAndStartsItsTimerStartsAFullInterval",
     [](VirtualTimers& t, auto run) {
         both(t, true);
         run(2000);
     },
     [](VirtualTimers& t, int which, std::int64_t, int nth) {
         // nth 1 is the clock firing at 1000; stopping and restarting both there starts movement
         // over, so it next fires at 1600 instead of 1200.
         if (which == t2 && nth == 1) {
             both(t, false);
             both(t, true);
         }
     },
     {"1@600", "2@1000", "1@1600", "2@2000"}},
    {"RunsInPiecesFireAsOneLongRun",
     [](VirtualTimers& t, auto run) {
         both(t, true);
         // Seven runs of 300 reach 2100 and must give the same firings as one run of 2100.
         for (int i = 0; i < 7; ++i)
             run(300);
     },
     nullptr,
     {"1@600", "2@1000", "1@1200", "1@1800", "2@2000"}},
    {"AnIntervalOfZeroNeverFires",
     [](VirtualTimers& t, auto run) {
         t.set_interval(t1, 0);
         both(t, true);
         run(2000);
     },
     nullptr,
     {"2@1000", "2@2000"}},
};

INSTANTIATE_TEST_SUITE_P(Sim, TimerRules, ::testing::ValuesIn(timer_cases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(VirtualTimers, ClockEndsAtTheEndOfTheRun)
{
    VirtualTimers t;
    t.set_enabled(t1, true);
    // Movement fires only at 600, yet now() lands on the run's end, not on the last firing.
    t.run(1000, [](int) { return true; });
    EXPECT_EQ(t.now(), 1000);
}

TEST(VirtualTimers, AHandlerThatEndsTheProgramStopsTheRunAtItsFiring)
{
    VirtualTimers t;
    t.set_enabled(t1, true);
    int fired = 0;
    // The first callback returns true and the second false, so the run ends at the second firing,
    // 1200, well short of 10000.
    t.run(10000, [&](int) { return ++fired < 2; });
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(t.now(), 1200);
}

} // namespace
} // namespace tarvo::sim
