#include "heard_audio.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>

#include <sys/sysinfo.h>
#include <unistd.h>

namespace heard {

namespace {

// Louder than any rounding of silence, far below the noise's level.
constexpr int kAudible = 200;
// The stretch of capture matched to the source: long enough to be unique, short enough to sit
// within one reading.
constexpr auto kMatchWindow = static_cast<std::size_t>(kShortest_s * kRate_hz);
// A match below this normalised correlation is no match.
constexpr double kMinCorrelation = 0.6;
// Matched windows follow a run this far apart; a short window finds where one piece ends.
constexpr std::size_t kHop = kMatchWindow / 2;
constexpr std::size_t kEdgeWindow = 32;
// A wake-up this late means the machine gave the processors to other work meanwhile.
constexpr std::chrono::microseconds kStall{5000};  // StallWatch
constexpr std::chrono::milliseconds kBusyLook{5};     // BusyWatch
constexpr std::chrono::milliseconds kBusyTellEvery{100};
// How far a captured buffer's time may lie from the samples counted before it without the
// capture having dropped any: resampling rounds its stamps.
constexpr std::size_t kDropSlack = kRate_hz / 500;  // 2 ms

void put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}
void put32(std::vector<char>& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// The normalised correlation of `n` samples of `a` and `b`; 0 where either is silent.
double correlation(const std::int16_t* a, const std::int16_t* b, std::size_t n) {
    double dot = 0, a_energy = 0, b_energy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        dot += double(a[i]) * b[i];
        a_energy += double(a[i]) * a[i];
        b_energy += double(b[i]) * b[i];
    }
    return a_energy > 0 && b_energy > 0 ? dot / std::sqrt(a_energy * b_energy) : 0;
}

// The offset in `source` where `window` fits best, within [lo, hi]; empty when nothing fits.
std::optional<std::size_t> bestFit(const std::int16_t* window, const std::vector<std::int16_t>& source, long lo,
                                   long hi) {
    lo = std::max(0L, lo);
    hi = std::min(hi, static_cast<long>(source.size()) - static_cast<long>(kMatchWindow));
    double best = kMinCorrelation;
    std::optional<std::size_t> at;
    for (long o = lo; o <= hi; ++o) {
        const double score = correlation(window, source.data() + o, kMatchWindow);
        if (score > best) {
            best = score;
            at = static_cast<std::size_t>(o);
        }
    }
    return at;
}

// Whether the `n` captured samples at `at` are the source's at `at + shift`.
bool fits(const std::vector<std::int16_t>& capture, std::size_t at, long shift, const std::vector<std::int16_t>& source,
          std::size_t n) {
    const long from = static_cast<long>(at) + shift;
    if (from < 0 || static_cast<std::size_t>(from) + n > source.size() || at + n > capture.size()) return false;
    return correlation(capture.data() + at, source.data() + from, n) >= kMinCorrelation;
}

}  // namespace

bool virtualCardRuns() {
    const char* card = std::getenv("SORVANE_SOUND_CARD");
    return card && std::string(card) == "virtual";
}

PrivateSink::PrivateSink() : name_("sorvane_heard_" + std::to_string(::getpid())) {
    const std::string load = "pactl load-module module-null-sink sink_name=" + name_ + " 2>/dev/null";
    if (FILE* out = ::popen(load.c_str(), "r")) {
        char line[64] = {};
        if (std::fgets(line, sizeof line, out)) module_ = std::atoi(line);
        if (::pclose(out) != 0 || line[0] < '0' || line[0] > '9') module_ = -1;
    }
    if (ok()) ::setenv("PULSE_SINK", name_.c_str(), 1);
}

PrivateSink::~PrivateSink() {
    if (!ok()) return;
    ::unsetenv("PULSE_SINK");
    const std::string unload = "pactl unload-module " + std::to_string(module_) + " 2>/dev/null";
    [[maybe_unused]] const int result = std::system(unload.c_str());
}

std::vector<std::int16_t> noiseSignal(double seconds) {
    const auto count = static_cast<std::size_t>(std::lround(seconds * kRate_hz));
    std::vector<std::int16_t> out(count);
    std::uint32_t state = 0x2545F491u;
    double low = 0, lower = 0;
    for (std::size_t i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        const double white = static_cast<double>(state >> 8) / double(1u << 24) - 0.5;
        // Two one-pole low-passes less a slower one: noise of about 100 Hz to 3 kHz, which lossy
        // codecs keep well.
        low += 0.55 * (white - low);
        lower += 0.04 * (low - lower);
        out[i] = static_cast<std::int16_t>(std::clamp(std::lround((low - lower) * 40000.0), -30000L, 30000L));
    }
    return out;
}

