/*
 * Checks the reading aloud of a whole lesson on a fake clock: a test opens a lesson in
 * ReadingPage, clicks or sets form fields, advances the time and compares what the fake media
 * device recorded with what should have sounded. The watcher ends a sentence, Timer5 then counts
 * the pause, and the end of the pause starts the next play, so expected times are sums of these
 * lengths. The last three tests leave the sound aside and check how the page scrolls to keep the
 * current sentence in view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "full_text_app.h"
#include "support/printers.h"

namespace full_text_test {
namespace {

using testing::HeardStretch;

constexpr const char* kMain = "WindowsMediaPlayer1";
constexpr forms::Ms kReadingMs = 1000;  // every sentence of LessonOfLines is one second long
constexpr forms::Ms kWatcherMs = 10;    // the watcher sees the end at its first tick past it

// The full-text page with LessonOfLines(count) open and nothing playing; the pause is `pause_ms`.
struct ReadingPage {
    explicit ReadingPage(int sentences, int read_count = 1, forms::Ms pause_ms = 10) {
        app.w.AllReadCount = 0;  // the load reads nothing by itself
        app.OpenLesson(LessonOfLines(sentences));
        app.w.AllReadCount = read_count;
        app.w.Timer5.setInterval(pause_ms);
        // Taken last, so Plays() leaves out whatever the load did on the device. Heard() has no
        // such cut and returns the player's whole record, so it relies on the load playing
        // nothing.
        from = app.host.fakeMedia().log().size();
    }

    // Times of the main player's plays since the page was opened.
    std::vector<forms::Ms> Plays() {
        std::vector<forms::Ms> times;
        const auto& log = app.host.fakeMedia().log();
        for (std::size_t i = from; i < log.size(); ++i)
            if (log[i].device == kMain && log[i].op == "play") times.push_back(log[i].t_ms);
        return times;
    }
    std::vector<HeardStretch> Heard() { return app.host.fakeMedia().heard(kMain); }
    bool Reading() const { return app.w.AllReadCommand.caption() == reading::kStopReadingCaption; }

    FullTextApp app;
    std::size_t from = 0;
};

// Compares the stretches with whole readings of the given sentences, in order. Sentence s starts
// at 2s - 1 seconds, so sentence 3 is expected from 5 s to just past 6 s.
void ExpectSentencesHeard(const std::vector<HeardStretch>& heard, const std::vector<int>& sentences) {
    ASSERT_EQ(heard.size(), sentences.size());
    for (std::size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(i);
        const double start_s = 2.0 * sentences[i] - 1;
        EXPECT_DOUBLE_EQ(heard[i].from_s, start_s);
        // The end must be overshot, but by no more than one watcher tick; the 1e-9 takes up
        // rounding of the doubles.
        EXPECT_GT(heard[i].to_s, start_s + 1);
        EXPECT_LE(heard[i].to_s, start_s + 1 + 0.01 + 1e-9);
    }
}

struct WholeTextCase {
    const char* name;
    int read_count;
    forms::Ms pause_ms;
};

TEST(FullTextReading, TheWholeTextIsReadEachSentenceItsCountWithThePauseBeforeEveryReading) {
    const WholeTextCase cases[] = {{"three_times_two_seconds", 3, 2000}, {"once_without_pause", 1, 10}};
    for (const WholeTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReadingPage page(3, c.read_count, c.pause_ms);
        trainer::Form1& w = page.app.w;
        page.app.host.click(w.AllReadCommand);
        EXPECT_TRUE(page.Reading());
        EXPECT_TRUE(w.PauseReadCommand.enabled());
        EXPECT_EQ(w.CurrentSenIndex, 1);
        EXPECT_TRUE(w.Combo2.hasFocus());

        // Up to the reading that makes the last sentence current.
        const forms::Ms step = kReadingMs + kWatcherMs + c.pause_ms;
        // In the first case a step is 1000 + 10 + 2000 = 3010 ms. Two sentences of three readings
        // take 6 x 3010 = 18060 ms, so at 18059 the second sentence is still current and one
        // millisecond later the third is.
        page.app.host.advance(2 * c.read_count * step - 1);
        EXPECT_TRUE(page.Reading());
        EXPECT_EQ(w.CurrentSenIndex, 2);
        page.app.host.advance(1);
        EXPECT_EQ(w.CurrentSenIndex, 3);
        EXPECT_FALSE(page.Reading()) << "idle as soon as the last sentence is current";
        EXPECT_FALSE(w.PauseReadCommand.enabled());

        page.app.host.advance(60000);
        std::vector<int> sentences;
        std::vector<forms::Ms> plays;
        for (int s = 1; s <= 3; ++s)
            for (int k = 0; k < c.read_count; ++k) {
                sentences.push_back(s);
                // The size before the push is the reading's number counted from 0, so the first
                // play is due at 0.
                plays.push_back(static_cast<forms::Ms>(plays.size()) * step);
            }
        EXPECT_EQ(page.Plays(), plays);
        ExpectSentencesHeard(page.Heard(), sentences);
        EXPECT_EQ(w.CurrentSenIndex, 3);
    }
}

TEST(FullTextReading, ACountOfZeroReadsTheFirstSentenceOnceAndNeverMovesOn) {
    // One reading done already exceeds a count of zero, so there is neither a repeat nor a move to
    // sentence 2, and the caption still offers to stop.
    ReadingPage page(3, 0);
    page.app.host.click(page.app.w.AllReadCommand);
    page.app.host.advance(30000);
    ExpectSentencesHeard(page.Heard(), {1});
    EXPECT_EQ(page.app.w.CurrentSenIndex, 1);
    EXPECT_TRUE(page.Reading());
}

// A longer lesson goes idle when its last sentence becomes current. Here the only sentence is
// current from the start, so the change comes with the first pause tick, at 1010 + 10 = 1020 ms,
// between the two readings.
TEST(FullTextReading, AOneSentenceLessonGoesIdleAtTheFirstPauseAndIsStillReadItsCount) {
    ReadingPage page(1, 2);
    page.app.host.click(page.app.w.AllReadCommand);
    page.app.host.advance(kReadingMs + kWatcherMs);
    EXPECT_TRUE(page.Reading());
    page.app.host.advance(10);  // the first tick of the pause
    EXPECT_FALSE(page.Reading());
    EXPECT_FALSE(page.app.w.PauseReadCommand.enabled());
    page.app.host.advance(30000);
    ExpectSentencesHeard(page.Heard(), {1, 1});
}

TEST(FullTextReading, LoweringTheCountBelowTheReadingsDoneEndsTheReadingAtThatSentence) {
    ReadingPage page(3, 3, 1000);
    page.app.host.click(page.app.w.AllReadCommand);
    // The readings run from 0 to 1010 and from 2010 to 3020 ms, so 3120 ms is before the third
    // one, due at 4020.
    page.app.host.advance(2 * (kReadingMs + kWatcherMs) + 1000 + 100);  // two readings done, in the pause
    ASSERT_EQ(page.app.w.CurrentReadCount, 2);
    // The end of the pause now finds the count passed rather than met: no third reading, no move
    // to sentence 2 and no return to idle.
    page.app.w.AllReadCount = 1;
    page.app.host.advance(30000);
    ExpectSentencesHeard(page.Heard(), {1, 1});
    EXPECT_EQ(page.app.w.CurrentSenIndex, 1);
    EXPECT_TRUE(page.Reading());
}

TEST(FullTextReading, ASpeakerIconInIdleRepeatsItsSentenceAndMovesNowhere) {
    ReadingPage page(3, 2);
    page.app.host.click(page.app.w.AllVoiceImage(2));
    EXPECT_EQ(page.app.w.CurrentSenIndex, 2);
    page.app.host.advance(30000);
    ExpectSentencesHeard(page.Heard(), {2, 2});
    EXPECT_EQ(page.app.w.CurrentSenIndex, 2);
}

TEST(FullTextReading, ASpeakerIconDuringAReadingGoesOnFromItsSentence) {
    ReadingPage page(3, 1);
    page.app.host.click(page.app.w.AllReadCommand);
    page.app.host.advance(500);
    page.app.host.click(page.app.w.AllVoiceImage(2));
    page.app.host.advance(30000);
    // Sentence 1 cut short by the icon, then 2 and 3.
    const std::vector<HeardStretch> heard = page.Heard();
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_DOUBLE_EQ(heard[0].from_s, 1);
    EXPECT_DOUBLE_EQ(heard[0].to_s, 1.5);
    ExpectSentencesHeard({heard[1], heard[2]}, {2, 3});
}

// Fault mended: stopping left the watcher and a pending pause running, so sentence 1 began to
// play by itself after the stop.
TEST(FullTextReading, StopEndsTheReadingAtSentenceOneAndNothingPlaysAfterwards) {
    struct StopCase {
        const char* name;
        forms::Ms at_ms;
    };
    // A step is 2010 ms, so sentence 1 starts at 0 and 2010, sentence 2 at 4020 and 6030. The
    // first case stops at 6430, 400 ms into the second reading of sentence 2; the other at 7530,
    // in the pause that began at 7040 and would bring sentence 3 at 8040.
    const StopCase cases[] = {{"while_a_sentence_plays", 3 * (kReadingMs + kWatcherMs + 1000) + 400},
                              {"during_the_pause", 3 * (kReadingMs + kWatcherMs + 1000) + kReadingMs + 500}};
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReadingPage page(3, 2, 1000);
        trainer::Form1& w = page.app.w;
        page.app.host.click(w.AllReadCommand);
        page.app.host.advance(c.at_ms);
        ASSERT_EQ(w.CurrentSenIndex, 2);
        // Moved away from the start layout, so that the checks after the stop prove a reset and
        // not an untouched page.
        w.AllWordMainPicture.setTop(-1000);
        w.MainPicture.setTop(-700);
        w.MoveImage.setTop(1500);
        w.SenLine(2).setVisible(true);
        // In the first case a sentence is still sounding; its stretch has to be counted here
        // already, as the stop must not change the number.
        const std::size_t heard_before = page.Heard().size();

        page.app.host.click(w.AllReadCommand);
        EXPECT_EQ(w.AllReadCommand.caption(), reading::kStartReadingCaption);
        EXPECT_EQ(w.PauseReadCommand.caption(), reading::kPauseReadingCaption);
        EXPECT_FALSE(w.PauseReadCommand.enabled());
        EXPECT_EQ(w.CurrentSenIndex, 1);
        EXPECT_FALSE(w.SenLine(1).visible());
        EXPECT_FALSE(w.SenLine(2).visible());
        EXPECT_EQ(w.AllWordMainPicture.top(), 0);
        EXPECT_EQ(w.AllWordMoveImage.top(), 255);
        EXPECT_EQ(w.MainPicture.top(), 0);
        EXPECT_EQ(w.MoveImage.top(), 255);
        EXPECT_TRUE(w.Combo2.hasFocus());
        EXPECT_NE(w.WindowsMediaPlayer1.playState(), media::PlayState::Playing);

        page.app.host.advance(30000);
        EXPECT_EQ(page.Heard().size(), heard_before);
        EXPECT_EQ(w.CurrentSenIndex, 1);
    }
}

// Fault mended: a pause pressed between two readings let the next reading start while the button
// said the reading was paused.
TEST(FullTextReading, PauseBetweenReadingsHoldsThePauseAndResumeGivesItBack) {
    ReadingPage page(2, 1, 2000);
    trainer::Form1& w = page.app.w;
    page.app.host.click(w.AllReadCommand);
    page.app.host.advance(kReadingMs + kWatcherMs + 500);  // half a second into the pause
    page.app.host.click(w.PauseReadCommand);
    EXPECT_EQ(w.PauseReadCommand.caption(), reading::kResumeReadingCaption);
    EXPECT_TRUE(w.Combo2.hasFocus());
    page.app.host.advance(30000);
    EXPECT_EQ(page.Plays().size(), 1u);
    EXPECT_EQ(w.CurrentSenIndex, 1);

    page.app.host.click(w.PauseReadCommand);
    EXPECT_EQ(w.PauseReadCommand.caption(), reading::kPauseReadingCaption);
    // Resuming starts the pause from zero, not from the 1500 ms that were left, so sentence 2
    // begins 2000 ms after the second click.
    page.app.host.advance(1999);
    EXPECT_EQ(page.Plays().size(), 1u) << "the whole pause again";
    page.app.host.advance(1);
    EXPECT_EQ(w.CurrentSenIndex, 2);
    page.app.host.advance(30000);
    ExpectSentencesHeard(page.Heard(), {1, 2});
}

TEST(FullTextReading, PauseWhileASentencePlaysHoldsThePlayersAndResumePlaysOnFromThere) {
    ReadingPage page(2, 1);
    trainer::Form1& w = page.app.w;
    page.app.host.click(w.AllReadCommand);
    page.app.host.advance(400);
    page.app.host.click(w.PauseReadCommand);
    page.app.host.advance(10000);
    EXPECT_EQ(w.WindowsMediaPlayer1.playState(), media::PlayState::Paused);
    page.app.host.click(w.PauseReadCommand);
    page.app.host.advance(30000);
    // The pause splits sentence 1 into two stretches, 1 to 1.4 s and 1.4 s to its end; sentence 2
    // is the third.
    const std::vector<HeardStretch> heard = page.Heard();
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_DOUBLE_EQ(heard[0].from_s, 1);
    EXPECT_DOUBLE_EQ(heard[0].to_s, 1.4);
    EXPECT_DOUBLE_EQ(heard[1].from_s, 1.4);
    ExpectSentencesHeard({heard[2]}, {2});
}

struct KeepInViewCase {
    const char* name;
    forms::Twips below_frame;  // page below the frame at the start
    forms::Twips anchor_top;
    forms::Twips top_after;
    forms::Twips thumb_after;
};

// With 2000 below the frame, half a frame is more than is left, so the page stops at -2000 and the
// thumb at 4880. With 3000 below it moves the full 2852, which is 95 whole percent, and the thumb
// stands at 255 + 4393.75. An anchor at 5390 still counts as inside the frame, one at 5500 does
// not.
TEST(FullTextReading, ThePauseTimerScrollsHalfAFrameWhenTheAnchorRowCrossesTheBottom) {
    // Frame 5705: half a frame is 2852. Thumb travel 5435 - 0 - 555 - 255 = 4625.
    const KeepInViewCase cases[] = {
        {"two_thousand_below_goes_to_the_bottom", 2000, 5500, -2000, 255 + 4625},
        {"three_thousand_below_moves_half_a_frame", 3000, 5500, -2852, 255 + 95 * 4625.0 / 100},
        {"anchor_row_inside_the_frame_stays", 3000, 5705 - 315, 0, 255},
    };
    for (const KeepInViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReadingPage page(3, 0);
        trainer::Form1& w = page.app.w;
        w.CurrentSenIndex = 2;
        page.app.engine.ShowCurrentSentence();
        w.AllWordMainPicture.setHeight(5705 + c.below_frame);
        page.app.Label(w.AllWordOffset).setTop(c.anchor_top);

        w.Timer5.setEnabled(true);
        page.app.host.advance(10);

        EXPECT_EQ(w.AllWordMainPicture.top(), c.top_after);
        EXPECT_EQ(w.AllWordMoveImage.top(), c.thumb_after);
        EXPECT_TRUE(page.Heard().empty());
    }
}

struct CentreCase {
    const char* name;
    int sentence;
    forms::Twips top_after;
};

// Centring puts the anchor at 2852.5, half the frame. Sentence 1 would give +2667.5 and is held at
// 0; sentence 10, anchored at 5990, gives -3137.5; sentence 20 would give -9587.5 and is held at
// -7500.
TEST(FullTextReading, AnotherPageCentresTheFullTextOnTheCurrentSentenceWithinItsTravel) {
    // Twenty one-row sentences: page 13205 high, travel 7500; the anchor of sentence m at 185 + (m-1) x 645.
    const CentreCase cases[] = {{"first_stays_at_the_top", 1, 0},
                                {"tenth_is_centred", 10, 5705.0 / 2 - (185 + 9 * 645)},
                                {"last_stops_at_the_bottom", 20, 5705 - 13205}};
    for (const CentreCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReadingPage page(20, 0);
        trainer::Form1& w = page.app.w;
        ASSERT_EQ(w.AllWordMainPicture.height(), 13205);
        // Needed before the call below, which leaves the page where it is while the full-text page
        // itself is the current mode.
        w.ModeIndex = trainer::SenMode;
        w.CurrentSenIndex = c.sentence;
        page.app.engine.ShowCurrentSentence();
        EXPECT_EQ(w.AllWordMainPicture.top(), c.top_after);
        // The percentage is floored before it is scaled: 3137.5 of 7500 is 41.8, so the thumb
        // stands at 41 x 46.25 + 255 = 2151.25.
        EXPECT_EQ(w.AllWordMoveImage.top(), std::floor(-c.top_after * 100 / 7500) * 4625 / 100 + 255);
    }
}

// Sentence 15 has its anchor at 185 + 14 x 645 = 9215, far below the 5705 frame, so centring would
// show as a changed top.
TEST(FullTextReading, ASentenceChangeOnTheFullTextPageItselfLeavesThePageWhereItIs) {
    ReadingPage page(20, 0);
    page.app.w.CurrentSenIndex = 15;
    page.app.engine.ShowCurrentSentence();
    EXPECT_EQ(page.app.w.AllWordMainPicture.top(), 0);
}

}  // namespace
}  // namespace full_text_test
