// The sound effect channel: one sound at a time, each from its start, soft failures, and nothing
// held past what its sounds need. Most cases run the channel with the device check lifted (silently
// where there is no sound device); the heard case listens on the virtual sound card.
#include "platform/qt/qt_sound_backend.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <memory>
#include <vector>

#include "heard_audio.h"
#include "listening_test.h"
#include "held_resources.h"
#include "platform/qt/audio_devices.h"
#include "qt_test_support.h"

namespace {

using media::FailureKind;
using qthost::QtSoundBackend;
using qttest::HeldResources;
using qttest::runUntil;

// Plays two sounds in turn as wrong words in a dictation do, each opened (its stream on the sound
// server) before the next, and expects the process to hold no more than once each had sounded
// twice (the second time starts GStreamer's shared worker thread).
void expectSwitchesHoldNothingMore(QtSoundBackend& sound, const std::u16string& one, const std::u16string& other) {
    const auto start = [&](const std::u16string& path) {
        if (sound.play(path)) return;  // nothing starts without a device
        ASSERT_TRUE(runUntil([&] { return sound.playing(); }));
    };
    for (const std::u16string* path : {&one, &other, &one, &other}) {
        start(*path);
        runUntil([&] { return sound.position_s() > 0.05 || !sound.playing(); });
    }
    const HeldResources before = qttest::heldNow();
    for (int i = 0; i < 300; ++i) start(i % 2 ? one : other);
    runUntil([&] { return qttest::heldNow().noMoreThan(before); }, 30000);  // idle workers may linger
    EXPECT_TRUE(qttest::heldNow().noMoreThan(before)) << "now " << qttest::heldNow() << ", before " << before;
}

class QtSoundTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qttest::app(); }  // before the channel's player is built
    QtSoundTest() {
        qttest::writeToneWav(dir.filePath(QStringLiteral("type.wav")), 2.0);
        qttest::writeToneWav(dir.filePath(QStringLiteral("wrong.wav")), 2.0);
    }
    std::u16string file(const char* name) const { return dir.filePath(QString::fromUtf8(name)).toStdU16String(); }

    QTemporaryDir dir;
    QtSoundBackend sound{QtSoundBackend::DeviceCheck::Skipped};
};

TEST_F(QtSoundTest, NewSoundCutsOffTheOnePlaying) {
    ASSERT_FALSE(sound.play(file("type.wav")));
    ASSERT_TRUE(runUntil([&] { return sound.position_s() > 0.2; }));

    ASSERT_FALSE(sound.play(file("wrong.wav")));
    EXPECT_EQ(sound.current(), file("wrong.wav"));
    EXPECT_FALSE(sound.playing());  // the first is cut off while the second opens
    EXPECT_TRUE(runUntil([&] { return sound.playing() && sound.position_s() > 0.1; }));
}

// Typing plays the same sound on every key, and a wrong word another between: each time the
// sound starts again from its beginning, not where it was cut off.
TEST_F(QtSoundTest, SoundGivenAgainStartsFromItsBeginning) {
    for (const char* between : {static_cast<const char*>(nullptr), "wrong.wav"}) {
        SCOPED_TRACE(between ? "after another sound" : "straight again");
        ASSERT_FALSE(sound.play(file("type.wav")));
        ASSERT_TRUE(runUntil([&] { return sound.position_s() > 0.5; }));
        if (between) {
            ASSERT_FALSE(sound.play(file(between)));
            ASSERT_TRUE(runUntil([&] { return sound.playing() && sound.position_s() > 0.1; }));
        }

        ASSERT_FALSE(sound.play(file("type.wav")));
        EXPECT_EQ(sound.current(), file("type.wav"));
        EXPECT_LT(sound.position_s(), 0.2);
        EXPECT_TRUE(runUntil([&] { return sound.playing() && sound.position_s() > 0.05; }));
        EXPECT_LT(sound.position_s(), 0.5);
    }
}

// Fault: each switch between two sounds left a pipeline alive, with its sockets to the sound
// server (20 wrong words in the dictation test took the trainer from 6 sockets to 91).
TEST_F(QtSoundTest, SwitchingBetweenTwoSoundsHoldsNothingMore) {
    // As the programs run it where a device shows; silently elsewhere, so the channel is measured everywhere.
    QtSoundBackend channel(qthost::hasAudioOutput() ? QtSoundBackend::DeviceCheck::Required
                                                    : QtSoundBackend::DeviceCheck::Skipped);
    expectSwitchesHoldNothingMore(channel, file("type.wav"), file("wrong.wav"));
}

TEST_F(QtSoundTest, MissingFilePlaysNothingAndStillCutsOff) {
    ASSERT_FALSE(sound.play(file("type.wav")));
    ASSERT_TRUE(runUntil([&] { return sound.playing(); }));

    const auto failed = sound.play(file("Wordc.wav"));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->kind, FailureKind::MissingFile);
    EXPECT_FALSE(sound.playing());
    EXPECT_EQ(sound.current(), u"");
}