std::vector<char> wavBytes(const std::vector<std::int16_t>& samples) {
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<char> out;
    out.reserve(44 + data);
    for (char c : std::string("RIFF")) out.push_back(c);
    put32(out, 36 + data);
    for (char c : std::string("WAVEfmt ")) out.push_back(c);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kRate_hz);
    put32(out, kRate_hz * 2);
    put16(out, 2);
    put16(out, 16);
    for (char c : std::string("data")) out.push_back(c);
    put32(out, data);
    for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

struct MonitorCapture::State {
    GstElement* pipeline = nullptr;
    mutable std::mutex lock;
    std::vector<std::int16_t> samples;
    std::vector<Starved> starved;
    // The capture's own timeline: the first buffer's time, and the samples dropped since, so a
    // buffer stamped later than the samples before it account for tells what the capture lost.
    GstClockTime first_pts = GST_CLOCK_TIME_NONE;
    std::size_t dropped = 0;
    std::unique_ptr<StallWatch> stalls;
    std::unique_ptr<BusyWatch> busy;

    void take(GstBuffer* buffer) {
        GstMapInfo map;
        if (!gst_buffer_map(buffer, &map, GST_MAP_READ)) return;
        const std::lock_guard<std::mutex> guard(lock);
        const std::size_t at = samples.size();
        noteDropped(GST_BUFFER_PTS(buffer), at);
        const std::size_t n = map.size / 2;
        samples.resize(at + n);
        std::memcpy(samples.data() + at, map.data, n * 2);
        gst_buffer_unmap(buffer, &map);
    }

    void noteDropped(GstClockTime pts, std::size_t at) {
        if (!GST_CLOCK_TIME_IS_VALID(pts)) return;
        if (!GST_CLOCK_TIME_IS_VALID(first_pts)) {
            first_pts = pts;
            return;
        }
        if (pts < first_pts) return;
        const auto stamped =
            static_cast<std::size_t>(gst_util_uint64_scale_round(pts - first_pts, kRate_hz, GST_SECOND));
        const std::size_t counted = at + dropped;
        if (stamped > counted + kDropSlack) {
            starved.push_back({Starved::Cause::CaptureDropped, at, stamped - counted});
            dropped += stamped - counted;
        } else if (stamped + kDropSlack < counted) {
            dropped -= std::min(dropped, counted - stamped);  // stamps that went back: follow them
        }
    }

    void tell(Starved::Cause cause, std::size_t lost = 0) {
        const std::lock_guard<std::mutex> guard(lock);
        starved.push_back({cause, samples.size(), lost});
    }
};

namespace {

// The captures that run, told of every stream the sound server reports running dry or overflowing.
std::mutex live_lock;
std::vector<MonitorCapture::State*> live;

// The sound server's reports reach a player as GStreamer's pulse elements log them.
void onGstLog(GstDebugCategory* category, GstDebugLevel level, const gchar*, const gchar*, gint, GObject*,
              GstDebugMessage* message, gpointer) {
    if (level > GST_LEVEL_WARNING || std::strcmp(gst_debug_category_get_name(category), "pulse") != 0) return;
    const gchar* text = gst_debug_message_get(message);
    if (!text) return;
    Starved::Cause cause;
    if (std::strstr(text, "Got underflow"))
        cause = Starved::Cause::StreamRanDry;
    else if (std::strstr(text, "Got overflow"))
        cause = Starved::Cause::StreamOverflowed;
    else
        return;
    const std::lock_guard<std::mutex> guard(live_lock);
    for (MonitorCapture::State* state : live) state->tell(cause);
}

void listenToSoundServer() {
    static const bool listening = [] {
        // A developer's own GST_DEBUG is left as it is.
        if (!std::getenv("GST_DEBUG")) gst_debug_set_threshold_for_name("pulse", GST_LEVEL_WARNING);
        gst_debug_add_log_function(&onGstLog, nullptr, nullptr);
        return true;
    }();
    (void)listening;
}

}  // namespace

StallWatch::StallWatch(std::function<void(std::chrono::microseconds slept)> tell)
    : thread_([this, tell = std::move(tell)] {
          auto before = std::chrono::steady_clock::now();
          while (!stopping_.load()) {
              std::this_thread::sleep_for(std::chrono::milliseconds(1));
              const auto now = std::chrono::steady_clock::now();
              const auto slept = std::chrono::duration_cast<std::chrono::microseconds>(now - before);
              before = now;
              if (slept >= kStall) tell(slept);
          }
      }) {}

StallWatch::~StallWatch() {
    stopping_ = true;
    thread_.join();
}

