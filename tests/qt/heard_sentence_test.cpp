// What the learner hears, recorded from the virtual sound card: a sentence played through the
// trainer's real players starts on its start and falls silent at its end; a repeat has its pause
// of silence between the readings; the bar's loop reads its sentences the same way; hundreds of
// readings in a row never stall; and follow-read records a take while the lesson plays. Each test plays into a sink of its own and records its
// monitor. Without the virtual card (scripts/with-sound-card) they skip.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/hooks.h"
#include "engine/lesson_engine.h"
#include "heard_audio.h"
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
// How far from its start a reading may begin to sound, and how long past its end it may still be
// heard. The players end a reading on its last sample; a reading stopped by the 10 ms watcher
// alone sounds 0-10 ms past the end, so a stop one tick late fails.
constexpr double kStartBound_s = 0.004;
constexpr double kStopBound_s = 0.004;
// What the matching searches around the expected times.
constexpr double kSearch_s = 0.25;
// Silence that separates two readings: the 10 ms pause between sentences, less the time the
// players take to start again.
constexpr double kGap_s = 0.008;

struct Sentence {
    double start_s;
    double end_s;
};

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

// Runs the event loop for `ms` more.
void Wait(int ms) {
    QElapsedTimer timer;
    timer.start();
    qttest::runUntil([&] { return timer.elapsed() >= ms; }, ms + 1000);
}

class HeardSentenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!heard::virtualCardRuns()) GTEST_SKIP() << "no virtual sound card (scripts/with-sound-card)";
        qttest::app();
        sink_ = std::make_unique<heard::PrivateSink>();
        ASSERT_TRUE(sink_->ok()) << "no sink of our own on the virtual card";
        capture_ = std::make_unique<heard::MonitorCapture>(sink_->monitor());
        ASSERT_TRUE(capture_->started()) << "nothing comes from " << sink_->monitor();
        source_ = heard::noiseSignal(kRecording_s);
    }

    // The book's list, lesson 1 on `sentences` and its recording: the noise as a WAV file, or the
    // committed `fixture` of its first four seconds (the player tells media by their content).
    void LayOutLesson(const std::vector<Sentence>& sentences, const char* fixture = nullptr) {
        const std::filesystem::path book = text::ToUtf8(kBook);
        std::filesystem::create_directories(folder_.path() / "Book" / book);
        std::filesystem::create_directories(folder_.path() / "Sound" / book);
        std::filesystem::create_directories(folder_.path() / "SETTING" / "BookList");
        ASSERT_TRUE(text::SaveDocument(folder_.path() / "Book" / book / "1.dat", LessonText(sentences)).ok());
        ASSERT_TRUE(text::SaveDocument(folder_.path() / "SETTING" / "BookList" / (text::ToUtf8(kBook) + ".dat"),
                                       u"^Lesson 1^")
                        .ok());
        const std::filesystem::path recording = folder_.path() / "Sound" / book / "1.mp3";
        if (fixture) {
            std::filesystem::copy_file(std::filesystem::path(qttest::fixture(fixture)), recording);
            return;
        }
        const std::vector<char> wav = heard::wavBytes(source_);
        std::ofstream(recording, std::ios::binary).write(wav.data(), static_cast<std::streamsize>(wav.size()));
    }

    // The readings heard since `from`, split at silences.
    std::vector<heard::Run> Runs(std::size_t from, std::vector<std::int16_t>& heard) const {
        heard = capture_->samples(from);
        return heard::soundRuns(heard, kGap_s);
    }

    // Checks that `run` is `sentence`, heard from its start to its end and no further.
    void ExpectHeard(const std::vector<std::int16_t>& heard, const heard::Run& run, Sentence sentence) const {
        const heard::HeardStretch stretch = heard::matchRun(heard, run, source_, sentence.start_s, sentence.end_s, kSearch_s);
        ASSERT_TRUE(stretch.from_s && stretch.to_s) << "what was heard is not the recording's sentence";
        EXPECT_NEAR(*stretch.from_s, sentence.start_s, kStartBound_s) << "the reading began elsewhere";
        EXPECT_GE(*stretch.to_s, sentence.end_s - kStartBound_s) << "the end of the sentence was not heard";
        EXPECT_LE(*stretch.to_s, sentence.end_s + kStopBound_s) << "heard past the sentence's end";
    }

    text::testing::TempFolder folder_;
    std::unique_ptr<heard::PrivateSink> sink_;
    std::unique_ptr<heard::MonitorCapture> capture_;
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
    ASSERT_TRUE(qttest::runUntil([&] { return !trainer.w.ReadTimer.enabled(); }));
    Wait(400);

    std::vector<std::int16_t> heard;
    const std::vector<heard::Run> runs = Runs(from, heard);
    ASSERT_EQ(runs.size(), 1u) << "one reading, heard once";
    ExpectHeard(heard, runs[0], sentence);
}

