/*
 * Pins down the order of events that the host's input helpers produce. The fixture shows a form
 * with key preview on, and watched objects append their events to one shared log, so the order
 * across controls can be compared as a whole. Where setup may log events of its own, the log is
 * cleared before the gesture under test.
 */
#include <gtest/gtest.h>

#include "../forms/event_log.h"
#include "platform/testing/test_host.h"
#include "support/printers.h"

namespace {

using Lines = std::vector<std::string>;

// host comes before form because the form is constructed with it and has to be destroyed first.
// Watching starts after show(), which keeps the events of showing out of the log.
struct InputTest : ::testing::Test {
    testing::TestHost host;
    forms::Form form{host, "Form1"};
    EventLog log;
    InputTest() {
        form.setKeyPreview(true);
        form.show();
        log.watch(form);
    }
};

TEST_F(InputTest, ClickIsPressReleaseClickWithTheFocusMovedFirst) {
    auto& note = form.add<forms::TextBox>("SenNoteText");
    auto& exit = form.add<forms::Button>("ExitCommand");
    log.watch(note);
    log.watch(exit);
    ASSERT_TRUE(note.setFocus());
    log.lines.clear();

    host.click(exit, forms::kLeftButton, 0, 30, 45);

    EXPECT_EQ(log.lines, (Lines{"SenNoteText LostFocus", "ExitCommand GotFocus", "ExitCommand MouseDown 1 30,45",
                                "ExitCommand MouseUp 1 30,45", "ExitCommand Click"}));
}

// The second press shows up as DblClick instead of another MouseDown and Click, yet its release
// still gives a MouseUp. The label logs no focus events.
TEST_F(InputTest, DoubleClickReleasesTwiceAroundTheDoubleClick) {
    auto& word = form.add<forms::Label>("ClickWordLabel");
    log.watch(word);

    host.doubleClick(word, forms::kLeftButton, 0, 10, 20);

    EXPECT_EQ(log.lines, (Lines{"ClickWordLabel MouseDown 1 10,20", "ClickWordLabel MouseUp 1 10,20",
                                "ClickWordLabel Click", "ClickWordLabel DblClick", "ClickWordLabel MouseUp 1 10,20"}));
}

// Key preview, set in the fixture, is what puts each Form1 line ahead of its WriteText line.
TEST_F(InputTest, KeysGoDownPressAndUpWithTheFormFirst) {
    auto& box = form.add<forms::TextBox>("WriteText");
    log.watch(box);
    box.setFocus();
    log.lines.clear();

    host.pressKey(form, forms::kKeyEnter);
    host.pressKey(form, 116);  // F5 types nothing

    EXPECT_EQ(log.lines, (Lines{"Form1 KeyDown 13", "WriteText KeyDown 13", "Form1 KeyPress 13", "WriteText KeyPress 13",
                                "Form1 KeyUp 13", "WriteText KeyUp 13", "Form1 KeyDown 116", "WriteText KeyDown 116",
                                "Form1 KeyUp 116", "WriteText KeyUp 116"}));
}

TEST_F(InputTest, TypedTextArrivesCharacterByCharacterWithItsKeys) {
    auto& box = form.add<forms::TextBox>("CurrentWordWriteText");
    box.setFocus();
    std::vector<int> downs, presses;
    // KeyDown gets key codes and KeyPress gets characters: 'i' goes down as 'I' and '!' as '1',
    // the key it shares, while 好 has key code 229 but arrives whole in KeyPress.
    box.KeyDown = [&](int& code, int) { downs.push_back(code); };
    box.KeyPress = [&](int& ascii) { presses.push_back(ascii); };

    host.typeText(form, u"Hi! 好");

    EXPECT_EQ(downs, (std::vector<int>{'H', 'I', '1', 32, 229}));
    EXPECT_EQ(presses, (std::vector<int>{'H', 'i', '!', ' ', u'好'}));
    EXPECT_EQ(box.text(), u"Hi! 好");
}

TEST_F(InputTest, AControlARealMouseCannotReachCannotBeClicked) {
    auto& page = form.add<forms::PictureBox>("WriteWordModePicture");
    auto& button = form.add<forms::Button>("WriteNextCommand", &page);
    // Hiding the parent is enough to put the button out of reach. It is shown again below so that
    // only the disabled state can refuse the second click.
    page.setVisible(false);
    EXPECT_THROW(host.click(button), std::logic_error);
    page.setVisible(true);
    button.setEnabled(false);
    EXPECT_THROW(host.click(button), std::logic_error);
}

TEST_F(InputTest, NodeClickFollowsTheTreesOwnClick) {
    auto& tree = form.add<forms::TreeView>("TreeView1");
    tree.addNode(nullptr, u"走遍美国", u"走遍美国", 2);
    log.watch(tree);
    // watch does not log NodeClick, so this handler adds the line. Node indexes start at 1.
    tree.NodeClick = [&](forms::TreeNode& n) { log.add("TreeView1 NodeClick " + std::to_string(n.index())); };

    host.clickNode(tree, 1);

    EXPECT_EQ(log.lines, (Lines{"TreeView1 GotFocus", "TreeView1 MouseDown 1 0,0", "TreeView1 MouseUp 1 0,0",
                                "TreeView1 Click", "TreeView1 NodeClick 1"}));
}

TEST_F(InputTest, PickIsPressSelectionClickRelease) {
    auto& results = form.add<forms::ListBox>("List3");
    results.addItem(u"Lesson 1");
    results.addItem(u"Lesson 2");
    log.watch(results);

    // List indexes start at 0, so 1 is Lesson 2 and 2 is past the end. A list raises Click before
    // MouseUp, a button after it.
    host.pick(results, 1);

    EXPECT_EQ(log.lines, (Lines{"List3 GotFocus", "List3 MouseDown 1 0,0", "List3 Click", "List3 MouseUp 1 0,0"}));
    EXPECT_EQ(results.text(), u"Lesson 2");
    EXPECT_THROW(host.pick(results, 2), std::logic_error);
}

}  // namespace
