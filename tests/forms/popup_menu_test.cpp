/*
 * Checks a popup menu that one form opens from a menu held by another: the popup call returns
 * after the menu has closed, the picked item's handler runs inside it, and timers tick meanwhile.
 * Each test queues its pick first and then clicks the image, whose handler opens the menu; the
 * order of the entries in steps shows what ran when.
 */
#include "fixture.h"

namespace {

// The translation page opens the menu holder's "YL" and sets its items' marks after the call.
struct PopupMenuTest : FormTest {
    // Must stay above the menus, which are built in order of declaration: the form first, then the
    // menu, then its items.
    forms::Form holder{host, "Form2"};  // the menu holder, never shown
    forms::Menu& yl = holder.add<forms::Menu>("YL");
    forms::Menu& rs1 = holder.add<forms::Menu>("RS1", &yl);
    forms::Menu& rs2 = holder.add<forms::Menu>("RS2", &yl);
    forms::Image& setImage = form.add<forms::Image>("Image3");
    std::vector<std::string> steps;

    PopupMenuTest() {
        yl.setCaption(u"英汉互译设置");
        rs1.setCaption(u"点出中文");
        rs2.setCaption(u"点出英文");
        rs1.Click = [this] { steps.push_back("RS1_Click"); };
        rs2.Click = [this] { steps.push_back("RS2_Click"); };
        setImage.Click = [this] {
            form.popupMenu(yl);
            steps.push_back("marks set");
        };
    }
};

TEST_F(PopupMenuTest, ChosenItemRunsBeforeThePopupCallReturns) {
    host.pickPopupItem("RS2");
    host.click(setImage);
    EXPECT_EQ(steps, (std::vector<std::string>{"RS2_Click", "marks set"}));
    ASSERT_EQ(host.popups().size(), 1u);
    EXPECT_EQ(host.popups()[0].menu, "YL");
}

TEST_F(PopupMenuTest, DismissedMenuRunsNothing) {
    host.pickPopupItem("");
    host.click(setImage);
    EXPECT_EQ(steps, (std::vector<std::string>{"marks set"}));
}

TEST_F(PopupMenuTest, TimersTickWhileTheMenuIsOpen) {
    forms::Timer& pause = form.addTimer("Timer3");
    pause.setInterval(1000);
    pause.setEnabled(true);
    pause.Tick = [&] {
        pause.setEnabled(false);
        steps.push_back("Timer3_Timer");
    };
    // The pick comes after 1500 ms, so the 1000 ms timer ticks once before it, and the tick is
    // logged ahead of the item's Click.
    host.pickPopupItem("RS1", 1500);
    host.click(setImage);
    EXPECT_EQ(steps, (std::vector<std::string>{"Timer3_Timer", "RS1_Click", "marks set"}));
}

TEST_F(PopupMenuTest, CheckMarksAreKeptOnTheItems) {
    rs1.setChecked(true);
    EXPECT_TRUE(rs1.checked());
    EXPECT_FALSE(rs2.checked());
    EXPECT_EQ(yl.items(), (std::vector<forms::Menu*>{&rs1, &rs2}));
    EXPECT_EQ(holder.menu("RS2").caption(), u"点出英文");
}

}  // namespace
