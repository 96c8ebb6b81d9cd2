// What the learner hears, recorded from the virtual sound card: a sentence played through the
// trainer's real players starts on its start and falls silent at its end; a repeat has its pause
// of silence between the readings; the bar's loop reads its sentences the same way, lesson after
// lesson, holding no more descriptors or threads as it goes; hundreds of readings in a row never
// stall; and follow-read records a take while the lesson plays. Each test plays into a sink of its
// own and records its monitor; what was heard is judged reading by reading (heard_readings.h), so a
// machine too busy to feed the card in time loses sound without failing a test, and the program's
// own faults fail it whatever the load. Without the virtual card (scripts/with-sound-card) they skip.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/hooks.h"
#include "engine/lesson_engine.h"
#include "heard_audio.h"
#include "heard_readings.h"
#include "listening_test.h"
#include "mini/bar.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_recorder_backend.h"
#include "views/practice/scratch_recorder.h"
#include "views/practice/voice_view.h"
#include "platform/text/document.h"
#include "platform/text/substr.h"
#include "qt_test_support.h"
#include "text/files.h"
#include "window/form1.h"

namespace {

constexpr std::u16string_view kBook = u"新概念英语第一册";  // own recording per lesson, volume 100
constexpr double kRecording_s = 8.0;
// What the card goes on hearing after a reading has ended before the reading counts as all heard:
// longer than the 10 ms pause before a repeat and the time a repeat takes to sound.
constexpr double kQuietAfter_s = 0.5;
// How long after its pause a reading may begin to sound, and on a machine too busy to feed the
// card (a bare player of this platform: p95 0.12 s at load 60 on 8 cores).
constexpr double kLateSound_s = 0.3;
constexpr double kLateSoundStarved_s = 1.0;
// What the players have handed to the sound server and not yet sounded: the pipeline's 30 ms and
// the server's 110 ms buffer.
constexpr double kHandedOver_s = 0.15;
// A program that neither ends a reading nor sounds for this long has stalled for good: the player
// hands a stream the sound server holds over to a new pipeline within about a second.
constexpr int kStall_ms = 10000;
// Descriptors and threads that come and go as pipelines start and stop.
constexpr long kHoldingsSlack = 2;

using heard::Sentence;

std::u16string Decimal(double seconds) {
    std::ostringstream out;
    out << seconds;
    return text::FromUtf8(out.str());
}

// A lesson file of `sentences` on the noise recording.
std::u16string LessonText(const std::vector<Sentence>& sentences) {
    std::u16string lesson = u"*";
    for (std::size_t i = 0; i < sentences.size(); ++i)
        lesson += u"^Say$say$^ ^" + text::FromUtf8(std::to_string(i + 1)) + u"^#说#" + Decimal(sentences[i].start_s) +
                  u"#" + Decimal(sentences[i].end_s) + u"###*";
    return lesson;
}

// `count` readings of `sentences` in turn, the first again after the last.
std::vector<Sentence> InTurn(const std::vector<Sentence>& sentences, std::size_t count) {
    std::vector<Sentence> readings;
    for (std::size_t i = 0; i < count; ++i) readings.push_back(sentences[i % sentences.size()]);
    return readings;
}

// Open descriptors and threads of this process.
struct Holdings {
    long descriptors = 0;
    long threads = 0;
};
Holdings HeldNow() {
    const auto count = [](const char* folder) {
        long n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
        return n;
    };
    return {count("/proc/self/fd"), count("/proc/self/task")};
}

// Counts a timer's ticks, running `before` ahead of each (its count given) and then the tick.
void CountTicks(forms::Timer& timer, int& ticks, std::function<void(int)> before = {}) {
    timer.Tick = [&ticks, tick = timer.Tick, before = std::move(before)] {
        ++ticks;
        if (before) before(ticks);
        tick();
    };
}

// Runs the event loop until `done` holds; false when `progress` stood still for kStall_ms first.
bool RunWhileProgressing(const std::function<bool()>& done, const int& progress) {
    QElapsedTimer since;
    since.start();
    int seen = progress;
    bool stalled = false;
    qttest::runUntil(
        [&] {
            if (progress != seen) {
                seen = progress;
                since.restart();
            }
            stalled = since.elapsed() > kStall_ms;
            return stalled || done();
        },
        std::numeric_limits<int>::max());
    return !stalled;
}

void ExpectHoldsNoMore(const Holdings& before, const Holdings& after) {
    EXPECT_LE(after.descriptors, before.descriptors + kHoldingsSlack) << "descriptors left open";
    EXPECT_LE(after.threads, before.threads + kHoldingsSlack) << "threads left running";
}

class HeardSentenceTest : public heard::ListeningTest {
protected:
    void SetUp() override {
        ListeningTest::SetUp();
        if (!ready()) return;
        source_ = heard::noiseSignal(kRecording_s);
    }

