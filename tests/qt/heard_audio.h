#pragma once
// What a learner hears, for the tests and benchmarks that run on the virtual sound card: a capture
// of the card's monitor (everything the programs play), and the matching of what was captured to
// the media time it came from. The media played is a noise signal made here: every stretch of it
// is unlike every other, so a few milliseconds of capture tell where in the media they come from,
// whatever the resampling and codecs did on the way.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace heard {

// The sample rate of the signal and of the capture.
inline constexpr int kRate_hz = 16000;
// Sound shorter than this is too short to tell where in the source it comes from.
inline constexpr double kShortest_s = 0.02;

// Whether the virtual sound card runs (scripts/with-sound-card says so when it starts it). Without
// it the tests that listen skip: they never sound through a user's speakers.
bool virtualCardRuns();

// A null sink of this process's own on the virtual card, made the default for every stream the
// process opens from then on (PULSE_SINK), so tests that run side by side never hear each other.
// Its monitor hears what the process plays. Removed again on destruction.
class PrivateSink {
public:
    PrivateSink();
    ~PrivateSink();
    PrivateSink(const PrivateSink&) = delete;
    PrivateSink& operator=(const PrivateSink&) = delete;
    bool ok() const { return module_ >= 0; }
    std::string monitor() const { return name_ + ".monitor"; }

private:
    std::string name_;
    int module_ = -1;
};

// The matchable signal: band-limited noise, `seconds` long at kRate_hz, the same for every call.
std::vector<std::int16_t> noiseSignal(double seconds);
// A mono 16-bit WAV file of `samples` at kRate_hz.
std::vector<char> wavBytes(const std::vector<std::int16_t>& samples);

// Tells when this process was kept from running (other work had the processors): a thread sleeps
// a millisecond at a time and tells how long it slept each time it woke 5 ms or more late, from
// construction to destruction. `tell` runs on that thread.
class StallWatch {
public:
    explicit StallWatch(std::function<void(std::chrono::microseconds slept)> tell);
    ~StallWatch();
    StallWatch(const StallWatch&) = delete;
    StallWatch& operator=(const StallWatch&) = delete;

private:
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// Tells when every processor of the machine was taken: more threads ready to run than the machine
// has processors (/proc/loadavg), looked at every 5 ms and told at most every 100 ms while it
// lasts, from construction to destruction. `tell` runs on a thread of its own.
class BusyWatch {
public:
    explicit BusyWatch(std::function<void()> tell);
    ~BusyWatch();
    BusyWatch(const BusyWatch&) = delete;
    BusyWatch& operator=(const BusyWatch&) = delete;

private:
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// Where sound may have been lost for the machine's sake, not the program's: the sound server
// telling a player that its stream ran dry or overflowed, this process kept from running for a
// while (other work had the processors), every processor of the machine taken (BusyWatch), or
// samples the capture itself had to drop. `at` is the
// capture's sample count when it was told (a report comes some time after what it is about);
// `lost` the samples dropped or stalled for.
struct Starved {
    enum class Cause { StreamRanDry, StreamOverflowed, ProcessStalled, CaptureDropped, ProcessorsTaken };
    Cause cause;
    std::size_t at = 0;
    std::size_t lost = 0;
};
const char* describe(Starved::Cause cause);

// Records the monitor source from construction to destruction, as 16-bit mono at kRate_hz, and
// what the card reported losing while it did.
class MonitorCapture {
public:
    explicit MonitorCapture(const std::string& source);
    ~MonitorCapture();
    MonitorCapture(const MonitorCapture&) = delete;
    MonitorCapture& operator=(const MonitorCapture&) = delete;

    // Whether samples are coming in (waits for the first ones, five seconds at most).
    bool started();
    // How many samples have come in so far, and a copy of them from `from` on.
    std::size_t size() const;
    std::vector<std::int16_t> samples(std::size_t from = 0) const;
    // What was lost from `from` on, its `at` counted from `from`.
    std::vector<Starved> starved(std::size_t from = 0) const;

    struct State;

private:
    std::string source_;
    std::unique_ptr<State> state_;
};

// A run of sound in a capture: sample indices of its first and last audible sample.
struct Run {
    std::size_t first = 0;
    std::size_t last = 0;
    double length_s() const { return static_cast<double>(last + 1 - first) / kRate_hz; }
};
// The runs of sound, split where at least `gap_s` of silence lies between two.
std::vector<Run> soundRuns(const std::vector<std::int16_t>& capture, double gap_s);

// A stretch of a run heard as one unbroken stretch of the source: captured sample i in [first, last]
// is source sample i + shift. Without a shift it matched nothing (or was too short to tell).
struct Piece {
    std::size_t first = 0;
    std::size_t last = 0;
    std::optional<long> shift;
    // The source times of its first sample and of the sample just past its last.
    std::optional<double> from_s() const;
    std::optional<double> to_s() const;
};
// The pieces of `run`, each matched to the stretch [lo_s, hi_s] of `source`: a run heard as it
// was played is one piece; one that skipped or went back in the source is several.
std::vector<Piece> heardPieces(const std::vector<std::int16_t>& capture, const Run& run,
                               const std::vector<std::int16_t>& source, double lo_s, double hi_s);

// The media time (s) at which the sound of `run` began and ended: its first and last samples
// matched to `source`, searched within `within_s` of `start_s` and `end_s`. Empty where no stretch
// of the source matches.
struct HeardStretch {
    std::optional<double> from_s;
    std::optional<double> to_s;
};
HeardStretch matchRun(const std::vector<std::int16_t>& capture, const Run& run,
                      const std::vector<std::int16_t>& source, double start_s, double end_s, double within_s);

}  // namespace heard
