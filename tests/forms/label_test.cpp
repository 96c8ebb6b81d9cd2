/*
 * Checks how an auto-size label gets its size, and in what order controls are painted. Assigning a
 * caption or font leaves a measure owed; the first read of Width or Height carries it out, and the
 * host's metrics count how many were made. A size set by hand holds until the next assignment that
 * asks for a measure. The last tests cover the two layers of a container, where lightweight
 * controls lie beneath windowed ones and bringToFront works inside one layer.
 */
#include <functional>
#include <string>

#include "fixture.h"

namespace {

using forms::Font;
using forms::Label;

const Font kTimes14{u"Times New Roman", 14.25, false, false, false, forms::kCharsetAnsi};
const Font kSong10{u"宋体", 10.5};

using AutoSizeLabel = FormTest;

TEST_F(AutoSizeLabel, TakesItsCaptionsOneLineSizeFromTheMetric) {
    auto& label = form.add<Label>("EnglishTextLabel");
    label.setFont(kTimes14);
    label.setAutoSize(true);

    label.setCaption(u"ab c");
    // At 20 twips a point the font is 14.25 × 20 = 285 high; a letter takes half of that and a
    // space a quarter. Three letters and a space make 427.5 + 71.25 = 498.75.
    EXPECT_DOUBLE_EQ(label.width(), 142.5 * 3 + 71.25);
    EXPECT_DOUBLE_EQ(label.height(), 315);

    label.setFont(kSong10);
    label.setCaption(u"中文");
    // A Chinese character takes the full font size: 10.5 × 20 = 210, twice.
    EXPECT_DOUBLE_EQ(label.width(), 420);
    EXPECT_DOUBLE_EQ(label.height(), 210);
}

// Each row: an auto-size label showing "ab" in Times New Roman 14.25 (285 × 315) is given an
// explicit 8035 × 945; then the step runs; the size after it.
struct RemeasureCase {
    const char* name;
    std::function<void(Label&)> step;
    double width, height;
};

TEST_F(AutoSizeLabel, ExplicitSizeSticksUntilTheNextRemeasure) {
    const RemeasureCase cases[] = {
        {"nothing else: the explicit size stays", [](Label&) {}, 8035, 945},
        {"a move keeps it", [](Label& l) { l.setLeft(500); }, 8035, 945},
        {"the same caption again re-measures", [](Label& l) { l.setCaption(u"ab"); }, 285, 315},
        {"a new caption re-measures", [](Label& l) { l.setCaption(u"abc"); }, 427.5, 315},
        {"the same font again re-measures", [](Label& l) { l.setFont(kTimes14); }, 285, 315},
        {"a new font size re-measures", [](Label& l) { l.setFontSize(18); }, 360, 18 * 22},
        {"AutoSize on again re-measures", [](Label& l) { l.setAutoSize(true); }, 285, 315},
        {"AutoSize off keeps the size", [](Label& l) { l.setAutoSize(false); }, 8035, 945},
        {"with AutoSize off a caption keeps the size",
         [](Label& l) {
             l.setAutoSize(false);
             l.setCaption(u"a much longer caption");
         },
         8035, 945},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh form for each row, so no size or caption carries over and the label's name is
        // free again.
        forms::Form f(host, "F");
        auto& label = f.add<Label>("WriteSenEnglishLabel");
        label.setFont(kTimes14);
        label.setCaption(u"ab");
        label.setAutoSize(true);
        ASSERT_DOUBLE_EQ(label.width(), 285);
        // Setting Width and Height by hand overrides the measured 285 × 315 but leaves AutoSize
        // on; the step then shows whether the label is measured again.
        label.setWidth(8035);
        label.setHeight(945);
        c.step(label);
        EXPECT_DOUBLE_EQ(label.width(), c.width);
        EXPECT_DOUBLE_EQ(label.height(), c.height);
    }
}

TEST_F(AutoSizeLabel, EmptyCaptionIsZeroWideAndOneLineHigh) {
    auto& label = form.add<Label>("SenWordLabel");
    label.setFont(kTimes14);
    label.setCaption(u"word");
    label.setAutoSize(true);
    // The line height comes from the font, not from the text, so an empty caption still takes up
    // one line.
    label.setCaption(u"");
    EXPECT_DOUBLE_EQ(label.width(), 0);
    EXPECT_DOUBLE_EQ(label.height(), 315);
}

TEST_F(AutoSizeLabel, LineBreaksMakeOneLineEachAndTheWidestLineCounts) {
    auto& label = form.add<Label>("Label1");
    label.setFont(kSong10);
    label.setAutoSize(true);
    label.setCaption(u"一\r\n一二三\r\n二");
    // The middle line is the widest, 3 × 210 = 630. Three lines of 210 each happen to make the
    // same height.
    EXPECT_DOUBLE_EQ(label.width(), 630);
    EXPECT_DOUBLE_EQ(label.height(), 630);
}

TEST_F(AutoSizeLabel, PinnedWidthComesThroughUnsnapped) {
    // Fixes the width the metric reports for this font and text. 16100 is no multiple of 15, so
    // rounding to whole pixels would show.
    host.metrics().setExtent(kTimes14, u"a long sentence", 16100);
    auto& label = form.add<Label>("EnglishTextLabel");
    label.setFont(kTimes14);
    label.setAutoSize(true);
    label.setCaption(u"a long sentence");
    EXPECT_DOUBLE_EQ(label.width(), 16100);
    EXPECT_DOUBLE_EQ(label.height(), 315);
}

// The size is measured when it is first read, not when the caption or font is assigned. Each row:
// an auto-size label in Times New Roman 14.25 is given the caption "ab" (285 x 315) and nothing
// reads it; then the steps run with no read between them; then Width and Height are read.
struct ReadLaterCase {
    const char* name;
    std::function<void(Label&)> steps;
    double width, height;
    int measures;  // texts measured by the time both are read
};

TEST_F(AutoSizeLabel, SizeReadAfterAssignmentsIsTheLastAssignmentsMeasure) {
    const ReadLaterCase cases[] = {
        {"nothing more", [](Label&) {}, 285, 315, 1},
        {"a second caption: measured once, the last one", [](Label& l) { l.setCaption(u"abcd"); }, 570, 315, 1},
        {"a new font", [](Label& l) { l.setFontSize(18); }, 360, 18 * 22, 1},
        {"a Width set stays, the Height is measured", [](Label& l) { l.setWidth(8035); }, 8035, 315, 1},
        {"Width and Height set: nothing to measure",
         [](Label& l) {
             l.setWidth(8035);
             l.setHeight(945);
         },
         8035, 945, 0},
        {"a Width set, then a caption: measured again",
         [](Label& l) {
             l.setWidth(8035);
             l.setCaption(u"abc");
         },
         427.5, 315, 1},
        {"AutoSize off, then a caption: the size of the one before",
         [](Label& l) {
             // Turning AutoSize off doesn't cancel a measure still owed: what the label owes is
             // the size of ab, 285 × 315, and the longer caption no longer alters it.
             l.setAutoSize(false);
             l.setCaption(u"a much longer caption");
         },
         285, 315, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A host of its own for each case, because measureCount belongs to the host's metrics and
        // has to start from 0.
        testing::TestHost h;
        forms::Form f(h, "F");
        auto& label = f.add<Label>("EnglishTextLabel");
        label.setFont(kTimes14);
        label.setAutoSize(true);
        label.setCaption(u"ab");
        c.steps(label);
        // One measure supplies both sides, so the two reads together never cost more than 1 in
        // these cases.
        EXPECT_DOUBLE_EQ(label.width(), c.width);
        EXPECT_DOUBLE_EQ(label.height(), c.height);
        EXPECT_EQ(h.metrics().measureCount(), c.measures);
    }
}

TEST_F(AutoSizeLabel, ALabelNobodyReadsIsNotMeasured) {
    auto& page = form.add<forms::PictureBox>("SenModePicture");
    page.setVisible(false);
    auto& label = form.add<Label>("SenWordLabel", &page);
    label.setAutoSize(true);
    for (const char16_t* caption : {u"one", u"two", u"three"}) label.setCaption(caption);
    label.setFontBold(true);
    // Three captions and a font change have left one measure owed and none made; the read of Width
    // below carries it out.
    EXPECT_EQ(host.metrics().measureCount(), 0);

    page.setVisible(true);
    EXPECT_GT(label.width(), 0);
    EXPECT_EQ(host.metrics().measureCount(), 1);
}

TEST_F(AutoSizeLabel, AnElementLoadedBeforeTheReadTakesTheCaptionItWasCopiedWith) {
    auto& word0 = form.addElement<Label>("SenWordLabel", 0);
    word0.setFont(kTimes14);
    word0.setAutoSize(true);
    word0.setCaption(u"ab");
    // load copies the label while its size is still unmeasured, so the copy has to work from its
    // own caption: 2 × 142.5 = 285. The original, changed afterwards, comes to 4 × 142.5 = 570.
    auto& word1 = form.array<Label>("SenWordLabel").load(1);
    word0.setCaption(u"abcd");

    EXPECT_DOUBLE_EQ(word1.width(), 285);
    EXPECT_DOUBLE_EQ(word0.width(), 570);
}

TEST_F(AutoSizeLabel, TheSameCaptionAgainOverAWidthSetByHandIsReportedChanged) {
    // The host repaints only what is reported: a size going back to the caption's must be.
    auto& label = form.add<Label>("EnglishTextLabel");
    label.setFont(kTimes14);
    label.setAutoSize(true);
    label.setCaption(u"ab");
    ASSERT_DOUBLE_EQ(label.width(), 285);
    // Empties the list so that the next step is judged alone. The read just above matters too, as
    // it settles the size before the same caption is set again.
    form.takeChanged();

    label.setCaption(u"ab");
    EXPECT_TRUE(form.takeChanged().empty());  // nothing a read would change

    label.setWidth(8035);
    form.takeChanged();
    // The caption is the same, but the width now stands at 8035 and will go back to 285, so the
    // label has to be listed.
    label.setCaption(u"ab");
    EXPECT_EQ(form.takeChanged(), (std::vector<forms::Control*>{&label}));
    EXPECT_DOUBLE_EQ(label.width(), 285);
}

using Layers = FormTest;

TEST_F(Layers, LightweightControlsPaintBelowWindowedOnesWhateverTheirOrder) {
    auto& box = form.add<forms::TextBox>("WriteWordText");
    auto& word = form.add<Label>("SenWordLabel");
    auto& line = form.add<forms::Line>("SenLine");
    word.bringToFront();

    // Lists run from back to front. bringToFront moves the label to the end of its own layer; the
    // text box is in the other list and still paints above it.
    EXPECT_EQ(form.lightweightChildren(), (std::vector<forms::Control*>{&line, &word}));
    EXPECT_EQ(form.windowedChildren(), (std::vector<forms::Control*>{&box}));
}

TEST_F(Layers, BringToFrontActsWithinTheControlsOwnLayerAndContainer) {
    auto& page = form.add<forms::PictureBox>("SenModePicture");
    auto& a = form.add<Label>("A", &page);
    auto& b = form.add<forms::Image>("B", &page);
    auto& c = form.add<Label>("C", &page);
    auto& box1 = form.add<forms::TextBox>("Box1", &page);
    auto& box2 = form.add<forms::PictureBox>("Box2", &page);

    a.bringToFront();
    box1.bringToFront();

    // The first label goes to the end of its list, past an image and a label, and the text box
    // passes the picture box. The page's own place on the form is untouched.
    EXPECT_EQ(page.lightweightChildren(), (std::vector<forms::Control*>{&b, &c, &a}));
    EXPECT_EQ(page.windowedChildren(), (std::vector<forms::Control*>{&box2, &box1}));
    EXPECT_EQ(form.windowedChildren(), (std::vector<forms::Control*>{&page}));
}

TEST_F(Layers, MovingToAnotherContainerKeepsPlaceValuesAndLandsInFront) {
    auto& panel = form.add<forms::PictureBox>("Picture6");
    auto& other = form.add<forms::Image>("Other", &panel);
    auto& image = form.add<forms::Image>("FaceImage");
    image.setLeft(-150);
    image.setTop(-90);

    image.setContainer(panel);

    EXPECT_EQ(image.container(), &panel);
    // The image joins at the end, in front of the one already there. Its Left and Top keep their
    // numbers, which now count from the panel instead of the form.
    EXPECT_EQ(panel.lightweightChildren(), (std::vector<forms::Control*>{&other, &image}));
    EXPECT_TRUE(form.lightweightChildren().empty());
    EXPECT_DOUBLE_EQ(image.left(), -150);
    EXPECT_THROW(panel.setContainer(image), std::logic_error);  // an image holds nothing
}

}  // namespace
