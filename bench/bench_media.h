#pragma once
// What the sound benchmarks share: the media they play: the matchable noise of the heard tests as WAV, CBR MP3,
// VBR MP3 and WMV, made once per run in a temporary folder (the encoded ones with ffmpeg; a medium
// ffmpeg cannot make is left out). Stretches to stop on are spread over the recording.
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
#include <string>
#include <vector>

#include "heard_audio.h"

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
// Stretch i: 0.2-0.6 s long, spread over the recording.
inline Stretch stretch(int i) {
    const double start = 0.5 + std::fmod(i * 0.737, kLength_s - 2.0);
    return {start, start + 0.2 + std::fmod(i * 0.053, 0.4)};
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
