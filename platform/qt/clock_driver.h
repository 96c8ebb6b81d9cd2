#pragma once
// Drives the model's clock from real time on the event loop: one precise single-shot QTimer,
// armed for the next due timer of the clock, runs the overdue ticks (each once; missed ticks are
// not caught up) and sleeps again. The clock's time is milliseconds since the driver started.
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

#include "platform/forms/clock.h"

namespace qthost {

class ClockDriver {
public:
    // `afterTicks` runs after every batch of ticks (the host re-syncs its windows there).
    ClockDriver(forms::Clock& clock, std::function<void()> afterTicks);

    // Real time since the driver started, in ms.
    forms::Ms now() const { return elapsed_.elapsed(); }

    // Brings the clock up to now, running what is overdue: call before handling an event, so a
    // timer enabled by the event counts its interval from the event's time.
    void catchUp();
    // Re-arms the QTimer for the clock's next due timer; call after anything may have enabled,
    // disabled or re-timed a timer.
    void reschedule();

private:
    void onTimeout();

    forms::Clock& clock_;
    std::function<void()> afterTicks_;
    QElapsedTimer elapsed_;
    QTimer timer_;
};

}  // namespace qthost