    // The book's list, lesson 1 on `sentences` and its recording: the noise as a WAV file, or the
    // committed `fixture` of its first four seconds (the player tells media by their content).
    void LayOutLesson(const std::vector<Sentence>& sentences, const char* fixture = nullptr) {
        bool laid_out = false;
        const std::filesystem::path recording =
            heard::LayOutLessonOne(folder_.path(), kBook, LessonText(sentences), laid_out);
        ASSERT_TRUE(laid_out);
        if (fixture)
            std::filesystem::copy_file(std::filesystem::path(qttest::fixture(fixture)), recording);
        else
            heard::WriteWav(recording, source_);
    }

    // Waits until the card has heard sound since `from` and then kQuietAfter_s of silence: the
    // sound of a reading that has ended has then all come in.
    bool HeardAndQuiet(std::size_t from) const {
        constexpr auto kQuiet = static_cast<std::size_t>(kQuietAfter_s * heard::kRate_hz);
        return qttest::runUntil(
            [&] {
                const std::vector<std::int16_t> heard = capture_->samples(from);
                const std::vector<heard::Run> runs = heard::soundRuns(heard, kQuietAfter_s);
                return !runs.empty() && heard.size() - runs.back().last > kQuiet;
            },
            kStall_ms);
    }

    // The readings of `expected` heard since `from`.
    heard::Heard Judge(std::size_t from, const std::vector<Sentence>& expected,
                       double new_reading_after_s = 0.1) const {
        return heard::judgeReadings(capture_->samples(from), capture_->starved(from), source_, expected,
                                    new_reading_after_s);
    }

    // Checks that the first `count` readings (all when 0) were heard whole and nothing else was
    // heard; sound the card lost is told, not failed.
    static void ExpectWhole(const heard::Heard& heard, std::size_t count = 0) {
        if (count == 0) count = heard.readings.size();
        for (std::size_t i = 0; i < count && i < heard.readings.size(); ++i) {
            const heard::Reading& reading = heard.readings[i];
            EXPECT_EQ(reading.fault(), "") << "reading " << i + 1 << " of " << reading.sentence.start_s << " to "
                                           << reading.sentence.end_s << " s, heard " << reading.heardAs();
            if (const std::string excuse = reading.excuse(); !excuse.empty())
                std::cerr << "reading " << i + 1 << ": " << excuse << "\n";
        }
        for (const heard::Piece& piece : heard.unexpected)
            ADD_FAILURE() << "sound that is none of the readings, " << heard::describe(piece);
    }

    text::testing::TempFolder folder_;
    std::vector<std::int16_t> source_;
};

// The trainer's window and engine on the real host, as the program wires them for playback.
struct Trainer {
    explicit Trainer(const std::filesystem::path& folder) : host(u"Sorvane", folder), w(host), engine(w, hooks) {
        engine.WireEvents();
    }
    // Opens lesson 1 on the sentence-study page, which reads sentence 1 `count` times.
    void OpenLesson(int count, forms::Ms pause_ms, int play_mode = 0) {
        host.dispatch([&] {
            w.LessonNodeIndex = 1244;  // lesson 1 of the book
            engine.GetBookAndLesson();
            w.ModeIndex = trainer::SenMode;
            w.SenReadCount = count;
            w.PlayMode = play_mode;
            w.Timer3.setInterval(pause_ms);
            w.StartSenIndex = 1;
            engine.LoadLesson();
        });
    }
    void StopReading() {
        host.dispatch([&] {
            w.ReadTimer.setEnabled(false);
            w.Timer3.setEnabled(false);
            w.WindowsMediaPlayer1.pause();
            w.WindowsMediaPlayer3.pause();
        });
    }

