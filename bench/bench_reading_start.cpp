// Key to sound: how long after a reading is started the learner hears its first sample, on the
// virtual sound card, the programs' path beside the bare player of this platform in the same run,
// idle and beside a busy loop per core. Per medium, 120 readings; each is started two ways, in turn
// (which goes first alternates):
//   bare    - the bare player (bench_media.h: a playbin) seeks and plays, a precise 10 ms QTimer
//             pauses it past the end;
//   project - as F7 in the trainer: through the Qt host, the main player (the model's player on
//             the GStreamer backend) and the muted preview player are given the stretch and play,
//             a 10 ms watcher of the host's clock pauses both past the end.
// The figure is the time from the start (the key) to the arrival of the first audible sample in the
// recording of the card's monitor (capture_clock.h). The recording comes in about 10 ms at a time,
// so a sample a millisecond later can arrive 10 ms later; `*_played_*` give the time the card
// played the sample (its arrival less the samples after it in the same delivery). And every reading
// of the project must be heard once and whole: `project_twice` counts readings heard again from an
// earlier place (a restart while sounding), `project_cut` readings with sound missing or a start or
// end off its place by more than 15 ms, `project_unheard` readings not heard at all, `handovers`
// the player's take-overs by a new pipeline; `bare_cut` counts the bare player's readings with
// sound missing (it plays a codec's delay early and runs past the end, so only that is judged),
// which tells what the sound server itself lost. `project_start_late` counts the project's readings
// whose first sound heard lies more than 4 ms past the stretch's start (the heard tests' bound),
// `bare_start_late` the bare player's more than 4 ms past its earliest start (it plays a codec's
// delay early); `*_start_max_ms` the most either lost; each reading's start offset goes to stderr.
// Each reading not heard whole is written to stderr.
// project_ok is 1 when the project's p50 and p95 are within 1.3 times the bare player's and no
// reading was heard twice, cut or not at all.
// Between two readings a pause of 0.1-1 s, as the pause timers give. Each player reads one stretch
// untimed first (the virtual card starts its very first stream late). A bare player that stands
// still is made anew (it has no way out of a stream the sound server holds up); `bare_stalls`
// counts them, and its stalled readings are left out of its figures.
//   bash scripts/with-sound-card build/bench/bench_reading_start
#include <benchmark/benchmark.h>

#include <QString>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench_media.h"
#include "busy_load.h"
#include "capture_clock.h"
#include "heard_audio.h"
#include "platform/media/media_player.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_player_backend.h"

namespace {

constexpr int kPoll_ms = 10;
// Some readings of both players arrive one delivery of the recording (10 ms) later than the rest;
// with 60, the p95 was the third slowest and swung with how many of those one run drew (p95 ratio
// 1.09 to 1.64 on the same build). 120 per case.
constexpr int kReadings = 120;
constexpr int kPauses_ms[] = {100, 400, 1000, 250, 700};
// The tail of a reading reaches the recording within this.
constexpr int kTail_ms = 150;
// Heard from further than this after the stretch's start, or ended this much before its end: cut.
constexpr double kCutSlack_s = 0.015;
// Silence in a reading longer than this splits it.
constexpr double kGap_s = 0.008;

int g_handovers = 0;
QtMessageHandler g_before = nullptr;
void countHandovers(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QStringLiteral("takes over"))) ++g_handovers;
    if (g_before) g_before(type, context, message);
}

benchmedia::ListeningCard& card() {
    static benchmedia::ListeningCard c;
    return c;
}
// When each sample of the card's recording came in; null without the card.
const benchmedia::CaptureClock* captureClock() {
    static const std::unique_ptr<benchmedia::CaptureClock> clock =
        card().ok() ? std::make_unique<benchmedia::CaptureClock>(*card().capture) : nullptr;
    return clock.get();
}

using benchmedia::runUntil;
using benchmedia::waitMs;

