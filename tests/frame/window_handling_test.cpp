/*
 * Sends mouse input to the main window through the application's test host and checks dragging,
 * double clicks, minimising, starting the sentence bar, opening the mail link and handing back the
 * focus. Each test builds its own trainer, so nothing carries over between them. Input goes in
 * through app.host, and results are read from the controls in app.w, from the host's records of
 * programs, links and message boxes, or from the command names in layout. Settings have to be
 * written before Start, because Start reads them.
 */
#include "frame/window_handling.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/printers.h"
#include "trainer_app.h"

namespace frame_test {
namespace {

using frame::MainWindow;

// The trainer started on the plain book in sentence study, with the maximise and restore commands
// recording their names.
class Started {
public:
    // The hooks are set after Start, so whatever start-up itself runs leaves no entry in layout.
    // They capture this, so a Started has to stay where it was built: a copy's hooks would still
    // write to the first object's list.
    Started() {
        app.WriteSettings(SettingsFields());
        app.Start();
        app.w.frameHooks().MaxCommand_Click = [this] { layout.push_back("max"); };
        app.w.frameHooks().NormalCommand_Click = [this] { layout.push_back("normal"); };
    }
    TrainerApp app;
    std::vector<std::string> layout;
};

// --- dragging the window ---

struct DragCase {
    const char* name;
    std::function<forms::Control&(MainWindow&)> element;
    // The mask reported with the move, not with the press: every row presses the left button
    // first. 0 means that no button is down any more while the pointer moves.
    int buttons_held;
    bool moves;
    friend void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }
};

class DragTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragTest, FollowsThePointerOnlyWithTheLeftButtonAlone) {
    const DragCase& c = GetParam();
    Started s;
    MainWindow& w = s.app.w;
    forms::Control& element = c.element(w);
    const forms::Twips left = w.left(), top = w.top(), width = w.width(), height = w.height();

    // The offset is 450 - 300 = 150 across and 260 - 200 = 60 down, and a dragged window moves by
    // just that. The press point is stored in every row, even where the move that follows is
    // ignored.
    s.app.host.press(element, forms::kLeftButton, 0, 300, 200);
    s.app.host.move(element, c.buttons_held, 0, 450, 260);

    EXPECT_EQ(w.MouseDownX, 300);
    EXPECT_EQ(w.MouseDownY, 200);
    EXPECT_EQ(w.left(), c.moves ? left + 150 : left);
    EXPECT_EQ(w.top(), c.moves ? top + 60 : top);
    EXPECT_EQ(w.width(), width);
    EXPECT_EQ(w.height(), height);
}

