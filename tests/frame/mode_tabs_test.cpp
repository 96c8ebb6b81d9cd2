/*
 * Puts a whole trainer into the middle of a reading, switches its mode tab and checks what must
 * follow: one page shown, the marker beside its tab, the timers off and both lesson players
 * paused. StartPlaying builds the busy state the click has to undo, and TabClickTest runs its two
 * bodies over the TabCase rows. The tests after them cover single rules: focus with a hidden box,
 * page resets, the fall-back from the video page and the place of the lesson tree. Settings are
 * written before Start, so that the app opens on the book and page they name.
 */
#include "frame/mode_tabs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/printers.h"
#include "trainer_app.h"

namespace frame_test {
namespace {

// Starts on the video book in sentence study (so both lesson players have media) with every timer
// of playback running and the players playing, as in the middle of a reading.
void StartPlaying(TrainerApp& app, std::u16string_view write_mode) {
    // Field 1 picks the book and field 3 the page to open on; field 33 decides which of the two
    // dictation tabs is on show.
    app.WriteSettings(SettingsFields().Set(1, u"2").Set(3, u"2").Set(33, write_mode));
    app.Start();
    frame::MainWindow& w = app.w;
    // These are the same seven timers the click test later expects to find off. One left out here
    // could pass there without the click having stopped it.
    for (forms::Timer* t : {&w.Timer3, &w.Timer4, &w.Timer5, &w.Timer6, &w.Timer7, &w.ReadTimer, &w.AllReadTimer})
        t->setEnabled(true);
    w.WindowsMediaPlayer1.play();
    w.WindowsMediaPlayer3.play();
    // The two video buttons and the read count are set opposite to what a tab click must leave, so
    // the later checks fail if the click skips them.
    w.VideoReadCommand.setVisible(false);
    w.VideoPauseCommand.setVisible(true);
    w.CurrentReadCount = 2;
}

struct TabCase {
    const char* name;
    int tab;
    std::u16string_view write_mode;  // which dictation tab is shown
    // A function rather than a pointer, because the window does not exist yet when the rows are
    // built; it is called with the window of the running test.
    std::function<forms::Control*(frame::MainWindow&)> input;  // nullptr: the focus stays put
    friend void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }
};

class TabClickTest : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabClickTest, StopsTimersAndPlayersShowsThePageAndFocusesItsInput) {
    const TabCase& c = GetParam();
    TrainerApp app;
    StartPlaying(app, c.write_mode);
    frame::MainWindow& w = app.w;
    // The typing boxes take the focus only while the hub has them shown.
    w.WriteWordText.setVisible(true);
    w.CurrentWordWriteText.setVisible(true);
    // Read after the boxes are shown and just before the click, so that rows without an input
    // compare against the focus the click really met.
    forms::Control* before = w.activeControl();

    app.host.click(w.TabImage(c.tab));

    EXPECT_EQ(w.ModeIndex, c.tab);
    for (int mode = 1; mode <= 9; ++mode) EXPECT_EQ(w.ModePage(mode)->visible(), mode == c.tab) << mode;
    // The marker stands 30 twips left of the tab's picture, and after a click the shape shares
    // that left edge.
    EXPECT_EQ(w.CurrentSelectImage.left(), w.TabImage(c.tab).left() - 30);
    EXPECT_EQ(w.TabShape.left(), w.CurrentSelectImage.left());
    EXPECT_EQ(w.activeControl(), c.input ? c.input(w) : before);

    for (forms::Timer* t : {&w.Timer3, &w.Timer4, &w.Timer5, &w.Timer6, &w.Timer7, &w.ReadTimer, &w.AllReadTimer})
        EXPECT_FALSE(t->enabled()) << t->name();
    EXPECT_EQ(w.WindowsMediaPlayer1.playState(), media::PlayState::Paused);
    EXPECT_EQ(w.WindowsMediaPlayer3.playState(), media::PlayState::Paused);
    EXPECT_EQ(w.CurrentReadCount, 0);
    EXPECT_TRUE(w.VideoReadCommand.visible());
    EXPECT_FALSE(w.VideoPauseCommand.visible());

