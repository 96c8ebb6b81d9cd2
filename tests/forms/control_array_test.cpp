/*
 * Tests arrays of controls that share a name and differ by index. Element 0 is part of the form's
 * design and is the template that load copies; loaded elements can be unloaded and their indices
 * used again. The array raises one set of events for all its elements and passes the index along.
 * The form and the container keep their own orders of the same controls, which must stay right as
 * elements come and go, even when a handler unloads the element being clicked.
 */
#include "event_log.h"
#include "fixture.h"

namespace {

using forms::Color;
using forms::Label;
using forms::MousePointer;

struct ControlArrayTest : FormTest {
    // These members must stay in this order: the label needs its page, and the array is fetched by
    // name once its element 0 has been added.
    forms::PictureBox& page = form.add<forms::PictureBox>("SenModePicture");
    Label& word0 = form.addElement<Label>("SenWordLabel", 0, &page);
    forms::ControlArray<Label>& words = form.array<Label>("SenWordLabel");

    ControlArrayTest() {
        word0.setCaption(u"w");
        word0.setVisible(false);
    }
};

TEST_F(ControlArrayTest, CloneCopiesTheTemplateAsItStandsButHiddenAndWithItsIndex) {
    // Run-time changes to the template, as start-up and the layouts make them.
    word0.setFont({u"Arial", 18});
    word0.setLeft(180.5);
    word0.setTop(705);
    word0.setForeColor(Color{0x00000000u});
    word0.setBackColor(Color{0x00F0F0F0u});
    word0.setBackStyle(forms::BackStyle::Transparent);
    word0.setMousePointer(MousePointer::Custom);
    word0.setMouseIcon("hand.cur");
    word0.setToolTipText(u"tip");
    word0.setAutoSize(true);
    word0.setVisible(true);  // a clone is hidden all the same

    Label& w1 = words.load(1);

    EXPECT_EQ(w1.index(), 1);
    EXPECT_EQ(w1.name(), "SenWordLabel");
    EXPECT_FALSE(w1.visible());
    EXPECT_EQ(w1.container(), &page);
    EXPECT_EQ(w1.caption(), u"w");
    EXPECT_EQ(w1.font(), (forms::Font{u"Arial", 18}));
    EXPECT_DOUBLE_EQ(w1.left(), 180.5);
    EXPECT_DOUBLE_EQ(w1.top(), 705);
    // No width or height was set on the template: autoSize took them from the single "w" in Arial
    // 18.
    EXPECT_DOUBLE_EQ(w1.width(), 180);
    EXPECT_DOUBLE_EQ(w1.height(), 405);
    EXPECT_EQ(w1.foreColor(), Color{0x00000000u});
    EXPECT_EQ(w1.backColor(), Color{0x00F0F0F0u});
    EXPECT_EQ(w1.backStyle(), forms::BackStyle::Transparent);
    EXPECT_EQ(w1.mousePointer(), MousePointer::Custom);
    EXPECT_EQ(w1.mouseIcon(), "hand.cur");
    EXPECT_EQ(w1.toolTipText(), u"tip");
    EXPECT_TRUE(w1.autoSize());
    EXPECT_EQ(page.lightweightChildren().back(), &w1);  // loaded in front

    // The copy was taken at load time: later template changes stay on the template.
    word0.setForeColor(Color{0x00FFC0C0u});
    EXPECT_EQ(w1.foreColor(), Color{0x00000000u});
    EXPECT_EQ(words(1).foreColor(), Color{0x00000000u});
}

TEST_F(ControlArrayTest, ClonedLinesAndSystemColoursCopyExactly) {
    auto& line0 = form.addElement<forms::Line>("SenLine", 0, &page);
    line0.setX1(500);
    line0.setX2(8535);
    line0.setY1(412.5);
    line0.setY2(412.5);
    line0.setBorderColor(Color{0x00C0C0C0u});
    auto& english0 = form.addElement<Label>("EnglishTextLabel", 0, &page);
    english0.setForeColor(forms::sys::ButtonText);

    auto& line1 = form.array<forms::Line>("SenLine").load(1);
    auto& english1 = form.array<Label>("EnglishTextLabel").load(1);

    EXPECT_DOUBLE_EQ(line1.x2(), 8535);
    EXPECT_DOUBLE_EQ(line1.y1(), 412.5);
    EXPECT_EQ(line1.borderColor(), Color{0x00C0C0C0u});
    EXPECT_EQ(english1.foreColor(), forms::sys::ButtonText);
    // A system colour has bits set above the low 24. A copy cut down to those 24 bits would be a
    // different colour value, so the clone must keep the whole number.
    EXPECT_NE(english1.foreColor(), Color{forms::sys::ButtonText.value & 0x00FFFFFFu});
}

TEST_F(ControlArrayTest, ElementsRaiseTheArraysEventsWithTheirIndex) {
    std::vector<std::string> got;
    words.Click = [&](int i) { got.push_back("Click " + std::to_string(i)); };
    words.MouseUp = [&](int i, int b, int, forms::Twips x, forms::Twips) {
        got.push_back("MouseUp " + std::to_string(i) + " " + std::to_string(b) + " " + std::to_string(int(x)));
    };
    words.load(1).setVisible(true);
    words.load(2).setVisible(true);

    host.click(words(2), forms::kRightButton, 0, 7, 0);
    host.click(words(1));

    // MouseUp comes before Click, and the right button (2) raises Click as well. The handler's
    // third argument is left out of the text.
    EXPECT_EQ(got, (std::vector<std::string>{"MouseUp 2 2 7", "Click 2", "MouseUp 1 1 0", "Click 1"}));
}

TEST_F(ControlArrayTest, UnloadRemovesTheElementAndTheIndexCanBeLoadedAgain) {
    for (int i = 1; i <= 3; ++i) words.load(i);
    words.unload(3);
    words.unload(1);

    EXPECT_EQ(words.count(), 2);
    EXPECT_EQ(words.ubound(), 2);
    // Unloading 1 leaves a gap: element 2 keeps its index and is not moved down. Index 1 is then
    // free to be loaded again.
    EXPECT_EQ(words.indices(), (std::vector<int>{0, 2}));
    EXPECT_FALSE(words.exists(1));
    EXPECT_EQ(form.find("SenWordLabel", 1), nullptr);
    EXPECT_THROW(words(1), std::out_of_range);
    EXPECT_EQ(words.load(1).index(), 1);
    EXPECT_EQ(page.lightweightChildren().size(), 3u);
}

TEST_F(ControlArrayTest, UnloadingMiddleElementsKeepsEveryOrderOfTheOthers) {
    for (int i = 1; i <= 5; ++i) words.load(i);
    // Empties the list of changed controls, so that the check further down sees only what happens
    // from here on.
    form.takeChanged();
    words(4).setCaption(u"four");
    words(2).setCaption(u"two");
    words(5).setLeft(15);
    words(2).bringToFront();

    words.unload(4);  // changed, in the middle
    words.unload(3);
    words.unload(1);
    words.load(6);
    words.load(3);  // an index used before lands in front, not where it was
    words.unload(2);
    words(5).bringToFront();

    using Controls = std::vector<forms::Control*>;
    // From back to front: bringing 2 forward and unloading 4, 3 and 1 leaves 0, 5, 2. Loading 6
    // and 3 adds them in front, 2 goes, and 5 moves to the front, giving 0, 6, 3, 5.
    EXPECT_EQ(page.lightweightChildren(), (Controls{&word0, &words(6), &words(3), &words(5)}));
    // The form lists controls in the order they were added, so moving 5 to the front does not
    // shift it here.
    EXPECT_EQ(form.controls(), (Controls{&page, &word0, &words(5), &words(6), &words(3)}));
    // Changed controls come in order of their first change: 5 was moved before 6 and 3 were
    // loaded, and its later move to the front neither repeats nor reorders it. The unloaded 4 and
    // 2 have dropped out.
    EXPECT_EQ(form.takeChanged(), (Controls{&words(5), &words(6), &words(3)}));

    // With the front element unloaded, the one behind it is in front already: bringing it there
    // changes nothing.
    words.unload(5);
    form.takeChanged();
    words(3).bringToFront();
    EXPECT_TRUE(form.takeChanged().empty());
    EXPECT_EQ(page.lightweightChildren(), (Controls{&word0, &words(6), &words(3)}));
}

TEST_F(ControlArrayTest, ImpossibleLoadsAndUnloadsAreProgrammingFaults) {
    words.load(1);
    EXPECT_THROW(words.load(1), std::logic_error);    // already loaded
    EXPECT_THROW(words.unload(0), std::logic_error);  // part of the design
    EXPECT_THROW(words.unload(5), std::logic_error);  // not loaded
    // This array starts at 1, so lbound is 1 and there is no template for load.
    auto& tab1 = form.addElement<forms::Image>("TabImage", 1);
    auto& tabs = form.array<forms::Image>("TabImage");
    EXPECT_EQ(tab1.index(), 1);
    EXPECT_EQ(tabs.lbound(), 1);
    EXPECT_THROW(tabs.load(2), std::logic_error);  // no element 0 to copy
    // The name belongs to an array of labels; asking for it as another control type throws.
    EXPECT_THROW(form.array<forms::TextBox>("SenWordLabel"), std::logic_error);
}

TEST_F(ControlArrayTest, HandlerMayRebuildTheArrayItsClickCameFrom) {
    int rebuilt = 0;
    words.MouseDown = [&](int, int, int, forms::Twips, forms::Twips) {
        // A word click that shows another sentence unloads every word label and loads new ones.
        for (int i : words.indices())
            if (i > 0) words.unload(i);
        words.load(1).setVisible(true);
        ++rebuilt;
    };
    words.load(1).setVisible(true);
    forms::Control& first = words(1);
    std::vector<int> clicks;
    words.Click = [&](int i) { clicks.push_back(i); };

    // The MouseDown handler unloads the pressed label and loads another under the same index 1.
    // The rest of the click must follow the control, not the index, or the new label would receive
    // it. `first` must not be used after this call.
    host.click(first);

    EXPECT_EQ(rebuilt, 1);
    EXPECT_TRUE(clicks.empty());  // the pressed label is gone: no release, no click on it
    // The template and the newly loaded element 1.
    EXPECT_EQ(words.count(), 2);
}

}  // namespace
