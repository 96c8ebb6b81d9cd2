/*
 * Checks how the main window lays itself out when it is maximised and restored, with the expected
 * twips worked out from a simulated screen. A test hands a screen to Started, which starts the
 * trainer on it, then clicks the window's own buttons through Maximise and Restore and reads the
 * controls. The screen and the settings are fixed before the start, and Restore follows a
 * maximised state because only then is its button shown. The tests go from the window itself to
 * the controls on its pages, the repeated decoration pictures and the maximised flag in the
 * settings.
 */
#include "frame/window_layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/printers.h"
#include "trainer_app.h"

namespace frame_test {
namespace {

using frame::MainWindow;

// The work area is given by its left, top, right and bottom edges in pixels. A pixel is 1440 / dpi
// twips: 15 at the default 96, 12 at 120.
platform::ScreenInfo Screen(int width_px, int height_px, platform::PixelRect work_area, double dpi = 96) {
    return {.dpi_x = dpi, .width_px = width_px, .height_px = height_px, .work_area_px = work_area};
}

// 1920 × 1080 with a 40-pixel taskbar at the bottom: the window is 28800 × 15600 twips maximised.
const platform::ScreenInfo kFullHd = Screen(1920, 1080, {0, 0, 1920, 1040});

// The trainer started restored on the plain book in sentence study.
class Started {
public:
    // Field 6 of the settings carries the maximised flag. The screen has to be set before Start,
    // and the clock has to run on before a test looks at the window, since a start with "1" is
    // maximised by a timer and not by Start itself.
    explicit Started(const platform::ScreenInfo& screen = kFullHd, std::u16string_view max_flag = u"0") {
        app.host.setScreen(screen);
        app.WriteSettings(SettingsFields().Set(6, max_flag));
        app.Start();
        app.host.advance(100);  // the one-shot start-up timers
    }
    void Maximise() { app.host.click(app.w.MaxCommand); }
    void Restore() { app.host.click(app.w.NormalCommand); }

    TrainerApp app;
    MainWindow& w = app.w;
};

// --- the window's own geometry ---

struct ScreenCase {
    const char* name;
    platform::ScreenInfo screen;
    // What the layout subtracts from the screen's height. It counts only a taskbar at the bottom
    // and is 0 for one at the top or the left.
    int taskbar_px;
    forms::Twips width, height;  // maximised
    friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }
};

class MaximiseTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(MaximiseTest, FillsTheScreenAboveABottomTaskbar) {
    const ScreenCase& c = GetParam();
    Started s(c.screen);
    MainWindow& w = s.w;

    EXPECT_EQ(w.layout().GetTaskbarHeight(), c.taskbar_px);
    s.Maximise();

