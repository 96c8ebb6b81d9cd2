/*
 * Checks the free-spelling page, where a sentence is typed into WriteText and submitted with
 * Enter, and its letters are compared with those of the sentence. A right answer empties the box
 * and moves CurrentSenIndex on if a sentence follows; a wrong one leaves both and puts the
 * selection at the trouble spot. WriteEnglishCheck and WriteChineseCheck decide how a newly shown
 * sentence appears, while hints and clicks on a line change the view of the current sentence
 * without touching them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "support/printers.h"
#include "word_pages_app.h"

namespace practice_test {
namespace {

// Sentence 1 has letters, a digit and marks; sentence 2 none; sentence 3 is the last.
constexpr std::u16string_view kSpellingLesson =
    u"*^It's$it's$^ ^5$five$^ ^o'clock$o'clock$^.^#五点了。#0.5#1.75###"
    u"*^12$twelve$^.^#十二。#2#3.25###"
    u"*^Yes$yes$^!^#是的！#4#5.5###*";

// The free-spelling page shown on the lesson above at `sentence`, the answer box focused.
struct Spelling : WordPagesApp {
    explicit Spelling(int sentence = 1, int english_switch = 0) : WordPagesApp(kSpellingLesson) {
        // Set before Open, so that the sentence is already drawn according to the switch when the
        // page appears.
        w.WriteEnglishCheck = english_switch;
        Open(trainer::PenMode, sentence);
        w.WriteText.setFocus();
    }
    // Types `answer` into the box, then Enter.
    void Answer(std::u16string_view answer) {
        app.host.typeText(w, answer);
        app.host.pressKey(w, forms::kKeyEnter);
    }
    const std::u16string& EnglishLine() const { return w.WriteSenEnglishLabel.caption(); }
};

TEST(SpellingMask, EveryLetterOfEitherCaseBecomesOneMarkTheRestStays) {
    Spelling page;
    EXPECT_EQ(page.EnglishLine(), u"__'_ 5 _'_____.");
    // The mask is made from SenEnglishTextLabel and written to the line the user sees. Only the
    // letters A to Z in either case are replaced, so "Über-7?" keeps its first letter and becomes
    // "Ü___-7?".
    page.w.SenEnglishTextLabel.setCaption(u"ABC xyz, Über-7?");
    page.pen.MaskEnglishSentence();
    EXPECT_EQ(page.EnglishLine(), u"___ ___, Ü___-7?");
}

// The fill-in tests have a struct of the same name; the unnamed namespace keeps the two types
// apart when both are linked into one program.
struct AnswerCase {
    const char* name;
    std::u16string_view answer;
    bool right;
    int sel_start;  // the character marked; the text's end for a right beginning that is too short
    int sel_length;
    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

class SpellingAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(SpellingAnswerTest, OnlyTheLettersCountAndTheFirstWrongOneIsMarked) {
    const AnswerCase& c = GetParam();
    Spelling page;
    page.Answer(c.answer);
    const std::vector<std::string> sounds = page.Sounds();
    if (c.right) {
        EXPECT_EQ(page.w.CurrentSenIndex, 2);
        EXPECT_EQ(page.w.WriteText.text(), u"");
        EXPECT_TRUE(page.w.WriteText.hasFocus());
        EXPECT_NE(sounds.back(), "wrong.wav");
    } else {
        EXPECT_EQ(page.w.CurrentSenIndex, 1);
        EXPECT_EQ(page.w.WriteText.text(), c.answer);
        // Positions count in the text as typed, blanks and marks included, although only letters
        // are compared.
        EXPECT_EQ(page.w.WriteText.selStart(), c.sel_start);
        EXPECT_EQ(page.w.WriteText.selLength(), c.sel_length);
        EXPECT_EQ(sounds.back(), "wrong.wav");
    }
    // Every key but Enter clicks; Enter is dropped, not typed.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "type.wav"), static_cast<long>(c.answer.size()));
}

// The letters wanted are "itsoclock", nine in all. In "its o clocks" the last s is the tenth
// letter and stands at index 11, because two blanks come before it, so the mark is 11 with length
// 1. "its o" has no wrong letter, so the caret goes to its end, 5, with nothing selected.
INSTANTIATE_TEST_SUITE_P(
    ItsFiveOClock, SpellingAnswerTest,
    ::testing::Values(AnswerCase{"SpacedOut", u"its o clock", true, 0, 0},
                      AnswerCase{"Capitals", u"ITSOCLOCK", true, 0, 0},
                      AnswerCase{"OtherMarksAndTheDigit", u"It's 5 o'clock!", true, 0, 0},
                      // Letters typed after the wrong one do not move the mark.
                      AnswerCase{"OneWrongLetter", u"its x clock", false, 4, 1},
                      AnswerCase{"RightButTooShort", u"its o", false, 5, 0},
                      AnswerCase{"ExtraLetterAfterARightAnswer", u"its o clocks", false, 11, 1},
                      AnswerCase{"Empty", u"", false, 0, 0},
                      // Fault mended: a Chinese input method in full-width mode made every right
                      // answer wrong.
                      AnswerCase{"FullWidth", u"Ｉｔ＇ｓ　５　ｏ＇ｃｌｏｃｋ。", true, 0, 0},
                      AnswerCase{"FullWidthWrongLetter", u"ｉｔｓ　ｘ", false, 4, 1},
                      AnswerCase{"BlankLed", u"　 its o clock", true, 0, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SpellingAnswer, SentenceWithoutLettersTakesAnAnswerWithoutLetters) {
    // "12." yields no letters, and neither do these two answers, so both sides compare as equal
    // and the page moves on. On a sentence with letters an empty answer is wrong.
    for (std::u16string_view answer : {u"", u"12."}) {
        SCOPED_TRACE(ToUtf8ForTest(answer));
        Spelling page(2);
        page.Answer(answer);
        EXPECT_EQ(page.w.CurrentSenIndex, 3);
    }
}

TEST(SpellingAnswer, RightAnswerOnTheLastSentenceEmptiesTheBoxAndStays) {
    Spelling page(3);
    page.Answer(u"yes");
    EXPECT_EQ(page.w.CurrentSenIndex, 3);
    EXPECT_EQ(page.w.WriteText.text(), u"");
}

TEST(SpellingHints, EnglishHintShowsTheSentenceUntilTheNextKeyAndCostsTheDictationScore) {
    Spelling page;
    page.pen.CueEnglishCommand_Click();
    EXPECT_EQ(page.EnglishLine(), u"It's 5 o'clock.");
    // One hint is counted and takes 10 off the 100 points; the Chinese hint in the next test
    // leaves the 100 as it is.
    EXPECT_EQ(page.w.WordCueCountLabel, u"1");
    EXPECT_EQ(page.w.SenFractionLabel, u"90");
    EXPECT_TRUE(page.w.WriteText.hasFocus());

    // The English switch is off, so the first key brings the mask back, and the key itself still
    // reaches the box.
    page.app.host.typeText(page.w, u"i");
    EXPECT_EQ(page.EnglishLine(), u"__'_ 5 _'_____.");
    EXPECT_EQ(page.w.WriteText.text(), u"i");
}

TEST(SpellingHints, ChineseHintShowsTheChineseForThisSentenceOnly) {
    Spelling page;
    // The Chinese switch starts on, so this click turns it off and the line reads as closed. The
    // hint opens the line without turning the switch on again, which is why the next sentence is
    // closed once more.
    page.app.host.click(page.w.ChineseCheckImage);
    ASSERT_EQ(page.w.WriteSenChineseLabel.caption(), u"已关闭");
    page.pen.CueChineseCommand_Click();
    EXPECT_EQ(page.w.WriteSenChineseLabel.caption(), u"五点了。");
    EXPECT_EQ(page.w.SenFractionLabel, u"100");
    page.app.host.click(page.w.WriteSenNextCommand);
    EXPECT_EQ(page.w.WriteSenChineseLabel.caption(), u"已关闭");
}

TEST(SpellingSwitches, EachSwitchTogglesItsValuePictureAndLine) {
    Spelling page;
    trainer::Form1& w = page.w;
    const std::string picture_on = page.app.At({u"Bitmap", u"check_1.jpg"}).string();
    const std::string picture_off = page.app.At({u"Bitmap", u"check_0.jpg"}).string();

    page.app.host.click(w.EnglishCheckImage);
    EXPECT_EQ(w.WriteEnglishCheck, 1);
    EXPECT_EQ(w.EnglishCheckImage.picture(), picture_on);
    EXPECT_EQ(page.EnglishLine(), u"It's 5 o'clock.");
    page.app.host.click(w.EnglishCheckImage);
    EXPECT_EQ(w.WriteEnglishCheck, 0);
    EXPECT_EQ(w.EnglishCheckImage.picture(), picture_off);
    EXPECT_EQ(page.EnglishLine(), u"__'_ 5 _'_____.");

    page.app.host.click(w.ChineseCheckImage);
    EXPECT_EQ(w.WriteChineseCheck, 0);
    EXPECT_EQ(w.ChineseCheckImage.picture(), picture_off);
    EXPECT_EQ(w.WriteSenChineseLabel.caption(), u"已关闭");
    page.app.host.click(w.ChineseCheckImage);
    EXPECT_EQ(w.WriteChineseCheck, 1);
    EXPECT_EQ(w.ChineseCheckImage.picture(), picture_on);
    EXPECT_EQ(w.WriteSenChineseLabel.caption(), u"五点了。");
}

TEST(SpellingSwitches, ClickOnALineFlipsItForThisSentenceAndLeavesTheSwitch) {
    // Starts with the English switch on, so the first click on the line hides a sentence that was
    // showing.
    Spelling page(1, 1);
    trainer::Form1& w = page.w;
    page.app.host.click(w.WriteSenEnglishLabel);
    EXPECT_EQ(page.EnglishLine(), u"__'_ 5 _'_____.");
    // Typing keeps the mask while the switch is on.
    page.app.host.typeText(w, u"i");
    EXPECT_EQ(page.EnglishLine(), u"__'_ 5 _'_____.");
    page.app.host.click(w.WriteSenEnglishLabel);
    EXPECT_EQ(page.EnglishLine(), u"It's 5 o'clock.");

    page.app.host.click(w.WriteSenChineseLabel);
    EXPECT_EQ(w.WriteSenChineseLabel.caption(), u"已关闭");
    EXPECT_EQ(w.WriteEnglishCheck, 1);
    EXPECT_EQ(w.WriteChineseCheck, 1);

    page.app.host.click(w.WriteSenEnglishLabel);
    page.app.host.click(w.WriteSenNextCommand);
    EXPECT_EQ(page.EnglishLine(), u"12.");
    // The line was closed by a click on the sentence before; it opens again here because its
    // switch is still 1.
    EXPECT_EQ(w.WriteSenChineseLabel.caption(), u"十二。");
}

TEST(SpellingButtons, BackAndFirstKeepTheAnswerNextEmptiesIt) {
    Spelling page(2);
    trainer::Form1& w = page.w;
    page.app.host.typeText(w, u"abc");
    page.app.host.click(w.WriteSenBackCommand);
    EXPECT_EQ(w.CurrentSenIndex, 1);
    EXPECT_EQ(w.WriteText.text(), u"abc");
    EXPECT_TRUE(w.WriteText.hasFocus());
    // The "abc" kept by the step back is still in the box, so the empty text expected next is the
    // work of this button.
    page.app.host.click(w.WriteSenNextCommand);
    EXPECT_EQ(w.CurrentSenIndex, 2);
    EXPECT_EQ(w.WriteText.text(), u"");
    page.app.host.typeText(w, u"abc");
    page.app.host.click(w.WriteSenBegainCommand);
    EXPECT_EQ(w.CurrentSenIndex, 1);
    EXPECT_EQ(w.WriteText.text(), u"abc");
    EXPECT_TRUE(w.WriteText.hasFocus());
}

}  // namespace
}  // namespace practice_test
