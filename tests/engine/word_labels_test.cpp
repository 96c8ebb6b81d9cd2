#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "sentence_window.h"
#include "support/printers.h"

namespace engine_test {
namespace {

// With the test metric, "w" in Arial 18 is 180 wide and 405 high, so the study page's first word
// starts at 180 + 180 = 360 on Top 705; the restored page (9085) wraps past 8785. On the strip
// (Arial 14.25: 142.5 per letter, 330 high) the first word starts at 90 + 142.5 on Top 45 and wraps
// past 8970 - 300 = 8670.
const forms::Font kStudyFont{.name = u"Arial", .size_pt = 18};
const forms::Font kStripFont{.name = u"Arial", .size_pt = 14.25};

struct Place {
    forms::Twips left;
    forms::Twips top;
    friend bool operator==(const Place&, const Place&) = default;
};
void PrintTo(const Place& p, std::ostream* os) { *os << "(" << p.left << ", " << p.top << ")"; }

std::vector<Place> Places(const forms::ControlArray<forms::Label>& labels) {
    std::vector<Place> places;
    for (int k = 1; k <= labels.ubound(); ++k) places.push_back({labels(k).left(), labels(k).top()});
    return places;
}

struct FlowCase {
    const char* name;
    std::u16string_view record;
    std::u16string_view pinned;  // a piece pinned to a width in both fonts
    forms::Twips study_width, strip_width;
    std::vector<Place> study, strip;
    std::vector<Place> dictation, fill_in;
    friend void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }
};

class WordFlowTest : public ::testing::TestWithParam<FlowCase> {};

TEST_P(WordFlowTest, WrapsAtThePageWidthLess300OnlyAfterALowercaseLetter) {
    const FlowCase& c = GetParam();
    SentenceWindow s({c.record});
    s.host.metrics().setExtent(kStudyFont, std::u16string(c.pinned), c.study_width);
    s.host.metrics().setExtent(kStripFont, std::u16string(c.pinned), c.strip_width);
    s.Show(1);

    EXPECT_EQ(Places(s.w.SenWordLabel), c.study);
    EXPECT_EQ(Places(s.w.VideoWordLabel), c.strip);
    // The recall, fill-in and dictation pages break where the study page does; on the pages with a
    // typing box, the words after a short word to type (any word, a key word) sit beyond the box's
    // narrowest width.
    EXPECT_EQ(Places(s.w.ClickWordLabel), c.study);
    EXPECT_EQ(Places(s.w.WriteWordLabel), c.dictation);
    EXPECT_EQ(Places(s.w.CurrentWordSenLabel), c.fill_in);
    for (const auto* copies : {&s.w.ClickWordLabel, &s.w.CurrentWordSenLabel, &s.w.WriteWordLabel}) {
        for (int k = 1; k <= copies->ubound(); ++k) {
            EXPECT_EQ((*copies)(k).width(), s.w.SenWordLabel(k).width());
            EXPECT_EQ((*copies)(k).height(), s.w.SenWordLabel(k).height());
        }
    }
    const forms::Label& last = s.w.VideoWordLabel(s.w.LastWordLabelIndex);
    EXPECT_EQ(s.w.Picture2.height(), last.top() + last.height() + 30);
}

INSTANTIATE_TEST_SUITE_P(
    Sentences, WordFlowTest,
    ::testing::Values(
        // Hello reaches 8360; "TV" ends past 8785 but ends in a capital; "ok" wraps 405 + 60 lower.
        // "TV" and "ok" (360) take a typing box's 540 in the dictation test, the key word "TV" on the
        // fill-in page: what follows each on its line sits 180 further right there.
        FlowCase{"capital_and_mark_stay_on_their_line", u"^Hello$hello$^,^ ^TV$tv$◆^ ^ok$ok$^?^#你好#0#1###",
                 u"Hello", 8000, 8000,
                 {{360, 705}, {8360, 705}, {8540, 705}, {8630, 705}, {8990, 705}, {360, 1170}, {720, 1170}},
                 {{232.5, 45}, {8232.5, 45}, {8375, 45}, {8446.25, 45}, {8731.25, 45}, {232.5, 375}, {517.5, 375}},
                 {{360, 705}, {8360, 705}, {8540, 705}, {8630, 705}, {9170, 705}, {360, 1170}, {900, 1170}},
                 {{360, 705}, {8360, 705}, {8540, 705}, {8630, 705}, {9170, 705}, {360, 1170}, {720, 1170}}},
        FlowCase{"right_edge_on_the_limit_stays", u"^Hello$hello$^ ^ok$ok$^#你好#0#1###", u"Hello", 8425, 8437.5,
                 {{360, 705}, {8785, 705}, {360, 1170}},
                 {{232.5, 45}, {8670, 45}, {232.5, 375}},
                 {{360, 705}, {8785, 705}, {360, 1170}},
                 {{360, 705}, {8785, 705}, {360, 1170}}},
        // "ok" would end at 8710 on the study page, but its typing box at 8890, past 8785: the
        // study line breaks before it too, so every page keeps the same lines.
        FlowCase{"short_word_wraps_where_its_typing_box_would_pass_the_limit", u"^Hello$hello$^ ^ok$ok$^#你好#0#1###",
                 u"Hello", 7900, 7900,
                 {{360, 705}, {8260, 705}, {360, 1170}},
                 {{232.5, 45}, {8132.5, 45}, {8203.75, 45}},
                 {{360, 705}, {8260, 705}, {360, 1170}},
                 {{360, 705}, {8260, 705}, {360, 1170}}},
        FlowCase{"first_word_wraps_and_keeps_its_left", u"^Wide$wide$^.^#宽#0#1###", u"Wide", 8500, 8500,
                 {{360, 1170}, {8860, 1170}},
                 {{232.5, 375}, {8732.5, 375}},
                 {{360, 1170}, {8860, 1170}},
                 {{360, 1170}, {8860, 1170}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(WordLabels, KeyWordColourAndMasksFollowThePieces) {
    SentenceWindow s;  // Where, " ", is, " ", the, " ", station (key word), "?"
    s.Show(1);
    ASSERT_EQ(s.w.LastWordLabelIndex, 8);
    const forms::Color panel = s.w.ModeShape(8).backColor();
    const forms::Color mask{0x00F0F0F0};
    const forms::Color black{0x00000000};
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        const bool word = k % 2 == 1 && k != 8;
        const forms::Label& study = s.w.SenWordLabel(k);
        const forms::Label& recall = s.w.ClickWordLabel(k);
        const forms::Label& dictation = s.w.WriteWordLabel(k);
        const forms::Label& fill_in = s.w.CurrentWordSenLabel(k);
        const forms::Label& strip = s.w.VideoWordLabel(k);
        const forms::MousePointer pointer = word ? forms::MousePointer::Custom : forms::MousePointer::Arrow;

        EXPECT_EQ(study.foreColor(), k == 7 ? s.w.Label6 : black);
        for (const forms::Label* label : {&study, &recall, &dictation, &strip}) EXPECT_EQ(label->mousePointer(), pointer);
        EXPECT_EQ(recall.foreColor(), word ? mask : black);
        EXPECT_EQ(recall.backColor(), word ? mask : panel);
        EXPECT_EQ(s.w.ClickWordLine(k).visible(), word);
        EXPECT_EQ(s.w.ClickWordLine(k).borderColor(), mask);
        EXPECT_EQ(dictation.foreColor(), word ? panel : black);
        EXPECT_EQ(s.w.WriteWordLine(k).visible(), word);
        EXPECT_EQ(s.w.WriteWordLine(k).borderColor(), s.w.WriteWordLine(0).borderColor());
        // The fill-in page keeps the template's look and its underlines stay hidden.
        EXPECT_EQ(fill_in.foreColor(), s.w.CurrentWordSenLabel(0).foreColor());
        EXPECT_EQ(fill_in.mousePointer(), s.w.CurrentWordSenLabel(0).mousePointer());
        EXPECT_FALSE(s.w.CurrentWordSenLine(k).visible());
        EXPECT_EQ(strip.foreColor(), forms::Color{0x00FFFFFF});
        for (const forms::Label* label : {&study, &recall, &dictation, &fill_in, &strip}) {
            EXPECT_TRUE(label->visible());
            EXPECT_EQ(label->caption(), study.caption());
        }
        // Every underline runs along the bottom of its own page's label.
        const std::pair<const forms::Line*, const forms::Label*> underlines[] = {
            {&s.w.ClickWordLine(k), &recall}, {&s.w.WriteWordLine(k), &dictation}, {&s.w.CurrentWordSenLine(k), &fill_in}};
        for (const auto& [line, label] : underlines) {
            EXPECT_EQ(line->x1(), label->left());
            EXPECT_EQ(line->x2(), label->left() + label->width());
            EXPECT_EQ(line->y1(), label->top() + label->height());
            EXPECT_EQ(line->y2(), label->top() + label->height());
        }
    }
    EXPECT_EQ(s.w.SenWordLabel(7).caption(), u"station");
    EXPECT_EQ(s.w.SenWordLabel(8).caption(), u"?");
}

TEST(WordLabels, MarkWithoutWordKeyIsNeitherColouredNorCutAndAnEmptyPieceIsNoWord) {
    SentenceWindow s({u"^odd◆^^Ok$ok$^#奇#0#1###"});
    s.Show(1);
    ASSERT_EQ(s.w.LastWordLabelIndex, 3);
    EXPECT_EQ(s.w.SenWordLabel(1).caption(), u"odd◆");
    EXPECT_EQ(s.w.SenWordLabel(1).foreColor(), forms::Color{0x00000000});
    EXPECT_EQ(s.w.SenWordLabel(1).mousePointer(), forms::MousePointer::Custom);
    EXPECT_EQ(s.w.SenWordLabel(2).caption(), u"");
    EXPECT_EQ(s.w.SenWordLabel(2).mousePointer(), forms::MousePointer::Arrow);
    EXPECT_EQ(s.w.SenWordLabel(3).caption(), u"Ok");
    EXPECT_EQ(s.w.SenWordLabel(3).mousePointer(), forms::MousePointer::Custom);
}

TEST(WordLabels, NextSentenceReplacesTheLabelsOfEveryView) {
    SentenceWindow s;
    s.Show(1);
    s.w.ClickWordLabel(1).setForeColor(forms::Color{0x00000000});  // a hint uncovered it
    s.Show(2);                                                    // Hello , world
    EXPECT_EQ(s.w.LastWordLabelIndex, 3);
    const forms::ControlArrayBase* arrays[] = {&s.w.SenWordLabel,   &s.w.ClickWordLabel, &s.w.ClickWordLine,
                                               &s.w.WriteWordLabel, &s.w.WriteWordLine,  &s.w.VideoWordLabel,
                                               &s.w.CurrentWordSenLabel, &s.w.CurrentWordSenLine};
    for (const forms::ControlArrayBase* array : arrays) EXPECT_EQ(array->ubound(), 3) << array->name();
    EXPECT_EQ(s.w.ClickWordLabel(1).foreColor(), forms::Color{0x00F0F0F0});
    EXPECT_EQ(s.w.SenWordLabel(3).foreColor(), s.w.Label6);
}

TEST(WordLabels, ClosedEnglishStripKeepsALineOf15Twips) {
    SentenceWindow s;
    s.w.VideoEnglishCheck = 0;
    s.Show(1);
    EXPECT_EQ(s.w.Picture2.height(), 15);
    EXPECT_EQ(s.w.Image12.picture(), "Bitmap\\EnglishCheck_0.jpg");
    s.w.VideoEnglishCheck = 1;
    s.Show(1);
    EXPECT_EQ(s.w.Picture2.height(), 45 + 330 + 30);
    EXPECT_EQ(s.w.Image12.picture(), "Bitmap\\EnglishCheck_1.jpg");
}

}  // namespace
}  // namespace engine_test
