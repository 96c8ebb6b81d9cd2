// How far past a sentence's end time the 10 ms end-of-sentence watcher stops the real player.
// Each iteration plays one stretch of a generated 10 s WAV (GStreamer, silent without a sound
// device) and pauses at the first 10 ms poll that reads the position past the stretch's end; the
// figure is the position read right after the pause, less the end time. Three ways in one run:
//   bare  - QMediaPlayer polled by a precise 10 ms QTimer (the baseline);
//   model - the model's MediaPlayer on QtPlayerBackend, polled the same way;
//   clock - the programs' path: a 10 ms forms::Timer on the clock the host's ClockDriver drives.
// The goal is at most 30 ms past in 95 of 100 stops: compare overshoot_p95_ms with 30.
#include <benchmark/benchmark.h>

#include <QAudioOutput>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "platform/forms/clock.h"
#include "platform/media/media_player.h"
#include "platform/qt/clock_driver.h"
#include "platform/qt/qt_environment.h"
#include "platform/qt/qt_player_backend.h"
#include "platform/qt/wav_file.h"

namespace {

constexpr double kMediaLength_s = 10.0;
constexpr int kPoll_ms = 10;

QGuiApplication& app() {
    static int argc = 1;
    static char name[] = "bench_qt_watcher";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        qthost::pinMediaBackend();
        return new QGuiApplication(argc, argv);
    }();
    return *application;
}

QString toneWav() {
    static QTemporaryDir dir;
    static const QString path = [] {
        constexpr int kRate = 22050;
        const int samples = static_cast<int>(kMediaLength_s * kRate);
        QByteArray pcm(samples * 2, '\0');
        for (int i = 0; i < samples; ++i)
            qToLittleEndian(static_cast<qint16>(std::lround(6000 * std::sin(i * 0.06))), pcm.data() + 2 * i);
        const QString file = dir.filePath(QStringLiteral("tone.wav"));
        QFile out(file);
        if (out.open(QIODevice::WriteOnly)) out.write(qthost::wavFile({kRate, 1}, pcm));
        return file;
    }();
    return path;
}

// Runs the event loop until `done`; false after a guard of `guard_ms` (a hang, not a figure).
bool runUntil(const std::function<bool()>& done, int guard_ms = 20000) {
    QElapsedTimer guard;
    guard.start();
    while (!done()) {
        if (guard.elapsed() > guard_ms) return false;
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// One stretch per iteration, spread over the media.
struct Stretch {
    double start_s;
    double end_s;
};
Stretch stretch(int i) {
    const double start = 0.5 + std::fmod(i * 0.337, kMediaLength_s - 2.5);
    return {start, start + 0.3 + std::fmod(i * 0.053, 0.9)};
}

// A player under test: seek-and-play a stretch, read the position, pause.
struct Subject {
    std::function<void(double start_s)> start;
    std::function<double()> position_s;
    std::function<void()> pause;
};

// Polls with a precise 10 ms QTimer; returns the overshoot in ms, or a negative value on a hang.
double stopWithQTimer(const Subject& subject, Stretch s) {
    subject.start(s.start_s);
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    bool stopped = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (subject.position_s() <= s.end_s) return;
        subject.pause();
        poll.stop();
        stopped = true;
    });
    poll.start(kPoll_ms);
    if (!runUntil([&] { return stopped; })) return -1;
    return (subject.position_s() - s.end_s) * 1000.0;
}

// The programs' watcher: a forms::Timer on the clock the host drives from real time.
double stopWithClock(forms::Clock& clock, qthost::ClockDriver& driver, const Subject& subject, Stretch s) {
    forms::Timer watcher(clock, "ReadTimer");
    watcher.setInterval(kPoll_ms);
    bool stopped = false;
    watcher.Tick = [&] {
        if (subject.position_s() <= s.end_s) return;
        subject.pause();
        watcher.setEnabled(false);
        stopped = true;
    };
    driver.catchUp();
    subject.start(s.start_s);
    watcher.setEnabled(true);
    driver.reschedule();
    if (!runUntil([&] { return stopped; })) return -1;
    return (subject.position_s() - s.end_s) * 1000.0;
}

void report(benchmark::State& state, std::vector<double> overshoot_ms) {
    if (overshoot_ms.empty()) return;
    std::sort(overshoot_ms.begin(), overshoot_ms.end());
    const auto at = [&](double q) {
        return overshoot_ms[std::min(overshoot_ms.size() - 1, static_cast<std::size_t>(q * static_cast<double>(overshoot_ms.size())))];
    };
    const auto within = std::count_if(overshoot_ms.begin(), overshoot_ms.end(), [](double v) { return v <= 30; });
    state.counters["overshoot_p50_ms"] = at(0.50);
    state.counters["overshoot_p95_ms"] = at(0.95);
    state.counters["overshoot_max_ms"] = overshoot_ms.back();
    state.counters["stops_within_30ms"] = static_cast<double>(within) / static_cast<double>(overshoot_ms.size());
}

enum Way { kBare, kModel, kClock };

void BM_WatcherStop(benchmark::State& state) {
    app();
    const auto way = static_cast<Way>(state.range(0));
    const std::u16string path = toneWav().toStdU16String();

    QMediaPlayer bare;
    QAudioOutput bare_audio;
    media::MediaPlayer model(std::make_unique<qthost::QtPlayerBackend>("bench"));
    Subject subject;
    if (way == kBare) {
        state.SetLabel("bare QMediaPlayer, 10 ms QTimer");
        bare.setAudioOutput(&bare_audio);
        bare.setSource(QUrl::fromLocalFile(QString::fromStdU16String(path)));
        runUntil([&] { return bare.mediaStatus() == QMediaPlayer::LoadedMedia; });
        runUntil([] { return true; });  // a seek inside the engine's "loaded" report is lost
        subject = {[&](double s) {
                       bare.setPosition(std::llround(s * 1000));
                       bare.play();
                   },
                   [&] { return static_cast<double>(bare.position()) / 1000.0; }, [&] { bare.pause(); }};
    } else {
        state.SetLabel(way == kModel ? "model player, 10 ms QTimer" : "model player, 10 ms clock timer");
        model.setAutoStart(false);
        model.setUrl(path);
        runUntil([&] { return model.playState() != media::PlayState::Opening; });
        subject = {[&](double s) {
                       model.setPosition_s(s);
                       model.play();
                   },
                   [&] { return model.position_s().value_or(1e9); }, [&] { model.pause(); }};
    }

    forms::Clock clock;
    qthost::ClockDriver driver(clock, {});
    std::vector<double> overshoot_ms;
    int i = 0;
    for (auto _ : state) {
        const Stretch s = stretch(i++);
        const double past_ms = way == kClock ? stopWithClock(clock, driver, subject, s) : stopWithQTimer(subject, s);
        if (past_ms < 0) {
            state.SkipWithError("the player did not reach the end time");
            break;
        }
        overshoot_ms.push_back(past_ms);
    }
    report(state, std::move(overshoot_ms));
}
BENCHMARK(BM_WatcherStop)
    ->Arg(kBare)
    ->Arg(kModel)
    ->Arg(kClock)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
