/*
 * Tests the media player against fake media services, with time moved by hand so that positions
 * and log entries can be checked to the millisecond. A test gives a player a URL, calls it,
 * advances the shared clock and reads the player's state, or asks the services which operations
 * reached the engine and which stretches were heard. Much of it concerns calls made while a file
 * is still opening, reports that arrive late, and players that have nothing to play.
 */
#include "platform/media/media_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/testing/fake_media.h"

namespace {

using media::FailureKind;
using media::MediaPlayer;
using media::PlayState;
using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::Optional;

using Stretch = testing::HeardStretch;

// GoogleTest builds the test's name from this, so a row's name has to be unique in its suite and
// made of letters, digits and underscores.
template <class Row>
std::string RowName(const ::testing::TestParamInfo<Row>& row) {
    return row.param.name;
}

class PlayerTest : public ::testing::Test {
protected:
    PlayerTest() {
        services.addMedia(u"/app/Sound/1.mp3", {.length_s = 3.0});
        services.addMedia(u"/app/Sound/slow.wmv", {.length_s = 60.0, .has_video = true, .open_delay_ms = 200});
        services.addMedia(u"/app/Word/a/apple.wav", {.length_s = 0.8});
        services.addMedia(u"/app/Word/p/pear.wav", {.length_s = 0.6});
        main.setAutoStart(false);
        preview.setAutoStart(false);
    }

    // A failed read becomes -1, which matches none of the positions expected here, so it cannot
    // pass for the start of a file.
    double position(const MediaPlayer& player) { return player.position_s().value_or(-1); }