    EXPECT_EQ(w.left(), 0);
    EXPECT_EQ(w.top(), 0);
    EXPECT_EQ(w.width(), c.width);
    EXPECT_EQ(w.height(), c.height);
    // The two buttons swap, so just one of them is shown in either state. MaxFlag changes with
    // them and is what later goes into the settings file.
    EXPECT_FALSE(w.MaxCommand.visible());
    EXPECT_TRUE(w.NormalCommand.visible());
    EXPECT_EQ(w.MaxFlag, u"1");
    // The lesson tree reaches down to 400 twips above the new bottom.
    EXPECT_EQ(w.TreeView1.top() + w.TreeView1.height(), c.height - 400);
}

// For the taskbar at the bottom the height is (1080 - 40) x 15 = 15600. At the top or the left
// nothing is subtracted, 1080 x 15 = 16200, and the window still starts at 0, 0.
INSTANTIATE_TEST_SUITE_P(
    Screens, MaximiseTest,
    ::testing::Values(ScreenCase{"taskbar_at_the_bottom", kFullHd, 40, 28800, 15600},
                      ScreenCase{"taskbar_at_the_top", Screen(1920, 1080, {0, 40, 1920, 1080}), 0, 28800, 16200},
                      ScreenCase{"taskbar_at_the_left", Screen(1920, 1080, {60, 0, 1920, 1080}), 0, 28800, 16200},
                      // Mends a gap under the window: the taskbar counts in the screen's factor too, so
                      // 1600 x 1000 pixels at 12 twips a pixel are filled down to the taskbar.
                      ScreenCase{"screen_at_120_dpi", Screen(1600, 1000, {0, 0, 1600, 960}, 120), 40, 19200,
                                 12000 - 480}),
    [](const auto& row) { return std::string(row.param.name); });

struct CentreCase {
    const char* name;
    platform::ScreenInfo screen;
    forms::Twips left, top;
    friend void PrintTo(const CentreCase& c, std::ostream* os) { *os << c.name; }
};

class RestoreTest : public ::testing::TestWithParam<CentreCase> {};

TEST_P(RestoreTest, CentresTheDesignSizeOnTheWholeScreen) {
    const CentreCase& c = GetParam();
    Started s(c.screen);
    MainWindow& w = s.w;
    // The window is maximised first, so the size and position checked below come from the restore
    // and are not just those of the start.
    s.Maximise();
    s.Restore();

    EXPECT_EQ(w.left(), c.left);
    EXPECT_EQ(w.top(), c.top);
    EXPECT_EQ(w.width(), 12000);
    EXPECT_EQ(w.height(), 8550);
    EXPECT_TRUE(w.MaxCommand.visible());
    EXPECT_FALSE(w.NormalCommand.visible());
    EXPECT_EQ(w.MaxFlag, u"0");
}

// The position is half of what the screen leaves over: (28800 - 12000) / 2 = 8400 and (16200 -
// 8550) / 2 = 3825. Counting the taskbar would give 3525 from the top. On the small screen the
// result is negative, (9600 - 12000) / 2 = -1200, and is kept, so the window sticks out equally on
// both sides.
INSTANTIATE_TEST_SUITE_P(
    Screens, RestoreTest,
    ::testing::Values(CentreCase{"taskbar_not_counted", kFullHd, 8400, 3825},
                      CentreCase{"screen_smaller_than_the_design", Screen(640, 480, {0, 0, 640, 450}), -1200, -675}),
    [](const auto& row) { return std::string(row.param.name); });

// --- the tables ---

struct AnchorCase {
    const char* name;
    std::function<forms::Twips(MainWindow&)> value;
    forms::Twips maximised, restored;
};

// The two columns do not follow from one formula: the page is 28800 - 25875 = 2925 twips narrower
// than the maximised window but 12000 - 9085 = 2915 narrower than the restored one. A margin that
// is right in one state says nothing about the other, so both values of a row need checking.
TEST(WindowLayout, AnchorsEveryPageInBothStates) {
    // On kFullHd: window 28800 × 15600, pages 25875 × 13775 maximised; 9085 × 6720 restored.
    const AnchorCase cases[] = {
        {"ExitCommand.Left", [](MainWindow& w) { return w.ExitCommand.left(); }, 28095, 11295},
        {"MaxCommand.Left", [](MainWindow& w) { return w.MaxCommand.left(); }, 27600, 10800},
        // The restore never moves its own hidden button back.
        {"NormalCommand.Left", [](MainWindow& w) { return w.NormalCommand.left(); }, 27600, 27600},
        {"MiniCommand.Left", [](MainWindow& w) { return w.MiniCommand.left(); }, 27105, 10305},
        {"Label2.Top", [](MainWindow& w) { return w.Label2.top(); }, 15325, 8280},
        {"mailLabel.Top", [](MainWindow& w) { return w.mailLabel.top(); }, 15325, 8280},

        {"TextModePicture.Width", [](MainWindow& w) { return w.TextModePicture.width(); }, 25875, 9085},
        {"TextModePicture.Height", [](MainWindow& w) { return w.TextModePicture.height(); }, 13775, 6720},
        {"TextPicture.Height", [](MainWindow& w) { return w.TextPicture.height(); }, 12715, 5705},
        {"TextModeShape.Width", [](MainWindow& w) { return w.TextModeShape.width(); }, 25680, 8870},
        {"MainPicture.Width", [](MainWindow& w) { return w.MainPicture.width(); }, 25350, 8535},
        {"MainPicture.Top", [](MainWindow& w) { return w.MainPicture.top(); }, 0, 0},
        {"MoveImage.Left", [](MainWindow& w) { return w.MoveImage.left(); }, 25395, 8580},
        {"DownCommand.Top", [](MainWindow& w) { return w.DownCommand.top(); }, 12460, 5435},
        {"ResetCommand.Top", [](MainWindow& w) { return w.ResetCommand.top(); }, 13210, 6185},
        {"IconImage(4).Top", [](MainWindow& w) { return w.IconImage(4).top(); }, 13280, 6245},

        {"AllWordTextPicture.Height", [](MainWindow& w) { return w.AllWordTextPicture.height(); }, 12715, 5705},
        {"AllWordDownCommand.Top", [](MainWindow& w) { return w.AllWordDownCommand.top(); }, 12460, 5435},
        {"PauseReadCommand.Top", [](MainWindow& w) { return w.PauseReadCommand.top(); }, 13210, 6185},
        {"TipPicture.Top", [](MainWindow& w) { return w.TipPicture.top(); }, 13280, 6230},

        {"SenModeShape.Height", [](MainWindow& w) { return w.SenModeShape.height(); }, 12790, 5750},
        {"SenChineseCheckImage.Left", [](MainWindow& w) { return w.SenChineseCheckImage.left(); }, 24675, 8055},
        {"SenShowChineseLabel.Top", [](MainWindow& w) { return w.SenShowChineseLabel.top(); }, 13375, 6350},
        {"SenNoteText.Width", [](MainWindow& w) { return w.SenNoteText.width(); }, 24775, 8200},
        {"VoiceModePicture.Height", [](MainWindow& w) { return w.VoiceModePicture.height(); }, 13775, 6720},
        {"ModeShape(0).Width", [](MainWindow& w) { return w.ModeShape(0).width(); }, 25645, 8885},
        {"Label1(42).Top", [](MainWindow& w) { return w.Label1(42).top(); }, 13405, 6380},
        {"IconImage(3).Top", [](MainWindow& w) { return w.IconImage(3).top(); }, 13360, 6335},
        {"Image3.Left", [](MainWindow& w) { return w.Image3.left(); }, 25060, 8375},

        {"VoiceModeShape.Height", [](MainWindow& w) { return w.VoiceModeShape.height(); }, 12685, 5630},
        {"VoiceNextCommand.Left", [](MainWindow& w) { return w.VoiceNextCommand.left(); }, 24275, 7605},
        {"VoiceNextCommand.Top", [](MainWindow& w) { return w.VoiceNextCommand.top(); }, 13210, 6195},

        {"Label1(24).Left", [](MainWindow& w) { return w.Label1(24).left(); }, 25765, 8955},
        {"WriteText.Width", [](MainWindow& w) { return w.WriteText.width(); }, 23987, 7275},
        {"WriteDoneCuePicture.Top", [](MainWindow& w) { return w.WriteDoneCuePicture.top(); }, 12675, 5620},
        {"WriteSetLabel.Left", [](MainWindow& w) { return w.WriteSetLabel.left(); }, 25055, 8265},

        // The counters stand 10 twips under the help lines maximised, level with them restored.
        {"Label1(43).Top", [](MainWindow& w) { return w.Label1(43).top(); }, 13415, 6380},
        {"Label1(49).Top", [](MainWindow& w) { return w.Label1(49).top(); }, 13415, 6380},

        {"WindowsMediaPlayer1.Width", [](MainWindow& w) { return w.WindowsMediaPlayer1.width(); }, 25755, 8970},
        {"Picture3.Width", [](MainWindow& w) { return w.Picture3.width(); }, 25755, 8970},
        {"Picture4.Top", [](MainWindow& w) { return w.Picture4.top(); }, 13015, 5975},
        // Whole halves: 25875 / 2 gives 12937 and 6015 / 2 gives 3007.
        {"Picture4.Left", [](MainWindow& w) { return w.Picture4.left(); }, 9930, 1535},
    };
    // One window goes through both states in this order, so the second column also shows what a
    // maximise leaves behind, as with NormalCommand, which stays at 27600. A mismatch does not end
    // the loop, and the trace names its row.
    Started s;
    s.Maximise();
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value(s.w), c.maximised);
    }
    s.Restore();
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value(s.w), c.restored);
    }
}