double loadAverage() {
    double one = 0;
    std::ifstream("/proc/loadavg") >> one;
    return one;
}

enum class Heard { Whole, Unheard, Twice, Cut };

struct Reading {
    Heard heard = Heard::Unheard;
    std::optional<double> key_to_sound_ms;
    std::optional<double> key_to_played_ms;
    std::optional<double> start_off_ms;  // where the first sound heard lies from the stretch's start
};

// What was heard of stretch `s` since sample `from`, started at `key_ns`. `exact`: the player
// plays source times and silences the stretch's end, so a start or end off by more than
// kCutSlack_s is a cut (the bare player plays a codec's delay early and runs past the end).
Reading judge(std::size_t from, std::int64_t key_ns, benchmedia::Stretch s, const std::vector<std::int16_t>& source,
              bool exact) {
    Reading r;
    const std::vector<std::int16_t> samples = card().capture->samples(from);
    const std::vector<heard::Run> runs = heard::soundRuns(samples, kGap_s);
    if (runs.empty()) return r;
    if (const std::optional<std::int64_t> at = captureClock()->arrival_ns(from + runs.front().first))
        r.key_to_sound_ms = static_cast<double>(*at - key_ns) / 1e6;
    if (const std::optional<std::int64_t> at = captureClock()->played_ns(from + runs.front().first))
        r.key_to_played_ms = static_cast<double>(*at - key_ns) / 1e6;
    std::vector<heard::HeardStretch> parts;
    double heard_s = 0;
    for (const heard::Run& run : runs) {
        parts.push_back(heard::matchRun(samples, run, source, s.start_s, s.end_s, 0.3));
        heard_s += run.length_s();
    }
    if (parts.front().from_s) r.start_off_ms = (*parts.front().from_s - s.start_s) * 1000;
    // A place heard again: a part that begins before the one before it ended, or more sound than
    // the stretch holds (the bare player runs on past the end).
    for (std::size_t i = 1; i < parts.size(); ++i)
        if (parts[i].from_s && parts[i - 1].to_s && *parts[i].from_s < *parts[i - 1].to_s - 0.02) r.heard = Heard::Twice;
    if (exact && heard_s > s.end_s - s.start_s + 0.05) r.heard = Heard::Twice;
    // Sound missing: less heard than the stretch holds (a gap, or a start or end lost), and for the
    // project, a start or end off its place. (A split alone is no cut: the signal has a quiet
    // spot or two of more than kGap_s.)
    const bool missing = heard_s < s.end_s - s.start_s - kCutSlack_s;
    const bool start_lost = exact && (!parts.front().from_s || *parts.front().from_s > s.start_s + kCutSlack_s);
    const bool end_lost = exact && (!parts.back().to_s || *parts.back().to_s < s.end_s - kCutSlack_s);
    if (r.heard != Heard::Twice) r.heard = missing || start_lost || end_lost ? Heard::Cut : Heard::Whole;
    if (r.heard != Heard::Whole) {
        // Each run heard: its length, and where it began and ended against the stretch (? where
        // it matches no place of the recording near the stretch).
        std::string told;
        const auto ms = [](std::optional<double> at_s, double of_s) {
            char text[16];
            if (at_s) std::snprintf(text, sizeof text, "%+.1f", (*at_s - of_s) * 1000);
            return at_s ? std::string(text) : std::string("?");
        };
        for (std::size_t i = 0; i < runs.size(); ++i)
            told += " [" + std::to_string(static_cast<int>(runs[i].length_s() * 1000)) + " ms, " +
                    ms(parts[i].from_s, s.start_s) + " .. " + ms(parts[i].to_s, s.end_s) + "]";
        std::fprintf(stderr, "%s %.3f-%.3f s heard %s:%s\n", exact ? "project" : "bare", s.start_s, s.end_s,
                     r.heard == Heard::Twice ? "twice" : "cut", told.c_str());
    }
    return r;
}

