/*
 * Drives the follow-read page: recording the learner's voice, stopping, playing it back and
 * playing the standard reading. Fake media services log each device operation, so the tests can
 * compare the exact order of recorder commands. The buttons are checked between steps because they
 * show which step is open next: playback only after a recording has been stopped. Failures are set
 * up one at a time, and each must give a single notice.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/printers.h"
#include "word_pages_app.h"

namespace practice_test {
namespace {

using ::testing::ElementsAre;

// The follow-read page shown on lesson 1 at sentence 1.
struct FollowRead : WordPagesApp {
    FollowRead() { Open(trainer::VoiceMode, 1); }
    std::string Scratch() const { return app.At({u"Recorder.wav"}).string(); }
    // The operations of the page's recorder alone, in the order they were made; those of the
    // lesson player are left out.
    std::vector<std::string> RecorderOps() { return app.host.fakeMedia().ops("MMControl1"); }
};

TEST(FollowRead, RecorderCommandsRunInOrderAndTheButtonsFollow) {
    FollowRead page;
    trainer::Form1& w = page.w;
    EXPECT_TRUE(w.RecordCommand.enabled());
    EXPECT_FALSE(w.RecordStopCommand.enabled());
    EXPECT_FALSE(w.UserVoiceCommand.enabled());

    page.app.host.click(w.RecordCommand);
    // The settings are read after the click, once the recorder has been opened. Waiting is on and
    // notifying is off, so a command is finished before the next one is given.
    const media::WaveRecorder& recorder = w.MMControl1;
    EXPECT_FALSE(recorder.notify());
    EXPECT_TRUE(recorder.wait());
    EXPECT_FALSE(recorder.shareable());
    EXPECT_EQ(recorder.deviceType(), "WaveAudio");
    EXPECT_EQ(text::ToUtf8(recorder.fileName()), page.Scratch());
    EXPECT_TRUE(w.RecordStopCommand.enabled());
    EXPECT_FALSE(w.UserVoiceCommand.enabled());

    // The standard reading plays; "停止" ends it with the recording.
    page.app.host.click(w.SoftwareVoiceCommand);
    // Makes sure the reading really runs; otherwise the checks after the stop would prove nothing.
    ASSERT_TRUE(w.ReadTimer.enabled());
    page.app.host.advance(300);
    page.app.host.click(w.RecordStopCommand);
    EXPECT_FALSE(w.RecordStopCommand.enabled());
    EXPECT_TRUE(w.UserVoiceCommand.enabled());
    EXPECT_FALSE(w.ReadTimer.enabled());
    EXPECT_EQ(w.WindowsMediaPlayer1.playState(), media::PlayState::Paused);

    page.app.host.click(w.UserVoiceCommand);
    page.app.host.advance(1000);
    // A second playback starts from the beginning again, hence "play 0" twice in the log.
    page.app.host.click(w.UserVoiceCommand);
    // A new recording drops the last one and starts afresh.
    page.app.host.click(w.RecordCommand);

    // The file is closed only when a new recording begins. That close must come before the second
    // open, since both use the same scratch file.
    EXPECT_THAT(page.RecorderOps(),
                ElementsAre("MMControl1 open " + page.Scratch(), "MMControl1 record", "MMControl1 stop",
                            "MMControl1 play 0", "MMControl1 play 0", "MMControl1 close",
                            "MMControl1 open " + page.Scratch(), "MMControl1 record"));
    EXPECT_TRUE(page.app.host.messageBoxes().empty());
}

// One failure: arrange brings the page into the state, act makes the click that must be refused.
// stop_enabled tells a recording that never began (false) from one that goes on after the refusal
// (true).
struct FailureCase {
    const char* name;
    std::function<void(FollowRead&)> arrange;
    std::function<void(FollowRead&)> act;
    std::u16string notice;
    bool stop_enabled;
};

// Fault mended: the page read no result of the recorder, so a recording that never started looked
// like one under way.
TEST(FollowRead, RecorderThatCannotRecordIsToldToTheLearner) {
    // Declared outside the table because the second row's recorder must go on holding the file
    // after arrange returns. The recorder is declared after the services that create it, so it is
    // destroyed first.
    std::unique_ptr<testing::FakeMediaServices> other_program;
    std::unique_ptr<media::RecorderBackend> other_recorder;
    const FailureCase cases[] = {
        {"no capture device", [](FollowRead& p) { p.app.host.fakeMedia().setCaptureDevice(false); },
         [](FollowRead& p) { p.app.host.click(p.w.RecordCommand); }, u"无法录音：没有可用的录音设备。", false},
        {"scratch file held by the sentence bar",
         [&](FollowRead& p) {
             other_program = std::make_unique<testing::FakeMediaServices>(p.app.host.clock());
             // The locks are shared before the other recorder opens the file, so that the page's
             // own recorder finds it taken.
             p.app.host.fakeMedia().shareFileLocksWith(*other_program);
             other_recorder = other_program->createRecorder("bar");
             other_recorder->open(text::FromUtf8(p.Scratch()), false);
         },
         [](FollowRead& p) { p.app.host.click(p.w.RecordCommand); },
         u"无法录音：录音文件 Recorder.wav 正被其他程序（例如迷你播放器）使用。", false},
        {"own recording played while a new one runs",
         [](FollowRead& p) {
             // Recording, stopping and recording again leaves an earlier take behind while a new
             // one runs.
             p.app.host.click(p.w.RecordCommand);
             p.app.host.click(p.w.RecordStopCommand);
             p.app.host.click(p.w.RecordCommand);
         },
         [](FollowRead& p) { p.app.host.click(p.w.UserVoiceCommand); }, u"正在录音，请先点击“停止”。", true},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh page for each row starts with no message boxes, so a count of one can only come
        // from this row.
        FollowRead page;
        c.arrange(page);
        c.act(page);
        ASSERT_EQ(page.app.host.messageBoxes().size(), 1u);
        EXPECT_EQ(page.app.host.messageBoxes()[0].title, u"提示");
        EXPECT_EQ(page.app.host.messageBoxes()[0].text, c.notice);
        EXPECT_EQ(page.w.RecordStopCommand.enabled(), c.stop_enabled);
        // Released before the page ends, recorder first: the other services were built on this
        // page's clock, and a lock left held would reach beyond its row.
        other_recorder.reset();
        other_program.reset();
    }
}

}  // namespace
}  // namespace practice_test