TEST(WindowLayout, CountersEnd300TwipsInsideTheirPages) {
    Started s;
    MainWindow& w = s.w;
    w.Label1(49).setCaption(u"2 / 7");
    for (bool maximised : {true, false}) {
        SCOPED_TRACE(maximised ? "maximised" : "restored");
        if (maximised) s.Maximise();
        else s.Restore();
        // Three counters share the left edge worked out from the width of Label1(9), so they line
        // up with one another. Label1(49) is measured against another page and by its own width.
        // With a page of 25875 and a label of 600, the left would be 25875 - 600 - 300 = 24975.
        const forms::Twips study = w.SenModePicture.width() - w.Label1(9).width() - 300;
        EXPECT_EQ(w.Label1(9).left(), study);
        EXPECT_EQ(w.Label1(10).left(), study);
        EXPECT_EQ(w.Label1(43).left(), study);
        EXPECT_EQ(w.Label1(49).left(), w.CurrentWordModePicture.width() - w.Label1(49).width() - 300);
    }
}

// --- the decoration ---

struct TiledArray {
    const char* name;
    std::function<forms::ControlArray<forms::Image>&(MainWindow&)> pieces;
    // Chooses the axis: true repeats the picture down the window by its top and height, false
    // across it by its left and width.
    bool downward;
};