TEST_F(QtSoundTest, WithoutASoundDeviceNothingStarts) {
    if (qthost::hasAudioOutput()) GTEST_SKIP() << "this machine has a sound device";
    QtSoundBackend checked;
    const auto failed = checked.play(file("type.wav"));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->kind, FailureKind::NoDevice);
    EXPECT_FALSE(checked.playing());
}

// Fault: without a sound server each device check left a connection attempt open (3 descriptors
// a key typed).
TEST_F(QtSoundTest, WithoutASoundDeviceEachPlayHoldsNothingMore) {
    if (qthost::hasAudioOutput()) GTEST_SKIP() << "this machine has a sound device";
    QtSoundBackend checked;
    expectSwitchesHoldNothingMore(checked, file("type.wav"), file("wrong.wav"));
}

// On the virtual sound card: where in its sound each stretch heard came from.
class QtSoundHeard : public heard::ListeningTest {
protected:
    static constexpr double kFirstLength_s = 1.5;
    static constexpr double kSecondFrom_s = 2.0, kSecondLength_s = 0.5;  // where the other sound lies in the signal
    // How far from its start or end a sound may begin or stop being heard: a sound server starved
    // by other work drops some. The first sound going on under the second lies much further.
    static constexpr double kBound_s = 0.25;

    void SetUp() override {
        ListeningTest::SetUp();
        if (!ready()) return;
        // Two sounds cut from one signal, so each stretch heard tells which sound and where in it.
        write("first.wav", 0, kFirstLength_s);
        write("second.wav", kSecondFrom_s, kSecondLength_s);
    }

    void write(const char* name, double from_s, double length_s) {
        const auto at = [&](double s) { return signal_.begin() + static_cast<long>(s * heard::kRate_hz); };
        heard::WriteWav(dir_.filePath(QString::fromUtf8(name)).toStdString(),
                        std::vector<std::int16_t>(at(from_s), at(from_s + length_s)));
    }
    std::u16string file(const char* name) const { return dir_.filePath(QString::fromUtf8(name)).toStdU16String(); }

    // Where in the signal each 20 ms of what was heard came from, every 50 ms, in the order heard;
    // stretches that match nothing (silence) are left out.
    std::vector<double> heardPositions() const {
        const std::vector<std::int16_t> heard = capture_->samples();
        const auto window = static_cast<std::size_t>(0.02 * heard::kRate_hz);
        const auto step = static_cast<std::size_t>(0.05 * heard::kRate_hz);
        const double middle_s = static_cast<double>(signal_.size()) / heard::kRate_hz / 2;
        std::vector<double> positions;
        for (std::size_t at = 0; at + window <= heard.size(); at += step) {
            const auto match = heard::matchRun(heard, {at, at + window - 1}, signal_, middle_s, middle_s, middle_s);
            if (match.from_s) positions.push_back(*match.from_s);
        }
        return positions;
    }

    const std::vector<std::int16_t> signal_ = heard::noiseSignal(3.0);
    QTemporaryDir dir_;
};

// Each sound is heard from its beginning, a new one cuts off the one sounding, and a sound given
// again after another starts from its beginning: the dictation test's key and wrong-word sounds.
TEST_F(QtSoundHeard, EachSoundIsHeardFromItsStartAndCutsOffTheOneBefore) {
    QtSoundBackend sound;
    ASSERT_FALSE(sound.play(file("first.wav")));
    ASSERT_TRUE(runUntil([&] { return sound.position_s() > 0.4; }));
    ASSERT_FALSE(sound.play(file("second.wav")));
    ASSERT_TRUE(runUntil([&] { return sound.playing(); }));
    ASSERT_TRUE(runUntil([&] { return !sound.playing(); })) << "the second sound never ended";
    ASSERT_FALSE(sound.play(file("first.wav")));
    ASSERT_TRUE(runUntil([&] { return sound.playing(); }));
    ASSERT_TRUE(runUntil([&] { return !sound.playing(); })) << "the first sound never ended";
    const std::size_t ended = capture_->size();
    runUntil([&] { return capture_->size() > ended + heard::kRate_hz / 2; });  // what the sound server still held

    const std::vector<double> heard = heardPositions();
    const auto inSecond = [](double s) { return s >= kSecondFrom_s - kBound_s; };
    const auto second = std::find_if(heard.begin(), heard.end(), inSecond);
    ASSERT_NE(second, heard.end()) << "the second sound was not heard";
    ASSERT_NE(second, heard.begin()) << "the first sound was not heard before it";
    EXPECT_LT(heard.front(), kBound_s) << "the first sound did not start at its beginning";
    EXPECT_LT(*second, kSecondFrom_s + kBound_s) << "the second sound did not start at its beginning";
    const auto again = std::find_if_not(second, heard.end(), inSecond);
    ASSERT_NE(again, heard.end()) << "the first sound was not heard again";
    EXPECT_LT(*again, kBound_s) << "the first sound went on under the second, or did not start again at its beginning";
    EXPECT_TRUE(std::none_of(again, heard.end(), inSecond)) << "the second sound was heard again";
    EXPECT_GT(heard.back(), kFirstLength_s - kBound_s) << "the first sound was not heard to its end";
}

}  // namespace
