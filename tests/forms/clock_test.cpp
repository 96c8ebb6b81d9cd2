/*
 * Drives timers from a clock that moves only when a test tells it to, so tick times can be
 * compared exactly. The clock is moved in two ways: advance stops at each due time on the way, so
 * no tick is lost, while runDue jumps to the given time and ticks an overdue timer once, at that
 * time. Handlers may change or disable timers while the clock is running them. nextDue gives -1
 * when no timer is waiting.
 */
#include "platform/forms/clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using forms::Clock;
using forms::Ms;
using forms::Timer;

// Times at which `t` ticked.
struct TickTimes {
    std::vector<Ms> at;
    // Replaces the timer's handler with one that holds this object and the clock by reference, so
    // both must stay in place for as long as the timer can tick.
    void watch(Clock& clock, Timer& t) {
        t.Tick = [this, &clock] { at.push_back(clock.now()); };
    }
};

TEST(Clock, TimersTickInOrderOfDueTimeThenOfArming) {
    Clock clock;
    Timer a(clock, "a"), b(clock, "b"), c(clock, "c");
    std::vector<std::string> order;
    a.Tick = [&] { order.push_back("a" + std::to_string(clock.now())); };
    b.Tick = [&] { order.push_back("b" + std::to_string(clock.now())); };
    c.Tick = [&] { order.push_back("c" + std::to_string(clock.now())); };
    b.setInterval(100);
    a.setInterval(100);
    c.setInterval(30);
    b.setEnabled(true);  // armed first: ticks before a at the same due time
    a.setEnabled(true);
    c.setEnabled(true);

    clock.advance(100);

    // At 100 the order is b, a although a was created first: arming decides between equal due
    // times.
    EXPECT_EQ(order, (std::vector<std::string>{"c30", "c60", "c90", "b100", "a100"}));
    EXPECT_EQ(clock.now(), 100);
}

TEST(Clock, RepeatingTimerTicksEveryIntervalFromItsLastTick) {
    Clock clock;
    Timer t(clock);
    TickTimes ticks;
    ticks.watch(clock, t);
    t.setInterval(100);
    t.setEnabled(true);

    clock.advance(350);

    EXPECT_EQ(ticks.at, (std::vector<Ms>{100, 200, 300}));
    // The next tick counts from the one at 300, not from 350 where the clock stopped.
    EXPECT_EQ(clock.nextDue(), 400);
}

TEST(Clock, OneShotTimerThatDisablesItselfTicksOnce) {
    Clock clock;
    Timer t(clock);
    int ticks = 0;
    t.Tick = [&] {
        // Left enabled, the timer would tick 100 times by 1000.
        t.setEnabled(false);
        ++ticks;
    };
    t.setInterval(10);
    t.setEnabled(true);

    clock.advance(1000);

    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(clock.nextDue(), -1);
}

TEST(Clock, HandlerThatChangesItsIntervalIsRearmedFromTheTick) {
    Clock clock;
    Timer t(clock);
    TickTimes ticks;
    t.Tick = [&] {
        ticks.at.push_back(clock.now());
        // The first tick, at 100, makes the next ones due at 150 and 200. Later calls set the same
        // 50 again, which changes nothing.
        t.setInterval(50);
    };
    t.setInterval(100);
    t.setEnabled(true);

    clock.advance(210);

    EXPECT_EQ(ticks.at, (std::vector<Ms>{100, 150, 200}));
}

// Each row: a timer of 100 ms armed at 0; at 60 ms the step runs; the ticks up to 400 ms.
struct RestartCase {
    const char* name;
    // A restarted countdown runs from 60: with interval 200 the first tick is at 260 and the next,
    // at 460, falls after the end.
    std::function<void(Timer&)> at60;
    std::vector<Ms> ticks;
};

TEST(Clock, RestartRules) {
    const RestartCase cases[] = {
        {"enabling an enabled timer keeps its countdown", [](Timer& t) { t.setEnabled(true); }, {100, 200, 300, 400}},
        {"a new interval restarts the countdown from now", [](Timer& t) { t.setInterval(200); }, {260}},
        {"the same interval changes nothing", [](Timer& t) { t.setInterval(100); }, {100, 200, 300, 400}},
        {"off then on restarts the countdown",
         [](Timer& t) {
             t.setEnabled(false);
             t.setEnabled(true);
         },
         {160, 260, 360}},
        {"off stops it", [](Timer& t) { t.setEnabled(false); }, {}},
        {"interval 0 never ticks", [](Timer& t) { t.setInterval(0); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clock clock;
        Timer t(clock);
        TickTimes ticks;
        ticks.watch(clock, t);
        t.setInterval(100);
        t.setEnabled(true);
        clock.advance(60);
        c.at60(t);
        // 60 + 340 ends the run at 400, so a tick due exactly at the end still counts.
        clock.advance(340);
        EXPECT_EQ(ticks.at, c.ticks);
    }
}

TEST(Clock, ZeroIntervalTimerNeverTicksEvenWhenEnabledFirst) {
    Clock clock;
    Timer t(clock);
    int ticks = 0;
    t.Tick = [&] { ++ticks; };
    // No interval has been set, so the timer is enabled but never due, and nextDue finds nothing
    // to wait for.
    t.setEnabled(true);
    clock.advance(100000);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(clock.nextDue(), -1);
}

TEST(Clock, RealTimeRunDoesNotCatchUpMissedTicks) {
    Clock clock;
    Timer t(clock);
    TickTimes ticks;
    ticks.watch(clock, t);
    t.setInterval(100);
    t.setEnabled(true);

    clock.runDue(50);
    clock.runDue(1000);  // the loop was busy for ten intervals

    // The timer was due at 100, but no run came until 1000; that run gives a single tick.
    EXPECT_EQ(ticks.at, (std::vector<Ms>{1000}));
    EXPECT_EQ(clock.nextDue(), 1100);
}

// A late real-time tick re-armed from its own time made every later tick that much later.
TEST(Clock, RealTimeTickThatComesLateKeepsTheTimersPhase) {
    Clock clock;
    Timer t(clock);
    TickTimes ticks;
    ticks.watch(clock, t);
    t.setInterval(10);
    t.setEnabled(true);

    // The due times stay 10, 20, 30, 40, 50. Counted from the late tick at 42, the next would be
    // due at 52 and the run at 51 would miss it.
    for (Ms wake : {11, 21, 31, 42, 51}) clock.runDue(wake);  // the loop wakes up to 2 ms late

    EXPECT_EQ(ticks.at, (std::vector<Ms>{11, 21, 31, 42, 51}));
    EXPECT_EQ(clock.nextDue(), 60);
}

TEST(Clock, RealTimeRunSkipsATimerAnEarlierHandlerDisabled) {
    Clock clock;
    Timer first(clock), second(clock);
    int secondTicks = 0;
    first.Tick = [&] { second.setEnabled(false); };
    second.Tick = [&] { ++secondTicks; };
    first.setInterval(10);
    second.setInterval(10);
    first.setEnabled(true);
    second.setEnabled(true);

    // Both timers are overdue at 20 and first was armed first, so its handler disables second
    // within the same run. The clock has to notice that before it ticks second.
    clock.runDue(20);

    EXPECT_EQ(secondTicks, 0);
}

TEST(Clock, DestroyedTimerNoLongerTicks) {
    Clock clock;
    int ticks = 0;
    {
        Timer t(clock);
        t.Tick = [&] { ++ticks; };
        t.setInterval(10);
        t.setEnabled(true);
    }
    clock.advance(100);
    EXPECT_EQ(ticks, 0);
}

}  // namespace
