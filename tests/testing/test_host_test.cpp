/*
 * Exercises the scripted desktop: dialogs, popup menus, started programs, the screen, the keyboard
 * and the clock. A test queues its answers, makes the call, then reads the recorded calls back in
 * order. A dialog or popup with nothing queued falls back to a default, while a queued choice that
 * the learner could not have made throws std::logic_error.
 */
#include "platform/testing/test_host.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

struct HostTest : ::testing::Test {
    testing::TestHost host{"/opt/sorvane"};
    forms::Form form{host, "Form1"};
    HostTest() { form.show(); }
};

TEST_F(HostTest, MessageBoxIsAnsweredByScriptAndRecorded) {
    host.answerMessageBox(MessageAnswer::No);
    auto& ask = form.add<forms::Button>("AskCommand");
    // Starts as Ok so that No can only have come from the box.
    MessageAnswer got = MessageAnswer::Ok;
    ask.Click = [&] { got = host.messageBox(u"本课已听写完成！", u"提示", MessageIcon::Information, MessageButtons::YesNo); };

    host.click(ask);

    EXPECT_EQ(got, MessageAnswer::No);
    ASSERT_EQ(host.messageBoxes().size(), 1u);
    const auto& call = host.messageBoxes()[0];
    EXPECT_EQ(call.text, u"本课已听写完成！");
    EXPECT_EQ(call.shown_title, u"提示");
    EXPECT_EQ(call.icon, MessageIcon::Information);
    EXPECT_EQ(call.buttons, MessageButtons::YesNo);
    EXPECT_EQ(call.answer, MessageAnswer::No);
    // The one box used up the one queued answer.
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

TEST_F(HostTest, UntitledMessageBoxShowsTheProgramsTitleAndUnscriptedOneTakesItsFirstButton) {
    host.setProgramTitle(u"mini");
    EXPECT_EQ(host.messageBox(u"已完成！", u"", MessageIcon::None, MessageButtons::Ok), MessageAnswer::Ok);
    // With nothing queued, Yes is returned because it is the first button of YesNoCancel.
    EXPECT_EQ(host.messageBox(u"?", u"t", MessageIcon::Question, MessageButtons::YesNoCancel), MessageAnswer::Yes);
    // The record keeps the title as passed apart from the one displayed.
    EXPECT_EQ(host.messageBoxes()[0].title, u"");
    EXPECT_EQ(host.messageBoxes()[0].shown_title, u"mini");
}

// An Ok box has no Yes button, so the mismatch throws instead of handing the caller an answer it
// could never get.
TEST_F(HostTest, ScriptedAnswerTheBoxDoesNotOfferIsRefused) {
    host.answerMessageBox(MessageAnswer::Yes);
    EXPECT_THROW(host.messageBox(u"text", u"提示", MessageIcon::Information, MessageButtons::Ok), std::logic_error);
}

TEST_F(HostTest, TimersTickWhileAMessageBoxIsOpen) {
    forms::Timer& watcher = form.addTimer("ReadTimer");
    int ticks = 0;
    watcher.Tick = [&] { ++ticks; };
    watcher.setInterval(10);
    watcher.setEnabled(true);
    // Keeps the box open for 35 ms of the host's clock, in which the 10 ms timer fires at 10, 20
    // and 30.
    host.answerMessageBox(MessageAnswer::Ok, 35);

    int ticksWhenAnswered = -1;
    auto& button = form.add<forms::Button>("WriteCommand");
    button.Click = [&] {
        host.messageBox(u"未过关", u"未过关", MessageIcon::Information, MessageButtons::Ok);
        // Read as soon as the box returns, so ticks after the answer would not be counted.
        ticksWhenAnswered = ticks;
    };
    host.click(button);

    EXPECT_EQ(ticksWhenAnswered, 3);
    // The clock started at 0, and only the open box moved it.
    EXPECT_EQ(host.now(), 35);
    EXPECT_EQ(host.messageBoxes()[0].opened_ms, 0);
}

// Keys reach the window that has the keyboard: a box takes it and gives it back when it closes, as
// the Qt host does; another window keeps it until the learner clicks back.
TEST_F(HostTest, KeysReachAFormOnlyWhileItsWindowHasTheKeyboard) {
    auto& box = form.add<forms::TextBox>("WriteWordText");
    box.setFocus();
    host.typeText(form, u"a");
    host.messageBox(u"已过关", u"已过关", MessageIcon::Information, MessageButtons::Ok);
    host.typeText(form, u"b");
    EXPECT_EQ(box.text(), u"ab");

    host.activateOtherWindow(form);
    EXPECT_FALSE(host.hasKeyboard(form));
    // Input sent without the keyboard is dropped, not held back: c and e never turn up in the box,
    // even after the click.
    host.typeText(form, u"c");
    host.pressKey(form, 'D');
    host.messageBox(u"提示", u"提示", MessageIcon::Information, MessageButtons::Ok);  // no window to give back to
    host.typeText(form, u"e");
    EXPECT_EQ(box.text(), u"ab");

    // The click brings the keyboard back to the form as well as reaching the box.
    host.click(box);
    host.typeText(form, u"f");
    EXPECT_EQ(box.text(), u"abf");
}

TEST_F(HostTest, ColourDialogAnswersAColourOrNothing) {
    // Answers are used in the order they were queued. nullopt is a cancelled dialog, which is
    // recorded like the others.
    host.answerColor(forms::Color{0x0000FF00u});
    host.answerColor(std::nullopt);
    EXPECT_EQ(host.chooseColor(forms::Color{0x00FFC0C0u}), forms::Color{0x0000FF00u});
    EXPECT_EQ(host.chooseColor(forms::Color{0x0000FF00u}), std::nullopt);
    EXPECT_EQ(host.chooseColor(forms::Color{1u}), std::nullopt);  // unscripted: cancelled
    ASSERT_EQ(host.colorDialogs().size(), 3u);
    EXPECT_EQ(host.colorDialogs()[0].initial, forms::Color{0x00FFC0C0u});
}

// AR1 holds AR3, Sub and AR7, and Sub holds Deep. Keep each parent declared before its children,
// because members are initialised in that order and a child takes its parent's address.
struct PopupHost : HostTest {
    forms::Menu& top = form.add<forms::Menu>("AR1");
    forms::Menu& next = form.add<forms::Menu>("AR3", &top);
    forms::Menu& sub = form.add<forms::Menu>("Sub", &top);
    forms::Menu& deep = form.add<forms::Menu>("Deep", &sub);
    forms::Menu& sep = form.add<forms::Menu>("AR7", &top);
    PopupHost() {
        top.setVisible(false);  // a hidden top menu still pops up
        // This caption is what makes AR7 a separator.
        sep.setCaption(u"-");
    }
};

TEST_F(PopupHost, PicksAnItemByNameOrDismisses) {
    host.pickPopupItem("Deep");
    host.pickPopupItem("");
    // Deep is two levels down: names are looked up through submenus, and the result is the form's
    // own menu object.
    EXPECT_EQ(host.choosePopupItem(top), &deep);
    EXPECT_EQ(host.choosePopupItem(top), nullptr);
    EXPECT_EQ(host.choosePopupItem(top), nullptr);  // unscripted: dismissed
    ASSERT_EQ(host.popups().size(), 3u);
    EXPECT_EQ(host.popups()[0].menu, "AR1");
    EXPECT_EQ(host.popups()[0].chosen, "Deep");
    EXPECT_EQ(host.popups()[1].chosen, "");
}

// An item can be picked only if it is a visible, enabled leaf and its submenu is enabled too.
// Nothing resets the menus between cases, so each starts from what the earlier ones arranged.
TEST_F(PopupHost, ItemALearnerCannotPickIsRefused) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string item;
    } cases[] = {
        {"not in the menu", [] {}, "Nowhere"},
        {"a separator", [] {}, "AR7"},
        {"a submenu", [] {}, "Sub"},
        {"disabled", [&] { next.setEnabled(false); }, "AR3"},
        {"hidden", [&] { next.setVisible(false); }, "AR3"},
        {"under a disabled submenu", [&] { sub.setEnabled(false); }, "Deep"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        host.pickPopupItem(c.item);
        EXPECT_THROW(host.choosePopupItem(top), std::logic_error);
    }
}

