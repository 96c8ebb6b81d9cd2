// What the learner hears at a sentence's end, recorded from the virtual sound card: per medium,
// 100 stretches played and stopped two ways in the same run, alternating,
//   bare    - the bare player (bench_media.h: a playbin, plain seeks) polled by a precise 10 ms
//             QTimer and paused once past the end;
//   project - the programs' path: the model's player on the GStreamer backend, the stretch given
//             with its end, polled by a 10 ms timer of the model's clock as the Qt host drives it;
// and for each stop the source time of the last sample heard less the sentence's end: above 0 the
// learner hears that much of the next sentence's words (they follow at once in a lesson), below 0
// loses that much of the sentence's end; likewise the first sample heard less the start. The
// ratio compares the p95 of how far the heard end lies from the sentence's end, either way.
// Runs only through scripts/with-sound-card (the heard samples come from its monitor):
//   bash scripts/with-sound-card build/bench/bench_audible_stop
// A player that stands still is given up for the rest of its medium; the stalls are counted.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "bench_media.h"
#include "heard_audio.h"
#include "platform/forms/clock.h"
#include "platform/media/media_player.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_player_backend.h"

namespace {

constexpr int kPoll_ms = 10;
constexpr int kStops = 100;

benchmedia::ListeningCard& card() {
    static benchmedia::ListeningCard c;
    return c;
}

using benchmedia::runUntil;
using benchmedia::waitMs;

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

    benchmedia::BarePlaybin bare(path);
    bool bare_alive = bare.ok();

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
            if (!(project ? benchmedia::playModelStretch(host, model, s, kPoll_ms) : bare.playStretch(s, kPoll_ms))) {
                (project ? project_stalls : bare_stalls)++;
                if (!project) bare_alive = false;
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
    const auto off = [](std::vector<double> past) {
        for (double& v : past) v = std::abs(v);
        return benchmedia::spread(past).p95;
    };
    state.counters["bare_past_end_p50_ms"] = b.p50;
    state.counters["bare_past_end_p95_ms"] = b.p95;
    state.counters["bare_past_end_max_ms"] = b.max;
    state.counters["project_past_end_p50_ms"] = p.p50;
    state.counters["project_past_end_p95_ms"] = p.p95;
    state.counters["project_past_end_max_ms"] = p.max;
    state.counters["bare_end_off_p95_ms"] = off(bare_past);
    state.counters["project_end_off_p95_ms"] = off(project_past);
    state.counters["end_off_p95_ratio_project_to_bare"] = off(bare_past) > 0 ? off(project_past) / off(bare_past) : 0;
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
