// What the learner hears past a sentence's end, recorded from the virtual sound card: per medium,
// 100 stretches played and stopped two ways in the same run, alternating,
//   bare    - a QMediaPlayer polled by a precise 10 ms QTimer and paused once past the end;
//   project - the programs' path: the model's player on the GStreamer backend, the stretch given
//             with its end, polled by a 10 ms timer of the model's clock as the Qt host drives it;
// and for each stop the time from the sentence's end to the last sample heard (what the learner
// hears of the next sentence's words, as they follow at once in a lesson), and from the start to
// the first. Runs only through scripts/with-sound-card (the heard samples come from its monitor):
//   bash scripts/with-sound-card build/bench/bench_audible_stop
// A bare player that stands still (it does on a real sound server, after a few stops) is given up
// for the rest of its medium; the stalls are counted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QAudioOutput>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

#include "bench_media.h"
#include "heard_audio.h"
#include "platform/forms/clock.h"
#include "platform/media/media_player.h"
#include "platform/qt/qt_environment.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_player_backend.h"

namespace {

constexpr int kPoll_ms = 10;
constexpr int kStops = 100;

// Everything a run shares: the application, a sink of its own on the card and its recording.
struct Card {
    Card() {
        qthost::pinMediaBackend();
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_audible_stop";
        static char* argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
        if (!heard::virtualCardRuns()) return;
        sink = std::make_unique<heard::PrivateSink>();
        if (sink->ok()) capture = std::make_unique<heard::MonitorCapture>(sink->monitor());
    }
    bool ok() { return capture && capture->started(); }

    QApplication* app;
    std::unique_ptr<heard::PrivateSink> sink;
    std::unique_ptr<heard::MonitorCapture> capture;
};
Card& card() {
    static Card c;
    return c;
}

using benchmedia::runUntil;
void waitMs(int ms) {
    QElapsedTimer t;
    t.start();
    runUntil([&] { return t.elapsed() >= ms; }, ms + 1000);
}

struct Heard {
    double past_end_ms;
    double start_ms;
};

// The stretch heard since `from`, matched to the source; empty when nothing matching was heard.
std::optional<Heard> heardSince(std::size_t from, benchmedia::Stretch s, const std::vector<std::int16_t>& source) {
    const std::vector<std::int16_t> samples = card().capture->samples(from);
    const std::vector<heard::Run> runs = heard::soundRuns(samples, 0.008);
    if (runs.empty()) return std::nullopt;
    const heard::HeardStretch h =
        heard::matchRun(samples, {runs.front().first, runs.back().last}, source, s.start_s, s.end_s, 0.3);
    if (!h.from_s || !h.to_s) return std::nullopt;
    return Heard{(*h.to_s - s.end_s) * 1000, (*h.from_s - s.start_s) * 1000};
}

void BM_AudibleStop(benchmark::State& state) {
    if (!card().ok()) {
        state.SkipWithError("no virtual sound card: run through scripts/with-sound-card");
        return;
    }
    const benchmedia::Medium& medium = benchmedia::media()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(medium.name);
    const QString path = benchmedia::path(medium);
    if (path.isEmpty()) {
        state.SkipWithError("ffmpeg could not make the medium");
        return;
    }
    const std::vector<std::int16_t> source = heard::noiseSignal(benchmedia::kLength_s);

    // The bare player.
    QMediaPlayer bare;
    QAudioOutput bare_audio;
    bare.setAudioOutput(&bare_audio);
    bare.setSource(QUrl::fromLocalFile(path));
    bool bare_alive = runUntil([&] { return bare.mediaStatus() == QMediaPlayer::LoadedMedia; }, 5000);
    waitMs(50);  // a seek inside the engine's "loaded" report is lost

    // The programs' path: the model's player on the host's clock, driven as the host drives it.
    qthost::QtHost host(u"bench", std::filesystem::temp_directory_path());
    media::MediaPlayer model(std::make_unique<qthost::QtPlayerBackend>("bench"));
    model.setAutoStart(false);
    model.setVolume(100);
    model.setUrl(path.toStdU16String());
    runUntil([&] { return model.playState() != media::PlayState::Opening; }, 5000);

    std::vector<double> bare_past, project_past, bare_start, project_start;
    int bare_stalls = 0, project_stalls = 0, unheard = 0;
    int i = 0;
    for (auto _ : state) {
        const benchmedia::Stretch s = benchmedia::stretch(i++);
        for (const bool project : {false, true}) {
            if (!project && !bare_alive) continue;
            const std::size_t from = card().capture->size();
            bool stopped = false;
            forms::Timer watcher(host.clock(), "ReadTimer");
            QTimer poll;
            if (project) {
                watcher.setInterval(kPoll_ms);
                watcher.Tick = [&] {
                    if (model.position_s().value_or(1e9) <= s.end_s) return;
                    model.pause();
                    watcher.setEnabled(false);
                    stopped = true;
                };
                host.dispatch([&] {
                    model.setStretch_s(s.start_s, s.end_s);
                    model.play();
                    watcher.setEnabled(true);
                });
            } else {
                poll.setTimerType(Qt::PreciseTimer);
                QObject::connect(&poll, &QTimer::timeout, [&] {
                    if (static_cast<double>(bare.position()) / 1000.0 <= s.end_s) return;
                    bare.pause();
                    poll.stop();
                    stopped = true;
                });
                bare.setPosition(std::llround(s.start_s * 1000));
                bare.play();
                poll.start(kPoll_ms);
            }
            if (!runUntil([&] { return stopped; }, 3000 + static_cast<int>((s.end_s - s.start_s) * 1000))) {
                (project ? project_stalls : bare_stalls)++;
                if (!project) {
                    bare_alive = false;
                    bare.stop();
                } else {
                    model.pause();
                }
                host.dispatch([&] { watcher.setEnabled(false); });
                continue;
            }
            waitMs(200);  // the tail, if any, reaches the recording
            if (const std::optional<Heard> h = heardSince(from, s, source)) {
                (project ? project_past : bare_past).push_back(h->past_end_ms);
                (project ? project_start : bare_start).push_back(h->start_ms);
            } else {
                ++unheard;
            }
        }
    }
    const benchmedia::Spread b = benchmedia::spread(bare_past), p = benchmedia::spread(project_past);
    state.counters["bare_past_end_p50_ms"] = b.p50;
    state.counters["bare_past_end_p95_ms"] = b.p95;
    state.counters["bare_past_end_max_ms"] = b.max;
    state.counters["project_past_end_p50_ms"] = p.p50;
    state.counters["project_past_end_p95_ms"] = p.p95;
    state.counters["project_past_end_max_ms"] = p.max;
    state.counters["p95_ratio_project_to_bare"] = b.p95 > 0 ? p.p95 / b.p95 : 0;
    state.counters["bare_start_p95_ms"] = benchmedia::spread(bare_start).p95;
    state.counters["project_start_p95_ms"] = benchmedia::spread(project_start).p95;
    state.counters["bare_stops"] = static_cast<double>(bare_past.size());
    state.counters["project_stops"] = static_cast<double>(project_past.size());
    state.counters["bare_stalls"] = bare_stalls;
    state.counters["project_stalls"] = project_stalls;
    state.counters["unheard"] = unheard;
}
BENCHMARK(BM_AudibleStop)->DenseRange(0, 3)->Iterations(kStops)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
