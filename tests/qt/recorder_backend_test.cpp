// The wave recorder on the Qt host: the file lock, the take played back through a player, and the
// soft failure without a capture device (the state of every CI machine).
#include "platform/qt/qt_recorder_backend.h"

#include <gtest/gtest.h>

#include <gst/gst.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <memory>

#include "platform/media/wave_recorder.h"
#include "platform/qt/audio_devices.h"
#include "qt_test_support.h"

namespace {

using media::FailureKind;
using media::WaveRecorder;
using qthost::QtRecorderBackend;
using qttest::runUntil;

// A capture device that hands over a second of samples at once when it starts; it can be unplugged.
class ToneCapture final : public qthost::AudioCapture {
public:
    // The flag belongs to the fixture, so a test can still unplug the device after this object has
    // moved into the backend.
    explicit ToneCapture(bool* present) : present_(present) {}
    std::optional<media::Failure> start(QIODevice& sink) override {
        if (!*present_) return media::Failure{FailureKind::NoDevice, "unplugged"};
        QByteArray pcm(2 * 8000, '\0');
        // A sawtooth that climbs from -4000 to 3800 in steps of 200 and repeats every 40 samples,
        // which is 200 Hz at 8000 samples a second.
        for (int i = 0; i < 8000; ++i) qToLittleEndian(static_cast<qint16>((i % 40) * 200 - 4000), pcm.data() + 2 * i);
        // The whole take is in the sink before start() returns, so a test can send "stop" right
        // after "record" without waiting.
        sink.write(pcm);
        return std::nullopt;
    }
    void stop() override {}
    // Must agree with the samples written in start(): 8000 mono samples at this rate make exactly
    // one second.
    qthost::PcmFormat format() const override { return {8000, 1}; }

private:
    bool* present_;
};

// Holds the scratch folder and the device flag. Both outlive the recorder, which is a local of the
// test body and is destroyed before the fixture.
class QtRecorderTest : public ::testing::Test {
protected:
    QtRecorderTest() { qttest::app(); }

    std::u16string file(const char* name) const { return dir.filePath(QString::fromUtf8(name)).toStdU16String(); }

    // A recorder as the programs set it up: "WaveAudio" on the scratch file, not shareable, opened.
    std::unique_ptr<WaveRecorder> openRecorder(std::unique_ptr<QtRecorderBackend> backend) {
        // The recorder takes ownership of the backend. The properties are set before "open", and
        // the outcome of that command is left in lastError() for the test to check.
        auto recorder = std::make_unique<WaveRecorder>(std::move(backend));
        recorder->setDeviceType("WaveAudio");
        recorder->setShareable(false);
        recorder->setFileName(file("Recorder.wav"));
        recorder->command("open");
        return recorder;
    }

