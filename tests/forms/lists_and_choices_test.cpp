/*
 * Checks which events a form's list box, combo box, check box, option buttons and tree view raise,
 * and what selection they hold afterwards, when code, the mouse or the keyboard changes them.
 * Handlers append to a vector in the test or to an EventLog, and the whole sequence is compared,
 * so an extra event fails a test as surely as a missing one. The tests on ListRouting run once for
 * each list kind: the row's function builds the control on the form, and the log starts watching
 * it after the items are in.
 */
#include "event_log.h"
#include "fixture.h"

namespace {

using Lines = std::vector<std::string>;

using ListsAndChoices = FormTest;

TEST_F(ListsAndChoices, SettingAListIndexFromCodeRaisesClick) {
    auto& list = form.add<forms::ListBox>("List1");
    std::vector<int> clicks;
    // Reads the index inside the handler, so the expected numbers also prove that the list holds
    // its new index by the time Click is raised.
    list.Click = [&] { clicks.push_back(list.listIndex()); };
    list.addItem(u"Lesson 1");
    list.addItem(u"Lesson 2");

    list.setListIndex(1);
    list.setListIndex(1);   // again: the list reacts again
    list.setListIndex(-1);  // none: no click
    list.setListIndex(7);   // outside: ignored
    list.setListIndex(0);

    // Five settings give three clicks: index 1 counts twice, -1 and 7 add nothing, and 0 comes
    // last. Index 7 lies past the two items.
    EXPECT_EQ(clicks, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(list.text(), u"Lesson 1");
    list.clear();
    EXPECT_EQ(list.listCount(), 0);
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.text(), u"");
}

// Of the events expected, the pick by index gives "Click 2" without a Change, and each of the two
// setText calls gives a Change without a Click.
TEST_F(ListsAndChoices, ComboTextFollowsTheSelectionAndSettingTheTextRaisesNoClick) {
    auto& combo = form.add<forms::ComboBox>("Combo2");
    Lines events;
    combo.Click = [&] { events.push_back("Click " + std::to_string(combo.listIndex())); };
    combo.Change = [&] { events.push_back("Change"); };
    for (auto t : {u"Lesson 1", u"Lesson 2", u"Lesson 3"}) combo.addItem(t);

    combo.setListIndex(2);
    EXPECT_EQ(combo.text(), u"Lesson 3");
    combo.setText(u"Lesson 2");
    EXPECT_EQ(combo.listIndex(), 1);
    // Matches no item, so the index falls to -1 while the text stays as typed.
    combo.setText(u"typed title");
    EXPECT_EQ(combo.listIndex(), -1);
    // Empties the text silently: the text was "typed title" until here, yet no third Change is
    // expected.
    combo.clear();
    EXPECT_EQ(combo.text(), u"");

    EXPECT_EQ(events, (Lines{"Click 2", "Change", "Change"}));
}

struct ListKindRow {
    const char* name;
    // A plain function pointer, so the lambdas given in the rows must capture nothing.
    forms::ListControl& (*make)(forms::Form& form);
    // GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes.
    friend void PrintTo(const ListKindRow& row, std::ostream* os) { *os << row.name; }
};

struct ListRouting : FormTest, ::testing::WithParamInterface<ListKindRow> {
    // The FormTest base is built before the members, so the form already exists when the row's
    // function adds the control to it.
    forms::ListControl& list = GetParam().make(form);
    EventLog log;
    ListRouting() {
        list.addItem(u"Lesson 1");
        list.addItem(u"Lesson 2");
        log.watch(list);
    }
};

// Fault mended: a release on a list raised a second Click after the one of its selection, and
// opening a combo's drop-down (a press and a release with no pick) raised a Click of its own.
TEST_P(ListRouting, ListClicksOnlyFromItsSelection) {
    // The first press also brings the focus, so GotFocus is logged before MouseDown. The later
    // presses find the list focused and log no second one. In a logged line the button comes first
    // and then the position: "1 30,45".
    form.mouseDown(list, forms::kLeftButton, 0, 30, 45);
    list.setListIndex(1);  // the host sets the pick between the press and the release
    form.mouseUp(list, forms::kLeftButton, 0, 30, 45);
    form.mouseDown(list, forms::kLeftButton, 0, 30, 45);
    form.mouseUp(list, forms::kLeftButton, 0, 30, 45);
    form.dblClick(list, forms::kLeftButton);
    form.mouseUp(list, forms::kLeftButton, 0, 30, 45);

    EXPECT_EQ(log.lines, (Lines{"List GotFocus", "List MouseDown 1 30,45", "List Click", "List MouseUp 1 30,45",
                                "List MouseDown 1 30,45", "List MouseUp 1 30,45", "List DblClick",
                                "List MouseUp 1 30,45"}));
}

TEST_P(ListRouting, DropDownOpenedDuringAPressTakesTheRelease) {
    auto& go = form.add<forms::Button>("Go");
    log.watch(go);
    form.mouseDown(list, forms::kLeftButton, 0, 30, 45);
    // Ends the press held on the list, so the release that follows belongs to no control: the
    // expected lines hold neither a "List MouseUp" nor a "Go MouseUp 1 0,0".
    form.endPress();                                      // the drop-down opens and takes the mouse
    list.setListIndex(0);                                 // picked in the drop-down
    form.mouseUp(go, forms::kLeftButton, 0, 0, 0);        // the drop-down's release: no one's
    form.mouseDown(go, forms::kLeftButton, 0, 15, 15);    // the next press goes where it lands
    form.mouseUp(go, forms::kLeftButton, 0, 15, 15);

    // The focus moves at the press on the button, before its MouseDown. Unlike the lists, the
    // button raises its Click from the release, after MouseUp.
    EXPECT_EQ(log.lines, (Lines{"List GotFocus", "List MouseDown 1 30,45", "List Click", "List LostFocus",
                                "Go GotFocus", "Go MouseDown 1 15,15", "Go MouseUp 1 15,15", "Go Click"}));
}

// Both rows name their control "List", so one set of expected lines serves both kinds. The row
// names become part of the test names, where GoogleTest accepts letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ListRouting,
    ::testing::Values(
        ListKindRow{"list_box", [](forms::Form& f) -> forms::ListControl& { return f.add<forms::ListBox>("List"); }},
        ListKindRow{"combo_box", [](forms::Form& f) -> forms::ListControl& { return f.add<forms::ComboBox>("List"); }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ListsAndChoices, CheckBoxRaisesClickOnEveryValueChangeAndOnlyThen) {
    auto& check = form.add<forms::CheckBox>("Check1");
    std::vector<int> clicks;
    check.Click = [&] { clicks.push_back(check.value()); };
    check.setValue(1);
    check.setValue(1);
    check.setValue(0);
    host.click(check);  // a click toggles
    host.click(check);
    // The repeated setValue(1) adds nothing. The value is 0 before the two clicks, which therefore
    // log 1 and then 0.
    EXPECT_EQ(clicks, (std::vector<int>{1, 0, 1, 0}));
}

TEST_F(ListsAndChoices, OptionButtonsOfOneContainerSelectOneAnother) {
    auto& panel = form.add<forms::PictureBox>("ResultsPicture");
    auto& book = form.add<forms::OptionButton>("Option1", &panel);
    auto& lesson = form.add<forms::OptionButton>("Option2", &panel);
    // Added without a parent, so it sits on the form itself and not in the picture box.
    auto& elsewhere = form.add<forms::OptionButton>("Option3");
    Lines clicks;
    book.Click = [&] { clicks.push_back("Option1"); };
    lesson.Click = [&] { clicks.push_back("Option2"); };
    elsewhere.setValue(true);

    book.setValue(true);
    host.click(lesson);
    host.click(lesson);  // clicking the one set raises Click again
    // The click on the other button has already cleared this one, so nothing changes and nothing
    // is logged.
    book.setValue(false);

    // "Option1" appears once: losing the selection to its neighbour raises no Click on the first
    // button.
    EXPECT_EQ(clicks, (Lines{"Option1", "Option2", "Option2"}));
    EXPECT_FALSE(book.value());
    EXPECT_TRUE(lesson.value());
    EXPECT_TRUE(elsewhere.value());  // another container, another group
}

struct TreeTest : FormTest {
    forms::TreeView& tree = form.add<forms::TreeView>("TreeView1");
    TreeTest() {
        // Each book is followed by its two lessons, so the books get numbers 1 and 4 and the
        // lessons 2, 3, 5 and 6. The tests below rely on these numbers.
        for (auto book : {u"走遍美国", u"英语900句"}) {
            forms::TreeNode& root = tree.addNode(nullptr, book, book, 2);
            for (auto lesson : {u"Lesson 1", u"Lesson 2"}) tree.addNode(&root, u"", lesson, 1);
        }
    }
};

TEST_F(TreeTest, NodesAreNumberedInOrderOfAddingAndKnowTheirPath) {
    EXPECT_EQ(tree.nodeCount(), 6);
    EXPECT_EQ(tree.node(4).text(), u"英语900句");
    EXPECT_EQ(tree.node(6).fullPath(), u"英语900句\\Lesson 2");
    EXPECT_EQ(tree.node(1).children().size(), 2u);
    EXPECT_TRUE(tree.node(2).children().empty());
    EXPECT_EQ(tree.nodeByKey(u"英语900句"), &tree.node(4));
    EXPECT_EQ(tree.node(5).image(), 1);
    // Numbers start at 1, so 7 is the first one past the six nodes.
    EXPECT_THROW(tree.node(7), std::out_of_range);
    // The key is already taken by node 1, and a second use of it is refused with an exception.
    EXPECT_THROW(tree.addNode(nullptr, u"走遍美国", u"again", 2), std::logic_error);
}

TEST_F(TreeTest, OnlyAMouseClickOnANodeRaisesNodeClick) {
    std::vector<int> clicked;
    tree.NodeClick = [&](forms::TreeNode& n) { clicked.push_back(n.index()); };

    tree.select(tree.node(3));  // from code: nothing
    // The key is sent to the form, so without the focus on the tree the missing NodeClick would
    // prove nothing about the tree.
    ASSERT_TRUE(tree.setFocus());
    host.pressKey(form, 40);  // the keyboard: nothing
    host.clickNode(tree, 3);  // also on the node already selected
    host.clickNode(tree, 5);

    EXPECT_EQ(clicked, (std::vector<int>{3, 5}));
    EXPECT_TRUE(tree.node(5).selected());
    EXPECT_EQ(tree.selectedItem(), &tree.node(5));
}

TEST_F(TreeTest, NodeColoursMarkTheTreeChanged) {
    // Takes away the marks left by building the tree; otherwise the check below would pass even if
    // the colour marked nothing.
    form.takeChanged();
    tree.node(2).setBackColor(forms::Color{0x00F1F1F1u});
    EXPECT_EQ(form.takeChanged(), (std::vector<forms::Control*>{&tree}));
    EXPECT_EQ(tree.node(2).backColor(), forms::Color{0x00F1F1F1u});
}

}  // namespace
