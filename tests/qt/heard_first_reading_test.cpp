// The first reading of a recording that stood open a while, heard on the virtual sound card. The
// sound server's client library ran a new stream's clock while it stood, and the first sound came
// as late as the recording had stood open (seconds after a lesson opened and the learner pressed
// a key, or a hand-over after 3 s). Without the card (scripts/with-sound-card) it skips.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "heard_audio.h"
#include "listening_test.h"
#include "platform/media/media_player.h"
#include "platform/qt/qt_player_backend.h"
#include "qt_test_support.h"

namespace {

constexpr double kRecording_s = 4.0;
constexpr double kStart_s = 1.0, kEnd_s = 2.0;
constexpr int kStoodOpen_ms = 2000;
// Loose: a sound server starved by other work may start it late; the fault was the whole wait.
constexpr double kPrompt_s = 0.75;

class HeardFirstReading : public heard::ListeningTest {};

TEST_F(HeardFirstReading, AfterTheRecordingStoodOpenStartsAtOnce) {
    if (!ready()) return;
    QTemporaryDir dir;
    const std::filesystem::path wav = dir.filePath(QStringLiteral("reading.wav")).toStdString();
    const std::vector<std::int16_t> source = heard::noiseSignal(kRecording_s);
    heard::WriteWav(wav, source);
    media::MediaPlayer player{std::make_unique<qthost::QtPlayerBackend>("main")};
    player.setAutoStart(false);
    player.setUrl(wav.u16string());
    ASSERT_TRUE(qttest::runUntil([&] { return player.playState() != media::PlayState::Opening; }));
    ASSERT_EQ(player.playState(), media::PlayState::Stopped);
    qttest::runUntil([] { return false; }, kStoodOpen_ms);

    const std::size_t from = capture_->size();
    player.setStretch_s(kStart_s, kEnd_s);
    player.play();
    ASSERT_TRUE(qttest::runUntil([&] { return player.position_s().value_or(0) > kEnd_s; }));
    player.pause();
    const std::size_t to = capture_->size();
    ASSERT_TRUE(qttest::runUntil([&] { return capture_->size() > to + heard::kRate_hz / 5; }));

    const std::vector<std::int16_t> heard = capture_->samples(from);
    const std::vector<heard::Run> runs = heard::soundRuns(heard, 0.1);
    ASSERT_FALSE(runs.empty()) << "nothing was heard";
    EXPECT_LT(static_cast<double>(runs.front().first) / heard::kRate_hz, kPrompt_s) << "the first sound came late";
    const heard::HeardStretch heard_stretch = heard::matchRun(heard, runs.front(), source, kStart_s, kEnd_s, 0.25);
    ASSERT_TRUE(heard_stretch.from_s) << "what was heard is not the stretch";
    EXPECT_NEAR(*heard_stretch.from_s, kStart_s, 0.1);
}

}  // namespace
