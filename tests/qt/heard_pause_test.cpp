// What the learner hears when moving on during the pause after a reading, recorded from the
// virtual sound card through the trainer's real players. Without the card (scripts/with-sound-card)
// it skips.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/hooks.h"
#include "engine/lesson_engine.h"
#include "heard_audio.h"
#include "listening_test.h"
#include "platform/qt/qt_host.h"
#include "platform/text/document.h"
#include "platform/text/substr.h"
#include "qt_test_support.h"
#include "text/files.h"
#include "window/form1.h"

namespace {

constexpr std::u16string_view kBook = u"新概念英语第一册";
constexpr int kLessonNode = 1244;  // lesson 1 of the book
constexpr double kRecording_s = 6.0;
// Sentence 1 reads from 0.5 to 1.3 s; sentence 2 is longer than the pause, so a pause timer left
// armed after sentence 1 fires while it sounds.
constexpr std::u16string_view kLesson = u"*^Say$say$^ ^1^#说#0.5#1.3###*^Say$say$^ ^2^#说#2#3.6###*";
constexpr double kSecondStart_s = 2.0, kSecondEnd_s = 3.6;
constexpr forms::Ms kPauseMs = 1000;
// How far from its start and end the reading may begin and stop being heard: loose, as a sound
// server starved by other work may drop some of it (exact starts and stops are heard_sentence_test's).
// A reading started again is told by what is heard, not by its bounds.
constexpr double kBound_s = 0.25;
// What is matched to the recording: a 20 ms stretch every 100 ms of what was heard. One that lies
// this far behind the one before was heard again.
constexpr double kStep_s = 0.1;
constexpr double kBackTolerance_s = 0.03;
// What counts as fallen silent: a tenth of a second.
constexpr std::size_t kSilence = heard::kRate_hz / 10;

class HeardPause : public heard::ListeningTest {
protected:
    void SetUp() override {
        ListeningTest::SetUp();
        if (!ready()) return;
        source_ = heard::noiseSignal(kRecording_s);
        bool laid_out = false;
        heard::WriteWav(heard::LayOutLessonOne(folder_.path(), kBook, kLesson, laid_out), source_);
        ASSERT_TRUE(laid_out);
    }

    // Where in sentence 2 each stretch of `heard` came from, in the order heard.
    std::vector<double> PositionsInSentence2(const std::vector<std::int16_t>& heard,
                                             const std::vector<heard::Run>& runs) const {
        const auto window = static_cast<std::size_t>(0.02 * heard::kRate_hz);
        const auto step = static_cast<std::size_t>(kStep_s * heard::kRate_hz);
        const double middle_s = (kSecondStart_s + kSecondEnd_s) / 2;
        const double within_s = (kSecondEnd_s - kSecondStart_s) / 2 + 0.3;
        std::vector<double> positions;
        for (const heard::Run& run : runs)
            for (std::size_t at = run.first; at + window <= run.last + 1; at += step) {
                const heard::HeardStretch match =
                    heard::matchRun(heard, {at, at + window - 1}, source_, middle_s, middle_s, within_s);
                if (match.from_s) positions.push_back(*match.from_s);
            }
        return positions;
    }

    text::testing::TempFolder folder_;
    std::vector<std::int16_t> source_;
};

// Fault mended: the pause timer armed at the end of sentence 1 fired while sentence 2 sounded and
// started it again from its start.
TEST_F(HeardPause, PageDownDuringThePauseIsHeardAsTheNextSentenceOnceWhole) {
    qthost::QtHost host(u"Sorvane", folder_.path());
    trainer::Form1 w(host);
    engine::EngineHooks hooks;
    engine::LessonEngine engine(w, hooks);
    engine.WireEvents();
    host.dialogs().setRunner([](QDialog& dialog) {
        ADD_FAILURE() << "a notice opened: " << dialog.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text().toStdString();
        return static_cast<int>(QDialog::Accepted);
    });
    host.dispatch([&] {
        w.LessonNodeIndex = kLessonNode;
        engine.GetBookAndLesson();
        w.ModeIndex = trainer::SenMode;
        w.SenReadCount = 1;
        w.Timer3.setInterval(kPauseMs);
        w.StartSenIndex = 1;
        engine.LoadLesson();
    });
    ASSERT_TRUE(qttest::runUntil([&] { return w.Timer3.enabled(); })) << "sentence 1 did not end";
    // Sentence 1 has fallen silent on the card, then Page Down.
    ASSERT_TRUE(qttest::runUntil([&] {
        const std::size_t size = capture_->size();
        return size > kSilence && heard::soundRuns(capture_->samples(size - kSilence), 0).empty();
    }));
    ASSERT_TRUE(w.Timer3.enabled()) << "the pause was over before the key";
    const std::size_t from = capture_->size();
    host.dispatch([&] { engine.SenNextCommand_Click(); });
    ASSERT_EQ(w.CurrentSenIndex, 2);

    // Its reading and the pause after it.
    ASSERT_TRUE(qttest::runUntil([&] { return w.Timer3.enabled(); }, 20000)) << "sentence 2 did not end";
    ASSERT_TRUE(qttest::runUntil([&] { return !w.Timer3.enabled() && !w.ReadTimer.enabled(); }, 20000));
    const std::size_t heard_to = capture_->size();
    ASSERT_TRUE(qttest::runUntil([&] { return capture_->size() > heard_to + heard::kRate_hz / 5; }));

    // A stall of the sound server may split the reading; it is never heard again from further back.
    const std::vector<std::int16_t> heard = capture_->samples(from);
    const std::vector<heard::Run> runs = heard::soundRuns(heard, kStep_s);
    ASSERT_FALSE(runs.empty()) << "sentence 2 was not heard";
    const std::vector<double> positions = PositionsInSentence2(heard, runs);
    for (std::size_t i = 1; i < positions.size(); ++i)
        EXPECT_GE(positions[i], positions[i - 1] - kBackTolerance_s)
            << "heard again from " << positions[i] << " s after " << positions[i - 1] << " s";
    const heard::HeardStretch first = heard::matchRun(heard, runs.front(), source_, kSecondStart_s, kSecondEnd_s, 0.25);
    const heard::HeardStretch last = heard::matchRun(heard, runs.back(), source_, kSecondStart_s, kSecondEnd_s, 0.25);
    ASSERT_TRUE(first.from_s && last.to_s) << "what was heard is not sentence 2";
    EXPECT_NEAR(*first.from_s, kSecondStart_s, kBound_s) << "sentence 2 did not begin at its start";
    EXPECT_NEAR(*last.to_s, kSecondEnd_s, kBound_s) << "sentence 2 was not heard to its end";
}

}  // namespace
