// The media player model on the real engine: the rules the programs lean on must hold on
// the GStreamer engine too (queued seek and play, fresh positions, the end, failures).
#include "platform/qt/qt_player_backend.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>

#include "platform/media/media_player.h"
#include "platform/qt/start_up_hold.h"
#include "platform/qt/video_view.h"
#include "gst_hooks.h"
#include "held_resources.h"
#include "qt_test_support.h"

namespace {

using media::FailureKind;
using media::MediaPlayer;
using media::PlayState;
using qthost::QtPlayerBackend;
using qttest::HeldResources;
using qttest::runUntil;

constexpr double kToneLength_s = 2.0;

struct MediaRow {
    const char* name;
    const char* fixture;  // null: the tone WAV written at test time
    bool video;
    friend void PrintTo(const MediaRow& row, std::ostream* os) { *os << row.name; }
};

class QtPlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        qttest::app();
        dir_ = new QTemporaryDir;
        qttest::writeToneWav(dir_->filePath(QStringLiteral("tone.wav")), kToneLength_s);
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }

    static std::u16string tempFile(const char* name) {
        return dir_->filePath(QString::fromUtf8(name)).toStdU16String();
    }
    static std::u16string tone() { return tempFile("tone.wav"); }

    static double position(const MediaPlayer& of) { return of.position_s().value_or(-1); }

    bool waitOpened(MediaPlayer& of) {
        return runUntil([&] { return of.playState() != PlayState::Opening; });
    }

    // Another player keeping a stream on the sound server, as the trainer's main player does: the
    // virtual card, left without one, starts the next stream up to two seconds late.
    bool openKeeper() {
        keeper.setAutoStart(false);
        keeper.setUrl(tone());
        return waitOpened(keeper);
    }

    MediaPlayer player{std::make_unique<QtPlayerBackend>("main")};
    MediaPlayer keeper{std::make_unique<QtPlayerBackend>("keeper")};

private:
    static QTemporaryDir* dir_;
};

QTemporaryDir* QtPlayerTest::dir_ = nullptr;

class QtPlayerFormatTest : public QtPlayerTest, public ::testing::WithParamInterface<MediaRow> {
protected:
    std::u16string path() const { return GetParam().fixture ? qttest::fixture(GetParam().fixture) : tone(); }
};

TEST_P(QtPlayerFormatTest, SeekAndPlayGivenWhileOpeningTakeEffectAndThePositionMoves) {
    player.setAutoStart(false);
    player.setUrl(path());
    player.setPosition_s(1.0);
    player.play();
    ASSERT_EQ(player.playState(), PlayState::Opening);

    ASSERT_TRUE(waitOpened(player));
    ASSERT_EQ(player.playState(), PlayState::Playing) << (player.failure() ? player.failure()->reason : "");
    // The engine loses a seek given while it opens: from 0 s this would read about 0.
    EXPECT_GE(position(player), 0.999);
    EXPECT_LT(position(player), 1.5);
    EXPECT_TRUE(runUntil([&] { return position(player) > 1.2; }));
    EXPECT_EQ(player.hasVideo(), GetParam().video);
}

TEST_P(QtPlayerFormatTest, SeekReadsBackAtOncePlayingOrPaused) {
    player.setAutoStart(false);
    player.setUrl(path());
    ASSERT_TRUE(waitOpened(player));
    player.play();
    ASSERT_TRUE(runUntil([&] { return position(player) > 0.2; }));

    player.setPosition_s(1.5);
    EXPECT_NEAR(position(player), 1.5, 0.005);
    EXPECT_EQ(player.playState(), PlayState::Playing);

    player.pause();
    player.setPosition_s(0.4);
    EXPECT_NEAR(position(player), 0.4, 0.005);
    EXPECT_EQ(player.playState(), PlayState::Paused);
}