const TiledArray kDecoration[] = {
    {"FaceImage", [](MainWindow& w) -> forms::ControlArray<forms::Image>& { return w.FaceImage; }, false},
    {"Image6", [](MainWindow& w) -> forms::ControlArray<forms::Image>& { return w.Image6; }, true},
    {"Image5", [](MainWindow& w) -> forms::ControlArray<forms::Image>& { return w.Image5; }, false},
};

TEST(WindowLayout, FirstMaximiseTilesEachDecorationPastTheWindowsEdge) {
    Started s;
    MainWindow& w = s.w;
    s.Maximise();

    EXPECT_TRUE(w.Image5(0).visible());
    // 435 is the height of the band, so its lower edge lies at 15195 + 435 = 15630, 30 twips below
    // the window's bottom.
    EXPECT_EQ(w.Image5(0).top(), 15600 - 435 + 30);
    EXPECT_FALSE(w.FaceImage(0).visible());
    for (const TiledArray& a : kDecoration) {
        SCOPED_TRACE(a.name);
        const forms::ControlArray<forms::Image>& pieces = a.pieces(w);
        const auto start = [&](int k) { return a.downward ? pieces(k).top() : pieces(k).left(); };
        // Neighbouring pieces overlap by 60 twips: a FaceImage piece is 840 wide and the next one
        // starts 780 further on.
        const forms::Twips step = (a.downward ? pieces(0).height() : pieces(0).width()) - 60;
        const forms::Twips edge = a.downward ? w.height() : w.width();
        const int last = pieces.ubound();
        ASSERT_GE(last, 2);
        for (int k = 1; k <= last; ++k) {
            EXPECT_EQ(start(k), start(k - 1) + step) << k;
            EXPECT_TRUE(pieces(k).visible()) << k;
        }
        // The tiling stops with the first piece that starts beyond the edge, not earlier and not
        // later. FaceImage(22) starts at 11160 + 22 x 780 = 28320, still inside 28800, and
        // FaceImage(23) at 29100, so the array ends there.
        EXPECT_GT(start(last), edge);
        EXPECT_LE(start(last - 1), edge);
    }
    EXPECT_EQ(w.FaceImage.count(), 24);  // 11160 + 23 × 780 is the first start beyond 28800
}

TEST(WindowLayout, LaterMaximisesNeitherAddNorMoveCopies) {
    Started s;
    MainWindow& w = s.w;
    // Where the copies (items 1 on) of each array stand.
    const auto copies = [&w](const TiledArray& a) {
        std::vector<std::pair<forms::Twips, forms::Twips>> places;
        const forms::ControlArray<forms::Image>& pieces = a.pieces(w);
        for (int k = 1; k <= pieces.ubound(); ++k) places.emplace_back(pieces(k).left(), pieces(k).top());
        return places;
    };
    s.Maximise();
    std::vector<std::vector<std::pair<forms::Twips, forms::Twips>>> placed;
    for (const TiledArray& a : kDecoration) placed.push_back(copies(a));

    s.Restore();
    EXPECT_FALSE(w.FaceImage(0).visible());
    // The restore hides a copy that would show inside the restored window: FaceImage(1) starts at
    // 11940, just short of the width of 12000, while FaceImage(2) starts at 12720 and can stay as
    // it is.
    EXPECT_FALSE(w.FaceImage(1).visible());
    EXPECT_FALSE(w.Image6(1).visible());
    // Outside the restored window, the bottom band and the other copies stay shown.
    EXPECT_TRUE(w.Image5(0).visible());
    EXPECT_TRUE(w.FaceImage(2).visible());

    // A larger screen: the pages follow it, the copies stay where the first maximise put them.
    s.app.host.setScreen(Screen(2560, 1440, {0, 0, 2560, 1400}));
    s.Maximise();
    EXPECT_EQ(w.width(), 38400);
    EXPECT_EQ(w.TextModePicture.width(), 38400 - 2895 - 30);
    EXPECT_TRUE(w.FaceImage(1).visible());
    EXPECT_FALSE(w.FaceImage(0).visible());
    EXPECT_TRUE(w.Image6(1).visible());
    for (std::size_t i = 0; i < std::size(kDecoration); ++i) {
        SCOPED_TRACE(kDecoration[i].name);
        // Whole lists are compared, so an added copy would fail here as well as a moved one.
        EXPECT_EQ(copies(kDecoration[i]), placed[i]);
    }
    // The bottom band hangs under the new bottom edge.
    EXPECT_EQ(w.Image5(0).top(), w.height() - w.Image5(0).height() + 30);
}

