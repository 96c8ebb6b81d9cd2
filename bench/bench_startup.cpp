// The start-up benchmark's probe of the two programs: it runs Sorvane or mini as their main() does,
// on the content folder it lies in (build/app), and prints the CPU time spent up to the first paint
// of the window. With --visit it then shows every page of the trainer (the bar has one) and prints
// the resident memory and the CPU used while idle. scripts/bench-startup runs it beside
// bench_startup_floor and prints the ratios.
//
//   bench_startup Sorvane|mini [--visit]
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "bench/startup_probe.h"
#include "frame/main_window.h"
#include "mini/bar.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_program.h"

namespace {

constexpr int kPages = 9;
constexpr int kPageShownMs = 300;
constexpr int kSettleMs = 3000;  // players and pages settle after the last page shows
constexpr int kIdleMs = 5000;

void MeasureIdleThenExit() {
    QTimer::singleShot(kSettleMs, [] {
        std::printf("rss_mb %.1f\n", bench::RssMb());
        const double before = bench::CpuMs();
        QTimer::singleShot(kIdleMs, [before] {
            std::printf("idle_cpu_ms_per_s %.2f\n", (bench::CpuMs() - before) * 1000.0 / kIdleMs);
            std::fflush(stdout);
            std::_Exit(0);
        });
    });
}

// Each page in turn, as a tab click shows it, then the idle figures.
void VisitPages(qthost::QtHost& host, frame::MainWindow& window, int page) {
    if (page > kPages) return MeasureIdleThenExit();
    host.dispatch([&window, page] { window.tabs().TabImage_Click(page); });
    QTimer::singleShot(kPageShownMs, [&host, &window, page] { VisitPages(host, window, page + 1); });
}

}  // namespace

int main(int argc, char** argv) {
    const bool trainer = argc > 1 && std::strcmp(argv[1], "Sorvane") == 0;
    const bool bar = argc > 1 && std::strcmp(argv[1], "mini") == 0;
    const bool visit = argc > 2 && std::strcmp(argv[2], "--visit") == 0;
    if (!trainer && !bar) {
        std::fprintf(stderr, "usage: bench_startup Sorvane|mini [--visit]\n");
        return 2;
    }
    std::unique_ptr<bench::FirstPaintProbe> probe;
    if (trainer) {
        return qthost::runProgram(argc, argv, u"Sorvane", [&](platform::Host& host) {
            auto window = std::make_unique<frame::MainWindow>(host);
            window->setCaption(u"Sorvane");
            auto* qt = dynamic_cast<qthost::QtHost*>(&host);
            frame::MainWindow* shown = window.get();
            probe = std::make_unique<bench::FirstPaintProbe>(
                visit ? std::function<void()>([qt, shown] { VisitPages(*qt, *shown, 1); }) : std::function<void()>());
            return std::unique_ptr<forms::Form>(std::move(window));
        });
    }
    return qthost::runProgram(argc, argv, u"mini", [&](platform::Host& host) {
        probe = std::make_unique<bench::FirstPaintProbe>(visit ? std::function<void()>(MeasureIdleThenExit)
                                                              : std::function<void()>());
        return std::unique_ptr<forms::Form>(std::make_unique<mini::Bar>(host));
    });
}
