// How far past a sentence's end time the end-of-sentence watchers stop the real player, judged
// against the bare player of this platform measured in the same run. Per medium (WAV, CBR MP3,
// VBR MP3, WMV), five runs of 100 stretches; each stretch is stopped four ways, in turn:
//   bare    - the bare player (bench_media.h: a playbin, plain seeks) polled by a precise 10 ms
//             QTimer (the baseline);
//   project - the trainer's path: the model's player on the GStreamer backend, the stretch given
//             with its end as a reading starts, a 10 ms timer of the model's clock driven by the
//             Qt host (every tick a dispatch that re-syncs the windows, as in the programs);
//   bare30  - the bare player polled every 30 ms (the bar's baseline);
//   bar     - the bar's path: the same player, a 30 ms timer, stopping at or past the end.
// The figure is the position read just after the pause less the end time. A run passes when the
// project's p95 is within 10 % of the bare player's (and the bar's of bare30's) and no stop of
// either is later than 30 ms (bar: 60 ms, two ticks) past the end: see *_ok (1 passes). Each
// player reads one stretch untimed first; a stretch on which a player stood still is read again
// (`stalls` counts them; a stretch no three tries could read is left out).
// Run it on the sound card the programs play on, or on the virtual one:
//   bash scripts/with-sound-card build/bench/bench_qt_watcher
// SORVANE_BENCH_STOPS sets the stretches per run (100).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "bench_media.h"
#include "platform/forms/clock.h"
#include "platform/media/media_player.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_player_backend.h"

namespace {

QApplication& app() {
    static int argc = 1;
    static char name[] = "bench_qt_watcher";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *application;
}

int stopsPerRun() {
    const char* stops = std::getenv("SORVANE_BENCH_STOPS");
    const int n = stops ? std::atoi(stops) : 0;
    return n > 0 ? n : 100;
}

using benchmedia::runUntil;

// How far past the end the position stands once paused, in ms; NaN when the player stood still.
double pastEnd_ms(bool stopped, double position_s, benchmedia::Stretch s) {
    return stopped ? (position_s - s.end_s) * 1000.0 : std::nan("");
}

void BM_WatcherStop(benchmark::State& state) {
    app();
    const benchmedia::Medium& medium = benchmedia::media()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(medium.name);
    const QString path = benchmedia::path(medium);
    if (path.isEmpty()) {
        state.SkipWithError("ffmpeg could not make the medium");
        return;
    }
    // The bare player has no way out when the sound server holds its stream for good: it is
    // made anew, as the trainer's player makes a new pipeline.
    std::unique_ptr<benchmedia::BarePlaybin> bare;
    const auto newBare = [&] {
        bare.reset();
        bare = std::make_unique<benchmedia::BarePlaybin>(path);
        return bare->ok();
    };
    if (!newBare()) {
        state.SkipWithError("the bare player could not open the medium");
        return;
    }

    qthost::QtHost host(u"bench", std::filesystem::temp_directory_path());
    media::MediaPlayer model(std::make_unique<qthost::QtPlayerBackend>("bench"));
    model.setAutoStart(false);
    model.setUrl(path.toStdU16String());
    runUntil([&] { return model.playState() != media::PlayState::Opening; }, 5000);

    const auto bareWay = [&](benchmedia::Stretch s, int poll_ms) {
        const bool stopped = bare->playStretch(s, poll_ms);
        return pastEnd_ms(stopped, bare->position_s(), s);
    };
    const auto modelWay = [&](benchmedia::Stretch s, int poll_ms, bool at_end) {
        const bool stopped = benchmedia::playModelStretch(host, model, s, poll_ms, at_end);
        return pastEnd_ms(stopped, model.position_s().value_or(0), s);
    };
    // Untimed: the first reading of a player just made waits for the sound server to start its
    // stream (on the virtual card about a second, which the trainer's player takes for a stall).
    bareWay(benchmedia::stretch(0), 10);
    modelWay(benchmedia::stretch(0), 10, false);

    std::vector<double> ways[4];  // bare, project, bare30, bar
    int stalls = 0;
    int i = 0;
    for (auto _ : state) {
        const benchmedia::Stretch s = benchmedia::stretch(i++);
        // A stretch on which a player stood still (the sound server held its stream; the virtual
        // card's does now and then, to the bare player as well) is stopped the four ways again,
        // by a new bare player if it was the bare one (after one untimed stretch, as at the start).
        double past[4];
        bool read = false;
        for (int tries = 0; tries < 3; ++tries) {
            past[0] = bareWay(s, 10);
            past[1] = modelWay(s, 10, false);
            past[2] = bareWay(s, 30);
            past[3] = modelWay(s, 30, true);
            const int still = static_cast<int>(std::find_if(past, past + 4, [](double p) { return std::isnan(p); }) - past);
            if (still == 4) {
                read = true;
                break;
            }
            ++stalls;
            static const char* const stood_still[4] = {
                "the bare player stood still (10 ms poll)", "the trainer's player stood still",
                "the bare player stood still (30 ms poll)", "the bar's player stood still"};
            qWarning("stretch %d: %s", i - 1, stood_still[still]);
            if ((std::isnan(past[0]) || std::isnan(past[2])) && newBare()) bareWay(s, 10);
        }
        // A stretch no try could read is left out of the figures, and the run goes on: a run given
        // up with an error made the benchmark library crash computing its statistics over the runs.
        if (!read) continue;
        for (int w = 0; w < 4; ++w) ways[w].push_back(past[w]);
    }
    const benchmedia::Spread bare10 = benchmedia::spread(ways[0]), project = benchmedia::spread(ways[1]),
                             bare30 = benchmedia::spread(ways[2]), bar = benchmedia::spread(ways[3]);
    state.counters["bare_p95_ms"] = bare10.p95;
    state.counters["project_p95_ms"] = project.p95;
    state.counters["project_max_ms"] = project.max;
    state.counters["project_ratio"] = bare10.p95 > 0 ? project.p95 / bare10.p95 : 0;
    state.counters["project_ok"] = bare10.p95 > 0 && project.p95 <= 1.10 * bare10.p95 && project.max <= 30;
    state.counters["bare30_p95_ms"] = bare30.p95;
    state.counters["bar_p95_ms"] = bar.p95;
    state.counters["bar_max_ms"] = bar.max;
    state.counters["bar_ratio"] = bare30.p95 > 0 ? bar.p95 / bare30.p95 : 0;
    state.counters["stalls"] = stalls;
    state.counters["bar_ok"] = bare30.p95 > 0 && bar.p95 <= 1.10 * bare30.p95 && bar.max <= 60;
}
BENCHMARK(BM_WatcherStop)
    ->DenseRange(0, 3)
    ->Iterations(stopsPerRun())
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
