/*
 * Drives the video page through a simulated host: a test opens a lesson, clicks controls or moves
 * the host's clock, then reads back the form's controls, the current sentence and the fake
 * player's position and log. The playback tests share the VideoPage fixture, which builds a new
 * app for each use, so no state passes between tests. Two players run side by side there, and the
 * timer AllReadTimer tells playing on through the lesson from playing one sentence. The timeline
 * and strip tests use ReadingApp directly, because they check layout arithmetic, hover and clicks
 * instead of playback.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "reading_app.h"

namespace reading_test {
namespace {

// Back colour of a marker whose sentence is the current one or an earlier one; markers further on
// must have a different colour.
constexpr forms::Color kMarkerReached{0x00B64C01};

// A video lesson of four sentences opened on the video page: it plays on from sentence 1 at once,
// the recording at SentenceStart(1) when the clock reads 0.
struct VideoPage {
    // The default recording of 600 s far outlasts four sentences, so reading stops at the lesson's
    // end; a small `recording_s` makes the recording run out first.
    explicit VideoPage(int start = 1, double recording_s = 600) {
        app.OpenLessonText(kVideoBook, NumberedLesson(4), trainer::VideoMode, start, recording_s);
    }
    // The clock moved on to where the recording reads `position_s`, played on from sentence 1.
    void PlayOnTo(double position_s) {
        // Takes an absolute position and advances only by what is left: after PlayOnTo(1.5),
        // PlayOnTo(1.79) moves the clock by about 290 ms. Positions must therefore rise from call
        // to call. A seek breaks the link between clock and recording, so tests use host.advance
        // after one.
        app.host.advance(static_cast<forms::Ms>((position_s - SentenceStart(1)) * 1000) - app.host.now());
    }
    bool Playing(const char* player) { return app.host.fakeMedia().player(player)->playing(); }
    // Looks at both buttons, so if the two were shown or hidden together, ShowsPlay and ShowsPause
    // would both be false; neither is simply the opposite of the other.
    bool ShowsPlay() { return app.w.VideoReadCommand.visible() && !app.w.VideoPauseCommand.visible(); }
    bool ShowsPause() { return !app.w.VideoReadCommand.visible() && app.w.VideoPauseCommand.visible(); }
    double Position() { return app.host.fakeMedia().player("WindowsMediaPlayer1")->truePosition_s(); }
    // The transport calls the main player got since the media log held `from` entries.
    std::vector<std::string> MainOpsSince(std::size_t from) {
        // `from` indexes the whole log, which holds entries for other devices and operations too,
        // so take it from LogSize and not from the size of an earlier result. Filtering happens
        // only after that point, and a `from` at the log's end gives an empty list.
        const std::vector<testing::MediaOp>& log = app.host.fakeMedia().log();
        std::vector<std::string> out;
        for (std::size_t i = from; i < log.size(); ++i)
            if (log[i].device == "WindowsMediaPlayer1" && (log[i].op == "seek" || log[i].op == "play" || log[i].op == "pause"))
                out.push_back(log[i].op);
        return out;
    }
    std::size_t LogSize() { return app.host.fakeMedia().log().size(); }

    ReadingApp app;
};

TEST(VideoPage, ContinuousReadingStepsThroughTheSentencesAsTheRecordingPlaysOn) {
    VideoPage page;
    trainer::Form1& w = page.app.w;
    EXPECT_TRUE(w.AllReadTimer.enabled());
    EXPECT_FALSE(w.ReadTimer.enabled());
    EXPECT_TRUE(page.ShowsPause());
    // Holds the log's length at this moment, not a number of seeks; it marks where MainOpsSince
    // starts looking.
    const std::size_t seeks_at_start = page.LogSize();

    struct Step {
        double position_s;
        int sentence;
    };
    // The pairs close to a change pin down when it happens: at 1.79 sentence 1 is still current,
    // at 1.82 it is sentence 2.
    for (const Step& s : {Step{1.5, 1}, Step{1.79, 1}, Step{1.82, 2}, Step{2.85, 3}, Step{3.5, 3}, Step{3.85, 4},
                          Step{4.79, 4}}) {
        SCOPED_TRACE(s.position_s);
        page.PlayOnTo(s.position_s);
        EXPECT_EQ(w.CurrentSenIndex, s.sentence);
        EXPECT_TRUE(page.Playing("WindowsMediaPlayer1") && page.Playing("WindowsMediaPlayer3"));
        // Markers fill up cumulatively: at sentence 3, markers 1 to 3 have the reached colour and
        // marker 4 does not.
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(w.Label3(i).backColor() == kMarkerReached, i <= s.sentence) << i;
    }
    // The recording played on: no seek after the start.
    EXPECT_EQ(page.MainOpsSince(seeks_at_start), std::vector<std::string>{});
}

TEST(VideoPage, ContinuousReadingStopsJustAfterTheLastSentenceAndPlayStartsAgainAtTheFirst) {
    VideoPage page;
    trainer::Form1& w = page.app.w;
    // Puts the full-text buttons in their "reading" state by hand, so the checks below can see
    // that the end of the reading resets both captions and disables the pause button.
    w.AllReadCommand.setCaption(u"停止朗读");
    w.PauseReadCommand.setCaption(u"继续朗读");
    w.PauseReadCommand.setEnabled(true);

    page.PlayOnTo(5.5);

    EXPECT_FALSE(w.AllReadTimer.enabled());
    EXPECT_FALSE(page.Playing("WindowsMediaPlayer1") || page.Playing("WindowsMediaPlayer3"));
    // The clock has gone on to 5.5, so a player left running would be far outside this 11 ms
    // tolerance.
    EXPECT_NEAR(page.Position(), SentenceEnd(4), 0.011);
    EXPECT_EQ(w.CurrentSenIndex, 4);
    EXPECT_TRUE(page.ShowsPlay());
    EXPECT_EQ(w.AllReadCommand.caption(), u"全文朗读");
    EXPECT_EQ(w.PauseReadCommand.caption(), u"暂停朗读");
    EXPECT_FALSE(w.PauseReadCommand.enabled());
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(w.SenLine(i).visible()) << i;

    // The current sentence is still 4 here, so play has to go back to sentence 1 instead of
    // resuming at the stop position.
    page.app.host.click(w.VideoReadCommand);
    EXPECT_EQ(w.CurrentSenIndex, 1);
    EXPECT_DOUBLE_EQ(page.Position(), SentenceStart(1));
    EXPECT_TRUE(page.ShowsPause());
    EXPECT_TRUE(w.AllReadTimer.enabled());
    EXPECT_TRUE(page.Playing("WindowsMediaPlayer1") && page.Playing("WindowsMediaPlayer3"));
}

TEST(VideoPage, ContinuousReadingEndsWhereARecordingShorterThanTheLessonEnds) {
    // Fault mended: a recording that ends before the lesson's last end time never reached the
    // lesson's end, so the reading went on for ever with "暂停" shown over a stopped player.
    VideoPage page(1, 3.5);
    // The recording ends at 3.5, inside sentence 3, and the clock goes half a second further; the
    // sentence must stay at 3 although 4 was never reached.
    page.PlayOnTo(4.0);
    EXPECT_FALSE(page.app.w.AllReadTimer.enabled());
    EXPECT_TRUE(page.ShowsPlay());
    EXPECT_EQ(page.app.w.CurrentSenIndex, 3);
}

TEST(VideoPage, PauseAndPlayerClicksHoldAndResumeThePlayingOn) {
    VideoPage page;
    trainer::Form1& w = page.app.w;
    page.PlayOnTo(2.2);
    page.app.host.click(w.VideoPauseCommand);
    EXPECT_TRUE(page.ShowsPlay());
    EXPECT_FALSE(w.AllReadTimer.enabled());
    EXPECT_FALSE(page.Playing("WindowsMediaPlayer1") || page.Playing("WindowsMediaPlayer3"));

    // Shows the word card by hand, because a click on the player must both hide it and resume
    // playing.
    w.WordPicture.setVisible(true);
    page.app.host.click(w.WindowsMediaPlayer1);
    EXPECT_FALSE(w.WordPicture.visible());
    EXPECT_TRUE(page.ShowsPause());
    EXPECT_TRUE(w.AllReadTimer.enabled());
    EXPECT_EQ(w.CurrentSenIndex, 2);
    EXPECT_DOUBLE_EQ(page.Position(), 2.2);  // on from where it stood
    // 2.2 plus 0.7 is 2.9, past the change to sentence 3, which proves that playing on resumed and
    // not just sentence 2.
    page.app.host.advance(700);
    EXPECT_EQ(w.CurrentSenIndex, 3);

    page.app.host.click(w.WindowsMediaPlayer1);
    EXPECT_TRUE(page.ShowsPlay());
    EXPECT_FALSE(page.Playing("WindowsMediaPlayer1"));
}

struct MoveCase {
    const char* name;
    // A function picks the button because each case builds its own form, so no reference can be
    // stored beforehand. The lambdas spell out the reference return type; without it they would
    // return a Button by value.
    std::function<forms::Button&(trainer::Form1&)> button;
    // The sentence expected after the click, counted from sentence 2, where each case starts.
    int to;
};

TEST(VideoPage, BarButtonsStopTheReadingPauseFirstAndPlayOneSentence) {
    const MoveCase cases[] = {
        {"back", [](trainer::Form1& w) -> forms::Button& { return w.VideoBackCommand; }, 1},
        {"next", [](trainer::Form1& w) -> forms::Button& { return w.VideoNextCommand; }, 3},
        {"first", [](trainer::Form1& w) -> forms::Button& { return w.VideoBegainCommand; }, 1},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        VideoPage page;
        trainer::Form1& w = page.app.w;
        page.PlayOnTo(2.3);
        ASSERT_EQ(w.CurrentSenIndex, 2);
        const std::size_t ops = page.LogSize();

        page.app.host.click(c.button(w));

        // Compares the complete list, so an extra seek or a second play fails as surely as a wrong
        // order.
        EXPECT_EQ(page.MainOpsSince(ops), (std::vector<std::string>{"pause", "seek", "play"}));
        EXPECT_EQ(w.CurrentSenIndex, c.to);
        EXPECT_FALSE(w.AllReadTimer.enabled());
        EXPECT_TRUE(page.ShowsPause());
        page.app.host.advance(2000);
        // One sentence only: the watcher stops at its end and shows "播放".
        EXPECT_NEAR(page.Position(), SentenceEnd(c.to), 0.011);
        EXPECT_EQ(w.CurrentSenIndex, c.to);
        EXPECT_TRUE(page.ShowsPlay());
    }
}

TEST(VideoPage, PlayAfterTheLastSentenceWasPlayedOnceStartsAtTheFirst) {
    VideoPage page(3);
    trainer::Form1& w = page.app.w;
    // Reaches sentence 4 as a single sentence, not by playing on, so play's return to sentence 1
    // is checked for this way of ending too.
    page.app.host.click(w.VideoNextCommand);
    page.app.host.advance(2000);
    ASSERT_EQ(w.CurrentSenIndex, 4);
    page.app.host.click(w.VideoReadCommand);
    EXPECT_EQ(w.CurrentSenIndex, 1);
    EXPECT_DOUBLE_EQ(page.Position(), SentenceStart(1));
}

TEST(VideoPage, ReplayDuringThePlayingOnStopsItAndPlaysTheSentenceOnce) {
    VideoPage page;
    trainer::Form1& w = page.app.w;
    page.PlayOnTo(2.5);
    page.app.host.click(w.VideoPlayCommand);
    EXPECT_FALSE(w.AllReadTimer.enabled());
    EXPECT_DOUBLE_EQ(page.Position(), SentenceStart(2));
    EXPECT_TRUE(page.ShowsPause());  // the bar's state stays until the sentence's end
    // Two seconds are more than sentence 2 needs, so the index staying at 2 shows that playing on
    // was really given up.
    page.app.host.advance(2000);
    EXPECT_EQ(w.CurrentSenIndex, 2);
    EXPECT_NEAR(page.Position(), SentenceEnd(2), 0.011);
    EXPECT_TRUE(page.ShowsPlay());
}

TEST(VideoPage, MarkerClickPlaysTheLessonOnFromItsSentence) {
    VideoPage page;
    trainer::Form1& w = page.app.w;
    // Pauses first, so the marker click itself has to start the playing and the timer again.
    page.app.host.click(w.VideoPauseCommand);
    int fill_in_calls = 0;
    // Counts calls to the hook; a marker click must set up the fill-in exactly once for the new
    // sentence.
    page.app.hooks.SetupFillIn = [&] { ++fill_in_calls; };

    page.app.host.click(w.Label3(3));

    EXPECT_EQ(w.CurrentSenIndex, 3);
    EXPECT_EQ(fill_in_calls, 1);
    EXPECT_DOUBLE_EQ(page.Position(), SentenceStart(3));
    EXPECT_TRUE(page.ShowsPause());
    EXPECT_TRUE(w.AllReadTimer.enabled());
    page.app.host.advance(900);
    EXPECT_EQ(w.CurrentSenIndex, 4);
}

// --- the timeline ---

TEST(VideoTimeline, MarkersSpreadAcrossThePlayerOverlappingBy15) {
    ReadingApp app;
    app.OpenLesson(kVideoBook, 3, trainer::VideoMode);
    trainer::Form1& w = app.w;
    w.WindowsMediaPlayer1.setWidth(900);
    w.Picture3.setTop(5000);
    w.Picture3.setHeight(400);
    // A non-zero value lets the last check see that SetPos clears it.
    app.video.Text7 = 2;

    app.video.SetPos();

    // Three markers share 900, so they start 300 apart. Each but the last is 15 wider, so marker 1
    // ends at 75 + 315 = 390, over marker 2's start at 375; the last ends at 675 + 300 = 975.
    const forms::Twips lefts[] = {75, 375, 675};
    const forms::Twips widths[] = {315, 315, 300};
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(w.Label3(i).left(), lefts[i - 1]);
        EXPECT_DOUBLE_EQ(w.Label3(i).width(), widths[i - 1]);
        EXPECT_EQ(w.Label3(i).top(), 5400);
        EXPECT_TRUE(w.Label3(i).visible());
    }
    EXPECT_EQ(w.Label3(0).top(), 5400);
    EXPECT_EQ(w.Picture5.top(), 5630);
    EXPECT_EQ(app.video.Text7, 0);
}

TEST(VideoTimeline, LayoutWithoutALessonKeepsTheTemplateForTheNextLesson) {
    // Fault mended: with no markers the template itself was taken for the last marker and widened
    // to the player's right edge, so the next lesson's markers started beyond the player.
    ReadingApp app;
    app.video.SetPos();
    app.video.SetPos();
    // The template's right edge is -45 + 135 = 90, and less the overlap of 15 that gives 75, where
    // marker 1 must start. A template widened by a layout without markers would shift the whole
    // next timeline.
    EXPECT_EQ(app.w.Label3(0).left(), -45);
    EXPECT_EQ(app.w.Label3(0).width(), 135);
    app.OpenLesson(kVideoBook, 3, trainer::VideoMode);
    EXPECT_EQ(app.w.Label3(1).left(), 75);
}

TEST(VideoTimeline, TooltipShowsTheHoveredSentenceInsideThePage) {
    ReadingApp app;
    app.OpenLesson(kVideoBook, 4, trainer::VideoMode);
    trainer::Form1& w = app.w;
    // Fixes the measured text width, so the tooltip's size does not depend on real fonts: 5000
    // plus 210 gives the 5210 expected below.
    app.host.metrics().setExtent(w.Label4.font(), u"Line 4.", 5000);

    app.host.move(w.Label3(4), 0, 0, 10, 10);
    EXPECT_TRUE(w.Picture5.visible());
    EXPECT_EQ(w.Label4.caption(), u"Line 4.");
    EXPECT_EQ(w.Picture5.width(), 5210);
    // Aligned with marker 4 the wide tooltip would leave the page, so it is moved left until 60
    // remain at the right edge; over marker 1 it fits and lines up with the marker.
    EXPECT_EQ(w.Picture5.left(), w.VideoModePicture.width() - 5210 - 60);

    app.host.move(w.Label3(1), 0, 0, 10, 10);
    EXPECT_EQ(w.Label4.caption(), u"Line 1.");
    EXPECT_EQ(w.Picture5.left(), w.Label3(1).left());

    // The same marker again keeps the tooltip as it is, until a re-layout forgets it.
    w.EnglishTextLabel(1).setCaption(u"Changed.");
    app.host.move(w.Label3(1), 0, 0, 20, 10);
    EXPECT_EQ(w.Label4.caption(), u"Line 1.");
    app.video.SetPos();
    app.host.move(w.Label3(1), 0, 0, 30, 10);
    EXPECT_EQ(w.Label4.caption(), u"Changed.");

    // The list type is written out because the addresses have different control types, from which
    // no common type could be deduced.
    for (forms::Control* away : std::initializer_list<forms::Control*>{&w.Picture2, &w.Picture3, &w.VideoModePicture,
                                                                       &w.WindowsMediaPlayer1}) {
        SCOPED_TRACE(away->name());
        w.Picture5.setVisible(true);
        app.host.move(*away, 0, 0, 10, 10);
        EXPECT_FALSE(w.Picture5.visible());
    }
}

// --- the strips ---

TEST(VideoStrips, ClosedStripsLeaveTwoLinesAndThePlayerFillsTheRest) {
    ReadingApp app;
    app.OpenLesson(kVideoBook, 2, trainer::VideoMode);
    trainer::Form1& w = app.w;
    // The open sizes are taken before the clicks, since each click lays the page out again.
    const forms::Twips page_height = w.VideoModePicture.height();
    const forms::Twips open_player = w.WindowsMediaPlayer1.height();
    const forms::Twips open_strips = w.Picture2.height() + w.Picture3.height();

    app.host.click(w.Image12);
    app.host.click(w.Image13);

    EXPECT_EQ(w.VideoEnglishCheck, 0);
    EXPECT_EQ(w.VideoChineseCheck, 0);
    EXPECT_EQ(w.Picture2.height(), 15);
    EXPECT_EQ(w.Picture3.height(), 15);
    // The player gains what the strips give up, less the 15 that each keeps: strips of 400 and 500
    // would add 870.
    EXPECT_EQ(w.WindowsMediaPlayer1.height(), open_player + open_strips - 30);
    EXPECT_EQ(w.Picture2.top(), page_height - 880 - 30);
    EXPECT_EQ(w.Picture3.top(), w.Picture2.top() + 15);
    EXPECT_NE(w.Image12.picture().find("EnglishCheck_0.jpg"), std::string::npos);
    EXPECT_NE(w.Image13.picture().find("ChineseCheck_0.jpg"), std::string::npos);

    app.host.click(w.Image13);
    EXPECT_EQ(w.VideoChineseCheck, 1);
    EXPECT_EQ(w.Picture3.height(), w.VideoChineseLabel.top() + w.VideoChineseLabel.height() + 90);
    // The strips' lower edge stays 880 above the page's bottom whether they are open or closed;
    // opening one pushes the tops up and shortens the player.
    EXPECT_EQ(w.Picture3.top() + w.Picture3.height(), page_height - 880);
    EXPECT_EQ(w.WindowsMediaPlayer1.top() + w.WindowsMediaPlayer1.height(), w.Picture2.top());
    EXPECT_NE(w.Image13.picture().find("ChineseCheck_1.jpg"), std::string::npos);
}

TEST(VideoStrips, OpeningTheEnglishStripOfATwoLineSentenceMakesItTwoLinesHigh) {
    ReadingApp app;
    std::u16string words;
    // Seven long words and "end" make the sentence too wide for one line; the ASSERT below
    // confirms the wrap before the strip's height is judged.
    for (int k = 0; k < 7; ++k) words += u"^Wonderful$wonderful$^ ^";
    app.OpenLessonText(kVideoBook, u"*" + words + u"end$end$^.^#很长的句子#1#3###*", trainer::VideoMode);
    trainer::Form1& w = app.w;
    app.host.click(w.Image12);  // closes
    app.host.click(w.Image12);  // opens again

    const forms::Label& first = w.VideoWordLabel(1);
    const forms::Label& last = w.VideoWordLabel(w.LastWordLabelIndex);
    ASSERT_EQ(last.top(), first.top() + first.height());  // the words took two lines
    EXPECT_EQ(w.Picture2.height(), last.top() + last.height() + 30);
    EXPECT_EQ(w.Picture3.top(), w.Picture2.top() + w.Picture2.height());
    EXPECT_NE(w.Image12.picture().find("EnglishCheck_1.jpg"), std::string::npos);
}

// --- words and the word card ---

TEST(VideoStrips, ClickOnAWordShowsItsCardAndReadsItButPunctuationDoesNothing) {
    ReadingApp app;
    app.OpenLesson(kVideoBook, 2, trainer::VideoMode);
    trainer::Form1& w = app.w;
    app.host.click(w.VideoPauseCommand);

    // Punctuation has a label of its own, so a label's index is not the number of a word.
    app.host.click(w.VideoWordLabel(4));  // "."
    EXPECT_FALSE(w.WordPicture.visible());
    EXPECT_FALSE(w.Timer1.enabled());

    app.host.click(w.VideoWordLabel(1));  // "Line"
    EXPECT_TRUE(w.WordPicture.visible());
    // The text has "Line", but the lookup and the card use the lower-case form.
    EXPECT_EQ(w.LookupWord, u"line");
    EXPECT_EQ(w.WordEnglishTextLabel.caption(), u"line");
    EXPECT_TRUE(w.Timer1.enabled());  // the word recording is on its way

    for (forms::Control* hider : std::initializer_list<forms::Control*>{&w.Picture2, &w.Picture3, &w.VideoChineseLabel,
                                                                        &w.VideoModePicture}) {
        SCOPED_TRACE(hider->name());
        // Shown again each round, because the previous click has just hidden it.
        w.WordPicture.setVisible(true);
        app.host.click(*hider);
        EXPECT_FALSE(w.WordPicture.visible());
    }
}

}  // namespace
}  // namespace reading_test
