#include "heard_audio.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace heard {

namespace {

// Louder than any rounding of silence, far below the noise's level.
constexpr int kAudible = 200;
// The stretch of capture matched to the source: long enough to be unique, short enough to sit
// within one reading.
constexpr std::size_t kMatchWindow = kRate_hz / 50;  // 20 ms
// A match below this normalised correlation is no match.
constexpr double kMinCorrelation = 0.6;

void put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}
void put32(std::vector<char>& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// The offset in `source` where `window` fits best, within [lo, hi]; empty when nothing fits.
std::optional<std::size_t> bestFit(const std::int16_t* window, const std::vector<std::int16_t>& source, long lo,
                                   long hi) {
    lo = std::max(0L, lo);
    hi = std::min(hi, static_cast<long>(source.size()) - static_cast<long>(kMatchWindow));
    double window_energy = 0;
    for (std::size_t i = 0; i < kMatchWindow; ++i) window_energy += double(window[i]) * window[i];
    if (window_energy <= 0) return std::nullopt;
    double best = kMinCorrelation;
    std::optional<std::size_t> at;
    for (long o = lo; o <= hi; ++o) {
        const std::int16_t* s = source.data() + o;
        double dot = 0, energy = 0;
        for (std::size_t i = 0; i < kMatchWindow; ++i) {
            dot += double(window[i]) * s[i];
            energy += double(s[i]) * s[i];
        }
        if (energy <= 0) continue;
        const double score = dot / std::sqrt(window_energy * energy);
        if (score > best) {
            best = score;
            at = static_cast<std::size_t>(o);
        }
    }
    return at;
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
};

MonitorCapture::MonitorCapture(const std::string& source) : state_(std::make_unique<State>()) {
    if (!gst_is_initialized()) gst_init(nullptr, nullptr);
    const std::string description = "pulsesrc device=" + source +
                                    " ! audioconvert ! audioresample ! audio/x-raw,format=S16LE,channels=1,rate=" +
                                    std::to_string(kRate_hz) + " ! appsink name=sink sync=false";
    GError* error = nullptr;
    state_->pipeline = gst_parse_launch(description.c_str(), &error);
    if (error) g_error_free(error);
    if (!state_->pipeline) return;
    GstElement* sink = gst_bin_get_by_name(GST_BIN(state_->pipeline), "sink");
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = [](GstAppSink* s, gpointer self) {
        auto* state = static_cast<State*>(self);
        GstSample* sample = gst_app_sink_pull_sample(s);
        if (!sample) return GST_FLOW_OK;
        GstMapInfo map;
        if (gst_buffer_map(gst_sample_get_buffer(sample), &map, GST_MAP_READ)) {
            const std::lock_guard<std::mutex> guard(state->lock);
            const std::size_t n = map.size / 2;
            const std::size_t at = state->samples.size();
            state->samples.resize(at + n);
            std::memcpy(state->samples.data() + at, map.data, n * 2);
            gst_buffer_unmap(gst_sample_get_buffer(sample), &map);
        }
        gst_sample_unref(sample);
        return GST_FLOW_OK;
    };
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, state_.get(), nullptr);
    gst_object_unref(sink);
    gst_element_set_state(state_->pipeline, GST_STATE_PLAYING);
}

MonitorCapture::~MonitorCapture() {
    if (!state_->pipeline) return;
    gst_element_set_state(state_->pipeline, GST_STATE_NULL);
    gst_object_unref(state_->pipeline);
}

bool MonitorCapture::started() {
    for (int i = 0; i < 500 && state_->pipeline; ++i) {
        if (size() > 0) return true;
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
