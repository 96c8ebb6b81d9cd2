/*
 * Checks where the full-text page puts its labels, underlines, icons and toolbar buttons, in twips
 * worked out by hand from the test metric. Each test builds its own FullTextApp, writes a lesson
 * through it and opens that, then runs a layout directly or clicks the Chinese switch, and
 * compares the resulting control positions. Two tables drive the parameterised tests, one for
 * whole pages and one for pieces that reach the end of a row. The other tests cover underlines, a
 * single sentence, the switch with its re-centring, and the toolbar. Anything that affects
 * measuring, such as a pinned text width, has to be set before the lesson opens.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "full_text_app.h"
#include "support/printers.h"

namespace full_text_test {
namespace {

using forms::Twips;
using Layout = void (reading::FullTextView::*)();

// Two sentences: "Hi you." and "Go!"; labels 1-4 and 6-7 are pieces, 5 and 8 end markers.
constexpr std::u16string_view kTwo = u"*^Hi$hi$^ ^you$you$^.^#你好#1#2###*^Go$go$^!^#走#3#4###*";
// The same with a "|" in the first sentence's note.
constexpr std::u16string_view kTwoWithMark = u"*^Hi$hi$^ ^you$you$^.^#你好#1#2#|##*^Go$go$^!^#走#3#4###*";

// Top left corner of a label within the page. Lefts are running sums of widths: "Hi" at 547.5 is
// 285 wide, so the space stands at 832.5, and with its 71.25 "you" starts at 903.75.
struct Place {
    Twips left, top;
};

// One layout run over a two-sentence lesson, with the complete page expected from it. The lesson
// must yield exactly eight labels, since the test compares them one by one.
struct LayoutCase {
    // Becomes part of the test's name, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char* name;
    // GoogleTest finds this by argument-dependent lookup and prints the name in failures instead
    // of the raw bytes of the struct.
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
    Layout layout;
    std::u16string_view lesson;
    // Entry 0 belongs to label 1, because label 0 is the template that the flow starts from.
    Place labels[8];
    Twips page_height;
    // The Chinese lines and the voice icons appear and disappear together, so one flag covers
    // both.
    bool chinese_and_icons;
};

// English with Chinese: paragraph start 405 + 142.5; each sentence 60 under the previous Chinese
// line, its marker moved to the start of the next row. English only: start 305 + 142.5, 135
// between sentences. Prose: start 855 + 142.5, the marker over the last 15 twips of its sentence.
const LayoutCase kLayoutCases[] = {
    {"english_with_chinese", &reading::FullTextView::ShowEnglishChineseCommand_Click, kTwo,
     {{547.5, 185}, {832.5, 185}, {903.75, 185}, {1331.25, 185}, {532.5, 830}, {547.5, 830}, {832.5, 830}, {975, 830}},
     1205 + kChineseLine + 180, true},
    {"english_only", &reading::FullTextView::OnlyShowEnglishCommand_Click, kTwo,
     {{447.5, 200}, {732.5, 200}, {803.75, 200}, {1231.25, 200}, {1373.75, 200}, {447.5, 650}, {732.5, 650}, {875, 650}},
     650 + 880, false},
    {"prose", &reading::FullTextView::ShowTextModeCommand_Click, kTwo,
     {{997.5, 185}, {1282.5, 185}, {1353.75, 185}, {1781.25, 185}, {1908.75, 185}, {1923.75, 185}, {2208.75, 185},
      {2336.25, 185}},
     185 + 880, false},
    {"prose_paragraph_mark_in_a_note", &reading::FullTextView::ShowTextModeCommand_Click, kTwoWithMark,
     {{997.5, 185}, {1282.5, 185}, {1353.75, 185}, {1781.25, 185}, {1908.75, 185}, {997.5, 560}, {1282.5, 560},
      {1410, 560}},
     560 + 880, false},
    {"english_only_ignores_the_paragraph_mark", &reading::FullTextView::OnlyShowEnglishCommand_Click, kTwoWithMark,
     {{447.5, 200}, {732.5, 200}, {803.75, 200}, {1231.25, 200}, {1373.75, 200}, {447.5, 650}, {732.5, 650}, {875, 650}},
     650 + 880, false},
    {"english_with_chinese_ignores_the_paragraph_mark", &reading::FullTextView::ShowEnglishChineseCommand_Click,
     kTwoWithMark,
     {{547.5, 185}, {832.5, 185}, {903.75, 185}, {1331.25, 185}, {532.5, 830}, {547.5, 830}, {832.5, 830}, {975, 830}},
     1205 + kChineseLine + 180, true},
};

class FullTextLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// The three sets before the call leave the page scrolled, shifted and its thumb low, so a layout
// that merely kept the old values would fail here.
TEST_P(FullTextLayoutTest, PlacesEveryLabelAndSizesThePageFromTheTop) {
    const LayoutCase& c = GetParam();
    FullTextApp app;
    app.OpenLesson(c.lesson);
    trainer::Form1& w = app.w;
    // Scrolled and narrowed before: the layout starts from the top of the frame.
    w.AllWordMainPicture.setTop(-300);
    w.AllWordMainPicture.setLeft(40);
    w.AllWordMoveImage.setTop(900);

    (app.view.*c.layout)();

    EXPECT_EQ(w.AllWordMainPicture.top(), 0);
    EXPECT_EQ(w.AllWordMainPicture.left(), 0);
    // The page ends up 8535 wide; the row end in the overflow cases is derived from this width.
    EXPECT_EQ(w.AllWordMainPicture.width(), 8835 - 300);
    EXPECT_EQ(w.AllWordMoveImage.top(), 255);
    // An assertion rather than an expectation: with fewer labels the loop below would index labels
    // that do not exist.
    ASSERT_EQ(w.AllWordTextLabel.ubound(), 8);
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        const forms::Label& label = app.Label(i);
        EXPECT_EQ(label.left(), c.labels[i - 1].left);
        EXPECT_EQ(label.top(), c.labels[i - 1].top);
        EXPECT_EQ(label.visible(), i != 5 && i != 8) << "end markers stay hidden";
    }
    // With Chinese, the page ends 180 below the last Chinese line: 1205 + 210 + 180 = 1595.
    // Without it, the page ends 880 below the top of the last row.
    EXPECT_EQ(w.AllWordMainPicture.height(), c.page_height);

    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(w.AllChineseLabel(n).visible(), c.chinese_and_icons);
        EXPECT_EQ(w.AllVoiceImage(n).visible(), c.chinese_and_icons);
    }
    // Each Chinese line stands 60 under its English row, 185 + 315 + 60 = 560. The next sentence
    // follows 60 below that line, 560 + 210 + 60 = 830. An icon sits 15 lower than the top of its
    // row.
    if (c.chinese_and_icons) {
        EXPECT_EQ(w.AllChineseLabel(1).left(), 547.5);
        EXPECT_EQ(w.AllChineseLabel(1).top(), 185 + kRow + 60);
        EXPECT_EQ(w.AllChineseLabel(2).top(), 830 + kRow + 60);
        EXPECT_EQ(w.AllVoiceImage(1).left(), 15);
        EXPECT_EQ(w.AllVoiceImage(1).top(), 200);
        EXPECT_EQ(w.AllVoiceImage(2).left(), 15);
        EXPECT_EQ(w.AllVoiceImage(2).top(), 845);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, FullTextLayoutTest, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Line n underlines label n. The marker is the exception: it is placed at the end of its sentence
// and underlined there, at 903.75 + 427.5 + 142.5 = 1473.75, and only then moved to 532.5 on the
// next row.
TEST(FullTextLayout, UnderlinesFollowTheirLabelsButAMovedMarkerKeepsItsFirstOne) {
    FullTextApp app;
    app.OpenLesson(kTwo);
    app.view.ShowEnglishChineseCommand_Click();
    const forms::Line& you = app.w.AllWordLine(3);
    EXPECT_EQ(you.x1(), 903.75);
    EXPECT_EQ(you.x2(), 903.75 + 3 * 142.5);
    EXPECT_EQ(you.y1(), 185 + kRow);
    EXPECT_EQ(you.y2(), 185 + kRow);
    // The first marker moved to the next row after its underline was drawn.
    const forms::Line& marker = app.w.AllWordLine(5);
    EXPECT_EQ(marker.x1(), 1473.75);
    EXPECT_EQ(marker.x2(), 1488.75);
    EXPECT_EQ(marker.y1(), 185 + kRow);
    // The current sentence's underlines show; the layout leaves that alone.
    EXPECT_TRUE(you.visible());
    EXPECT_FALSE(app.w.AllWordLine(6).visible());
}

// No layout is called here: opening the lesson already lays the page out, with the Chinese shown.
TEST(FullTextLayout, OneSentenceHasOneIconAndOneChineseLineAndAPage180BelowIt) {
    FullTextApp app;
    app.OpenLesson(engine_test::kOneSentence);
    const trainer::Form1& w = app.w;
    EXPECT_TRUE(w.AllVoiceImage(1).visible());
    EXPECT_TRUE(w.AllChineseLabel(1).visible());
    EXPECT_FALSE(w.AllVoiceImage.exists(2));
    EXPECT_EQ(w.AllWordMainPicture.height(), w.AllChineseLabel(1).top() + w.AllChineseLabel(1).height() + 180);
    // The same height from the metric alone, 950, so that a wrong label position cannot hide in
    // the relative check above.
    EXPECT_EQ(w.AllWordMainPicture.height(), 185 + kRow + 60 + kChineseLine + 180);
}

// Row overflow. The third label ("Hi", " ", then the piece) is pinned to a width that puts its right
// edge at or past the row's end, W - 300 = 8235.
struct OverflowCase {
    // Used in the test's name, with the same limits as in the layout table.
    const char* name;
    friend void PrintTo(const OverflowCase& c, std::ostream* os) { *os << c.name; }
    Layout layout;
    std::u16string_view piece;
    Twips edge;  // the pinned right edge
    bool moves;
};

constexpr Twips kRowEnd = 8535 - 300;
// The table and the test share these pointers; the test compares against them to find each
// layout's start and top.
constexpr auto kEnglishChinese = &reading::FullTextView::ShowEnglishChineseCommand_Click;
constexpr auto kEnglishOnly = &reading::FullTextView::OnlyShowEnglishCommand_Click;
constexpr auto kProse = &reading::FullTextView::ShowTextModeCommand_Click;

// A piece moves only if its right edge is past the row end and it counts as a word. In prose the
// last letter decides, so "I" stays and "Wide" moves. The 1e-4 row works because single precision
// values near 8235 are about 0.001 apart, so 8235.0001 rounds back to 8235.
const OverflowCase kOverflowCases[] = {
    {"english_with_chinese_edge_at_row_end_stays", kEnglishChinese, u"wide", kRowEnd, false},
    {"english_with_chinese_one_twip_more_moves", kEnglishChinese, u"wide", kRowEnd + 1, true},
    {"english_only_edge_at_row_end_stays", kEnglishOnly, u"wide", kRowEnd, false},
    {"english_only_one_twip_more_moves", kEnglishOnly, u"wide", kRowEnd + 1, true},
    {"prose_edge_at_row_end_stays", kProse, u"wide", kRowEnd, false},
    {"prose_one_twip_more_moves", kProse, u"wide", kRowEnd + 1, true},
    // Past the end in double precision, equal to it in single precision.
    {"less_than_a_single_precision_step_past_the_end_stays", kEnglishChinese, u"wide", kRowEnd + 1e-4, false},
    {"capital_first_letter_moves", kEnglishChinese, u"Wide", kRowEnd + 500, true},
    {"punctuation_stays", kEnglishChinese, u",", kRowEnd + 500, false},
    {"number_stays", kEnglishOnly, u"12", kRowEnd + 500, false},
    {"prose_word_ending_in_a_capital_stays", kProse, u"I", kRowEnd + 500, false},
    {"prose_punctuation_stays", kProse, u",", kRowEnd + 500, false},
    {"prose_capital_first_small_last_moves", kProse, u"Wide", kRowEnd + 500, true},
};

class FullTextOverflowTest : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(FullTextOverflowTest, AWordPastTheRowEndStartsTheNextRow) {
    const OverflowCase& c = GetParam();
    FullTextApp app;
    // Where the flow puts the third label in each layout.
    const Twips start = c.layout == kEnglishChinese ? 405 : c.layout == kEnglishOnly ? 305 : 855;
    const Twips top = c.layout == kEnglishOnly ? 200 : 185;
    // Template start, one "r", "Hi" as two letters, then the space: 405 + 142.5 + 285 + 71.25 =
    // 903.75 with Chinese.
    const Twips flow_left = start + 142.5 + 2 * 142.5 + 71.25;
    // The width is whatever is left up to the wanted edge, for example 8235 - 903.75 = 7331.25. It
    // is pinned before the lesson opens so that the label is measured with it.
    app.host.metrics().setExtent(app.w.AllWordTextLabel(0).font(), std::u16string(c.piece), c.edge - flow_left);
    app.OpenLesson(u"*^Hi$hi$^ ^" + std::u16string(c.piece) + u"$x$^.^#中#1#2###*");

    (app.view.*c.layout)();

    const forms::Label& piece = app.Label(3);
    // Makes sure label 3 really is the pinned piece before its position is judged.
    ASSERT_EQ(piece.caption(), c.piece);
    if (!c.moves) {
        EXPECT_EQ(piece.left(), flow_left);
        EXPECT_EQ(piece.top(), top);
    } else if (c.layout == kProse) {
        // A continued prose row starts at 360, left of the paragraph's first word at 997.5, and
        // keeps a gap of 60 between rows. The other two layouts return to their first word's left
        // and leave no gap.
        EXPECT_EQ(piece.left(), 360);
        EXPECT_EQ(piece.top(), top + kRow + 60);
    } else {
        EXPECT_EQ(piece.left(), start + 142.5);
        EXPECT_EQ(piece.top(), top + kRow);
    }
    // The next piece follows on the same row.
    EXPECT_EQ(app.Label(4).top(), piece.top());
    // Also holds where the piece stays at or past the row end: the full stop then lies beyond the
    // end too, but as punctuation it does not move.
    EXPECT_EQ(app.Label(4).left(), piece.left() + piece.width());
}

INSTANTIATE_TEST_SUITE_P(Overflow, FullTextOverflowTest, ::testing::ValuesIn(kOverflowCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct SwitchCase {
    const char* name;
    std::u16string_view book;
    // Only 1 turns the Chinese off; 0 and any other value, such as 7, turn it on and leave 1
    // behind.
    int check_before;
    Twips template_left;  // tells the layout: 405, 305 or 855
    int check_after;
    const char* picture;
};

// Hiding the Chinese gives the prose layout for the prose book and English only for the other;
// showing it gives the same layout for both.
TEST(FullTextChineseSwitch, ChoosesTheLayoutByTheSwitchAndTheBook) {
    const SwitchCase cases[] = {
        {"prose_book_hides_chinese", kProseBook, 1, 855, 0, "check_0.jpg"},
        {"other_book_hides_chinese", kPlainBook, 1, 305, 0, "check_0.jpg"},
        {"prose_book_shows_chinese", kProseBook, 0, 405, 1, "check_1.jpg"},
        {"any_other_value_shows_chinese", kPlainBook, 7, 405, 1, "check_1.jpg"},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        FullTextApp app;
        app.OpenLesson(kTwo, c.book);
        trainer::Form1& w = app.w;
        w.AllChineseCheck = c.check_before;
        // A click on the label, not a call to the view, so the event wiring and the frame's hooks
        // are tested as well.
        app.host.click(w.AllChineseCheckLabel);

        EXPECT_EQ(w.AllChineseCheck, c.check_after);
        EXPECT_EQ(w.AllWordTextLabel(0).left(), c.template_left);
        // Only the end is compared, so the folder in front of the file name does not matter.
        EXPECT_TRUE(w.AllChineseCheckImage.picture().ends_with(c.picture)) << w.AllChineseCheckImage.picture();
        EXPECT_EQ(w.TipPicture.visible(), c.check_after == 0);
        EXPECT_EQ(w.AllChineseLabel(1).visible(), c.check_after == 1);
        // A short lesson fits its frame: no scroll bar, the toolbar as without a thumb.
        EXPECT_FALSE(w.AllWordMoveImage.visible());
        EXPECT_EQ(w.AllReadCommand.left(), 9085 - 3095);
    }
}

TEST(FullTextChineseSwitch, OffAndOnAgainReCentresATallPageOnTheCurrentSentence) {
    FullTextApp app;
    app.OpenLesson(LessonOfLines(20));
    trainer::Form1& w = app.w;
    w.CurrentSenIndex = 10;
    app.engine.ShowCurrentSentence();  // in mode 1 the page does not move
    // The page is still at the top here, so the offset checked at the end must come from the
    // clicks.
    ASSERT_EQ(w.AllWordMainPicture.top(), 0);

    // The first click goes to English only, the second back to English with Chinese, each with a
    // fresh layout that starts from the top of the frame.
    app.host.click(w.AllChineseCheckLabel);
    app.host.click(w.AllChineseCheckLabel);

    EXPECT_EQ(w.AllChineseCheck, 1);
    EXPECT_EQ(w.AllWordTextLabel(0).left(), 405);
    for (const forms::Control* bar : std::initializer_list<const forms::Control*>{
             &w.AllWordUpCommand, &w.AllWordDownCommand, &w.AllWordMoveImage, &w.AllWordVScrollImage})
        EXPECT_TRUE(bar->visible()) << bar->name();
    // The marker before sentence 10 starts its row, 645 twips a sentence: 185 + 9 x 645.
    const Twips anchor_top = 185 + 9 * 645;
    ASSERT_EQ(w.AllWordTextLabel(w.AllWordOffset).top(), anchor_top);
    // The marker's top lands at 2852.5 in the frame: 2852.5 - 5990 = -3137.5. The 5705.0 keeps the
    // division from dropping the half.
    EXPECT_EQ(w.AllWordMainPicture.top(), 5705.0 / 2 - anchor_top);
    EXPECT_EQ(w.AllReadCommand.left(), 9085 - 3215);
}

// Only the thumb's visibility matters, so no lesson is opened. Without the thumb the buttons move
// right by different amounts: settings by 140, read by 120 and pause by 130.
TEST(FullTextToolbar, StandsFurtherRightWithoutTheThumbAndTakesTheTranslationButtonsAlong) {
    struct ToolbarCase {
        const char* name;
        bool thumb;
        Twips settings, read, pause;
    };
    const ToolbarCase cases[] = {{"thumb_shown", true, 75 + 8870 - 700, 9085 - 3215, 9085 - 1695},
                                 {"thumb_hidden", false, 75 + 8870 - 560, 9085 - 3095, 9085 - 1565}};
    for (const ToolbarCase& c : cases) {
        SCOPED_TRACE(c.name);
        FullTextApp app;
        trainer::Form1& w = app.w;
        w.AllWordMoveImage.setVisible(c.thumb);
        w.MoveImage.setVisible(!c.thumb);  // the translation page's own thumb plays no part
        app.view.ArrangeTextToolbar();
        EXPECT_EQ(w.AllSetImage.left(), c.settings);
        EXPECT_EQ(w.AllReadCommand.left(), c.read);
        EXPECT_EQ(w.PauseReadCommand.left(), c.pause);
        // The translation buttons share the lefts of read and pause, so a change to one pair must
        // be made to the other.
        EXPECT_EQ(w.OptionCommand.left(), c.read);
        EXPECT_EQ(w.ResetCommand.left(), c.pause);
    }
}

}  // namespace
}  // namespace full_text_test