TEST_F(HostTest, UrlsAndProgramsAreRecordedWithTheScriptedOutcome) {
    EXPECT_TRUE(host.openUrl("mailto:help@example.org").ok());
    host.setStartProgramResult(platform::ServiceResult::failed(platform::ServiceResult::Failure::NotFound, "no file"));
    const auto r = host.startProgram(host.appFolder() / "mini");
    EXPECT_EQ(r.failure, platform::ServiceResult::Failure::NotFound);
    EXPECT_EQ(host.openedUrls(), (std::vector<std::string>{"mailto:help@example.org"}));
    // The attempt is recorded even though its scripted result is a failure.
    EXPECT_EQ(host.startedPrograms(), (std::vector<std::filesystem::path>{"/opt/sorvane/mini"}));
}

TEST_F(HostTest, ScreenAndCursorAreScripted) {
    EXPECT_EQ(host.screen().dpi_x, 96);
    // A twip is 1/1440 inch, so 96 dpi gives 1440 / 96 = 15 twips a pixel, and the 120 dpi below
    // gives 12.
    EXPECT_DOUBLE_EQ(host.screen().width_twips(), 1920 * 15);
    platform::ScreenInfo s;
    s.dpi_x = 120;
    s.width_px = 1280;
    s.height_px = 800;
    s.work_area_px = {0, 0, 1280, 760};
    host.setScreen(s);
    host.setCursorPos({300, 200});
    EXPECT_DOUBLE_EQ(host.screen().twipsPerPixel(), 12);
    EXPECT_EQ(host.screen().work_area_px, (platform::PixelRect{0, 0, 1280, 760}));
    EXPECT_EQ(host.cursorPos(), (platform::PixelPoint{300, 200}));
}

// Not a HostTest, whose fixture already adds a form to its host. Forms are listed in creation
// order, and a destroyed one must leave the list or the host would keep a dangling pointer.
TEST(TestHostForms, FormsAnnounceThemselvesUntilDestroyed) {
    testing::TestHost host;
    forms::Form main(host, "Form1");
    {
        forms::Form holder(host, "Form2");  // never shown: still one of the program's forms
        EXPECT_EQ(host.forms(), (std::vector<forms::Form*>{&main, &holder}));
    }
    EXPECT_EQ(host.forms(), (std::vector<forms::Form*>{&main}));
}

}  // namespace