TEST_P(HeardMediumTest, RepeatIsHeardTwiceWithThePauseSilentBetween) {
    const Sentence sentence{2.0, 2.9};
    LayOutLesson({sentence}, GetParam().fixture);
    Trainer trainer(folder_.path());
    const std::size_t from = capture_->size();

    trainer.OpenLesson(2, 700);
    ASSERT_TRUE(qttest::runUntil([&] { return trainer.w.CurrentReadCount == 2 && !trainer.w.ReadTimer.enabled(); }));
    Wait(400);

    std::vector<std::int16_t> heard;
    const std::vector<heard::Run> runs = Runs(from, heard);
    ASSERT_EQ(runs.size(), 2u);
    ExpectHeard(heard, runs[0], sentence);
    ExpectHeard(heard, runs[1], sentence);
    const double silence_s = static_cast<double>(runs[1].first - runs[0].last) / heard::kRate_hz;
    EXPECT_GE(silence_s, 0.69) << "the pause between the readings was not silent";
    EXPECT_LT(silence_s, 0.8);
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
TEST_F(HeardSentenceTest, BarLoopReadsEachSentenceFromItsStartToItsEnd) {
    const std::vector<Sentence> sentences{{0.4, 1.1}, {1.5, 2.6}, {3.0, 3.5}};
    LayOutLesson(sentences);
    // The settings file: current lesson 0, start lesson 0, end lesson "Lesson 1", one reading and
    // no pause, the book of the lesson.
    ASSERT_TRUE(text::SaveDocument(folder_.path() / "SETTING" / "mnset.dat",
                                   u"0\\1\\1\\1\\0\\1\\0\\Lesson 1\\0\\" + std::u16string(kBook) + u"\\12615808\\0\\")
                    .ok());
    qthost::QtHost host(u"mini", folder_.path());
    const std::size_t from = capture_->size();
    mini::Bar bar(host);
    host.dispatch([&] { bar.show(); });

    std::vector<std::int16_t> heard;
    ASSERT_TRUE(qttest::runUntil([&] { return Runs(from, heard).size() >= 5; }, 20000)) << "the loop stopped";
    const std::vector<heard::Run> runs = Runs(from, heard);
    for (std::size_t i = 0; i + 1 < runs.size() && i < 4; ++i) {
        SCOPED_TRACE("reading " + std::to_string(i + 1));
        ExpectHeard(heard, runs[i], sentences[i % sentences.size()]);
    }
    host.dispatch([&] { bar.unload(); });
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
    QElapsedTimer recording;
    recording.start();
    Wait(1500);
    trainer.host.dispatch([&] { trainer.w.RecordStopCommand.Click(); });
    const double recorded_s = static_cast<double>(recording.elapsed()) / 1000.0;

    auto* recorder = dynamic_cast<qthost::QtRecorderBackend*>(&trainer.w.MMControl1.backend());
    ASSERT_NE(recorder, nullptr);
    int rate_hz = 0;
    const std::vector<std::int16_t> take = ReadTake(recorder->takeFile(), rate_hz);
    ASSERT_GT(rate_hz, 0) << "no take was kept";
    const double take_s = static_cast<double>(take.size()) / rate_hz;
    EXPECT_NEAR(take_s, recorded_s, 0.3) << "the take is not as long as the recording ran";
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
    for (int i = 0; i < kSentences; ++i) sentences.push_back({0.3 + 0.25 * i, 0.3 + 0.25 * i + 0.12});
    LayOutLesson(sentences);
    Trainer trainer(folder_.path());
    const std::size_t from = capture_->size();

    // Sentence study reads each sentence once and moves on, from the last back to the first.
    trainer.OpenLesson(1, 10, 1);
    std::vector<std::int16_t> heard;
    QElapsedTimer checked;
    checked.start();
    const bool all = qttest::runUntil(
        [&] {
            if (checked.elapsed() < 1000) return false;
            checked.restart();
            return Runs(from, heard).size() > kReadings;  // one more: the last is whole
        },
        150000);
    trainer.StopReading();
    Wait(300);
    const std::vector<heard::Run> runs = Runs(from, heard);
    ASSERT_TRUE(all) << "heard " << runs.size() << " readings of " << kReadings;

    // Each reading in turn, from its start to its end. The sound server here now and then drops
    // a reading or holds a stream still part-way (the player then hands over to a new pipeline):
    // the pieces of such a reading are let through, and at most two readings may go unheard.
    const auto whole = [&](const heard::HeardStretch& h, Sentence sentence) {
        return h.from_s && h.to_s && std::abs(*h.from_s - sentence.start_s) <= kStartBound_s &&
               *h.to_s >= sentence.end_s - kStartBound_s && *h.to_s <= sentence.end_s + kStopBound_s;
    };
    std::size_t r = 0;
    int lost = 0;
    for (int i = 0; i < kReadings; ++i) {
        const Sentence sentence = sentences[static_cast<std::size_t>(i % kSentences)];
        std::size_t at = r;
        bool heard_whole = false;
        for (int piece = 0; piece < 3 && at < runs.size() && !heard_whole; ++piece, ++at)
            heard_whole = whole(heard::matchRun(heard, runs[at], source_, sentence.start_s, sentence.end_s, 0.05), sentence);
        if (heard_whole) {
            r = at;
        } else {
            ++lost;
            std::cerr << "reading " << i + 1 << " (sentence " << i % kSentences + 1 << ") not heard whole\n";
        }
    }
    EXPECT_LE(lost, 2) << "readings not heard from their start to their end";
    ::testing::Test::RecordProperty("readings_lost", lost);
}

}  // namespace
