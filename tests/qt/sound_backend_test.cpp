// The sound effect channel: one sound at a time, the same sound again from its start, and soft
// failures. The channel runs silently here (no sound device in CI) with the device check lifted.
#include "platform/qt/qt_sound_backend.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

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

// Typing plays the same sound on every key: each must start again from the beginning.
TEST_F(QtSoundTest, SameSoundAgainStartsFromTheBeginning) {
    ASSERT_FALSE(sound.play(file("type.wav")));
    ASSERT_TRUE(runUntil([&] { return sound.position_s() > 0.5; }));

    ASSERT_FALSE(sound.play(file("type.wav")));
    EXPECT_LT(sound.position_s(), 0.2);
    EXPECT_TRUE(runUntil([&] { return sound.playing() && sound.position_s() > 0.05; }));
    EXPECT_LT(sound.position_s(), 0.5);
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

}  // namespace