    qthost::QtHost host;
    trainer::Form1 w;
    engine::EngineHooks hooks;
    engine::LessonEngine engine;
};

// The samples of a 16-bit mono WAV file as the recorder writes it, and its rate.
std::vector<std::int16_t> ReadTake(const QString& path, int& rate_hz) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples;
    if (bytes.size() < 44) return samples;
    rate_hz = static_cast<unsigned char>(bytes[24]) | static_cast<unsigned char>(bytes[25]) << 8 |
              static_cast<unsigned char>(bytes[26]) << 16;
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 2)
        samples.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                    static_cast<unsigned char>(bytes[i + 1]) << 8));
    return samples;
}

// The noise on every medium a lesson comes in; the coded ones hold its first four seconds.
struct Medium {
    const char* name;
    const char* fixture;  // null: the WAV written at test time
    friend void PrintTo(const Medium& medium, std::ostream* os) { *os << medium.name; }
};

class HeardMediumTest : public HeardSentenceTest, public ::testing::WithParamInterface<Medium> {};

// The first reading after a lesson loads once lost its end: its sound started late while the
// player's clock already ran, and the watcher paused before the tail had sounded. MP3 and WMV
// readings sounded 32-69 ms late: the codecs' delay was not taken off the timeline.
TEST_P(HeardMediumTest, FirstSentenceAfterALoadIsHeardFromItsStartToItsEnd) {
    const Sentence sentence{0.5, 1.7};
    LayOutLesson({sentence, {1.9, 3.1}}, GetParam().fixture);
    Trainer trainer(folder_.path());
    const std::size_t from = capture_->size();

    trainer.OpenLesson(1, 10);
    ASSERT_TRUE(trainer.w.ReadTimer.enabled()) << "the load did not start a reading";
    ASSERT_TRUE(qttest::runUntil([&] { return !trainer.w.ReadTimer.enabled(); }, kStall_ms))
        << "the reading never ended";
    ASSERT_TRUE(HeardAndQuiet(from)) << "nothing was heard";

    ExpectWhole(Judge(from, {sentence}));
}

TEST_P(HeardMediumTest, RepeatIsHeardTwiceWithThePauseSilentBetween) {
    const Sentence sentence{2.0, 2.9};
    constexpr double kPause_s = 0.7;
    LayOutLesson({sentence}, GetParam().fixture);
    Trainer trainer(folder_.path());
    const std::size_t from = capture_->size();

    trainer.OpenLesson(2, static_cast<forms::Ms>(kPause_s * 1000));
    ASSERT_TRUE(qttest::runUntil([&] { return trainer.w.CurrentReadCount == 2 && !trainer.w.ReadTimer.enabled(); },
                                 2 * kStall_ms))
        << "the readings never ended";
    ASSERT_TRUE(HeardAndQuiet(from)) << "nothing was heard";

    const heard::Heard heard = Judge(from, {sentence, sentence}, kPause_s / 2);
    ExpectWhole(heard);
    const std::vector<heard::Piece>& first = heard.readings[0].pieces;
    const std::vector<heard::Piece>& second = heard.readings[1].pieces;
    if (first.empty() || second.empty()) return;  // a reading the card lost: no pause to tell
    const std::size_t pause_from = first.back().last, pause_to = second.front().first;
    const double silence_s = heard.seconds(pause_from, pause_to);
    // A machine that kept the players waiting may sound a reading's tail late, by up to what the
    // players had handed to the sound server, and the next reading later still.
    const bool starved = heard.starvedNear(pause_from, pause_to);
    EXPECT_GE(silence_s, kPause_s - (starved ? kHandedOver_s : 0.01))
        << "the pause between the readings was not silent";
    EXPECT_LT(silence_s, kPause_s + (starved ? kLateSoundStarved_s : kLateSound_s))
        << "the repeat came long after the pause";
}

