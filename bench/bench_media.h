#pragma once
// What the sound benchmarks share: the media they play: the matchable noise of the heard tests as WAV, CBR MP3,
// VBR MP3 and WMV, made once per run in a temporary folder (the encoded ones with ffmpeg; a medium
// ffmpeg cannot make is left out). Stretches to stop on are spread over the recording. And the
// baseline the programs' path is judged against: the bare player of this platform.
#include <gst/gst.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "heard_audio.h"
#include "platform/forms/clock.h"
#include "platform/media/media_player.h"
#include "platform/qt/qt_host.h"

namespace benchmedia {

inline constexpr double kLength_s = 12.0;

struct Medium {
    const char* name;
    const char* file;
    QStringList ffmpeg;  // arguments after "-i <wav>"; empty for the WAV itself
};

inline const std::vector<Medium>& media() {
    static const std::vector<Medium> all{
        {"wav", "noise.wav", {}},
        {"mp3_cbr", "noise_cbr.mp3", {"-c:a", "libmp3lame", "-b:a", "64k"}},
        {"mp3_vbr", "noise_vbr.mp3", {"-c:a", "libmp3lame", "-q:a", "4"}},
        {"wmv", "noise.wmv",
         {"-f", "lavfi", "-i", "testsrc=size=64x48:rate=5", "-shortest", "-c:v", "wmv2", "-b:v", "20k", "-c:a", "wmav2",
          "-b:a", "64k", "-f", "asf"}},
    };
    return all;
}

inline QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// The file of `medium`, made on first use; empty when it could not be made.
inline QString path(const Medium& medium) {
    const QString wav = folder().filePath(QStringLiteral("noise.wav"));
    static const bool written = [&] {
        const std::vector<char> bytes = heard::wavBytes(heard::noiseSignal(kLength_s));
        std::ofstream(wav.toStdString(), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return true;
    }();
    (void)written;
    if (medium.ffmpeg.isEmpty()) return wav;
    const QString out = folder().filePath(QString::fromUtf8(medium.file));
    if (QFile::exists(out)) return out;
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()) return {};
    QStringList args{"-v", "error", "-y", "-i", wav};
    args += medium.ffmpeg;
    args << out;
    if (QProcess::execute(QStringLiteral("ffmpeg"), args) != 0) return {};
    return out;
}

struct Stretch {
    double start_s;
    double end_s;
};
// Stretch i: 0.2-0.6 s long, spread over the recording. The lengths step by a golden-ratio
// fraction of a millisecond, so the ends fall anywhere between two ticks of a watcher started
// with the reading: lengths of whole milliseconds put every end on one of ten places between two
// 10 ms ticks, and a p95 then told more of where those ten places fell than of the tail.
inline Stretch stretch(int i) {
    const double start = 0.5 + std::fmod(i * 0.737, kLength_s - 2.0);
    return {start, start + 0.2 + std::fmod(i * 0.053618034, 0.4)};
}

// Runs the event loop until `done`; false after `guard_ms` (a hang, not a figure).
inline bool runUntil(const std::function<bool()>& done, int guard_ms) {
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

// Runs the event loop for `ms`.
inline void waitMs(int ms) {
    QElapsedTimer t;
    t.start();
    runUntil([&] { return t.elapsed() >= ms; }, ms + 1000);
}

// What a listening benchmark's run shares: the application, a sink of its own on the virtual
// card and the recording of its monitor (none of them without the card: ok() is false then).
struct ListeningCard {
    ListeningCard() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench";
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

// How long a stretch may take before its player counts as standing still.
inline int stallAfter_ms(Stretch s) { return 3000 + static_cast<int>((s.end_s - s.start_s) * 1000); }

// The programs' path: the model's player given the stretch with its end as a reading starts, and
// a watcher timer of the host's clock driven by the Qt host (every tick a dispatch that re-syncs
// the windows, as in the programs), pausing once the position is past the end (at or past it when
// `at_end`, as the bar's watcher does). A `preview` player, as the trainer's muted one above the
// lesson tree, is given the same stretch after the model and paused with it. False when it never
// got there (a stall).
inline bool playModelStretch(qthost::QtHost& host, media::MediaPlayer& model, Stretch s, int poll_ms,
                             bool at_end = false, media::MediaPlayer* preview = nullptr) {
    forms::Timer watcher(host.clock(), "watcher");
    watcher.setInterval(poll_ms);
    bool stopped = false;
    const auto pauseAll = [&] {
        model.pause();
        if (preview) preview->pause();
        watcher.setEnabled(false);
    };
    watcher.Tick = [&] {
        const double at = model.position_s().value_or(1e9);
        if (at_end ? at < s.end_s : at <= s.end_s) return;
        pauseAll();
        stopped = true;
    };
    host.dispatch([&] {
        for (media::MediaPlayer* player : {&model, preview}) {
            if (!player) continue;
            player->setStretch_s(s.start_s, s.end_s);
            player->play();
        }
        watcher.setEnabled(true);
    });
    if (runUntil([&] { return stopped; }, stallAfter_ms(s))) return true;
    host.dispatch(pauseAll);
    return false;
}

// The bare player: a GStreamer playbin as it comes (its own sinks, latency and clock), moved by
// plain accurate seeks without a stop position, its position read from the pipeline, nothing
// known of the media's delay. Stopped by a precise QTimer poll, it is what a plain player on this
// platform does. (QMediaPlayer, the bare player before, stands still at its first stop on a sound
// server, so it gives no figure there.)
class BarePlaybin {
public:
    explicit BarePlaybin(const QString& path) {
        if (!gst_is_initialized()) gst_init(nullptr, nullptr);
        playbin_ = gst_element_factory_make("playbin", nullptr);
        if (!playbin_) return;
        gst_object_ref_sink(playbin_);
        gchar* uri = gst_filename_to_uri(path.toUtf8().constData(), nullptr);
        g_object_set(playbin_, "uri", uri, nullptr);
        g_free(uri);
        gst_element_set_state(playbin_, GST_STATE_PAUSED);
        ok_ = gst_element_get_state(playbin_, nullptr, nullptr, 5 * GST_SECOND) == GST_STATE_CHANGE_SUCCESS;
    }
    ~BarePlaybin() {
        if (!playbin_) return;
        gst_element_set_state(playbin_, GST_STATE_NULL);
        gst_object_unref(playbin_);
    }
    BarePlaybin(const BarePlaybin&) = delete;
    BarePlaybin& operator=(const BarePlaybin&) = delete;

    bool ok() const { return ok_; }
    void seek(double position_s) {
        gst_element_seek_simple(playbin_, GST_FORMAT_TIME,
                                static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                static_cast<gint64>(position_s * GST_SECOND));
    }
    void play() { gst_element_set_state(playbin_, GST_STATE_PLAYING); }
    void pause() { gst_element_set_state(playbin_, GST_STATE_PAUSED); }
    double position_s() const {
        gint64 at = 0;
        return gst_element_query_position(playbin_, GST_FORMAT_TIME, &at) ? static_cast<double>(at) / GST_SECOND : 0;
    }

    // Plays `s` from its start and pauses once a precise `poll_ms` QTimer reads the position past
    // the end (at or past it when `at_end`). False when it never got there (a stall).
    bool playStretch(Stretch s, int poll_ms, bool at_end = false) {
        seek(s.start_s);
        play();
        QTimer poll;
        poll.setTimerType(Qt::PreciseTimer);
        bool stopped = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            const double at = position_s();
            if (at_end ? at < s.end_s : at <= s.end_s) return;
            pause();
            poll.stop();
            stopped = true;
        });
        poll.start(poll_ms);
        if (runUntil([&] { return stopped; }, stallAfter_ms(s))) return true;
        pause();
        return false;
    }

private:
    GstElement* playbin_ = nullptr;
    bool ok_ = false;
};

// p50, p95 and max of `values` (sorted in place).
struct Spread {
    double p50 = 0, p95 = 0, max = 0;
};
inline Spread spread(std::vector<double> values) {
    Spread s;
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    const auto at = [&](double q) {
        return values[std::min(values.size() - 1, static_cast<std::size_t>(q * static_cast<double>(values.size())))];
    };
    return {at(0.5), at(0.95), values.back()};
}

}  // namespace benchmedia
