/*
 * Drives the fill-in page as a user would: a test opens a lesson at a sentence, steps with the
 * buttons or puts text in the answer box, then reads captions, positions, sounds and player calls
 * back. CurrentSenIndex and CurrentWordSenIndex hold the place in the lesson, and the answer
 * expected depends on them. Setting the box's text is enough to have it checked, so some tests
 * assign it directly, while tests of the space bar or of a selected answer send keys through the
 * host. Tables get a new page for each row, except in the stepping test, whose rows continue from
 * one another.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/printers.h"
#include "word_pages_app.h"

namespace practice_test {
namespace {

using ::testing::ElementsAre;

// The three notices are compared character by character with Label1(46), so a change of wording or
// punctuation on the page has to be repeated here.
constexpr std::u16string_view kNoKeyWordNotice =
    u"本句暂无用于填空的重点词，请在“句子浏览”中Ctrl+鼠标点击设置重点词后即可进行单词填空。";
// Expected while another key word follows, as after "fed", the second of three; kLessonDoneNotice
// takes its place after "cats", the third.
constexpr std::u16string_view kRightNotice = u"拼写正确，请按空格进入下一词，或按删除键重做。";
constexpr std::u16string_view kLessonDoneNotice =
    u"拼写正确，本课单词拼写完成，再次拼写请点击“首词”（快捷键：Home）";

// The fill-in page shown on lesson 1 at `sentence`.
struct FillIn : WordPagesApp {
    // In the default lesson sentence 1 has the key word "station" at label 7, sentence 2 has none,
    // and sentence 3 has "fed" at label 3 and "cats" at label 5. The indexes and counters expected
    // below rest on this layout.
    explicit FillIn(int sentence = 1, std::u16string_view lesson = kKeyWordLesson) : WordPagesApp(lesson) {
        Open(trainer::CurrentWordMode, sentence);
    }
    forms::TextBox& Box() { return w.CurrentWordWriteText; }
    // Keys go to the form, not to a control, so the box must have the focus first. The text
    // arrives as keystrokes, whereas setText on Box() replaces the whole content at once.
    void Type(std::u16string_view text) {
        Box().setFocus();
        app.host.typeText(w, text);
    }
    // Gives place and total over the whole lesson, not within the sentence: "fed" is the first key
    // word of sentence 3 but reads "2 / 3".
    std::u16string Counter() const { return w.Label1(49).caption(); }
};

TEST(FillInSetup, PointsAtTheSentencesFirstKeyWordWithTheTypingBoxInItsPlace) {
    FillIn page(3);
    trainer::Form1& w = page.w;

    EXPECT_EQ(w.CurrentWordSenIndex, 3);
    EXPECT_EQ(w.CurrentWordAllIndex, w.AllWordOffset + 3);
    EXPECT_EQ(page.Counter(), u"2 / 3");
    EXPECT_EQ(w.WordCountLabel, u"3");
    // The counter's right edge, left plus width, ends 300 short of the picture's right edge, so
    // its position has to follow the label's current width.
    EXPECT_EQ(w.Label1(49).left(), w.CurrentWordModePicture.width() - w.Label1(49).width() - 300);

    // The word is blanked out, its underline shown, and the box stands where it was.
    EXPECT_FALSE(w.CurrentWordSenLabel(3).visible());
    EXPECT_TRUE(w.CurrentWordSenLine(3).visible());
    // Label 5 is "cats", a key word too, yet it stays readable: one word is blanked at a time, the
    // current one.
    for (int k : {1, 2, 4, 5, 6}) {
        EXPECT_TRUE(w.CurrentWordSenLabel(k).visible()) << k;
        EXPECT_FALSE(w.CurrentWordSenLine(k).visible()) << k;
    }
    const forms::TextBox& box = w.CurrentWordWriteText;
    EXPECT_TRUE(box.visible());
    EXPECT_EQ(box.text(), u"");
    // Position and size are those of SenWordLabel(3), a different label from
    // CurrentWordSenLabel(3), which is hidden at this point.
    EXPECT_EQ(box.left(), w.SenWordLabel(3).left());
    EXPECT_EQ(box.top(), w.SenWordLabel(3).top());
    EXPECT_EQ(box.width(), w.SenWordLabel(3).width());
    EXPECT_EQ(box.height(), w.SenWordLabel(3).height());
    EXPECT_FALSE(w.Picture7.visible());

    // The hint row, left to right under the sentence: meaning, phonetics, spelling (the lookup form).
    const forms::Label& meaning = w.CurrentWordTextLabel(1);
    const forms::Label& phonetics = w.CurrentWordTextLabel(2);
    const forms::Label& spelling = w.CurrentWordTextLabel(0);
    EXPECT_EQ(meaning.caption(), u"v. 喂");
    EXPECT_EQ(phonetics.caption(), u"fiːd");
    EXPECT_EQ(spelling.caption(), u"feed");
    // The hints are placed in a chain: phonetics starts 150 after the end of meaning, spelling 150
    // after the end of phonetics, so a width must be settled before the next label is placed.
    // Meaning lies 30 below the top of SenChineseLabel and the other two 30 above meaning, which
    // puts them level with SenChineseLabel.
    EXPECT_EQ(meaning.left(), w.SenWordLabel(1).left() + 30);
    EXPECT_EQ(meaning.top(), w.SenChineseLabel.top() + 30);
    EXPECT_EQ(phonetics.left(), meaning.left() + meaning.width() + 150);
    EXPECT_EQ(phonetics.top(), meaning.top() - 30);
    EXPECT_EQ(spelling.left(), phonetics.left() + phonetics.width() + 150);
    EXPECT_EQ(spelling.top(), meaning.top() - 30);
    EXPECT_EQ(w.Picture7.left(), meaning.left());

    for (const forms::Button* b : {&w.Command1, &w.Command5, &w.Command6, &w.Command7, &w.Command8, &w.Command9})
        EXPECT_TRUE(b->enabled()) << b->name();
}

TEST(FillInSetup, SentenceWithoutKeyWordShowsTheNoticeAndCountsTheKeyWordsBefore) {
    FillIn page(2);
    trainer::Form1& w = page.w;

    EXPECT_EQ(w.CurrentWordSenIndex, 2);  // one past the sentence's only label
    EXPECT_EQ(page.Counter(), u"1 / 3");
    EXPECT_FALSE(w.CurrentWordWriteText.visible());
    for (int hint = 0; hint <= 2; ++hint) EXPECT_EQ(w.CurrentWordTextLabel(hint).caption(), u"") << hint;
    EXPECT_TRUE(w.CurrentWordSenLabel(1).visible());
    EXPECT_FALSE(w.CurrentWordSenLine(1).visible());

    EXPECT_TRUE(w.Picture7.visible());
    EXPECT_EQ(w.Label1(46).caption(), kNoKeyWordNotice);
    EXPECT_EQ(w.Picture7.width(), w.Label1(46).width() + 180);
    EXPECT_EQ(w.Shape2.width(), w.Picture7.width());
    EXPECT_EQ(w.Picture7.top(), w.SenChineseLabel.top());

    EXPECT_FALSE(w.Command7.enabled());
    EXPECT_FALSE(w.Command9.enabled());
    EXPECT_TRUE(w.Command1.enabled());
    // Exactly one key word lies before: "上一词" only offers itself from the second key word on.
    EXPECT_FALSE(w.Command5.enabled());

    // A step from a sentence without a key word leads to the next key word after it, "fed", and
    // must also take the notice away and enable Command9 again.
    w.Command1.Click();
    EXPECT_EQ(w.CurrentSenIndex, 3);
    EXPECT_EQ(w.CurrentWordSenIndex, 3);
    EXPECT_FALSE(w.Picture7.visible());
    EXPECT_TRUE(w.Command9.enabled());
}

TEST(FillInSetup, LessonWithoutKeyWordsDisablesEveryStep) {
    // One sentence, no key word: with nothing to count, the counter reads "0 / 0" and the
    // first-word button is off as well as next and back.
    FillIn page(1, u"*^Hi$hi$^#你好#2#3.25###*");
    trainer::Form1& w = page.w;
    for (const forms::Button* b : {&w.Command1, &w.Command5, &w.Command6, &w.Command8, &w.Command9, &w.Command7})
        EXPECT_FALSE(b->enabled()) << b->name();
    EXPECT_EQ(page.Counter(), u"0 / 0");
}

TEST(FillInSteps, KeyWordsAreSteppedAcrossSentencesWithThePlayersSeekedAndPaused) {
    FillIn page(1);
    trainer::Form1& w = page.w;
    // One click and the state it must leave behind. The enabled flags turn false at the ends of
    // the lesson: next at "cats" (3 / 3), back at "station" (1 / 3).
    struct Stop {
        const char* step;
        int sentence, word;
        std::u16string_view shown, counter;
        bool next_enabled, back_enabled;
        std::string seek;
    };
    // From "station" on to "fed" and "cats", back to "station", then "首词".
    const Stop stops[] = {
        {"next", 3, 3, u"fed", u"2 / 3", true, true, "WindowsMediaPlayer1 seek 4"},
        {"next", 3, 5, u"cats", u"3 / 3", false, true, "WindowsMediaPlayer1 seek 4"},
        {"back", 3, 3, u"fed", u"2 / 3", true, true, "WindowsMediaPlayer1 seek 4"},
        {"back", 1, 7, u"station", u"1 / 3", true, false, "WindowsMediaPlayer1 seek 0.5"},
        {"first", 1, 7, u"station", u"1 / 3", true, false, "WindowsMediaPlayer1 seek 0.5"},
    };
    // The page outlives the loop body, so a row starts at the word the row before it reached;
    // reordering the rows changes what they test.
    for (const Stop& stop : stops) {
        SCOPED_TRACE(std::string(stop.step) + " to " + ToUtf8ForTest(stop.shown));
        // A reading under way is ended by the step.
        w.WindowsMediaPlayer1.play();
        w.ReadTimer.setEnabled(true);
        // Taken after the play() above, so that the test's own call is not counted among the
        // player calls of the step.
        const std::size_t mark = page.MarkMainPlayer();
        const std::string step = stop.step;
        page.app.host.click(step == "next" ? w.Command1 : step == "back" ? w.Command5 : w.Command6);

        EXPECT_EQ(w.CurrentSenIndex, stop.sentence);
        EXPECT_EQ(w.CurrentWordSenIndex, stop.word);
        EXPECT_EQ(w.CurrentWordSenLabel(stop.word).caption(), stop.shown);
        EXPECT_FALSE(w.CurrentWordSenLabel(stop.word).visible());
        EXPECT_EQ(w.CurrentWordWriteText.left(), w.SenWordLabel(stop.word).left());
        EXPECT_TRUE(w.CurrentWordWriteText.hasFocus());
        EXPECT_EQ(page.Counter(), stop.counter);
        EXPECT_EQ(w.Command1.enabled(), stop.next_enabled);
        EXPECT_EQ(w.Command5.enabled(), stop.back_enabled);
        EXPECT_TRUE(w.Command9.enabled());
        // The order counts: seek first, then pause. The seek comes even if the sentence stays the
        // same, so going from "fed" to "cats" sends the player to 4 again.
        EXPECT_THAT(page.MainPlayerOpsSince(mark), ElementsAre(stop.seek, "WindowsMediaPlayer1 pause"));
        EXPECT_FALSE(w.ReadTimer.enabled());
    }
}

// Fault mended: the key word's sentence was found by searching the records for its end marker's
// text, which a note written since no longer matches.
TEST(FillInSteps, StepFindsTheKeyWordsSentenceAfterItsRecordWasRewritten) {
    FillIn page(3);
    trainer::Form1& w = page.w;
    w.SenNoteText.setText(u"a note");
    page.app.engine.SenNoteText_LostFocus();
    // The note must already be in record 3; otherwise the step below would run on an unchanged
    // record and prove nothing.
    ASSERT_NE(w.BasicLabel[3].find(u"a note"), std::u16string::npos);
    // Back to "station" in sentence 1, so that the next step has to pass over sentence 2 and find
    // sentence 3 by itself.
    page.app.engine.SenBegainCommand_Click();
    ASSERT_EQ(w.CurrentWordSenIndex, 7);

    w.Command1.Click();

    EXPECT_EQ(w.CurrentSenIndex, 3);
    EXPECT_EQ(w.CurrentWordSenIndex, 3);
    EXPECT_EQ(page.Counter(), u"2 / 3");
}

struct HintCase {
    const char* name;
    const char* item;  // the switch turned off
    int hint;          // the hint label it empties
    // GoogleTest finds this overload by argument lookup and prints the row's name in messages
    // instead of its raw bytes.
    friend void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }
};

class FillInHintSwitchTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(FillInHintSwitchTest, SwitchedOffHintStaysEmptyTheOthersShow) {
    FillIn page(1);
    // The page is already drawn when the switch changes. The click on Command6 stays at "station"
    // but fills the hints again, and this time the switch counts.
    page.holder.menu(GetParam().item).setChecked(false);
    page.w.Command6.Click();
    // In the order of the label index, not of the screen: 0 is spelling, 1 meaning, 2 phonetics.
    const std::u16string expected[] = {u"station", u"n. 车站", u"ˈsteɪʃn"};
    for (int hint = 0; hint <= 2; ++hint)
        EXPECT_EQ(page.w.CurrentWordTextLabel(hint).caption(), hint == GetParam().hint ? u"" : expected[hint]) << hint;
}

// A hint of -1 matches no index from 0 to 2, so the ReadingOnly row expects all three captions.
// The row names become part of the test names and must therefore be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(FourSwitches, FillInHintSwitchTest,
                         ::testing::Values(HintCase{"Spelling", "CurrentWordEnglish", 0},
                                           HintCase{"Meaning", "CurrentWordChinese", 1},
                                           HintCase{"Phonetics", "CurrentWordPron", 2},
                                           HintCase{"ReadingOnly", "CurrentWordRead", -1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(FillInHints, TheWordIsReadAloudOnlyOnThisPageAndOnlyWithItsSwitch) {
    struct Case {
        const char* name;
        int mode;
        bool read_switch;
        bool reads;
    };
    const Case cases[] = {{"fill-in page, switch on", trainer::CurrentWordMode, true, true},
                          {"fill-in page, switch off", trainer::CurrentWordMode, false, false},
                          {"sentence study, switch on", trainer::SenMode, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillIn page(1);
        page.holder.menu("CurrentWordRead").setChecked(c.read_switch);
        page.w.ModeIndex = c.mode;
        // Cleared so that an enabled Timer1 at the end can come only from the steps below, not
        // from opening the page. The two steps go from sentence 1 to 3, and "fed" becomes the
        // current word in either mode; the mode and the switch decide about the reading alone.
        page.w.Timer1.setEnabled(false);
        page.app.engine.SenNextCommand_Click();
        page.app.engine.SenNextCommand_Click();
        EXPECT_EQ(page.w.CurrentWordSenIndex, 3);
        EXPECT_EQ(page.w.Timer1.enabled(), c.reads);
    }
}

// The flags right and selected are independent. "Feed" is the lookup form of "fed", so the notice
// shows, but its four letters exceed the three of the shown word, so it is also selected and
// followed by the wrong sound.
struct AnswerCase {
    const char* name;
    std::u16string_view typed;
    bool right;
    bool selected;  // the whole answer selected as too long
    std::vector<std::string> last_sounds;
    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

class FillInAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(FillInAnswerTest, AnswerIsCheckedAsTyped) {
    const AnswerCase& c = GetParam();
    FillIn page(3);  // "fed", looked up as "feed"
    page.Box().setText(std::u16string(c.typed));

    EXPECT_EQ(page.w.Picture7.visible(), c.right);
    if (c.right) {
        EXPECT_EQ(page.w.Label1(46).caption(), kRightNotice);
        const forms::Label& meaning = page.w.CurrentWordTextLabel(1);
        EXPECT_EQ(page.w.Picture7.top(), meaning.top() + meaning.height() + 165);
        EXPECT_EQ(page.w.Picture7.width(), page.w.Label1(46).width() + 180);
    }
    // The selection covers the box's text as typed, blanks included: " fedd" has four letters but
    // selects 5. A full-width character counts as one, like a plain one.
    EXPECT_EQ(page.Box().selLength(), c.selected ? static_cast<int>(c.typed.size()) : 0);
    const std::vector<std::string> sounds = page.Sounds();
    // With fewer sounds than expected, the subtraction below would step before the start of the
    // vector. Only the tail is compared, so earlier sounds do not matter.
    ASSERT_GE(sounds.size(), c.last_sounds.size());
    EXPECT_EQ(std::vector<std::string>(sounds.end() - static_cast<std::ptrdiff_t>(c.last_sounds.size()), sounds.end()),
              c.last_sounds);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FillInAnswerTest,
    ::testing::Values(AnswerCase{"ShownWord", u"fed", true, false, {"Wordc.wav"}},
                      AnswerCase{"ShownWordInCapitals", u"FED", true, false, {"Wordc.wav"}},
                      AnswerCase{"Beginning", u"fe", false, false, {"type.wav"}},
                      AnswerCase{"Misspelt", u"fad", false, false, {"type.wav"}},
                      // Too long is wrong even when it is the lookup form.
                      AnswerCase{"LookupFormLongerThanTheWord", u"Feed", true, true, {"Wordc.wav", "wrong.wav"}},
                      AnswerCase{"TooLong", u"fedd", false, true, {"type.wav", "wrong.wav"}},
                      // Fault mended: full-width letters and blanks before the word made it wrong.
                      AnswerCase{"FullWidth", u"ｆｅｄ", true, false, {"Wordc.wav"}},
                      AnswerCase{"BlankLed", u" fed", true, false, {"Wordc.wav"}},
                      AnswerCase{"FullWidthBlankLed", u"　ＦＥＥＤ", true, true, {"Wordc.wav", "wrong.wav"}},
                      AnswerCase{"BlankLedTooLong", u" fedd", false, true, {"type.wav", "wrong.wav"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FillInAnswer, LookupFormOfAnInflectedWordCountsAsRight) {
    FillIn page(3);
    page.w.Command1.Click();  // "cats", looked up as "cat"
    // Shorter than the shown "cats" and still right, since it is the whole lookup form; a mere
    // beginning such as "fe" for "fed" is not.
    page.Box().setText(u"cat");
    EXPECT_TRUE(page.w.Picture7.visible());
    // The last key word of the lesson: the notice says the lesson is done.
    EXPECT_EQ(page.w.Label1(46).caption(), kLessonDoneNotice);
}

// Fault mended: the answer was checked against whatever word any page had looked up last.
TEST(FillInAnswer, WordLookedUpOnAnotherPageIsNoAnswer) {
    FillIn page(3);
    page.w.SenWordPos = 1;
    page.app.engine.LocateWordEntry();  // as a click on "We" elsewhere would
    // Makes sure that the other lookup took effect: WordKey is now "we", while the word to fill in
    // is still "fed".
    ASSERT_EQ(page.w.WordKey, u"we");
    page.Box().setText(u"we");
    EXPECT_FALSE(page.w.Picture7.visible());
}

// Fault mended: emptying the hidden box of a sentence without a key word (Backspace while the
// notice shows) checked it against a word that does not exist.
TEST(FillInAnswer, SentenceWithoutKeyWordKeepsItsNoticeWhenTheBoxIsEmptied) {
    FillIn page(2);
    // Put in first so that emptying the box below is a real change of its text. The silence
    // expected at the end covers this text as well.
    page.Box().setText(u"x");
    page.app.host.keyDown(page.w, forms::kKeyBackspace);
    page.Box().setText(u"");
    EXPECT_TRUE(page.w.Picture7.visible());
    EXPECT_EQ(page.w.Label1(46).caption(), kNoKeyWordNotice);
    EXPECT_TRUE(page.Sounds().empty());
}

TEST(FillInAnswer, SpaceAfterARightAnswerGoesOnAndAtTheLastWordOnlyEmptiesTheBox) {
    // The full-width space of a Chinese input method is the space bar too.
    for (std::u16string_view space : {u" ", u"　"}) {
        SCOPED_TRACE(ToUtf8ForTest(space));
        FillIn page(3);
        page.Type(u"fed");
        ASSERT_TRUE(page.w.Picture7.visible());
        page.Type(space);
        EXPECT_EQ(page.w.CurrentWordSenIndex, 5);
        EXPECT_EQ(page.Box().text(), u"");
        EXPECT_FALSE(page.w.Picture7.visible());

        page.Type(u"cats");
        ASSERT_EQ(page.w.Label1(46).caption(), kLessonDoneNotice);
        page.Type(space);
        // There is no later key word, so the index stays at 5, but the space still clears the
        // answer and its notice, leaving the word ready to be typed again.
        EXPECT_EQ(page.w.CurrentWordSenIndex, 5);
        EXPECT_EQ(page.Box().text(), u"");
        EXPECT_FALSE(page.w.Picture7.visible());
    }
}

// Mended: any key on a selected answer emptied the box, so Ctrl+C or Enter lost the answer.
TEST(FillInAnswer, OnlyACharacterTypedOverASelectedAnswerStartsANewOne) {
    const struct {
        const char* name;
        int key;
        int shift;
        std::u16string box_text;
        int sel_length;
    } cases[] = {
        {"a letter", 'F', 0, u"f", 0},
        {"Ctrl+C copies it", 'C', forms::kCtrlMask, u"fedx", 4},
        {"Enter", forms::kKeyEnter, 0, u"fedx", 4},
        {"Escape", 27, 0, u"fedx", 4},
        {"Ctrl+V puts the clipboard in its place", 'V', forms::kCtrlMask, u"fed", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FillIn page(3);
        // Differs from the answer typed next, so a copy shows as "fedx" on the clipboard and a
        // paste shows as "fed" in the box.
        page.app.host.setClipboardText(platform::ClipboardMode::Clipboard, u"fed");
        page.Type(u"fedx");
        // "fedx" is four letters against three, so it is selected as too long before the key under
        // test arrives.
        ASSERT_EQ(page.Box().selLength(), 4);
        page.app.host.pressKey(page.w, c.key, c.shift);
        EXPECT_EQ(page.Box().text(), c.box_text);
        EXPECT_EQ(page.Box().selLength(), c.sel_length);
        EXPECT_EQ(page.w.Picture7.visible(), c.box_text == u"fed");
        if (c.key == 'C') {
            EXPECT_EQ(page.app.host.clipboardText(platform::ClipboardMode::Clipboard), u"fedx");
        }
    }
}

TEST(FillInAnswer, FillInPutsTheShownWordInWithTheCaretAtItsEnd) {
    FillIn page(3);
    page.app.host.click(page.w.Command9);
    EXPECT_EQ(page.Box().text(), u"fed");
    EXPECT_TRUE(page.Box().hasFocus());
    // The caret stands after the third letter with nothing selected. The button puts in the shown
    // form "fed", not the lookup form "feed".
    EXPECT_EQ(page.Box().selStart(), 3);
    EXPECT_EQ(page.Box().selLength(), 0);
    EXPECT_TRUE(page.w.Picture7.visible());
}

}  // namespace
}  // namespace practice_test