    // Nothing plays after a tab change until the learner acts.
    const auto heard = app.host.fakeMedia().heard("WindowsMediaPlayer1");
    // Five seconds is longer than a timer left running should need to start a reading; the
    // stretches heard must be the same before and after.
    app.host.advance(5000);
    EXPECT_EQ(app.host.fakeMedia().heard("WindowsMediaPlayer1"), heard);
}

// Mends dead captions: the words on a tab are labels of their own, and a click on them switches
// the page as a click on the tab's picture does, marker and all.
TEST_P(TabClickTest, ACaptionClickSwitchesAsItsTabDoes) {
    const TabCase& c = GetParam();
    TrainerApp app;
    StartPlaying(app, c.write_mode);
    frame::MainWindow& w = app.w;
    // Indexed by tab number, so entry 0 is a filler. Tabs 4 and 7 share caption 15: the row's
    // write_mode decides which one the click opens, "2" for tab 4 and "1" for tab 7.
    constexpr int kCaptionOfTab[] = {0, 17, 21, 18, 15, 44, 22, 15, 40, 47};

    app.host.click(w.Label1(kCaptionOfTab[c.tab]));

    EXPECT_EQ(w.ModeIndex, c.tab);
    for (int mode = 1; mode <= 9; ++mode) EXPECT_EQ(w.ModePage(mode)->visible(), mode == c.tab) << mode;
    EXPECT_EQ(w.CurrentSelectImage.left(), w.TabImage(c.tab).left() - 30);
    EXPECT_EQ(w.WindowsMediaPlayer1.playState(), media::PlayState::Paused);
}

// Label 38 belongs to the same control array as the captions but is not in the caption table, so
// the click must leave the opening page as it was.
TEST(TabCaption, OtherLabelsOfTheArraySwitchNothing) {
    TrainerApp app;
    StartPlaying(app, u"2");
    app.host.click(app.w.Label1(38));  // the sentence page's help line
    EXPECT_EQ(app.w.ModeIndex, trainer::SenMode);
    EXPECT_TRUE(app.w.SenModePicture.visible());
}