INSTANTIATE_TEST_SUITE_P(Formats, QtPlayerFormatTest,
                         ::testing::Values(MediaRow{"wav", nullptr, false}, MediaRow{"mp3", "sentence.mp3", false},
                                           MediaRow{"wmv", "sentence.wmv", true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(QtPlayerTest, AtTheEndThePositionHoldsAtTheLengthAndPlayStartsAgain) {
    player.setAutoStart(false);
    player.setUrl(tone());
    player.setPosition_s(kToneLength_s - 0.2);
    player.play();
    ASSERT_TRUE(runUntil([&] { return player.playState() == PlayState::Stopped; }));
    EXPECT_NEAR(position(player), kToneLength_s, 0.01);

    player.play();
    EXPECT_LT(position(player), 0.1);
    EXPECT_EQ(player.playState(), PlayState::Playing);
}

TEST_F(QtPlayerTest, MissingFileFailsAtOnceAndLeavesAHarmlessPlayer) {
    player.setAutoStart(true);
    player.setUrl(tempFile("no such.mp3"));
    ASSERT_EQ(player.playState(), PlayState::Undefined);
    ASSERT_TRUE(player.failure());
    EXPECT_EQ(player.failure()->kind, FailureKind::MissingFile);

    player.play();
    player.setPosition_s(1.0);
    EXPECT_EQ(position(player), 0.0);
    EXPECT_EQ(player.playState(), PlayState::Undefined);
}

TEST_F(QtPlayerTest, UnplayableFileFailsAsCannotDecode) {
    const std::u16string bad = tempFile("broken.mp3");
    QFile file(QString::fromStdU16String(bad));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is no recording at all, only text that calls itself an mp3\n");
    file.close();

    player.setUrl(bad);
    ASSERT_TRUE(waitOpened(player));
    EXPECT_EQ(player.playState(), PlayState::Undefined);
    ASSERT_TRUE(player.failure());
    EXPECT_EQ(player.failure()->kind, FailureKind::CannotDecode);
    EXPECT_EQ(position(player), 0.0);
}

// The word player sets the same URL again for the same word: it must sound again from the start.
TEST_F(QtPlayerTest, SameUrlAgainOpensAfreshAndStartsAutomatically) {
    player.setUrl(tone());
    ASSERT_TRUE(runUntil([&] { return position(player) > 0.5; }));

    player.setUrl(tone());
    EXPECT_EQ(player.playState(), PlayState::Opening);
    ASSERT_TRUE(waitOpened(player));
    EXPECT_EQ(player.playState(), PlayState::Playing);
    EXPECT_LT(position(player), 0.3);
}

TEST_F(QtPlayerTest, VideoFramesReachTheAttachedWidget) {
    qthost::VideoView view;
    view.resize(400, 400);
    QtPlayerBackend* backend = QtPlayerBackend::from(player.backend());
    ASSERT_NE(backend, nullptr);
    backend->setVideoOutput(&view);

    player.setUrl(qttest::fixture("sentence.wmv"));
    ASSERT_TRUE(runUntil([&] { return !view.frame().isNull(); }));
    // Fitted with its shape kept, centred between bars.
    const QRect picture = view.pictureRect();
    const QSize frame = view.frame().size();
    EXPECT_TRUE(picture.width() == 400 || picture.height() == 400);
    EXPECT_NEAR(static_cast<double>(picture.width()) / picture.height(),
                static_cast<double>(frame.width()) / frame.height(), 0.02);
    EXPECT_EQ(picture.center(), view.rect().center());
    backend->setVideoOutput(nullptr);
}

// A view attached while the player stands paused (a page shown after its player stopped) got no
// picture until the player moved again.
TEST_F(QtPlayerTest, AViewAttachedWhilePausedShowsThePictureAtOnce) {
    player.setAutoStart(false);
    player.setUrl(qttest::fixture("sentence.wmv"));
    // Opened once prerolled: the first picture has passed, unread, without a view.
    ASSERT_TRUE(waitOpened(player));

    qthost::VideoView view;
    QtPlayerBackend::from(player.backend())->setVideoOutput(&view);
    EXPECT_FALSE(view.frame().isNull());
    QtPlayerBackend::from(player.backend())->setVideoOutput(nullptr);
}

// The bus handler took every message off the bus without releasing it: each message kept its
// element, so no pipeline was ever freed, with its threads and descriptors (the bar ran out of
// descriptors within the hour).
TEST_F(QtPlayerTest, OpensHandOversAndClosesLeaveNoPipelineThreadOrDescriptorBehind) {
    constexpr int kCycles = 1000;
    qttest::heldNow();  // pipelines are counted from here on
    ASSERT_TRUE(openKeeper());
    player.setAutoStart(false);
    QtPlayerBackend* backend = QtPlayerBackend::from(player.backend());
    // One full cycle first, waited out: what GStreamer and the sound server keep for the process
    // (thread pools, the connection) is there before the count starts.
    const auto cycle = [&](int i) {
        player.setUrl(tone());
        if (i % 7 == 3) player.setUrl(tone());  // again while the first still opens
        // Most opens are closed while they still preroll; every fifth opens, plays and is handed
        // over, and every tenth hand-over goes through: the new pipeline plays on.
        if (i % 5 == 0) {
            if (!waitOpened(player)) return false;
            player.setStretch_s(0.2, 1.5);
            player.play();
            backend->handOver();
            if (i % 10 == 0 && !runUntil([&] { return position(player) > 0.25; })) return false;
        }
        player.setUrl(u"");
        return true;
    };
    ASSERT_TRUE(cycle(0));
    runUntil([] { return qttest::heldNow().pipelines == 1; }, 3000);
    const HeldResources before = qttest::heldNow();

    for (int i = 1; i <= kCycles; ++i) ASSERT_TRUE(cycle(i)) << "cycle " << i;
    // What the last pipelines still report is taken off the event loop; spare threads end.
    runUntil([&] { return qttest::heldNow().noMoreThan(before); });
    const HeldResources after = qttest::heldNow();
    RecordProperty("held_before", testing::PrintToString(before));
    RecordProperty("held_after", testing::PrintToString(after));
    EXPECT_TRUE(after.noMoreThan(before)) << "now " << after << ", before " << before;
}

// After a hand-over the position stood still until the sound's end: the flow the new pipeline
// waited for was counted before the player's queue, which held the rest of the sound. A muted
// player raised is handed over to one with the sound server's sink the same way.
TEST_F(QtPlayerTest, AHandedOverPlayerGoesOnFromWhereItIsAndItsPositionMoves) {
    ASSERT_TRUE(openKeeper());
    const struct {
        const char* name;
        int volume;
        std::function<void(MediaPlayer&)> handOver;
    } cases[] = {
        {"handed over", 100, [](MediaPlayer& p) { QtPlayerBackend::from(p.backend())->handOver(); }},
        {"muted, raised", 0, [](MediaPlayer& p) { p.setVolume(100); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player.setAutoStart(false);
        player.setVolume(c.volume);
        player.setUrl(tone());
        ASSERT_TRUE(waitOpened(player));
        player.play();
        ASSERT_TRUE(runUntil([&] { return position(player) > 0.5; }));

        c.handOver(player);
        const double from = position(player);
        EXPECT_GE(from, 0.5);
        ASSERT_TRUE(runUntil([&] { return position(player) > from + 0.3; }));
        EXPECT_EQ(player.playState(), PlayState::Playing);  // not run to the end unseen
    }
}

// While one lives, every pipeline answers position queries with a faulty clock: run `ahead_s` past
// its time (what the sound server gives after an underflow at a reading's start, its clock run on
// past the sound it skipped: 70 ms was seen under load), or standing still at `at_s`.
class ClockFault {
public:
    static ClockFault ahead(double ahead_s) { return ClockFault(std::llround(ahead_s * 1e9), -1); }
    static ClockFault standingAt(double at_s) { return ClockFault(0, std::llround(at_s * 1e9)); }
    ~ClockFault() {
        ahead_ns_ = 0;
        still_at_ns_ = -1;
    }
    ClockFault(const ClockFault&) = delete;
    ClockFault& operator=(const ClockFault&) = delete;

private:
    ClockFault(gint64 ahead_ns, gint64 still_at_ns) {
        static const bool hooked =
            (qttest::hookGStreamer("element-query-post", G_CALLBACK(&ClockFault::answered)), true);
        (void)hooked;
        ahead_ns_ = ahead_ns;
        still_at_ns_ = still_at_ns;
    }
    // The signature GStreamer calls the "element-query-post" hook with.
    static void answered(GObject*, GstClockTime, GstElement* element, GstQuery* query, gboolean answered) {
        const gint64 ahead_ns = ahead_ns_.load();
        const gint64 still_at_ns = still_at_ns_.load();
        if ((!ahead_ns && still_at_ns < 0) || !answered || !GST_IS_PIPELINE(element) ||
            GST_QUERY_TYPE(query) != GST_QUERY_POSITION)
            return;
        GstFormat format = GST_FORMAT_UNDEFINED;
        gint64 at_ns = 0;
        gst_query_parse_position(query, &format, &at_ns);
        if (format != GST_FORMAT_TIME || at_ns < 0) return;
        gst_query_set_position(query, format, still_at_ns >= 0 ? still_at_ns : at_ns + ahead_ns);
    }
    static inline std::atomic<gint64> ahead_ns_{0};
    static inline std::atomic<gint64> still_at_ns_{-1};
};

// Fault mended: a position read past where the seek could have got was taken for one from before
// the seek, so with the clock ahead the position stood at the stretch's start and the reading
// never ended. Paused after a seek, the read still gives the target.
TEST_F(QtPlayerTest, AClockAheadOfTheSoundStillReachesTheStretchEnd) {
    ASSERT_TRUE(openKeeper());
    player.setAutoStart(false);
    player.setUrl(tone());
    ASSERT_TRUE(waitOpened(player));
    const ClockFault ahead = ClockFault::ahead(0.07);

    for (const auto& [start_s, end_s] : {std::pair{0.3, 0.6}, std::pair{1.0, 1.3}}) {
        player.pause();
        player.setStretch_s(start_s, end_s);
        EXPECT_NEAR(position(player), start_s, 0.005);
        player.play();
        ASSERT_TRUE(runUntil([&] { return position(player) > end_s; }));
        EXPECT_LT(position(player), kToneLength_s - 0.2) << "stood at " << start_s << " s until the recording's end";
    }
}

// Fault mended: with the position standing at a stretch's start while the sound played on (seen
// after an underflow under load), the reading never ended, and the take-over when the sound server
// stopped taking sound played the whole reading again. The sound the sink took moves it on.
TEST_F(QtPlayerTest, AClockThatStandsStillStillEndsTheStretchAndATakeOverGoesOnFromTheSound) {
    ASSERT_TRUE(openKeeper());
    player.setAutoStart(false);
    player.setUrl(tone());
    ASSERT_TRUE(waitOpened(player));
    const ClockFault still = ClockFault::standingAt(0.3);

    player.setStretch_s(0.3, 0.7);
    player.play();
    ASSERT_TRUE(runUntil([&] { return position(player) > 0.7; }));
    EXPECT_EQ(player.playState(), PlayState::Playing) << "stood at the start until the recording's end";

    player.pause();
    player.setPosition_s(0.3);
    player.play();
    ASSERT_TRUE(runUntil([&] { return position(player) > 0.6; }));
    ASSERT_EQ(player.playState(), PlayState::Playing) << "stood at the start until the recording's end";
    QtPlayerBackend::from(player.backend())->handOver();
    EXPECT_GT(position(player), 0.6) << "the take-over went back to where the clock stood";
}

TEST_F(QtPlayerTest, OpenHeldWhileTheProgramStartsOpensTheLastFileOnRelease) {
    qthost::StartUpHold hold;
    hold.hold();
    MediaPlayer held{std::make_unique<QtPlayerBackend>("held", &hold)};
    held.setAutoStart(false);
    held.setUrl(qttest::fixture("sentence.wmv"));
    held.setUrl(tone());  // replaces the open still held
    held.setPosition_s(1.0);
    EXPECT_EQ(held.playState(), PlayState::Opening);

    hold.release();
    ASSERT_TRUE(waitOpened(held));
    EXPECT_EQ(held.playState(), PlayState::Stopped) << (held.failure() ? held.failure()->reason : "");
    EXPECT_FALSE(held.hasVideo()) << "the first file was opened";
    EXPECT_GE(position(held), 0.999);
}

}  // namespace