BusyWatch::BusyWatch(std::function<void()> tell)
    : thread_([this, tell = std::move(tell)] {
          const long processors = get_nprocs();
          auto told = std::chrono::steady_clock::time_point{};
          while (!stopping_.load()) {
              std::this_thread::sleep_for(kBusyLook);
              // The fourth field counts the threads ready to run (this one among them) over all.
              std::ifstream loadavg("/proc/loadavg");
              double one = 0, five = 0, fifteen = 0;
              long ready = 0;
              if (!(loadavg >> one >> five >> fifteen >> ready) || ready - 1 < processors) continue;
              const auto now = std::chrono::steady_clock::now();
              if (now - told < kBusyTellEvery) continue;
              told = now;
              tell();
          }
      }) {}

BusyWatch::~BusyWatch() {
    stopping_ = true;
    thread_.join();
}

const char* describe(Starved::Cause cause) {
    switch (cause) {
        case Starved::Cause::StreamRanDry: return "a player's stream ran dry on the sound server";
        case Starved::Cause::StreamOverflowed: return "a player's stream overflowed on the sound server";
        case Starved::Cause::ProcessStalled: return "the machine kept this process from running";
        case Starved::Cause::CaptureDropped: return "the capture dropped samples";
        case Starved::Cause::ProcessorsTaken: return "other work took every processor";
    }
    return "";
}

MonitorCapture::MonitorCapture(const std::string& source) : source_(source), state_(std::make_unique<State>()) {
    if (!gst_is_initialized()) gst_init(nullptr, nullptr);
    // Two seconds of room, so a capture the machine keeps waiting catches up instead of dropping.
    const std::string description = "pulsesrc buffer-time=2000000 device=" + source +
                                    " ! audioconvert ! audioresample ! audio/x-raw,format=S16LE,channels=1,rate=" +
                                    std::to_string(kRate_hz) + " ! appsink name=sink sync=false";
    GError* error = nullptr;
    state_->pipeline = gst_parse_launch(description.c_str(), &error);
    if (error) g_error_free(error);
    if (!state_->pipeline) return;
    GstElement* sink = gst_bin_get_by_name(GST_BIN(state_->pipeline), "sink");
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = [](GstAppSink* s, gpointer self) {
        GstSample* sample = gst_app_sink_pull_sample(s);
        if (!sample) return GST_FLOW_OK;
        static_cast<State*>(self)->take(gst_sample_get_buffer(sample));
        gst_sample_unref(sample);
        return GST_FLOW_OK;
    };
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, state_.get(), nullptr);
    gst_object_unref(sink);
    listenToSoundServer();
    {
        const std::lock_guard<std::mutex> guard(live_lock);
        live.push_back(state_.get());
    }
    state_->stalls = std::make_unique<StallWatch>([state = state_.get()](std::chrono::microseconds slept) {
        state->tell(Starved::Cause::ProcessStalled, static_cast<std::size_t>(slept.count() * kRate_hz / 1000000));
    });
    state_->busy =
        std::make_unique<BusyWatch>([state = state_.get()] { state->tell(Starved::Cause::ProcessorsTaken); });
    gst_element_set_state(state_->pipeline, GST_STATE_PLAYING);
}

MonitorCapture::~MonitorCapture() {
    if (!state_->pipeline) return;
    {
        const std::lock_guard<std::mutex> guard(live_lock);
        live.erase(std::remove(live.begin(), live.end(), state_.get()), live.end());
    }
    state_->stalls.reset();
    state_->busy.reset();
    gst_element_set_state(state_->pipeline, GST_STATE_NULL);
    gst_object_unref(state_->pipeline);
}