    QTemporaryDir dir;
    bool capture_present = true;
};

// Records one second, then plays it from 300 ms and follows the player's position through the
// backend.
TEST_F(QtRecorderTest, TakePlaysBackFromTheStartPositionAndTheHeldFileStaysEmpty) {
    auto backend = std::make_unique<QtRecorderBackend>("recorder", std::make_unique<ToneCapture>(&capture_present));
    // Taken before the move below. The backend stays at the same address inside the recorder, so
    // the reference is good for as long as the recorder lives.
    const QtRecorderBackend& qt = *backend;
    auto recorder = openRecorder(std::move(backend));
    ASSERT_FALSE(recorder->lastError());

    recorder->command("record");
    ASSERT_FALSE(recorder->lastError());
    recorder->command("stop");
    ASSERT_FALSE(recorder->lastError());
    recorder->setFrom_ms(300);
    recorder->command("play");
    ASSERT_FALSE(recorder->lastError());

    // A position that is not known yet counts as 0, so the wait goes on until playback has really
    // moved.
    ASSERT_TRUE(runUntil([&] { return qt.playback().position_s().value_or(0) > 0; }));
    // One millisecond of slack below 0.3 s allows for rounding in the reported position.
    EXPECT_GE(qt.playback().position_s().value_or(0), 0.299);  // from 300 ms, not from the start
    // Passing 0.5 s shows that the take is running on, not just placed at its start position; it
    // has 0.7 s to play from 300 ms.
    EXPECT_TRUE(runUntil([&] { return qt.playback().position_s().value_or(0) > 0.5; }));
    // The take was recorded and played, yet the opened file has no bytes: it serves as a lock and
    // does not receive the sound.
    EXPECT_EQ(QFileInfo(QString::fromStdU16String(file("Recorder.wav"))).size(), 0);
}

// The refusal has to be an error of its own kind, and it must leave the capture running rather
// than stop it to make way for playback.
TEST_F(QtRecorderTest, PlayDuringARecordingIsRefusedAndTheRecordingGoesOn) {
    auto backend = std::make_unique<QtRecorderBackend>("recorder", std::make_unique<ToneCapture>(&capture_present));
    const QtRecorderBackend& qt = *backend;
    auto recorder = openRecorder(std::move(backend));
    recorder->command("record");

    recorder->command("play");
    ASSERT_TRUE(recorder->lastError());
    EXPECT_EQ(recorder->lastError()->kind, FailureKind::BadCommand);
    EXPECT_TRUE(qt.recording());
}

// The first take is complete before the device goes, so the failed second "record" must not have
// cleared it.
TEST_F(QtRecorderTest, RecordWithTheDeviceGoneFailsAndKeepsTheLastTake) {
    auto backend = std::make_unique<QtRecorderBackend>("recorder", std::make_unique<ToneCapture>(&capture_present));
    const QtRecorderBackend& qt = *backend;
    auto recorder = openRecorder(std::move(backend));
    recorder->command("record");
    recorder->command("stop");

    // ToneCapture reads the flag at each start, so the next "record" finds no device.
    capture_present = false;
    recorder->command("record");
    ASSERT_TRUE(recorder->lastError());
    EXPECT_EQ(recorder->lastError()->kind, FailureKind::NoDevice);
    EXPECT_FALSE(qt.recording());

    recorder->command("play");
    EXPECT_FALSE(recorder->lastError());
    // A position beyond 0.1 s proves that there is still sound to play, which a "play" without an
    // error would not show by itself.
    EXPECT_TRUE(runUntil([&] { return qt.playback().position_s().value_or(0) > 0.1; }));
}

// The real capture path: a machine without a capture device (every CI machine).
TEST_F(QtRecorderTest, WithoutACaptureDeviceRecordFailsSoftlyAndNothingPlays) {
    // The device comes with a reference that the caller must release, and this has to happen
    // before the skip, which returns from the test.
    if (GstDevice* device = qthost::defaultAudioInput()) {
        gst_object_unref(device);
        GTEST_SKIP() << "this machine has a capture device";
    }
    // No capture object is passed, so the backend uses its own.
    auto backend = std::make_unique<QtRecorderBackend>("recorder");
    const QtRecorderBackend& qt = *backend;
    auto recorder = openRecorder(std::move(backend));
    ASSERT_FALSE(recorder->lastError());

    recorder->command("record");
    ASSERT_TRUE(recorder->lastError());
    EXPECT_EQ(recorder->lastError()->kind, FailureKind::NoDevice);
    EXPECT_FALSE(qt.recording());

    recorder->command("stop");
    EXPECT_FALSE(recorder->lastError());
    recorder->command("play");
    EXPECT_FALSE(recorder->lastError());
    // The position must be present and exactly zero; an empty optional would not compare equal to
    // 0.0.
    EXPECT_EQ(qt.playback().position_s(), 0.0);
    recorder->command("close");
    EXPECT_FALSE(recorder->isOpen());
}

// One pair of opens on the same file: how each side asks for it, and whether the second gets it
// while the first holds it.
struct LockRow {
    const char* name;
    bool first_shareable;
    bool second_shareable;
    bool second_opens;
    friend void PrintTo(const LockRow& row, std::ostream* os) { *os << row.name; }
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class QtRecorderLockTest : public QtRecorderTest, public ::testing::WithParamInterface<LockRow> {};

// Both programs open the same scratch file; the second to ask for it alone must be refused.
TEST_P(QtRecorderLockTest, FileIsHeldAsShareableOrNotUntilClosed) {
    const LockRow& row = GetParam();
    // Two backends in one process stand in for the two programs, so the lock must also work
    // between two opens of the same process.
    QtRecorderBackend first("first"), second("second");
    ASSERT_FALSE(first.open(file("Recorder.wav"), row.first_shareable));

    // open() returns a failure or nothing, so a value that tests true means the file was refused.
    const auto refused = second.open(file("Recorder.wav"), row.second_shareable);
    if (row.second_opens) {
        EXPECT_FALSE(refused);
    } else {
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->kind, FailureKind::InUse);
        // The same request succeeds once the first lets go, which shows that its hold was the
        // cause of the refusal.
        first.close();
        EXPECT_FALSE(second.open(file("Recorder.wav"), row.second_shareable));
    }
}

// Sharing needs the consent of both sides: with true and true the second opens, while a false on
// either side gives InUse.
INSTANTIATE_TEST_SUITE_P(Sharing, QtRecorderLockTest,
                         ::testing::Values(LockRow{"both_alone", false, false, false},
                                           LockRow{"both_shared", true, true, true},
                                           LockRow{"shared_then_alone", true, false, false},
                                           LockRow{"alone_then_shared", false, true, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// The folder is not created on the way, and the failure is told apart from a file that another
// holder has locked.
TEST_F(QtRecorderTest, OpenInAMissingFolderFailsAsMissingFile) {
    QtRecorderBackend recorder("recorder");
    const auto failed = recorder.open(file("no folder/Recorder.wav"), false);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->kind, FailureKind::MissingFile);
}

}  // namespace
