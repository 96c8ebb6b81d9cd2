/*
 * Ties the model's clock to real time: a timeout runs the due ticks, then the callback, and
 * re-arms last, so timers changed by either are counted.
 */
#include "platform/qt/clock_driver.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace qthost {

ClockDriver::ClockDriver(forms::Clock& clock, std::function<void()> afterTicks)
    : clock_(clock), afterTicks_(std::move(afterTicks)) {
    elapsed_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);  // the 10 ms end-of-sentence watchers need it
    QObject::connect(&timer_, &QTimer::timeout, [this] { onTimeout(); });
}

void ClockDriver::catchUp() { clock_.runDue(now()); }

void ClockDriver::onTimeout() {
    clock_.runDue(now());
    if (afterTicks_) afterTicks_();
    reschedule();
}

void ClockDriver::reschedule() {
    const forms::Ms due = clock_.nextDue();
    if (due < 0) {
        timer_.stop();
        return;
    }
    // Due at 500 with now at 520 gives -20, raised to 0, so the timer fires as soon as the event
    // loop runs.
    const forms::Ms wait = std::clamp<forms::Ms>(due - now(), 0, std::numeric_limits<int>::max());
    timer_.start(static_cast<int>(wait));
}

}  // namespace qthost