struct Tally {
    std::vector<double> key_to_sound_ms;
    std::vector<double> key_to_played_ms;
    std::vector<double> start_off_ms;
    int twice = 0, cut = 0, unheard = 0, stalls = 0;
    void add(const Reading& r) {
        if (r.key_to_sound_ms) key_to_sound_ms.push_back(*r.key_to_sound_ms);
        if (r.start_off_ms) start_off_ms.push_back(*r.start_off_ms);
        if (r.key_to_played_ms) key_to_played_ms.push_back(*r.key_to_played_ms);
        twice += r.heard == Heard::Twice;
        cut += r.heard == Heard::Cut;
        unheard += r.heard == Heard::Unheard;
    }
};

void BM_ReadingStart(benchmark::State& state) {
    if (!captureClock()) {
        state.SkipWithError("no virtual sound card: run through scripts/with-sound-card");
        return;
    }
    static const QtMessageHandler before = qInstallMessageHandler(countHandovers);
    g_before = before;
    const benchmedia::Medium& medium = benchmedia::media()[static_cast<std::size_t>(state.range(0))];
    const bool loaded = state.range(1) != 0;
    state.SetLabel(std::string(medium.name) + (loaded ? " busy" : " idle"));
    const QString path = benchmedia::path(medium);
    if (path.isEmpty()) {
        state.SkipWithError("ffmpeg could not make the medium");
        return;
    }
    const std::vector<std::int16_t> source = heard::noiseSignal(benchmedia::kLength_s);

    std::unique_ptr<benchmedia::BarePlaybin> bare;
    const auto newBare = [&] {
        bare.reset();
        bare = std::make_unique<benchmedia::BarePlaybin>(path);
        if (bare->ok()) bare->playStretch(benchmedia::stretch(0), kPoll_ms);  // untimed
        return bare->ok();
    };
    if (!newBare()) {
        state.SkipWithError("the bare player could not open the medium");
        return;
    }
    qthost::QtHost host(u"bench", std::filesystem::temp_directory_path());
    media::MediaPlayer main{std::make_unique<qthost::QtPlayerBackend>("main")};
    media::MediaPlayer preview{std::make_unique<qthost::QtPlayerBackend>("preview")};
    for (media::MediaPlayer* player : {&main, &preview}) {
        player->setAutoStart(false);
        player->setVolume(player == &main ? 100 : 0);
        player->setUrl(path.toStdU16String());
    }
    runUntil([&] { return main.playState() != media::PlayState::Opening && preview.playState() != media::PlayState::Opening; },
             5000);
    benchmedia::playModelStretch(host, main, benchmedia::stretch(0), kPoll_ms, false, &preview);  // untimed

    std::optional<benchmedia::BusyLoad> load;
    if (loaded) load.emplace();
    const double load_at_start = loadAverage();
    g_handovers = 0;
    Tally bare_tally, project_tally;
    int i = 0;
    for (auto _ : state) {
        const benchmedia::Stretch s = benchmedia::stretch(++i);
        for (const bool project : {i % 2 == 0, i % 2 != 0}) {
            const std::size_t from = card().capture->size();
            const std::int64_t key_ns = benchmedia::steadyNow_ns();
            const bool stopped = project ? benchmedia::playModelStretch(host, main, s, kPoll_ms, false, &preview)
                                         : bare->playStretch(s, kPoll_ms);
            waitMs(kTail_ms);
            const Reading r = judge(from, key_ns, s, source, project);
            if (project) {
                project_tally.add(r);
                project_tally.stalls += !stopped;
                if (!stopped)
                    std::fprintf(stderr, "project %.3f-%.3f s stood still at %.3f s\n", s.start_s, s.end_s,
                                 main.position_s().value_or(-1));
            } else if (stopped) {
                bare_tally.add(r);
            } else {
                ++bare_tally.stalls;
                newBare();
            }
            waitMs(kPauses_ms[i % std::size(kPauses_ms)]);
        }
    }
    const double load_at_end = loadAverage();
    load.reset();

    const benchmedia::Spread b = benchmedia::spread(bare_tally.key_to_sound_ms);
    const benchmedia::Spread p = benchmedia::spread(project_tally.key_to_sound_ms);
    for (const auto& [way, tally] : {std::pair{"bare", &bare_tally}, std::pair{"project", &project_tally}}) {
        const benchmedia::Spread played = benchmedia::spread(tally->key_to_played_ms);
        state.counters[std::string(way) + "_played_p50_ms"] = played.p50;
        state.counters[std::string(way) + "_played_p95_ms"] = played.p95;
    }
    const double p50_ratio = b.p50 > 0 ? p.p50 / b.p50 : 0;
    const double p95_ratio = b.p95 > 0 ? p.p95 / b.p95 : 0;
    for (const auto& [way, spread] : {std::pair{"bare", b}, std::pair{"project", p}}) {
        state.counters[std::string(way) + "_p50_ms"] = spread.p50;
        state.counters[std::string(way) + "_p95_ms"] = spread.p95;
        state.counters[std::string(way) + "_max_ms"] = spread.max;
    }
    // Starts lost: the project's first sound heard more than 4 ms past the stretch's start (as the
    // heard tests judge); the bare player's past its earliest start (it plays a codec's delay early).
    const auto lateStarts = [](const std::vector<double>& offsets_ms, double usual_ms) {
        return static_cast<double>(std::count_if(offsets_ms.begin(), offsets_ms.end(),
                                                 [&](double off_ms) { return off_ms > usual_ms + 4.0; }));
    };
    const std::vector<double>& bare_off_ms = bare_tally.start_off_ms;
    const double bare_earliest_ms = bare_off_ms.empty() ? 0 : *std::min_element(bare_off_ms.begin(), bare_off_ms.end());
    state.counters["project_start_late"] = lateStarts(project_tally.start_off_ms, 0);
    state.counters["bare_start_late"] = lateStarts(bare_off_ms, bare_earliest_ms);
    state.counters["project_start_max_ms"] = benchmedia::spread(project_tally.start_off_ms).max;
    state.counters["bare_start_max_ms"] = benchmedia::spread(bare_off_ms).max - bare_earliest_ms;
    for (const auto& [way, tally] : {std::pair{"bare", &bare_tally}, std::pair{"project", &project_tally}}) {
        for (const auto& [what, values] : {std::pair{"start offsets", &tally->start_off_ms},
                                           std::pair{"key to sound", &tally->key_to_sound_ms},
                                           std::pair{"key to played", &tally->key_to_played_ms}}) {
            std::fprintf(stderr, "%s %s ms:", way, what);
            for (const double ms : *values) std::fprintf(stderr, " %.1f", ms);
            std::fprintf(stderr, "\n");
        }
    }
    state.counters["p50_ratio"] = p50_ratio;
    state.counters["p95_ratio"] = p95_ratio;
    state.counters["project_twice"] = project_tally.twice;
    state.counters["project_cut"] = project_tally.cut;
    state.counters["project_unheard"] = project_tally.unheard;
    state.counters["project_stalls"] = project_tally.stalls;
    state.counters["handovers"] = g_handovers;
    state.counters["bare_stalls"] = bare_tally.stalls;
    state.counters["bare_unheard"] = bare_tally.unheard;
    state.counters["bare_twice"] = bare_tally.twice;
    state.counters["bare_cut"] = bare_tally.cut;
    state.counters["load_start"] = load_at_start;
    state.counters["load_end"] = load_at_end;
    state.counters["project_ok"] = p50_ratio > 0 && p50_ratio <= 1.3 && p95_ratio <= 1.3 && project_tally.twice == 0 &&
                                   project_tally.cut == 0 && project_tally.unheard == 0;
}
// Medium (0 WAV, 1 CBR MP3) by load (0 idle, 1 a busy loop per core).
BENCHMARK(BM_ReadingStart)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(kReadings)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