bool MonitorCapture::started() {
    for (int i = 0; i < 500 && state_->pipeline; ++i) {
        if (size() > 0) return true;
        if (i == 10 && source_.ends_with(".monitor")) {
            // A null sink that nothing has asked for a latency renders two seconds at a time, and
            // goes on to the end of that block after the capture asks for less: woken from a
            // suspend, it starts anew at the capture's latency.
            const std::string suspend = "pactl suspend-sink " + source_.substr(0, source_.size() - 8);
            [[maybe_unused]] const int suspended = std::system((suspend + " 1 2>/dev/null").c_str());
            [[maybe_unused]] const int resumed = std::system((suspend + " 0 2>/dev/null").c_str());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return size() > 0;
}

std::size_t MonitorCapture::size() const {
    const std::lock_guard<std::mutex> guard(state_->lock);
    return state_->samples.size();
}

std::vector<std::int16_t> MonitorCapture::samples(std::size_t from) const {
    const std::lock_guard<std::mutex> guard(state_->lock);
    if (from >= state_->samples.size()) return {};
    return {state_->samples.begin() + static_cast<long>(from), state_->samples.end()};
}

std::vector<Starved> MonitorCapture::starved(std::size_t from) const {
    const std::lock_guard<std::mutex> guard(state_->lock);
    std::vector<Starved> since;
    for (Starved s : state_->starved) {
        if (s.at < from) continue;
        s.at -= from;
        since.push_back(s);
    }
    return since;
}

std::vector<Run> soundRuns(const std::vector<std::int16_t>& capture, double gap_s) {
    const auto gap = static_cast<std::size_t>(gap_s * kRate_hz);
    std::vector<Run> runs;
    for (std::size_t i = 0; i < capture.size(); ++i) {
        if (std::abs(capture[i]) < kAudible) continue;
        if (!runs.empty() && i - runs.back().last <= gap)
            runs.back().last = i;
        else
            runs.push_back({i, i});
    }
    return runs;
}

std::optional<double> Piece::from_s() const {
    if (!shift) return std::nullopt;
    return static_cast<double>(static_cast<long>(first) + *shift) / kRate_hz;
}

std::optional<double> Piece::to_s() const {
    if (!shift) return std::nullopt;
    return static_cast<double>(static_cast<long>(last + 1) + *shift) / kRate_hz;
}

std::vector<Piece> heardPieces(const std::vector<std::int16_t>& capture, const Run& run,
                               const std::vector<std::int16_t>& source, double lo_s, double hi_s) {
    std::vector<Piece> pieces;
    if (run.last >= capture.size() || run.first > run.last) return pieces;
    if (run.last + 1 - run.first < kMatchWindow) {
        pieces.push_back({run.first, run.last, std::nullopt});
        return pieces;
    }
    const auto lo = static_cast<long>(lo_s * kRate_hz);
    const auto hi = static_cast<long>(hi_s * kRate_hz) - static_cast<long>(kMatchWindow);
    const std::size_t final_at = run.last + 1 - kMatchWindow;
    // Windows a hop apart, the last one ending on the run's last sample. Each either goes on with
    // the piece before it or is looked up in the source and starts a piece of its own.
    for (std::size_t at = run.first;; at = std::min(at + kHop, final_at)) {
        std::optional<long> shift;
        if (!pieces.empty() && pieces.back().shift && fits(capture, at, *pieces.back().shift, source, kMatchWindow))
            shift = pieces.back().shift;
        else if (const std::optional<std::size_t> o = bestFit(capture.data() + at, source, lo, hi))
            shift = static_cast<long>(*o) - static_cast<long>(at);
        const std::size_t window_last = at + kMatchWindow - 1;
        if (!pieces.empty() && pieces.back().shift == shift) {
            pieces.back().last = window_last;
        } else if (pieces.empty()) {
            pieces.push_back({at, window_last, shift});
        } else {
            // The windows overlap: the piece before ends where its samples stop fitting it, or
            // where this one's start to fit.
            Piece& before = pieces.back();
            const std::size_t earliest = std::max(before.first + 1, at > kHop ? at - kHop : 0);
            std::size_t boundary = earliest;
            if (before.shift) {
                while (boundary + kEdgeWindow <= window_last + 1 &&
                       fits(capture, boundary, *before.shift, source, kEdgeWindow))
                    boundary += kEdgeWindow / 4;
                boundary = std::min(boundary + kEdgeWindow / 2, window_last);
            } else if (shift) {
                boundary = at;
                while (boundary >= earliest + kEdgeWindow / 4 &&
                       fits(capture, boundary - kEdgeWindow / 4, *shift, source, kEdgeWindow))
                    boundary -= kEdgeWindow / 4;
            }
            before.last = boundary - 1;
            pieces.push_back({boundary, window_last, shift});
        }
        if (at == final_at) break;
    }
    return pieces;
}

HeardStretch matchRun(const std::vector<std::int16_t>& capture, const Run& run,
                      const std::vector<std::int16_t>& source, double start_s, double end_s, double within_s) {
    HeardStretch heard;
    if (run.last + 1 - run.first < kMatchWindow || run.last >= capture.size()) return heard;
    const auto within = static_cast<long>(within_s * kRate_hz);
    const auto start = static_cast<long>(start_s * kRate_hz);
    if (auto at = bestFit(capture.data() + run.first, source, start - within, start + within))
        heard.from_s = static_cast<double>(*at) / kRate_hz;
    const auto end = static_cast<long>(end_s * kRate_hz) - static_cast<long>(kMatchWindow);
    if (auto at = bestFit(capture.data() + run.last + 1 - kMatchWindow, source, end - within, end + within))
        heard.to_s = static_cast<double>(*at + kMatchWindow) / kRate_hz;
    return heard;
}

}  // namespace heard
