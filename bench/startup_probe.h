#pragma once
// What the start-up benchmark reads inside a program: the CPU time the process has spent (every
// thread, from exec on) when its first window has painted for the first time, and on request the
// memory and idle CPU after more work. Header-only, Qt, for the bench programs alone.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>

namespace bench {

inline double CpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const long us = (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1'000'000L + u.ru_utime.tv_usec + u.ru_stime.tv_usec;
    return static_cast<double>(us) / 1e3;
}

// Resident set size now, in MB (VmRSS of /proc/self/status).
inline double RssMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    double kb = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> kb;
            break;
        }
    }
    return kb / 1024;
}

// Installed on the application: at the first paint of a top-level window it lets that paint end,
// prints "cpu_ms <n>", then runs `after` (which must end the process) or exits at once, skipping
// every unload so that a benchmark run leaves no settings behind.
class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(std::function<void()> after = {}) : after_(std::move(after)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->isVisible()) {
            seen_ = true;
            QTimer::singleShot(0, [this] {
                std::printf("cpu_ms %.1f\n", CpuMs());
                std::fflush(stdout);
                if (after_) after_();
                else std::_Exit(0);
            });
        }
        return false;
    }

private:
    std::function<void()> after_;
    bool seen_ = false;
};

}  // namespace bench
