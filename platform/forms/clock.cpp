#include "platform/forms/clock.h"

#include <algorithm>

namespace forms {

Timer::Timer(Clock& clock, std::string name) : clock_(clock), name_(std::move(name)) { clock_.add(this); }

Timer::~Timer() { clock_.remove(this); }

void Timer::setInterval(Ms interval_ms) {
    if (interval_ms < 0) interval_ms = 0;
    const bool changed = interval_ms != interval_ms_;
    interval_ms_ = interval_ms;
    if (enabled_ && changed) clock_.arm(*this);
}

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) clock_.arm(*this);
}

void Clock::remove(Timer* t) { timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end()); }

void Clock::arm(Timer& t) {
    t.due_ms_ = now_ms_ + t.interval_ms_;
    t.armed_seq_ = ++seq_;
}

// A timer keeps its phase: the next tick is due one interval after the one that just ran, so a
// real-time tick that comes a little late (the event loop wakes up to a millisecond after the due
// time) does not push every later tick back; the 10 ms end-of-sentence watchers drifted to 10.5
// ms and more that way. Late by a whole interval or more, it counts from now instead.
void Clock::rearmAfterTick(Timer& t) {
    const Ms next = t.due_ms_ + t.interval_ms_;
    t.due_ms_ = next > now_ms_ ? next : now_ms_ + t.interval_ms_;
    t.armed_seq_ = ++seq_;
}

Timer* Clock::earliestDue(Ms limit) const {
    Timer* best = nullptr;
    for (Timer* t : timers_) {
        if (!t->enabled_ || t->interval_ms_ <= 0 || t->due_ms_ > limit) continue;
        if (!best || t->due_ms_ < best->due_ms_ || (t->due_ms_ == best->due_ms_ && t->armed_seq_ < best->armed_seq_))
            best = t;
    }
    return best;
}

void Clock::advanceTo(Ms t) {
    while (Timer* timer = earliestDue(t)) {
        now_ms_ = std::max(now_ms_, timer->due_ms_);
        rearmAfterTick(*timer);  // before the handler, so a handler that disables or re-times it wins
        if (timer->Tick) timer->Tick();
    }
    now_ms_ = std::max(now_ms_, t);
}

void Clock::runDue(Ms t) {
    now_ms_ = std::max(now_ms_, t);
    std::vector<Timer*> due;
    for (Timer* timer : timers_)
        if (timer->enabled_ && timer->interval_ms_ > 0 && timer->due_ms_ <= now_ms_) due.push_back(timer);
    std::sort(due.begin(), due.end(), [](const Timer* a, const Timer* b) {
        return a->due_ms_ != b->due_ms_ ? a->due_ms_ < b->due_ms_ : a->armed_seq_ < b->armed_seq_;
    });
    for (Timer* timer : due) {
        // A handler may have disabled, re-timed or destroyed a later timer of this batch.
        if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) continue;
        if (!timer->enabled_ || timer->due_ms_ > now_ms_) continue;
        rearmAfterTick(*timer);
        if (timer->Tick) timer->Tick();
    }
}

Ms Clock::nextDue() const {
    Ms best = -1;
    for (const Timer* t : timers_)
        if (t->enabled_ && t->interval_ms_ > 0 && (best < 0 || t->due_ms_ < best)) best = t->due_ms_;
    return best;
}

}  // namespace forms
