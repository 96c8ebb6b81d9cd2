#pragma once
// The one clock every timer and every fake player runs on. Time is in whole milliseconds.
//
// Tests drive it in virtual time with advance(): each due tick runs at exactly its due time, in
// order of due time and then of arming. The real host calls runDue() from its event loop with the
// real elapsed time: each overdue timer ticks once, and missed ticks are not caught up; a tick
// that comes late by less than an interval keeps the timer's phase.
// Timers tick only between handlers: nothing here is called from inside a tick but the handler.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace forms {

using Ms = std::int64_t;

class Clock;

// A window timer: Interval in ms, Enabled, and a Tick handler.
// - Enabling a disabled timer starts its countdown; enabling an enabled one changes nothing.
// - Changing the interval of an enabled timer restarts its countdown from now.
// - An interval of 0 never ticks. Ticks repeat until the timer is disabled; a one-shot timer
//   disables itself in its handler.
class Timer {
public:
    explicit Timer(Clock& clock, std::string name = {});
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    Ms interval() const { return interval_ms_; }
    void setInterval(Ms interval_ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    std::function<void()> Tick;

private:
    friend class Clock;
    Clock& clock_;
    std::string name_;
    Ms interval_ms_ = 0;
    bool enabled_ = false;
    Ms due_ms_ = 0;
    std::uint64_t armed_seq_ = 0;
};

class Clock {
public:
    Ms now() const { return now_ms_; }

    // Virtual time: moves to now + d, running every tick that falls due on the way at its due time.
    void advance(Ms d) { advanceTo(now_ms_ + d); }
    void advanceTo(Ms t);

    // Real time: sets now to t and ticks each overdue timer once, re-arming it one interval after
    // the due time it ticked for, or from t when that has passed too.
    void runDue(Ms t);

    // When the next enabled timer falls due, or -1 when none is armed (the real host sleeps until then).
    Ms nextDue() const;

private:
    friend class Timer;
    void add(Timer* t) { timers_.push_back(t); }
    void remove(Timer* t);
    void arm(Timer& t);
    void rearmAfterTick(Timer& t);
    Timer* earliestDue(Ms limit) const;

    Ms now_ms_ = 0;
    std::uint64_t seq_ = 0;
    std::vector<Timer*> timers_;
};

}  // namespace forms