INSTANTIATE_TEST_SUITE_P(Media, HeardMediumTest,
                         ::testing::Values(Medium{"wav", nullptr}, Medium{"mp3_cbr_ffmpeg_tag", "noise-cbr.mp3"},
                                           Medium{"mp3_vbr_ffmpeg_tag", "noise-vbr.mp3"},
                                           Medium{"mp3_lame_tag", "noise-lame.mp3"},
                                           Medium{"mp3_mpeg2_untagged_large_id3", "noise-lame-untagged-id3.mp3"},
                                           Medium{"mp3_crc_lame_tag", "noise-lame-crc.mp3"},
                                           Medium{"mp3_mpeg2_5_untagged_gstreamer", "noise-gst-8k.mp3"},
                                           Medium{"wmv", "noise.wmv"}, Medium{"wmv_22_khz", "noise-22k.wmv"}),
                         [](const ::testing::TestParamInfo<Medium>& row) { return std::string(row.param.name); });

// The bar reads each sentence of its lesson once and moves on, the same lesson again and again.
// Each pass opens the lesson's recording again: every pipeline it had opened once stayed alive, so
// the bar's descriptors grew until it could open no more.
TEST_F(HeardSentenceTest, BarLoopReadsEachSentenceWholePassAfterPassHoldingNoMore) {
    const std::vector<Sentence> sentences{{0.4, 0.7}, {1.5, 1.9}, {3.0, 3.25}};
    constexpr int kPasses = 8;
    constexpr int kReadings = kPasses * 3;
    LayOutLesson(sentences);
    // The settings file: current lesson 0, start lesson 0, end lesson "Lesson 1", one reading and
    // no pause, the book of the lesson.
    ASSERT_TRUE(text::SaveDocument(folder_.path() / "SETTING" / "mnset.dat",
                                   u"0\\1\\1\\1\\0\\1\\0\\Lesson 1\\0\\" + std::u16string(kBook) + u"\\12615808\\0\\")
                    .ok());
    qthost::QtHost host(u"mini", folder_.path());
    const std::size_t from = capture_->size();
    mini::Bar bar(host);
    int ends = 0;
    std::vector<Holdings> held;  // as each pass ends, before the next opens the recording
    CountTicks(bar.Timer2, ends, [&](int n) {
        if (n % 3 == 0) held.push_back(HeldNow());
    });
    host.dispatch([&] { bar.show(); });

    const bool read_on = RunWhileProgressing([&] { return ends >= kReadings; }, ends);
    host.dispatch([&] { bar.unload(); });
    ASSERT_TRUE(read_on) << "the loop stalled after " << ends << " readings";
    ASSERT_TRUE(HeardAndQuiet(from));

    ExpectWhole(Judge(from, InTurn(sentences, kReadings + 3)), kReadings);
    // The first pass starts what lives as long as the process (the sound server's connection).
    ExpectHoldsNoMore(held[1], held.back());
}

