/*
 * Drives sentence playback on the host's simulated clock and compares the media log with the
 * expected stretches. Playing seeks and starts both players and turns on ReadTimer, whose 10 ms
 * ticks watch for the sentence's end. At the end the watcher pauses the players, counts the
 * reading and, in repeating modes, arms that mode's pause timer, which then repeats the sentence,
 * moves on or stops. Counts, intervals and mode must be set before playing, and time passes only
 * through advance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sentence_window.h"
#include "support/printers.h"

namespace engine_test {
namespace {

using testing::HeardStretch;
using testing::MediaOp;

constexpr const char* kMain = "WindowsMediaPlayer1";
constexpr const char* kPreview = "WindowsMediaPlayer3";

// The entries of one operation of one player, in order.
std::vector<const MediaOp*> OpsOf(SentenceWindow& s, std::string_view player, std::string_view op) {
    // Collects pointers to log entries and not copies, so callers ask for a new list after
    // advancing the clock.
    std::vector<const MediaOp*> found;
    for (const MediaOp& entry : s.host.fakeMedia().log())
        if (entry.device == player && entry.op == op) found.push_back(&entry);
    return found;
}

// Uses the main player alone, because each reading starts both players and would otherwise be
// counted twice.
std::vector<forms::Ms> PlayTimes(SentenceWindow& s) {
    std::vector<forms::Ms> times;
    for (const MediaOp* play : OpsOf(s, kMain, "play")) times.push_back(play->t_ms);
    return times;
}

TEST(Playback, SentencePlaysFromItsStartToItsEndOnBothPlayersMainFirst) {
    SentenceWindow s;
    s.w.ModeIndex = trainer::TextMode;  // reads once, no pause timer
    s.Show(2);
    // Showing the sentence may already have logged operations, so only entries from this position
    // on are compared.
    const std::size_t before = s.host.fakeMedia().log().size();
    s.engine.PlayCurrentSentence();

    std::vector<std::string> started;
    for (std::size_t i = before; i < s.host.fakeMedia().log().size(); ++i)
        started.push_back(s.host.fakeMedia().log()[i].str());
    EXPECT_EQ(started, (std::vector<std::string>{"WindowsMediaPlayer1 seek 2", "WindowsMediaPlayer1 play",
                                                 "WindowsMediaPlayer3 seek 2", "WindowsMediaPlayer3 play"}));
    EXPECT_TRUE(s.w.ReadTimer.enabled());

    s.host.advance(5000);
    for (const char* player : {kMain, kPreview}) {
        SCOPED_TRACE(player);
        const std::vector<HeardStretch> heard = s.host.fakeMedia().heard(player);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_DOUBLE_EQ(heard[0].from_s, 2.0);
        // Paused within one 10 ms tick after the end; a position equal to the end plays on.
        EXPECT_GT(heard[0].to_s, 3.25);
        // Sentence 2 ends at 3.25. The tick at exactly 3.25 lets it run and the one at 3.26 stops
        // it; the tiny allowance is for floating-point rounding.
        EXPECT_LE(heard[0].to_s, 3.26 + 1e-9);
    }
    EXPECT_FALSE(s.w.ReadTimer.enabled());
    EXPECT_EQ(s.w.CurrentReadCount, 1);
    EXPECT_TRUE(s.w.VideoReadCommand.visible());
    EXPECT_FALSE(s.w.VideoPauseCommand.visible());
    for (forms::Timer* pause : {&s.w.Timer3, &s.w.Timer4, &s.w.Timer5, &s.w.Timer6, &s.w.Timer7})
        EXPECT_FALSE(pause->enabled()) << pause->name();
}

// One repeating mode with its pause timer and read count. The timer is reached through a function
// and the count through a member pointer, because the form they belong to is created anew in each
// test.
struct RepeatCase {
    const char* name;
    int mode;
    forms::Timer& (*timer)(trainer::Form1&);
    int trainer::SharedState::*count;
    forms::Ms pause_ms;
    friend void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }
};

class RepeatingModeTest : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatingModeTest, RepeatsItsCountWithItsPause) {
    const RepeatCase& c = GetParam();
    SentenceWindow s;
    s.w.*c.count = 3;
    c.timer(s.w).setInterval(c.pause_ms);
    s.PlayIn(c.mode, 1);
    // Long enough for the slowest case, three readings of 1260 ms with two pauses of 5000 ms,
    // 13780 ms in all. The time left over would reveal a fourth reading.
    s.host.advance(20000);

    // Sentence 1 runs from 0.5 to 1.75 s: the watcher stops it at its tick 1260 ms after the start.
    const std::vector<HeardStretch> heard = s.host.fakeMedia().heard(kMain);
    ASSERT_EQ(heard.size(), 3u);
    for (const HeardStretch& stretch : heard) {
        EXPECT_DOUBLE_EQ(stretch.from_s, 0.5);
        EXPECT_NEAR(stretch.to_s, 1.76, 1e-9);
    }
    const std::vector<forms::Ms> plays = PlayTimes(s);
    ASSERT_EQ(plays.size(), 3u);
    // From one start to the next is the reading plus the pause: with a pause of 2000 ms, 1260 +
    // 2000 = 3260.
    EXPECT_EQ(plays[1] - plays[0], 1260 + c.pause_ms);
    EXPECT_EQ(plays[2] - plays[1], 1260 + c.pause_ms);
    EXPECT_EQ(s.w.CurrentReadCount, 3);
    // After the last repeat the sentence stays the same and both timers are off, so reaching the
    // count ends the playback.
    EXPECT_EQ(s.w.CurrentSenIndex, 1);
    EXPECT_FALSE(c.timer(s.w).enabled());
    EXPECT_FALSE(s.w.ReadTimer.enabled());
}

forms::Timer& Timer3(trainer::Form1& w) { return w.Timer3; }
forms::Timer& Timer4(trainer::Form1& w) { return w.Timer4; }
forms::Timer& Timer6(trainer::Form1& w) { return w.Timer6; }
forms::Timer& Timer7(trainer::Form1& w) { return w.Timer7; }

// Each mode appears twice, with a real pause and with an interval of 10 ms, which is how having no
// pause is expressed.
INSTANTIATE_TEST_SUITE_P(
    Modes, RepeatingModeTest,
    ::testing::Values(RepeatCase{"sentence_study", trainer::SenMode, Timer3, &trainer::SharedState::SenReadCount, 2000},
                      RepeatCase{"sentence_study_no_pause", trainer::SenMode, Timer3, &trainer::SharedState::SenReadCount, 10},
                      RepeatCase{"dictation", trainer::WriteWordMode, Timer4, &trainer::SharedState::WriteReadCount, 3000},
                      RepeatCase{"dictation_no_pause", trainer::WriteWordMode, Timer4, &trainer::SharedState::WriteReadCount, 10},
                      RepeatCase{"recall", trainer::ClickWordMode, Timer6, &trainer::SharedState::ClickReadCount, 1000},
                      RepeatCase{"recall_no_pause", trainer::ClickWordMode, Timer6, &trainer::SharedState::ClickReadCount, 10},
                      RepeatCase{"free_spelling", trainer::PenMode, Timer7, &trainer::SharedState::PenReadCount, 5000},
                      RepeatCase{"free_spelling_no_pause", trainer::PenMode, Timer7, &trainer::SharedState::PenReadCount, 10}),
    [](const auto& row) { return std::string(row.param.name); });

// Stops the clock at the very tick that ends the first reading, so the armed timer is seen before
// its own 2000 ms have passed.
TEST(Playback, FullTextReadingArmsTheFullTextPauseTimer) {
    SentenceWindow s;
    s.w.AllReadCount = 2;
    s.w.Timer5.setInterval(2000);
    s.PlayIn(trainer::AllWordMode, 1);
    s.host.advance(1260);
    // The full-text page repeats on the tick of its own timer; the watcher only arms it.
    EXPECT_TRUE(s.w.Timer5.enabled());
    EXPECT_EQ(s.w.CurrentReadCount, 1);
    EXPECT_FALSE(s.w.ReadTimer.enabled());
}

struct OnceCase {
    const char* name;
    int mode;
    std::size_t readings;
    friend void PrintTo(const OnceCase& c, std::ostream* os) { *os << c.name; }
};

// Modes that have no read count of their own; 10 s leaves ample time for an unwanted second
// reading to show.
class ModeWithoutRepeatsTest : public ::testing::TestWithParam<OnceCase> {};

TEST_P(ModeWithoutRepeatsTest, ReadsOnceOrNotAndArmsNoPauseTimer) {
    const OnceCase& c = GetParam();
    SentenceWindow s;
    s.PlayIn(c.mode, 1);
    s.host.advance(10000);
    EXPECT_EQ(s.host.fakeMedia().heard(kMain).size(), c.readings);
    for (forms::Timer* pause : {&s.w.Timer3, &s.w.Timer4, &s.w.Timer5, &s.w.Timer6, &s.w.Timer7})
        EXPECT_FALSE(pause->enabled()) << pause->name();
}

// Fill-in expects no reading at all, while the other three read the sentence once.
INSTANTIATE_TEST_SUITE_P(Modes, ModeWithoutRepeatsTest,
                         ::testing::Values(OnceCase{"translation", trainer::TextMode, 1},
                                           OnceCase{"video", trainer::VideoMode, 1},
                                           OnceCase{"follow_read", trainer::VoiceMode, 1},
                                           OnceCase{"fill_in", trainer::CurrentWordMode, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Playback, CountOfZeroReadsNothingByItselfAndTheReadCommandNeitherRepeatsNorMovesOn) {
    SentenceWindow s;
    s.w.SenReadCount = 0;
    // Automatic advance is on, to show that a count of 0 holds it back as well.
    s.w.PlayMode = 1;
    s.w.Timer3.setInterval(10);
    s.PlayIn(trainer::SenMode, 1);
    s.host.advance(3000);
    EXPECT_TRUE(OpsOf(s, kMain, "play").empty());
    EXPECT_FALSE(s.w.ReadTimer.enabled());

    // The read command reads once whatever the count; the pause timer then neither repeats
    // (0 is not below 0) nor moves on (1 is not 0).
    s.w.SenPlayCommand.Click();
    s.host.advance(5000);
    EXPECT_EQ(s.host.fakeMedia().heard(kMain).size(), 1u);
    EXPECT_EQ(s.w.CurrentReadCount, 1);
    EXPECT_EQ(s.w.CurrentSenIndex, 1);
    EXPECT_FALSE(s.w.Timer3.enabled());
}

// Sentence study reading each sentence once and moving on with no pause, from sentence 1.
void StartAutomaticSentenceStudy(SentenceWindow& s) {
    s.w.SenReadCount = 1;
    s.w.PlayMode = 1;
    s.w.Timer3.setInterval(10);
    s.PlayIn(trainer::SenMode, 1);
}

TEST(Playback, SentenceStudyWithAutomaticPlayMovesOnAndWrapsToTheFirst) {
    SentenceWindow s;
    StartAutomaticSentenceStudy(s);

    std::vector<double> starts;
    std::vector<int> sentences;
    // Advances one tick at a time so that the sentence index is read in the same tick as the seek.
    // The limit of 900 steps, 9 s, ends the loop if the reading stalls.
    for (int i = 0; i < 900 && starts.size() < 5; ++i) {
        const std::size_t seeks = OpsOf(s, kMain, "seek").size();
        s.host.advance(10);
        // A larger number of seeks means that a new reading began in this tick, and the last seek
        // holds its start position.
        if (OpsOf(s, kMain, "seek").size() != seeks) {
            starts.push_back(OpsOf(s, kMain, "seek").back()->value);
            sentences.push_back(s.w.CurrentSenIndex);
        }
    }
    // Started at 0.5 (sentence 1) before the loop; then 2, 3, wrap to 1, 2 ...
    EXPECT_EQ(starts, (std::vector<double>{2, 4, 0.5, 2, 4}));
    EXPECT_EQ(sentences, (std::vector<int>{2, 3, 1, 2, 3}));
    // Each next sentence starts 10 ms after the watcher stopped the previous one.
    const std::vector<const MediaOp*> pauses = OpsOf(s, kMain, "pause");
    const std::vector<const MediaOp*> plays = OpsOf(s, kMain, "play");
    // Both lists are indexed below, so the test stops here if too few entries were logged.
    ASSERT_GE(pauses.size(), 2u);
    ASSERT_GE(plays.size(), 3u);
    EXPECT_EQ(plays[1]->t_ms - pauses[0]->t_ms, 10);
    EXPECT_EQ(plays[2]->t_ms - pauses[1]->t_ms, 10);
}

// The sentence after the last is the first, which here is the same one, so automatic play repeats
// it without changing the index. The buttons stay off, since only automatic play wraps.
TEST(Playback, OneSentenceLessonWithAutomaticPlayReadsItAgainAndAgain) {
    SentenceWindow s({kHello});
    StartAutomaticSentenceStudy(s);
    s.host.advance(5000);
    EXPECT_GE(s.host.fakeMedia().heard(kMain).size(), 3u);
    EXPECT_EQ(s.w.CurrentSenIndex, 1);
    EXPECT_FALSE(s.w.SenBackCommand.enabled());
    EXPECT_FALSE(s.w.SenNextCommand.enabled());
}

TEST(Playback, RecordingThatEndsBeforeTheSentenceEndStillEndsEachReading) {
    // Mended fault: the watcher waited for a position past the end time that a short recording never reaches.
    SentenceWindow s({kStation, kHello, kTwelve}, /*recording_length_s=*/5.0);
    s.w.SenReadCount = 2;
    s.w.Timer3.setInterval(1000);
    s.PlayIn(trainer::SenMode, 3);  // 4 to 5.5 s
    s.host.advance(10000);

    const std::vector<HeardStretch> heard = s.host.fakeMedia().heard(kMain);
    ASSERT_EQ(heard.size(), 2u);
    // The recording stops at 5 s although the sentence is marked to 5.5, so each reading is heard
    // from 4 to 5. Both must be counted, or the second would not start.
    for (const HeardStretch& stretch : heard) EXPECT_EQ(stretch, (HeardStretch{4, 5}));
    EXPECT_EQ(s.w.CurrentReadCount, 2);
    EXPECT_FALSE(s.w.ReadTimer.enabled());
    EXPECT_FALSE(s.w.Timer3.enabled());
}

// If a failed read did not count as the end, the watcher would keep ticking with nothing to stop
// it. One tick of 10 ms is therefore enough to finish the reading and count it.
TEST(Playback, UnreadablePositionCountsAsPastTheEnd) {
    SentenceWindow s;
    s.w.ModeIndex = trainer::TextMode;
    s.Show(1);
    s.host.fakeMedia().setPositionReadsFail(kMain, true);
    s.engine.PlayCurrentSentence();
    s.host.advance(10);
    EXPECT_FALSE(s.w.ReadTimer.enabled());
    EXPECT_EQ(s.w.CurrentReadCount, 1);
}

}  // namespace
}  // namespace engine_test