// Tab 7 is the one row with write_mode "1", since its tab replaces tab 4 on show. The row's name
// becomes the test's suffix, so it must be unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Tabs, TabClickTest,
    ::testing::Values(TabCase{"full_text", 1, u"2", [](frame::MainWindow& w) -> forms::Control* { return &w.Combo2; }},
                      TabCase{"sentence_study_keeps_focus", 2, u"2", nullptr},
                      TabCase{"translation", 3, u"2", [](frame::MainWindow& w) -> forms::Control* { return &w.Combo1; }},
                      TabCase{"dictation_test", 4, u"2",
                              [](frame::MainWindow& w) -> forms::Control* { return &w.WriteWordText; }},
                      TabCase{"video", 5, u"2", nullptr},
                      TabCase{"follow_read", 6, u"2", nullptr},
                      TabCase{"free_spelling", 7, u"1", [](frame::MainWindow& w) -> forms::Control* { return &w.WriteText; }},
                      TabCase{"sentence_recall", 8, u"2", nullptr},
                      TabCase{"word_fill_in", 9, u"2",
                              [](frame::MainWindow& w) -> forms::Control* { return &w.CurrentWordWriteText; }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(TabClick, DictationWithItsTypingBoxHiddenLeavesTheFocus) {
    TrainerApp app;
    StartPlaying(app, u"2");
    // Visiting the translation page first puts the focus on Combo1, a known place that the second
    // click must then leave alone.
    app.host.click(app.w.TabImage(trainer::TextMode));
    app.w.WriteWordText.setVisible(false);
    app.w.frameHooks().WriteRestCommand_Click = nullptr;  // the page's reset would show the box again
    app.host.click(app.w.TabImage(trainer::WriteWordMode));
    EXPECT_EQ(app.w.activeControl(), &app.w.Combo1);
}

TEST(TabClick, DictationAndRecallTabsCoverTheirSentenceAgain) {
    TrainerApp app;
    int dictation_resets = 0, recall_resets = 0;
    // The counters are hooked in before the app starts, so the totals also prove that opening on
    // sentence study resets neither page.
    app.w.frameHooks().WriteRestCommand_Click = [&] { ++dictation_resets; };
    app.w.frameHooks().WordRestCommand_Click = [&] { ++recall_resets; };
    StartPlaying(app, u"2");
    app.host.click(app.w.TabImage(trainer::WriteWordMode));
    app.host.click(app.w.TabImage(trainer::WriteWordMode));  // the tab shown runs everything again
    app.host.click(app.w.TabImage(trainer::ClickWordMode));
    EXPECT_EQ(dictation_resets, 2);
    EXPECT_EQ(recall_resets, 1);
}

TEST(VideoFallBack, SavedVideoModeOpensSentenceStudyForABookWithoutVideo) {
    TrainerApp app;
    app.WriteSettings(SettingsFields().Set(1, u"81").Set(3, u"5"));
    app.Start();
    frame::MainWindow& w = app.w;
    EXPECT_EQ(w.ModeIndex, trainer::SenMode);
    EXPECT_TRUE(w.SenModePicture.visible());
    EXPECT_FALSE(w.VideoModePicture.visible());
    EXPECT_EQ(w.CurrentSelectImage.left(), w.TabImage(trainer::SenMode).left() - 30);
    // After this fall-back the shape stands at the tab's own left edge, not 30 twips to its left
    // as after a click.
    EXPECT_EQ(w.TabShape.left(), w.TabImage(trainer::SenMode).left());
}

TEST(VideoFallBack, AClickReachingTheVideoTabShowsSentenceStudy) {
    TrainerApp app;
    // Opens on page 3, so that ending on sentence study shows the call moved the page.
    app.WriteSettings(SettingsFields().Set(1, u"81").Set(3, u"3"));
    app.Start();
    app.w.tabs().TabImage_Click(trainer::VideoMode);  // the covering picture let it through
    EXPECT_EQ(app.w.ModeIndex, trainer::SenMode);
    EXPECT_TRUE(app.w.SenModePicture.visible());
    EXPECT_EQ(app.w.CurrentSelectImage.left(), app.w.TabImage(trainer::SenMode).left() - 30);
    EXPECT_EQ(app.w.TabShape.left(), app.w.TabImage(trainer::SenMode).left());
}

TEST(PlaceLessonTree, PreviewShowsAboveTheTreeForTheVideoBookOutsideTheVideoPage) {
    TrainerApp app;
    StartPlaying(app, u"2");
    frame::MainWindow& w = app.w;
    EXPECT_TRUE(w.Picture6.visible());
    EXPECT_TRUE(w.Picture8.visible());
    // The tree's bottom edge stays at 8150 in both states: 3750 + 4400 with the preview above it,
    // 1425 + 6725 without.
    EXPECT_EQ(w.TreeView1.top(), 3750);
    EXPECT_EQ(w.TreeView1.height(), 4400);

    app.host.click(w.TabImage(trainer::VideoMode));
    EXPECT_FALSE(w.Picture6.visible());
    EXPECT_FALSE(w.Picture8.visible());
    EXPECT_EQ(w.TreeView1.top(), 1425);
    EXPECT_EQ(w.TreeView1.height(), 6725);
}

TEST(PlaceLessonTree, NoPreviewForABookWithoutVideo) {
    TrainerApp app;
    app.WriteSettings(SettingsFields());
    app.Start();
    EXPECT_FALSE(app.w.Picture6.visible());
    EXPECT_EQ(app.w.TreeView1.top(), 1425);
}

}  // namespace
}  // namespace frame_test