// Mended: a screen smaller than the layout's fixed margins gave pages and boxes negative sizes.
TEST(WindowLayout, ATinyScreenShrinksControlsToNothingNeverBelow) {
    Started s(Screen(160, 120, {0, 0, 160, 120}));  // 2400 × 1800 twips: less than the margins
    MainWindow& w = s.w;
    s.Maximise();
    const forms::Control* sized[] = {&w.TextModePicture,  &w.TextPicture,    &w.MainPicture,
                                     &w.SenModePicture,   &w.SenModeShape,   &w.VoiceModeShape,
                                     &w.WriteText,        &w.SenNoteText,    &w.VoiceChineseTextLabel,
                                     &w.WindowsMediaPlayer1, &w.Picture2,    &w.VideoModePicture};
    for (const forms::Control* c : sized) {
        SCOPED_TRACE(c->name());
        EXPECT_GE(c->width(), 0);
        EXPECT_GE(c->height(), 0);
    }
    // The margins alone would give 2400 - 2925 = -525 and 1800 - 1825 = -25; both are raised to 0.
    EXPECT_EQ(w.TextModePicture.width(), 0);
    EXPECT_EQ(w.TextModePicture.height(), 0);
}

// --- the maximised flag ---

TEST(WindowLayout, TheStartUpTimerMaximisesOnlyWhenTheFileSaysSo) {
    for (std::u16string_view flag : {u"1", u"0"}) {
        SCOPED_TRACE(ToUtf8ForTest(flag));
        // Each flag needs a fresh trainer, as the settings are read at start. MaxFlag, the restore
        // button and the width have to agree: a width of 28800 with the button shown for "1",
        // 12000 without it for "0".
        Started s(kFullHd, flag);
        EXPECT_EQ(s.w.MaxFlag, flag);
        EXPECT_EQ(s.w.NormalCommand.visible(), flag == u"1");
        EXPECT_EQ(s.w.width(), flag == u"1" ? 28800 : 12000);
    }
}

// Field `n` (from 1) of a settings text: every field is closed by "/".
std::u16string SettingsField(std::u16string_view text, std::size_t n) {
    // begin moves to the character after each "/" passed. In "a/b/c/" with n = 2 it becomes 2, the
    // next "/" is at 3, and the field is "b". The text needs at least n fields: a "/" that is not
    // found gives npos, and adding 1 takes begin back to 0.
    std::size_t begin = 0;
    for (std::size_t i = 1; i < n; ++i) begin = text.find(u'/', begin) + 1;
    return std::u16string(text.substr(begin, text.find(u'/', begin) - begin));
}

TEST(WindowLayout, TheLastStateIsSavedAtShutDown) {
    struct Case {
        const char* name;
        std::u16string_view started;  // field 6 of the settings file read at start
        std::function<void(Started&)> act;
        std::u16string_view saved;
    };
    const Case cases[] = {
        {"maximised", u"0", [](Started& s) { s.Maximise(); }, u"1"},
        {"maximised_then_restored", u"0", [](Started& s) { s.Maximise(), s.Restore(); }, u"0"},
        {"restored_after_a_maximised_start", u"1", [](Started& s) { s.Restore(); }, u"0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Started s(kFullHd, c.started);
        c.act(s);
        // Leaving through the exit button writes the settings. In the third row the file read at
        // start said "1" and the restore has to overrule it, so the saved flag is the window's
        // last state and not a copy of what was read.
        s.app.host.click(s.w.ExitCommand);
        EXPECT_EQ(SettingsField(s.app.SavedSettings(), 6), c.saved);
    }
}

}  // namespace
}  // namespace frame_test
