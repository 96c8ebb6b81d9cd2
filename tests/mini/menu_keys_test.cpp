/*
 * Checks the pop-up menu, the shortcut keys, dragging, minimising and the options dialog of the
 * bar. The fixture brings a started bar to rest on sentence 1 with the count at 0, so later
 * changes come from the keys and clicks of the test. A menu choice takes two steps: pickPopupItem
 * names the item, then a right click opens the menu and takes it. Results are read from the
 * current sentence, the log of readings and the state of the controls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mini_app.h"
#include "support/printers.h"

namespace mini_test {
namespace {

// A bar on lesson 1 of three sentences that reads nothing by itself, so the keys act alone.
class MenuAndKeys : public ::testing::Test {
protected:
    // The order matters: the waiting time lets the start-up activity finish, and F1 then goes back
    // to sentence 1. Pressed earlier, F1 would be overtaken by the move to sentence 2.
    MenuAndKeys() {
        app.LayOutBook(kBook, 4, 4);
        app.WriteSettings(BarFields().Set(4, u"0"));
        app.Start();
        app.host.advance(2000);  // the start-up reading ends; the loop moves to sentence 2
        app.host.pressKey(*app.bar, kF1);
    }
    mini::Bar& bar() { return *app.bar; }
    MiniApp app;
};

TEST_F(MenuAndKeys, TheMenuHoldsItsItemsInOrder) {
    std::vector<std::u16string> captions;
    // A caption of "-" is a separator line and counts as an item; the & marks the access key.
    for (const forms::Menu* item : bar().AR1.items()) captions.push_back(item->caption());
    EXPECT_EQ(captions, (std::vector<std::u16string>{u"上一句(&B)", u"下一句(&N)", u"朗读(&R)", u"-", u"中文(&C)",
                                                     u"选项(&S)", u"-", u"退出(&E)"}));
    // The menu stays hidden as a menu of the bar and appears as a pop-up.
    EXPECT_FALSE(bar().AR1.visible());
}

struct PressCase {
    const char* name;
    const char* element;  // "" for the background
    int button;
    bool opens_menu;
    friend void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }
};

class PopUpTest : public MenuAndKeys, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PopUpTest, ARightPressOpensTheMenuOnTheBackgroundAndTheTwoLinesOnly) {
    // An empty name stands for the bar itself. The cast gives both branches one type, so the
    // reference binds to the real control. Any other name has to exist on the bar, as the result
    // of find is used unchecked.
    forms::Control& target = *GetParam().element == '\0' ? static_cast<forms::Control&>(bar())
                                                          : *bar().find(GetParam().element);
    app.host.press(target, GetParam().button, 0, 10, 10);
    app.host.release(target, GetParam().button, 0, 10, 10);
    EXPECT_EQ(app.host.popups().size(), GetParam().opens_menu ? 1u : 0u);
    // front() needs an entry, so it is read only when a menu was expected.
    if (GetParam().opens_menu) {
        EXPECT_EQ(app.host.popups().front().menu, "AR1");
    }
}

INSTANTIATE_TEST_SUITE_P(Presses, PopUpTest,
                         ::testing::Values(PressCase{"background", "", forms::kRightButton, true},
                                           PressCase{"english_line", "Label1", forms::kRightButton, true},
                                           PressCase{"chinese_line", "Label2", forms::kRightButton, true},
                                           PressCase{"title", "Label27", forms::kRightButton, false},
                                           PressCase{"left_on_the_background", "", forms::kLeftButton, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(MenuAndKeys, BackAndNextItemsAreGreyedAtTheEndsAndTheirKeysDoNothing) {
    EXPECT_FALSE(bar().AR2.enabled());
    EXPECT_TRUE(bar().AR3.enabled());
    // The key has to respect the same limit as the greyed item, or Page Up would leave the lesson
    // at its first sentence.
    app.host.pressKey(bar(), kPageUp);
    EXPECT_EQ(app.Sentence(), 1);

    // Two picks lead from sentence 1 to 3, the last one. Each needs its own click, because one
    // pick answers one opening of the menu.
    app.host.pickPopupItem("AR3");
    app.host.click(bar().Label2, forms::kRightButton);
    app.host.pickPopupItem("AR3");
    app.host.click(bar().Label2, forms::kRightButton);
    EXPECT_EQ(app.Sentence(), 3);
    EXPECT_FALSE(bar().AR3.enabled());
    EXPECT_TRUE(bar().AR2.enabled());
    app.host.pressKey(bar(), kPageDown);
    EXPECT_EQ(app.Sentence(), 3);
    // A greyed item cannot be picked.
    app.host.pickPopupItem("AR3");
    // The refusal comes from the click, where the menu opens, and not from the pick before it.
    EXPECT_THROW(app.host.click(bar().Label2, forms::kRightButton), std::logic_error);

    app.host.pickPopupItem("AR2");
    app.host.click(bar(), forms::kRightButton);
    EXPECT_EQ(app.Sentence(), 2);
}

TEST_F(MenuAndKeys, ReadItemAndF8ReadTheSentenceWhateverTheCount) {
    // Readings from the start are already in the log, so later entries are counted from here.
    const std::size_t before = app.Heard().size();
    app.host.pickPopupItem("AR6");
    app.host.click(bar(), forms::kRightButton);
    // After the reading's pause the bar moves on without reading; F8 then reads sentence 2.
    app.host.advance(kReading_ms + 10);
    ASSERT_EQ(app.Sentence(), 2);
    app.host.pressKey(bar(), kF8);
    app.host.advance(kReading_ms);
    const std::vector<testing::HeardStretch> heard = app.Heard();
    // Exactly two more: the item read sentence 1 and F8 read sentence 2. The move between them
    // added none, because the count is 0.
    ASSERT_EQ(heard.size(), before + 2);
    EXPECT_EQ(heard[before], (testing::HeardStretch{1, 1.75}));
    EXPECT_EQ(heard[before + 1], (testing::HeardStretch{2, 2.75}));
}

TEST_F(MenuAndKeys, F9WithTheEnglishLineShownFirstTellsHowToUseIt) {
    app.host.pressKey(bar(), kF9);
    ASSERT_EQ(app.host.messageBoxes().size(), 1u);
    const testing::MessageBoxCall& box = app.host.messageBoxes().front();
    EXPECT_EQ(box.text, u"请在“显示英文句子”处于未选中状态时使用此功能（快捷键F9）。");
    EXPECT_EQ(box.title, u"Korvalin");
    EXPECT_EQ(box.icon, platform::MessageIcon::Information);
    // The message does not stop the key: the typing box gets the keyboard all the same.
    EXPECT_EQ(bar().activeControl(), &bar().Text2);
}

TEST_F(MenuAndKeys, KeysWorkWhileTheTypingBoxHasTheFocus) {
    // With the focus in the box its own key handling could swallow the keys; the bar has to act on
    // them first.
    bar().Text2.setFocus();
    app.host.pressKey(bar(), kPageDown);
    EXPECT_EQ(app.Sentence(), 2);
    app.host.pressKey(bar(), kF1);
    EXPECT_EQ(app.Sentence(), 1);
    EXPECT_EQ(bar().Text2.text(), u"");
}

TEST_F(MenuAndKeys, ADragMovesTheBarWithThePointer) {
    // Positions are relative to the pressed element. From 100, 50 to 160, 80 the pointer goes 60
    // right and 30 down, and the bar moves from 90, 60 to 150, 90.
    app.host.press(bar().Label1, forms::kLeftButton, 0, 100, 50);
    app.host.move(bar().Label1, forms::kLeftButton, 0, 160, 80);
    EXPECT_EQ(bar().left(), 90 + 60);
    EXPECT_EQ(bar().top(), 60 + 30);
    // The element moved with the bar: the same screen point is now 60, 30 nearer its corner.
    app.host.move(bar().Label1, forms::kLeftButton, 0, 100, 50);
    // The pointer is back at the point where it pressed, so there is nothing left to move. Adding
    // up raw differences would make the bar jump back here.
    EXPECT_EQ(bar().left(), 90 + 60);
    app.host.release(bar().Label1, forms::kLeftButton, 0, 100, 50);
    // Moves without a button change nothing; a press on the title starts a new drag.
    app.host.move(bar(), 0, 0, 500, 500);
    EXPECT_EQ(bar().left(), 150);
    // The new drag takes its own starting point, so 10 to 20 adds 10 to the 150 reached before.
    app.host.press(bar().Label27, forms::kLeftButton, 0, 10, 10);
    app.host.move(bar().Label27, forms::kLeftButton, 0, 20, 10);
    EXPECT_EQ(bar().left(), 160);
}

// Fault mended: a bar without a taskbar button could not be brought back once minimised.
TEST_F(MenuAndKeys, MinimisingGivesTheBarATaskbarButton) {
    app.host.click(bar().Command17(1));
    EXPECT_EQ(bar().windowState(), forms::WindowState::Minimized);
    EXPECT_TRUE(bar().showInTaskbar());
    // Minimising must not unload the bar, or there would be nothing to bring back.
    EXPECT_TRUE(bar().loaded());
}

TEST_F(MenuAndKeys, OptionsOpensTheDialogOnceAndBringsItForward) {
    app.host.pickPopupItem("AR5");
    app.host.click(bar(), forms::kRightButton);
    mini::SettingsDialog* first = bar().Form2();
    // Stops the test here if no dialog was made, since the next line uses the pointer.
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->visible());
    app.host.pickPopupItem("AR5");
    app.host.click(bar(), forms::kRightButton);
    // The same pointer shows that the second pick reused the open dialog and did not make another.
    EXPECT_EQ(bar().Form2(), first);
    // The bar reads on while the dialog is open.
    app.host.pressKey(bar(), kPageDown);
    EXPECT_EQ(app.Sentence(), 2);
}

}  // namespace
}  // namespace mini_test
