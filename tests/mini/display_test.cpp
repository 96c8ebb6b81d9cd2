/*
 * Checks what the bar shows for a sentence and how it sizes itself around it. Each test writes a
 * lesson and settings, starts the bar and reads captions, positions and sizes in twips. The layout
 * stacks the English line, a gap of 50 and the Chinese line; the wider line sets the width, and a
 * line too wide for the screen gives the English line double height. Later tests switch the
 * Chinese line or go to the next sentence, to see which parts are laid out again and which keep
 * their place.
 */
#include <gtest/gtest.h>

#include <string>

#include "mini_app.h"
#include "support/printers.h"

namespace mini_test {
namespace {

// A text width is set for one font and one text together, so these have to equal the fonts the bar
// measures its lines with.
const forms::Font kEnglish{u"Times New Roman", 14.25, false, false, false, forms::kCharsetAnsi};
const forms::Font kChinese{u"新宋体", 10.5};

// A bar showing `lesson_text` as lesson 1 of the book, reading nothing by itself.
class Display : public ::testing::Test {
protected:
    // The files have to be in place before Start. The bar belongs to the app member, so the
    // reference holds for the length of the test.
    mini::Bar& Show(std::u16string_view lesson_text, const BarFields& fields = BarFields().Set(4, u"0")) {
        app.LayOutBook(kBook, 4, 4);
        app.WriteLesson(kBook, 1, lesson_text);
        app.WriteSettings(fields);
        return app.Start();
    }
    MiniApp app;
};

struct LineCase {
    const char* name;
    // Without the asterisks around it; the test adds them.
    const char16_t* record;
    const char16_t* english;
    const char16_t* chinese;
    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

class EnglishLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(EnglishLineTest, ShowsEachPieceUpToItsFirstDollarAndTheTrimmedChinese) {
    MiniApp app;
    app.LayOutBook(kBook, 1, 1);
    app.WriteLesson(kBook, 1, u"*" + std::u16string(GetParam().record) + u"*");
    app.WriteSettings(BarFields());
    mini::Bar& bar = app.Start();
    EXPECT_EQ(bar.Label1.caption(), GetParam().english);
    EXPECT_EQ(bar.Label2.caption(), GetParam().chinese);
}

// English is cut at the carets and each piece ends at its first dollar. In the first case
// "Good$good$" gives "Good", the blank between two carets stays, "morning$morning$◆" gives
// "morning", and the full stop closes the line. A piece that starts with a dollar gives nothing,
// but the blank after it remains, hence " Hi". Blanks and line breaks outside the outer carets are
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Records, EnglishLineTest,
    ::testing::Values(
        LineCase{"words_keys_and_marks", u"^Good$good$^ ^morning$morning$◆^.^#早上好#1#2#note##", u"Good morning.",
                 u"早上好"},
        LineCase{"piece_starting_with_dollar", u"^$key$^ ^Hi^#你好#1#2#", u" Hi", u"你好"},
        LineCase{"blanks_around_the_fields", u"  ^Hi^ ^there^  # 你好 #1#2#", u"Hi there", u"你好"},
        LineCase{"line_break_before_the_record", u"\r\n^Hi^#你好#1#2#", u"Hi", u"你好"},
        LineCase{"english_without_closing_caret", u"^Hi there#你好#1#2#", u"Hi there", u"你好"},
        LineCase{"empty_english", u"^^#只有中文#1#2#", u"", u"只有中文"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Display, ShortLinesGiveTheNarrowestBarWithTheButtonsAtItsRightEnd) {
    mini::Bar& bar = Show(u"*^Hi.^#你好#1#2#*");
    // 2560 is the least width, whatever the text. The buttons are placed from the right edge,
    // number 1 to the left of number 0, so they move with the width.
    EXPECT_EQ(bar.width(), 2560);
    EXPECT_EQ(bar.Command17(0).left(), 2560 - 675);
    EXPECT_EQ(bar.Command17(1).left(), 2560 - 675 - 465);
    EXPECT_EQ(bar.left(), 90);
}

struct HeightCase {
    const char* name;
    const char16_t* chinese_switch;
    forms::Twips english_top;
    forms::Twips height;
    bool chinese_shown;
    friend void PrintTo(const HeightCase& c, std::ostream* os) { *os << c.name; }
};

class HeightTest : public ::testing::TestWithParam<HeightCase> {};

TEST_P(HeightTest, HeightFollowsTheLinesWithTheDesignLineHeights) {
    MiniApp app;
    app.LayOutBook(kBook, 4, 4);
    app.WriteSettings(BarFields().Set(3, GetParam().chinese_switch));
    mini::Bar& bar = app.Start();
    EXPECT_EQ(bar.Label1.top(), GetParam().english_top);
    EXPECT_EQ(bar.Label1.height(), 315);
    // Label2 is placed even when it is hidden: with the Chinese switch off it stands at 450 + 315
    // + 50 = 815.
    EXPECT_EQ(bar.Label2.top(), GetParam().english_top + 315 + 50);
    EXPECT_EQ(bar.height(), GetParam().height);
    EXPECT_EQ(bar.Label2.visible(), GetParam().chinese_shown);
}

// With both lines, 405 + 315 + 50 + 210 for the Chinese line leaves 110 below it, 1090 in all.
// English alone starts 45 lower and leaves 130 below it: 450 + 315 + 130 = 895.
INSTANTIATE_TEST_SUITE_P(Switches, HeightTest,
                         ::testing::Values(HeightCase{"both_lines", u"1", 405, 1090, true},
                                           HeightCase{"english_alone", u"0", 450, 895, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Display, TheWiderLineSetsTheWidthEvenWhenHidden) {
    // 20 CJK characters of 210 twips: 4200 wide, wider than "Hi." (142.5 x 3).
    const std::u16string chinese(20, u'中');
    mini::Bar& bar = Show(u"*^Hi.^#" + chinese + u"#1#2#*", BarFields().Set(4, u"0").Set(2, u"0").Set(3, u"0"));
    EXPECT_EQ(bar.Label2.width(), 4200);
    // 210 before the line and 150 after it.
    EXPECT_EQ(bar.width(), 210 + 4200 + 150);
    EXPECT_FALSE(bar.Label1.visible());
    EXPECT_FALSE(bar.Label2.visible());
    // The hidden English line still places the Chinese line and the bottom.
    EXPECT_EQ(bar.height(), 450 + 315 + 130);
}

TEST_F(Display, AnEnglishLineWiderThanTheScreenWrapsOntoTwoLinesAcrossTheScreen) {
    // Has to come before Show, because the first sentence is measured while the bar starts.
    app.host.metrics().setExtent(kEnglish, u"Long.", 30000);
    mini::Bar& bar = Show(u"*^Long.^#长#1#2#*^Hi.^#你好#3#4#*");
    const forms::Twips screen = app.host.screen().width_twips();
    // The bar leaves 150 free on each side of the screen. Two English lines of 315 make 630, so
    // the height grows by 315 from 1090 to 1405.
    EXPECT_EQ(bar.width(), screen - 300);
    EXPECT_EQ(bar.left(), 150);
    // Auto-size has to be off, or the label would take its size from the text and not keep the
    // width that makes it wrap.
    EXPECT_FALSE(bar.Label1.autoSize());
    EXPECT_EQ(bar.Label1.height(), 630);
    EXPECT_EQ(bar.Label1.width(), screen - 300 - 150);
    EXPECT_EQ(bar.Label2.top(), 405 + 630 + 50);
    EXPECT_EQ(bar.height(), 1405);
    EXPECT_EQ(bar.Command17(0).left(), screen - 300 - 675);
    // Mends a title strip ending short of a bar wider than its 1484-pixel picture: it spans the bar.
    EXPECT_GE(bar.TitleStrip.width(), bar.width());

    // The next sentence that fits is on one line again; the bar keeps its new left edge.
    app.host.pressKey(bar, kPageDown);
    EXPECT_TRUE(bar.Label1.autoSize());
    EXPECT_EQ(bar.Label1.height(), 315);
    EXPECT_EQ(bar.height(), 1090);
    EXPECT_EQ(bar.width(), 2560);
    EXPECT_EQ(bar.left(), 150);
}

TEST_F(Display, AChineseLineWiderThanTheScreenGivesTheEnglishLineTwoLines) {
    app.host.metrics().setExtent(kChinese, u"很长", 29000);
    mini::Bar& bar = Show(u"*^Hi.^#很长#1#2#*");
    // "Hi." would fit on one line, but the doubling follows the wider of the two lines. The
    // Chinese line itself keeps one line of 210.
    EXPECT_EQ(bar.Label1.height(), 630);
    EXPECT_EQ(bar.Label2.height(), 210);
    EXPECT_EQ(bar.height(), 1405);
}

TEST_F(Display, TooltipsNameTheLessonTheCountAndTheSentence) {
    mini::Bar& bar = Show(StandardLesson(1, 12));
    // Four steps from sentence 1 lead to sentence 5.
    for (int i = 1; i < 5; ++i) app.host.pressKey(bar, kPageDown);
    EXPECT_EQ(bar.Label1.toolTipText(), u"Lesson 1 本课共有12句，当前是第5句");
    EXPECT_EQ(bar.Label2.toolTipText(), bar.Label1.toolTipText());
}

TEST_F(Display, SwitchingTheChineseLineOffAndOnGivesBackTheHeight) {
    mini::Bar& bar = Show(StandardLesson(1, 3));
    // The pick is set up before the click, because the menu opens and is answered within the right
    // click.
    app.host.pickPopupItem("AR9");
    app.host.click(bar.Label1, forms::kRightButton);
    EXPECT_FALSE(bar.AR9.checked());
    EXPECT_EQ(bar.Check2.value(), 0);
    EXPECT_EQ(bar.Label1.top(), 450);
    EXPECT_EQ(bar.height(), 895);
    EXPECT_FALSE(bar.Label2.visible());
    // The hidden line still counts for the width, so switching it must leave the width alone.
    const forms::Twips width = bar.width();

    app.host.pickPopupItem("AR9");
    app.host.click(bar.Label1, forms::kRightButton);
    EXPECT_TRUE(bar.AR9.checked());
    EXPECT_EQ(bar.height(), 1090);
    EXPECT_TRUE(bar.Label2.visible());
    EXPECT_EQ(bar.width(), width);
}

TEST_F(Display, SwitchingTheChineseLineOnAfterASentenceShownWithoutItLeavesTheWiderGap) {
    mini::Bar& bar = Show(StandardLesson(1, 3), BarFields().Set(4, u"0").Set(3, u"0"));
    app.host.pressKey(bar, kPageDown);
    ASSERT_EQ(bar.Label2.top(), 450 + 315 + 50);
    // The switch moves the English line up from 450 to 405 but leaves the Chinese line at 815,
    // where the last sentence put it. The gap is then 95 instead of 50, and the bar is 45 higher
    // than usual.
    bar.ar9_click();
    EXPECT_EQ(bar.Label1.top(), 405);
    EXPECT_EQ(bar.height(), 1090 + 45);
    // The next sentence lays both lines out anew.
    app.host.pressKey(bar, kPageDown);
    EXPECT_EQ(bar.height(), 1090);
}

TEST_F(Display, EverySentenceShownEmptiesTheTypingBox) {
    mini::Bar& bar = Show(StandardLesson(1, 3));
    // Text left from one sentence would otherwise be judged against the next.
    bar.Text2.setText(u"half typed");
    app.host.pressKey(bar, kPageDown);
    EXPECT_EQ(bar.Text2.text(), u"");
}

}  // namespace
}  // namespace mini_test