// The row with both buttons separates an exact comparison of the mask from a test of the left bit:
// the left bit is set there too, yet the window must stay.
INSTANTIATE_TEST_SUITE_P(
    Elements, DragTest,
    ::testing::Values(
        DragCase{"background_left", [](MainWindow& w) -> forms::Control& { return w; }, forms::kLeftButton, true},
        DragCase{"page_icon_left", [](MainWindow& w) -> forms::Control& { return w.IconImage(1); },
                 forms::kLeftButton, true},
        DragCase{"video_tab_cover_left", [](MainWindow& w) -> forms::Control& { return w.IconImage(7); },
                 forms::kLeftButton, true},
        DragCase{"page_icon_left_and_right", [](MainWindow& w) -> forms::Control& { return w.IconImage(1); },
                 forms::kLeftButton | forms::kRightButton, false},
        DragCase{"background_right_alone", [](MainWindow& w) -> forms::Control& { return w; }, forms::kRightButton,
                 false},
        DragCase{"background_no_button", [](MainWindow& w) -> forms::Control& { return w; }, 0, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(WindowDrag, KeepsThePointOnWhichItWasPressedUnderThePointer) {
    Started s;
    MainWindow& w = s.app.w;
    const forms::Twips left = w.left(), top = w.top();
    s.app.host.press(w.IconImage(1), forms::kLeftButton, 0, 120, 90);
    s.app.host.move(w.IconImage(1), forms::kLeftButton, 0, 420, 190);  // the pointer 300, 100 further
    // The icon has moved with the window: the next move is reported from its new place.
    s.app.host.move(w.IconImage(1), forms::kLeftButton, 0, 150, 80);  // 30 further right, 10 up
    // Positions are relative to the icon, so the press point 120, 90 has to stay the reference for
    // both moves: 300 + (150 - 120) = 330 and 100 + (80 - 90) = 90. Were it replaced by the last
    // pointer position, the second move would count from 420, 190 and throw the window back.
    EXPECT_EQ(w.left(), left + 330);
    EXPECT_EQ(w.top(), top + 90);
}

// --- double clicks ---

struct DoubleClickCase {
    const char* name;
    std::function<forms::Control&(MainWindow&)> element;
    bool maximised;
    const char* runs;
    friend void PrintTo(const DoubleClickCase& c, std::ostream* os) { *os << c.name; }
};

class DoubleClickTest : public ::testing::TestWithParam<DoubleClickCase> {};

TEST_P(DoubleClickTest, MaximisesANormalWindowAndRestoresAMaximisedOne) {
    const DoubleClickCase& c = GetParam();
    Started s;
    MainWindow& w = s.app.w;
    // Only the visibility of the two buttons tells the rows' states apart, since the window keeps
    // the size it started with, so the double click has to choose its command by them.
    w.MaxCommand.setVisible(!c.maximised);
    w.NormalCommand.setVisible(c.maximised);
    const forms::Twips left = w.left();

    s.app.host.doubleClick(c.element(w), forms::kLeftButton, 0, 40, 40);

    // A list of exactly one name: the command must run once for the whole double click, not once
    // for each press.
    EXPECT_EQ(s.layout, std::vector<std::string>{c.runs});
    EXPECT_EQ(w.left(), left) << "the presses of a double click do not drag";
}

INSTANTIATE_TEST_SUITE_P(
    Elements, DoubleClickTest,
    ::testing::Values(
        DoubleClickCase{"header_picture_normal", [](MainWindow& w) -> forms::Control& { return w.FaceImage(0); },
                        false, "max"},
        DoubleClickCase{"header_picture_maximised", [](MainWindow& w) -> forms::Control& { return w.FaceImage(0); },
                        true, "normal"},
        DoubleClickCase{"background_normal", [](MainWindow& w) -> forms::Control& { return w; }, false, "max"},
        DoubleClickCase{"background_maximised", [](MainWindow& w) -> forms::Control& { return w; }, true, "normal"},
        DoubleClickCase{"video_tab_cover", [](MainWindow& w) -> forms::Control& { return w.IconImage(7); }, false,
                        "max"},
        DoubleClickCase{"page_icon_maximised", [](MainWindow& w) -> forms::Control& { return w.IconImage(1); }, true,
                        "normal"}),
    [](const auto& row) { return std::string(row.param.name); });

// --- minimise ---

TEST(Minimise, ChangesNothingButTheWindowState) {
    Started s;
    MainWindow& w = s.app.w;
    // Without a running timer at this point the later check that it still runs would prove
    // nothing, so the test stops here.
    ASSERT_TRUE(w.ReadTimer.enabled()) << "start-up reads the first sentence";
    const forms::Twips left = w.left(), width = w.width();

    s.app.host.click(w.MiniCommand);

    EXPECT_EQ(w.windowState(), forms::WindowState::Minimized);
    EXPECT_EQ(w.ModeIndex, trainer::SenMode);
    EXPECT_TRUE(w.SenModePicture.visible());
    EXPECT_EQ(w.left(), left);
    EXPECT_EQ(w.width(), width);
    EXPECT_TRUE(w.ReadTimer.enabled());
    EXPECT_EQ(w.WindowsMediaPlayer1.playState(), media::PlayState::Playing);
}

// --- the sentence bar ---

TEST(SentenceBar, PressLooksPressedAndReleaseStartsTheBarBesideTheTrainer) {
    Started s;
    MainWindow& w = s.app.w;
    const forms::Twips left = w.MiniLabel.left(), top = w.MiniLabel.top();

    // The press only shifts the label by 15 twips, one pixel at 96 dpi, and the program starts on
    // the release. The shift has to be undone exactly, or the label would wander with each click.
    s.app.host.press(w.MiniLabel, forms::kRightButton);
    EXPECT_EQ(w.MiniLabel.left(), left + 15);
    EXPECT_EQ(w.MiniLabel.top(), top + 15);
    EXPECT_TRUE(s.app.host.startedPrograms().empty());

    s.app.host.release(w.MiniLabel, forms::kRightButton);
    EXPECT_EQ(w.MiniLabel.left(), left);
    EXPECT_EQ(w.MiniLabel.top(), top);
    EXPECT_EQ(s.app.host.startedPrograms(), std::vector<std::filesystem::path>{s.app.folder.path() / "mini"});
    EXPECT_TRUE(s.app.host.messageBoxes().empty());
    EXPECT_TRUE(w.visible()) << "the trainer stays open";

    s.app.host.click(w.MiniLabel);  // nothing tests whether the bar already runs
    EXPECT_EQ(s.app.host.startedPrograms().size(), 2u);
    EXPECT_EQ(w.MiniLabel.left(), left);
}

TEST(SentenceBar, DoubleClickStartsTheBarOnceAndLeavesTheLabelInPlace) {
    // Fault mended: the double click's second release, which no press began, moved the label 15
    // twips up and left for good and started a second bar.
    Started s;
    MainWindow& w = s.app.w;
    const forms::Twips left = w.MiniLabel.left(), top = w.MiniLabel.top();

    s.app.host.doubleClick(w.MiniLabel);

    EXPECT_EQ(w.MiniLabel.left(), left);
    EXPECT_EQ(w.MiniLabel.top(), top);
    EXPECT_EQ(s.app.host.startedPrograms().size(), 1u);
}

struct StartFailureCase {
    const char* name;
    platform::ServiceResult::Failure failure;
    std::u16string_view notice;
    friend void PrintTo(const StartFailureCase& c, std::ostream* os) { *os << c.name; }
};

class SentenceBarFailureTest : public ::testing::TestWithParam<StartFailureCase> {};

TEST_P(SentenceBarFailureTest, IsReportedToTheLearner) {
    const StartFailureCase& c = GetParam();
    Started s;
    // The result is set before the click, since the program is started inside it. The box must
    // show the fixed notice for the kind of failure; the text "reason" must not reach the learner.
    s.app.host.setStartProgramResult(platform::ServiceResult::failed(c.failure, "reason"));

    s.app.host.click(s.app.w.MiniLabel);

    ASSERT_EQ(s.app.host.messageBoxes().size(), 1u);
    EXPECT_EQ(s.app.host.messageBoxes()[0].text, c.notice);
    EXPECT_EQ(s.app.host.messageBoxes()[0].title, u"提示");
    EXPECT_TRUE(s.app.w.visible());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SentenceBarFailureTest,
    ::testing::Values(StartFailureCase{"missing", platform::ServiceResult::Failure::NotFound,
                                       frame::kSentenceBarMissingNotice},
                      StartFailureCase{"refused", platform::ServiceResult::Failure::CannotStart,
                                       frame::kSentenceBarFailedNotice}),
    [](const auto& row) { return std::string(row.param.name); });

// --- the support link and the preview panel ---

TEST(SupportLink, HandsAMailLinkToTheDesktopAndReportsNoFailure) {
    Started s;
    s.app.host.setOpenUrlResult(
        platform::ServiceResult::failed(platform::ServiceResult::Failure::NoHandler, "no mail program"));

    s.app.host.click(s.app.w.mailLabel);

    // The link is recorded although opening it fails, which shows that it was handed over. The
    // empty list of boxes shows that this failure is kept quiet, unlike a failed start of the
    // sentence bar.
    EXPECT_EQ(s.app.host.openedUrls(), std::vector<std::string>{"mailto:" + std::string(frame::kSupportMailAddress)});
    EXPECT_TRUE(s.app.host.messageBoxes().empty());
}

TEST(PreviewPanel, ReleaseGivesTheFocusBackToThePageInput) {
    TrainerApp app;
    app.WriteSettings(SettingsFields().Set(1, content::DecimalText(kVideoLesson1)).Set(3, u"7").Set(33, u"1"));
    app.Start();
    MainWindow& w = app.w;
    ASSERT_TRUE(w.Picture6.visible()) << "the preview shows for the video book outside the video mode";
    // The focus is first moved away from WriteText, so that its return on the release can be seen.
    ASSERT_TRUE(w.Combo1.setFocus());

    app.host.press(w.Picture6);
    EXPECT_EQ(w.activeControl(), &w.Combo1) << "a press does nothing";
    app.host.release(w.Picture6);
    EXPECT_EQ(w.activeControl(), &w.WriteText);
}

}  // namespace
}  // namespace frame_test