    // The order of the members matters: the services use the clock and the players come from the
    // services, so each is built after what it depends on and destroyed before it.
    forms::Clock clock;
    testing::FakeMediaServices services{clock};
    MediaPlayer main{services.createPlayer("main")};
    MediaPlayer preview{services.createPlayer("preview")};
};

TEST_F(PlayerTest, FakePlayerReachesPositionsAndHoldsAtItsEnd) {
    main.setUrl(u"/app/Sound/1.mp3");
    ASSERT_EQ(main.playState(), PlayState::Stopped);  // no opening delay: open at once

    main.play();
    clock.advance(1500);
    EXPECT_DOUBLE_EQ(position(main), 1.5);
    main.pause();
    clock.advance(1000);
    EXPECT_DOUBLE_EQ(position(main), 1.5);
    EXPECT_EQ(main.playState(), PlayState::Paused);

    main.play();
    clock.advance(1499);
    EXPECT_EQ(main.playState(), PlayState::Playing);
    clock.advance(1);
    EXPECT_EQ(main.playState(), PlayState::Stopped);
    clock.advance(5000);
    EXPECT_DOUBLE_EQ(position(main), 3.0);

    EXPECT_THAT(services.ops("main"), ElementsAre("main open /app/Sound/1.mp3", "main opened", "main play", "main pause",
                                                  "main play", "main end"));
    // The pause splits the sound into two stretches that meet at 1.5 s: nothing is repeated and
    // nothing is skipped.
    EXPECT_THAT(services.heard("main"), ElementsAre(Stretch{0, 1.5}, Stretch{1.5, 3.0}));
}

TEST_F(PlayerTest, PositionMovesAtThePlaybackRate) {
    main.setUrl(u"/app/Sound/1.mp3");
    main.setRate(2.0);
    main.play();
    clock.advance(500);
    main.setRate(0.5);
    clock.advance(1000);
    // 500 ms at double speed give 1.0 s and 1000 ms at half speed another 0.5 s. A rate counts
    // only from the moment it is set; applied to the time before as well, 1500 ms at 0.5 would
    // read 0.75.
    EXPECT_DOUBLE_EQ(position(main), 1.5);
    main.setRate(0);  // not a speed: ignored
    EXPECT_DOUBLE_EQ(main.rate(), 0.5);
}

TEST_F(PlayerTest, PlayAfterTheEndStartsAgainFromTheStart) {
    main.setUrl(u"/app/Sound/1.mp3");
    main.play();
    clock.advance(4000);
    ASSERT_EQ(main.playState(), PlayState::Stopped);

    main.play();
    clock.advance(250);
    EXPECT_DOUBLE_EQ(position(main), 0.25);
    EXPECT_EQ(main.playState(), PlayState::Playing);
}

struct SeekCase {
    const char* name;
    PlayState before;
    double after_half_second_s;
    friend void PrintTo(const SeekCase& c, std::ostream* os) { *os << c.name; }
};

class SeekTest : public PlayerTest, public ::testing::WithParamInterface<SeekCase> {};

TEST_P(SeekTest, SeekReadsBackAtOnceAndKeepsThePlayState) {
    const SeekCase& c = GetParam();
    main.setUrl(u"/app/Sound/1.mp3");
    main.play();
    clock.advance(400);
    // Each row starts from the same 400 ms of playing and then pauses or stops if its state asks
    // for it. The seek to 2.0 leaves room below the length of 3 s for the half second that
    // follows.
    if (c.before == PlayState::Paused) main.pause();
    if (c.before == PlayState::Stopped) main.stop();

    main.setPosition_s(2.0);
    EXPECT_DOUBLE_EQ(position(main), 2.0);
    EXPECT_EQ(main.playState(), c.before);
    clock.advance(500);
    EXPECT_DOUBLE_EQ(position(main), c.after_half_second_s);
}

INSTANTIATE_TEST_SUITE_P(FromEachState, SeekTest,
                         ::testing::Values(SeekCase{"Playing", PlayState::Playing, 2.5},
                                           SeekCase{"Paused", PlayState::Paused, 2.0},
                                           SeekCase{"Stopped", PlayState::Stopped, 2.0}),
                         RowName<SeekCase>);

TEST_F(PlayerTest, SeekAndPlayWaitWhileTheMediaOpens) {
    main.setUrl(u"/app/Sound/slow.wmv");
    preview.setUrl(u"/app/Sound/slow.wmv");
    // The file takes 200 ms to open, so the seek and the play are only noted here and reach the
    // engine later. Two players wait at once to show that each keeps its own requests.
    main.setPosition_s(12.5);
    main.play();
    preview.setPosition_s(12.5);
    preview.play();

    EXPECT_EQ(main.playState(), PlayState::Opening);
    EXPECT_DOUBLE_EQ(position(main), 12.5);  // the requested position, before the engine has it
    EXPECT_FALSE(main.hasVideo());

    clock.advance(200);
    EXPECT_EQ(main.playState(), PlayState::Playing);
    EXPECT_TRUE(main.hasVideo());
    std::vector<std::string> at_open;
    for (const testing::MediaOp& op : services.log())
        if (op.t_ms == 200) at_open.push_back(op.str());
    // The seek comes before the play, so nothing from the start of the file is heard.
    EXPECT_THAT(at_open, ElementsAre("main opened", "main seek 12.5", "main play", "preview opened", "preview seek 12.5",
                                     "preview play"));

    clock.advance(300);
    EXPECT_DOUBLE_EQ(position(main), 12.8);
}

TEST_F(PlayerTest, PauseAndStopWhileOpeningCancelWhatWaits) {
    main.setUrl(u"/app/Sound/slow.wmv");
    main.setPosition_s(5);
    main.play();
    main.pause();
    preview.setUrl(u"/app/Sound/slow.wmv");
    preview.setPosition_s(5);
    preview.play();
    preview.stop();

    clock.advance(300);
    // A pause takes back the waiting play but keeps the waiting seek, so the player opens at 5 s
    // and is Stopped, not Paused. A stop takes back both and leaves the position at 0.
    EXPECT_EQ(main.playState(), PlayState::Stopped);
    EXPECT_DOUBLE_EQ(position(main), 5.0);
    EXPECT_EQ(preview.playState(), PlayState::Stopped);
    EXPECT_DOUBLE_EQ(position(preview), 0.0);
}

// The fault of players that apply a seek still waiting for one file to the next file opened.
TEST_F(PlayerTest, WaitingSeekIsNotCarriedToTheNextUrl) {
    main.setUrl(u"/app/Sound/slow.wmv");
    main.setPosition_s(40);
    main.play();
    main.setUrl(u"/app/Sound/1.mp3");

    clock.advance(500);
    EXPECT_EQ(main.playState(), PlayState::Stopped);
    EXPECT_DOUBLE_EQ(position(main), 0.0);
    // The first file never reports that it opened, though the clock has passed its 200 ms: giving
    // the second URL ended that.
    EXPECT_THAT(services.ops("main"), ElementsAre("main open /app/Sound/slow.wmv", "main open /app/Sound/1.mp3",
                                                  "main opened"));
}

TEST_F(PlayerTest, LateEndOfMediaFromThePreviousPlayIsIgnored) {
    // Ends are reported 50 ms late. The first end falls at 1000 ms and its report at 1050, when
    // the second play, from 0.5 s, is already under way.
    services.setEndReportDelay_ms(50);
    main.setUrl(u"/app/Sound/1.mp3");
    main.setPosition_s(2.0);
    main.play();
    clock.advance(1010);  // the media ended 10 ms ago; its report is still on the way
    ASSERT_EQ(main.playState(), PlayState::Playing);

    main.setPosition_s(0.5);  // the next sentence
    main.play();
    clock.advance(100);  // the stale report arrives meanwhile
    EXPECT_EQ(main.playState(), PlayState::Playing);
    EXPECT_DOUBLE_EQ(position(main), 0.6);

    // 2.4 s remain from 0.6 to 3.0. Ignoring the stale report must not make the player miss this
    // one.
    clock.advance(2400 + 50);  // this play's own end, reported late
    EXPECT_EQ(main.playState(), PlayState::Stopped);
    EXPECT_DOUBLE_EQ(position(main), 3.0);
}

TEST_F(PlayerTest, FailedPositionReadIsReportedAsEmpty) {
    main.setUrl(u"/app/Sound/1.mp3");
    main.play();
    clock.advance(100);
    services.setPositionReadsFail("main", true);
    // An empty result keeps a failed read apart from a real position of 0, which preview, having
    // no file yet, does give.
    EXPECT_EQ(main.position_s(), std::nullopt);
    EXPECT_THAT(preview.position_s(), Optional(0.0));
    services.setPositionReadsFail("main", false);
    EXPECT_THAT(main.position_s(), Optional(DoubleNear(0.1, 1e-9)));
}

TEST_F(PlayerTest, WordPlayerWithAutomaticStartPlaysEachUrlGiven) {
    MediaPlayer word{services.createPlayer("word")};
    ASSERT_TRUE(word.autoStart());  // the control's default, which the word player keeps

    word.setUrl(u"/app/Word/a/apple.wav");
    EXPECT_EQ(word.playState(), PlayState::Playing);
    clock.advance(300);
    word.setUrl(u"/app/Word/p/pear.wav");  // replaces the word still sounding
    clock.advance(200);
    word.stop();
    EXPECT_EQ(word.playState(), PlayState::Stopped);
    EXPECT_DOUBLE_EQ(position(word), 0.0);
    // The second word starts at 0 and not where the first was cut off, and the first is not heard
    // beyond 0.3 s.
    EXPECT_THAT(services.heard("word"), ElementsAre(Stretch{0, 0.3}, Stretch{0, 0.2}));

    main.setUrl(u"/app/Sound/1.mp3");  // automatic start off: opened, not played
    clock.advance(100);
    EXPECT_EQ(main.playState(), PlayState::Stopped);
    EXPECT_THAT(services.heard("main"), ElementsAre());
}

struct UnplayableCase {
    const char* name;
    bool catalogued;
    FailureKind kind;
    friend void PrintTo(const UnplayableCase& c, std::ostream* os) { *os << c.name; }
};

class UnplayableTest : public PlayerTest, public ::testing::WithParamInterface<UnplayableCase> {};

TEST_P(UnplayableTest, OperationsWithoutMediaAreHarmless) {
    const UnplayableCase& c = GetParam();
    if (c.catalogued) services.addMedia(u"/app/Sound/bad.mp3", {.length_s = 3, .decodes = false});
    main.setUrl(u"/app/Sound/bad.mp3");
    main.setPosition_s(1);
    main.play();
    clock.advance(500);

    EXPECT_EQ(main.playState(), PlayState::Undefined);
    ASSERT_TRUE(main.failure());
    EXPECT_EQ(main.failure()->kind, c.kind);
    main.setPosition_s(2);
    main.play();
    main.pause();
    main.stop();
    EXPECT_THAT(main.position_s(), Optional(0.0));
    // No seek, play, pause or stop gets through to the engine, so the log ends with the failed
    // opening.
    EXPECT_THAT(services.ops("main"), ElementsAre("main open /app/Sound/bad.mp3",
                                                  "main failed " + std::string(media::kindName(c.kind))));
}

INSTANTIATE_TEST_SUITE_P(Files, UnplayableTest,
                         ::testing::Values(UnplayableCase{"Missing", false, FailureKind::MissingFile},
                                           UnplayableCase{"Undecodable", true, FailureKind::CannotDecode}),
                         RowName<UnplayableCase>);

// Fault mended: a player without media read 0 s for ever, so a watcher of the sentence's end never
// saw one.
struct NoMediaCase {
    const char* name;
    std::u16string url;  // empty: none given
    FailureKind kind;    // why, when a URL was given
};

class NoMediaTest : public PlayerTest, public ::testing::WithParamInterface<NoMediaCase> {};

TEST_P(NoMediaTest, APlayerWithoutMediaCountsAsEnded) {
    const NoMediaCase& c = GetParam();
    services.addMedia(u"/app/Sound/bad.mp3", {.length_s = 3, .decodes = false});
    services.addMedia(u"/app/Sound/broken.mp3", {.length_s = 3, .breaks_at_s = 1.25});
    if (!c.url.empty()) main.setUrl(c.url);
    main.setPosition_s(1);
    main.play();
    clock.advance(500);  // the broken file plays from 1 s and breaks at 1.25 s

    EXPECT_TRUE(main.ended());
    EXPECT_EQ(main.playState(), PlayState::Undefined);
    // Without a URL nothing was tried and so nothing failed, yet the player still counts as ended.
    // The kind in that row is not looked at.
    if (c.url.empty()) {
        EXPECT_FALSE(main.failure());
    } else {
        ASSERT_TRUE(main.failure());
        EXPECT_EQ(main.failure()->kind, c.kind);
    }
    // The position falls back to 0 even for the file that had played to 1.25 s, so a caller has to
    // ask ended() and cannot wait for a position to be reached.
    EXPECT_THAT(main.position_s(), Optional(0.0));
    // Nothing more plays, and it stays ended.
    main.play();
    clock.advance(500);
    EXPECT_TRUE(main.ended());
}

INSTANTIATE_TEST_SUITE_P(Players, NoMediaTest,
                         ::testing::Values(NoMediaCase{"NoUrl", u"", FailureKind::MissingFile},
                                           NoMediaCase{"MissingFile", u"/app/Sound/none.mp3", FailureKind::MissingFile},
                                           NoMediaCase{"Undecodable", u"/app/Sound/bad.mp3", FailureKind::CannotDecode},
                                           NoMediaCase{"BreaksWhilePlaying", u"/app/Sound/broken.mp3",
                                                       FailureKind::CannotDecode}),
                         RowName<NoMediaCase>);

TEST_F(PlayerTest, APlayerEndsAtTheEndOfItsMediaAndNotWhileOpening) {
    main.setUrl(u"/app/Sound/slow.wmv");
    main.setPosition_s(59.5);
    main.play();
    EXPECT_FALSE(main.ended());  // still opening
    // 200 ms of opening and 500 ms of playing from 59.5 s lead to the end at 60 s; one millisecond
    // earlier the player has not ended.
    clock.advance(200 + 499);
    EXPECT_FALSE(main.ended());
    clock.advance(1);
    EXPECT_TRUE(main.ended());
    // A seek takes it off the end.
    main.setPosition_s(10);
    EXPECT_FALSE(main.ended());
}

TEST_F(PlayerTest, VolumeIsClampedAndKeptAcrossUrls) {
    main.setVolume(130);
    EXPECT_EQ(main.volume(), 100);
    // -5 is raised to 0, as 130 was lowered to 100. It is set before the URL, so the engine must
    // still hold it once the file is open.
    main.setVolume(-5);
    main.setUrl(u"/app/Sound/1.mp3");
    EXPECT_EQ(main.volume(), 0);
    EXPECT_EQ(services.player("main")->volume(), 0);
}

}  // namespace