// Follow-read on the virtual card, whose microphone hears what the card plays: "录音" while the
// lesson plays, "停止", then "您的读音" plays the take back. It plays into the card's own sink,
// which other tests may sound into too: they can only add to what the take holds.
TEST(FollowRead, TakeRecordedWhileTheLessonPlaysHoldsItAndPlaysBack) {
    if (!heard::virtualCardRuns()) GTEST_SKIP() << "no virtual sound card (scripts/with-sound-card)";
    qttest::app();
    text::testing::TempFolder folder;
    const std::filesystem::path book = text::ToUtf8(kBook);
    std::filesystem::create_directories(folder.path() / "Book" / book);
    std::filesystem::create_directories(folder.path() / "Sound" / book);
    ASSERT_TRUE(text::SaveDocument(folder.path() / "Book" / book / "1.dat", LessonText({{0.5, 6.5}})).ok());
    const std::vector<char> wav = heard::wavBytes(heard::noiseSignal(kRecording_s));
    std::ofstream(folder.path() / "Sound" / book / "1.mp3", std::ios::binary)
        .write(wav.data(), static_cast<std::streamsize>(wav.size()));

    Trainer trainer(folder.path());
    practice::VoiceView voice(trainer.w, trainer.engine);
    voice.WireEvents();
    trainer.host.dispatch([&] {
        practice::OpenScratchRecorder(trainer.w);
        trainer.w.LessonNodeIndex = 1244;
        trainer.engine.GetBookAndLesson();
        trainer.w.ModeIndex = trainer::VoiceMode;  // reads the sentence once
        trainer.w.StartSenIndex = 1;
        trainer.engine.LoadLesson();
    });
    ASSERT_TRUE(qttest::runUntil([&] { return trainer.w.WindowsMediaPlayer1.position_s().value_or(0) > 0.8; }));

    trainer.host.dispatch([&] { trainer.w.RecordCommand.Click(); });
    ASSERT_TRUE(trainer.w.RecordStopCommand.enabled()) << "the recording did not start";
    std::atomic<long long> stalled_us{0};
    const heard::StallWatch stalls([&](std::chrono::microseconds slept) { stalled_us += slept.count(); });
    QElapsedTimer recording;
    recording.start();
    const double recording_from_s = trainer.w.WindowsMediaPlayer1.position_s().value_or(0);
    ASSERT_TRUE(qttest::runUntil(
        [&] { return trainer.w.WindowsMediaPlayer1.position_s().value_or(0) >= recording_from_s + 1.5; }, kStall_ms))
        << "the lesson stopped playing while it was recorded";
    trainer.host.dispatch([&] { trainer.w.RecordStopCommand.Click(); });
    const double recorded_s = static_cast<double>(recording.elapsed()) / 1000.0;

    auto* recorder = dynamic_cast<qthost::QtRecorderBackend*>(&trainer.w.MMControl1.backend());
    ASSERT_NE(recorder, nullptr);
    int rate_hz = 0;
    const std::vector<std::int16_t> take = ReadTake(recorder->takeFile(), rate_hz);
    ASSERT_GT(rate_hz, 0) << "no take was kept";
    // The recorder may lose what it could not take while the machine kept this process waiting.
    const double take_s = static_cast<double>(take.size()) / rate_hz;
    const double stalled_s = static_cast<double>(stalled_us.load()) / 1e6;
    EXPECT_GE(take_s, recorded_s - 0.3 - stalled_s) << "the take is shorter than the recording ran";
    EXPECT_LE(take_s, recorded_s + 0.3) << "the take is longer than the recording ran";
    int peak = 0;
    for (std::int16_t sample : take) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    EXPECT_GT(peak, 2000) << "the take is silent: the lesson playing was not recorded";

    ASSERT_TRUE(trainer.w.UserVoiceCommand.enabled());
    trainer.host.dispatch([&] { trainer.w.UserVoiceCommand.Click(); });
    EXPECT_TRUE(qttest::runUntil([&] { return recorder->playback().position_s().value_or(0) > 0.5; }))
        << "the take does not play back";
}

// A player froze for good after a few sentences (playing, no sound, position still), and the
// sentences just before the freeze played in silence while their positions ran.
TEST_F(HeardSentenceTest, ThreeHundredReadingsInARowNeverStallAndAreHeard) {
    constexpr int kSentences = 30;
    constexpr int kReadings = 300;
    std::vector<Sentence> sentences;
    for (int i = 0; i < kSentences; ++i) sentences.push_back({0.3 + 0.2 * i, 0.3 + 0.2 * i + 0.04});
    LayOutLesson(sentences);
    Trainer trainer(folder_.path());
    const std::size_t from = capture_->size();
    int ends = 0;
    Holdings held_early;
    CountTicks(trainer.w.Timer3, ends, [&](int n) {
        if (n == kSentences) held_early = HeldNow();
    });

    // Sentence study reads each sentence once and moves on, after the last back to the first.
    trainer.OpenLesson(1, 10, 1);
    const bool read_on = RunWhileProgressing([&] { return ends >= kReadings; }, ends);
    trainer.StopReading();
    const Holdings held_late = HeldNow();
    ASSERT_TRUE(read_on) << "the readings stalled after " << ends;
    ASSERT_TRUE(HeardAndQuiet(from));

    ExpectWhole(Judge(from, InTurn(sentences, kReadings + 5)), kReadings);
    ExpectHoldsNoMore(held_early, held_late);
}

}  // namespace
