/*
 * Exercises a recorder that is driven by command strings, as a multimedia control is, against fake
 * services and a fake clock. Settings are made first, then open, record, stop, play and close are
 * sent by name. Commands report through lastError, which a later success clears, so the tests read
 * it straight after the command they care about. The fake's state, recorded length and log show
 * what reached the device.
 */
#include "platform/media/wave_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/testing/fake_media.h"

namespace {

using media::FailureKind;
using media::WaveRecorder;
using testing::FakeRecorder;
using ::testing::ElementsAre;

constexpr char16_t kScratch[] = u"/app/Recorder.wav";

// The settings and commands both programs send at start.
void openAsAtStartUp(WaveRecorder& recorder) {
    recorder.setNotify(false);
    recorder.setWait(true);
    recorder.setShareable(false);
    recorder.setDeviceType("WaveAudio");
    // Closing first makes the sequence repeatable: open on a recorder that is already open fails
    // with BadCommand.
    recorder.command("close");
    recorder.setFileName(kScratch);
    recorder.command("open");
}

class RecorderTest : public ::testing::Test {
protected:
    FakeRecorder::State state() const { return services.recorder("MMControl1")->state(); }
    forms::Ms recorded_ms() const { return services.recorder("MMControl1")->recordedLength_ms(); }

    // Declaration order matters here: the services are built on the clock and the recorder on the
    // services, so each must come after what it uses.
    forms::Clock clock;
    testing::FakeMediaServices services{clock};
    WaveRecorder recorder{services.createRecorder("MMControl1")};
};

TEST_F(RecorderTest, RecordStopAndPlayBackTheLearnersVoice) {
    openAsAtStartUp(recorder);
    ASSERT_EQ(recorder.lastError(), std::nullopt);
    ASSERT_EQ(state(), FakeRecorder::State::Open);

    recorder.command("record");
    clock.advance(2500);
    EXPECT_EQ(state(), FakeRecorder::State::Recording);
    recorder.command("stop");
    EXPECT_EQ(recorded_ms(), 2500);

    // The start position shows up in the log as the 0 in "play 0".
    recorder.setFrom_ms(0);
    recorder.command("play");
    EXPECT_EQ(recorder.lastError(), std::nullopt);
    // Playback lasts as long as the recording: at 2499 ms it still runs, and one more millisecond
    // reaches 2500 and stops it.
    clock.advance(2499);
    EXPECT_EQ(state(), FakeRecorder::State::Playing);
    clock.advance(1);
    EXPECT_EQ(state(), FakeRecorder::State::Stopped);

    EXPECT_THAT(services.ops("MMControl1"), ElementsAre("MMControl1 open /app/Recorder.wav", "MMControl1 record",
                                                        "MMControl1 stop", "MMControl1 play 0"));
}

TEST_F(RecorderTest, RecordingAgainDropsTheRunningRecording) {
    openAsAtStartUp(recorder);
    recorder.command("record");
    clock.advance(4000);
    openAsAtStartUp(recorder);  // the record button closes and opens before it records
    recorder.command("record");
    clock.advance(1000);
    recorder.command("stop");
    // Only the second take counts: 1000 ms, not 4000 + 1000, because closing and reopening drops
    // what was recorded before.
    EXPECT_EQ(recorded_ms(), 1000);
}

TEST_F(RecorderTest, SecondProgramCannotOpenTheScratchFileNotShareably) {
    testing::FakeMediaServices other_program{clock};
    // Each program has its own services but the locks are common, so a file held by one is in use
    // for the other.
    other_program.shareFileLocksWith(services);
    WaveRecorder bar{other_program.createRecorder("bar")};

    openAsAtStartUp(recorder);
    openAsAtStartUp(bar);
    ASSERT_TRUE(bar.lastError());
    EXPECT_EQ(bar.lastError()->kind, FailureKind::InUse);
    EXPECT_FALSE(bar.isOpen());
    // The failed open left bar closed, so record is refused with BadCommand, which takes the place
    // of InUse.
    bar.command("record");
    EXPECT_EQ(bar.lastError()->kind, FailureKind::BadCommand);

    // Close releases the file, and the roles swap: bar now opens it and the first recorder is the
    // one refused.
    recorder.command("close");  // the trainer lets go
    openAsAtStartUp(bar);
    EXPECT_EQ(bar.lastError(), std::nullopt);
    openAsAtStartUp(recorder);
    EXPECT_EQ(recorder.lastError()->kind, FailureKind::InUse);
}

TEST_F(RecorderTest, NoCaptureDeviceIsAnErrorAndNothingElse) {
    services.setCaptureDevice(false);
    openAsAtStartUp(recorder);
    // Opening needs no capture device; the lack of one shows only when recording starts.
    ASSERT_EQ(recorder.lastError(), std::nullopt);

    recorder.command("record");
    ASSERT_TRUE(recorder.lastError());
    EXPECT_EQ(recorder.lastError()->kind, FailureKind::NoDevice);
    clock.advance(1000);
    EXPECT_EQ(state(), FakeRecorder::State::Open);
    EXPECT_EQ(recorded_ms(), 0);

    // With nothing recorded, stop and play leave no error and the recorder stays open, so a
    // learner without a microphone can go on.
    recorder.command("stop");
    recorder.command("play");
    EXPECT_EQ(recorder.lastError(), std::nullopt);
    EXPECT_EQ(state(), FakeRecorder::State::Open);
}

struct CommandErrorCase {
    const char* name;
    const char* device_type;
    const char16_t* file_name;
    // Commands sent first to reach the state under test; they must all succeed.
    std::vector<const char*> before;
    const char* command;
    FailureKind kind;
};

TEST_F(RecorderTest, CommandsThatCannotRunLeaveTheirError) {
    const CommandErrorCase cases[] = {
        {"unknown command", "WaveAudio", kScratch, {"open"}, "save", FailureKind::BadCommand},
        {"record before open", "WaveAudio", kScratch, {}, "record", FailureKind::BadCommand},
        {"play before open", "WaveAudio", kScratch, {}, "play", FailureKind::BadCommand},
        {"open twice", "WaveAudio", kScratch, {"open"}, "open", FailureKind::BadCommand},
        {"other device type", "CDAudio", kScratch, {}, "open", FailureKind::NoDevice},
        {"no file name", "WaveAudio", u"", {}, "open", FailureKind::MissingFile},
        {"play while recording", "WaveAudio", kScratch, {"open", "record"}, "play", FailureKind::BadCommand},
    };
    for (const CommandErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        WaveRecorder r{services.createRecorder(c.name)};
        r.setDeviceType(c.device_type);
        r.setFileName(c.file_name);
        for (const char* command : c.before) r.command(command);
        // Makes sure the error checked below comes from the command under test and not from the
        // preparation.
        ASSERT_EQ(r.lastError(), std::nullopt);

        r.command(c.command);
        ASSERT_TRUE(r.lastError());
        EXPECT_EQ(r.lastError()->kind, c.kind);
        // Close succeeds even in the rows where nothing was opened.
        r.command("CLOSE");  // any case; a command that succeeds clears the error
        EXPECT_EQ(r.lastError(), std::nullopt);
    }
}

}  // namespace
