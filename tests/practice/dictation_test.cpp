#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/lesson_text.h"
#include "practice/dictation_app.h"
#include "support/printers.h"

namespace practice_test {
namespace {

constexpr forms::Color kBlack{0x00000000};

class Dictation : public ::testing::Test {
protected:
    Dictation() {
        app.WriteLesson(kPlainBook, 1, LessonOf({kGoodMorning, kHi, kYesDone}));
        app.WriteResults(kPlainBook, u"^☆Unit 1^☆Unit 10^★Unit 2^");
    }

    bool Covered(int k) const {
        return w.WriteWordLabel(k).foreColor() == w.ModeShape(8).backColor() && w.WriteWordLine(k).visible();
    }

    DictationApp app;
    trainer::Form1& w = app.w;
};

struct TypingCase {
    const char* name;
    std::u16string typed;
    int box_on;              // the label under the box afterwards
    std::u16string box_text;
    std::u16string score;
    const char* last_sound;
};

TEST_F(Dictation, AWordIsJudgedWhenATerminatorFollowsIt) {
    const TypingCase cases[] = {
        {"right word, space", u"good ", 3, u"", u"100", "type.wav"},
        {"case ignored, comma", u"GOOD,", 3, u"", u"100", "type.wav"},
        {"wrong word", u"gold.", 1, u"gold", u"97", "wrong.wav"},
        {"terminator before the word's length stays typed", u"go.", 1, u"go.", u"100", "type.wav"},
        {"the key after a wrong word starts it again", u"gold.good?", 3, u"", u"97", "type.wav"},
        // Fault mended: a blank typed before the word (the space the pass notice asks for) made it
        // wrong, and full-width input from a Chinese input method never ended a word or matched one.
        {"blanks before the word", u"  good ", 3, u"", u"100", "type.wav"},
        {"a blank alone stays typed", u" ", 1, u" ", u"100", "type.wav"},
        {"blank-led wrong word kept as typed", u" gold ", 1, u" gold", u"97", "wrong.wav"},
        {"full-width word and blank", u"ｇｏｏｄ　", 3, u"", u"100", "type.wav"},
        {"full-width capitals and comma", u"ＧＯＯＤ，", 3, u"", u"100", "type.wav"},
        {"Chinese full stop", u"good。", 3, u"", u"100", "type.wav"},
        {"full-width question mark after a full-width blank", u"　ｇｏｏｄ？", 3, u"", u"100", "type.wav"},
        {"full-width wrong word", u"ｇｏｌｄ！", 1, u"ｇｏｌｄ", u"97", "wrong.wav"},
        {"other Chinese marks end nothing", u"good、", 1, u"good、", u"100", "type.wav"},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        app.OpenLesson(1);
        ASSERT_EQ(w.WriteWordIndex, 1);
        app.Type(c.typed);
        EXPECT_EQ(w.WriteWordIndex, c.box_on);
        EXPECT_EQ(w.WriteWordText.text(), c.box_text);
        EXPECT_EQ(w.SenFractionLabel, c.score);
        ASSERT_FALSE(app.Sounds().empty());
        EXPECT_EQ(app.Sounds().back(), c.last_sound);
        // A right word is uncovered; the box then sits on the next word still covered.
        EXPECT_EQ(Covered(1), c.box_on == 1);
        if (c.box_on == 3) {
            EXPECT_EQ(w.WriteWordLabel(1).foreColor(), kBlack);
            EXPECT_EQ(w.WriteWordText.left(), w.WriteWordLabel(3).left());
            EXPECT_EQ(w.WriteWordText.width(), w.WriteWordLabel(3).width() + 15);
        }
        if (c.score == u"97") {
            // Selected whole, so the next key replaces it.
            EXPECT_EQ(w.WriteWordText.selStart(), 0);
            EXPECT_EQ(w.WriteWordText.selLength(), static_cast<int>(c.box_text.size()));
            EXPECT_EQ(w.WrongCountLabel, u"1");
        }
        EXPECT_TRUE(app.NewNotices().empty());
    }
}

TEST_F(Dictation, TextPutInWholeIsJudgedOnce) {
    // Pins the double penalty when removing the terminator leaves a text ending in another one.
    app.OpenLesson(1);
    w.WriteWordText.setText(u"gold. ");
    EXPECT_EQ(w.WriteWordText.text(), u"gold.");
    EXPECT_EQ(w.WrongCountLabel, u"1");
    EXPECT_EQ(w.SenFractionLabel, u"97");
    EXPECT_EQ(w.WriteWordIndex, 1);
}

// Mended: Ctrl+C or Enter on a wrong word still selected emptied the box.
TEST_F(Dictation, OnlyACharacterStartsAWrongWordAgain) {
    const struct {
        const char* name;
        int key;
        int shift;
        std::u16string box_text;
        int sel_length;
        int box_on;
        std::u16string score;
    } cases[] = {
        {"a letter", 'G', 0, u"g", 0, 1, u"97"},
        {"Ctrl+C copies it", 'C', forms::kCtrlMask, u"gold", 4, 1, u"97"},
        {"Enter", forms::kKeyEnter, 0, u"gold", 4, 1, u"97"},
        {"Escape", 27, 0, u"gold", 4, 1, u"97"},
        {"Ctrl+V pastes the right word over it, judged once", 'V', forms::kCtrlMask, u"", 0, 3, u"97"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.OpenLesson(1);
        app.host.setClipboardText(platform::ClipboardMode::Clipboard, u"good ");
        app.Type(u"gold.");
        ASSERT_EQ(w.WriteWordText.selLength(), 4);
        app.host.pressKey(w, c.key, c.shift);
        EXPECT_EQ(w.WriteWordText.text(), c.box_text);
        EXPECT_EQ(w.WriteWordText.selLength(), c.sel_length);
        EXPECT_EQ(w.WriteWordIndex, c.box_on);
        EXPECT_EQ(w.SenFractionLabel, c.score);
        if (c.key == 'C') {
            EXPECT_EQ(app.host.clipboardText(platform::ClipboardMode::Clipboard), u"gold");
        }
    }
}

TEST_F(Dictation, APasteIsOneChangeJudgedOnce) {
    app.OpenLesson(1);
    w.WriteWordText.setFocus();
    // A whole sentence pasted is one word with its terminator: wrong once, not once a word.
    app.host.setClipboardText(platform::ClipboardMode::Clipboard, u"good morning. ");
    app.host.pressKey(w, 'V', forms::kCtrlMask);
    EXPECT_EQ(w.WriteWordText.text(), u"good morning.");
    EXPECT_EQ(w.WrongCountLabel, u"1");
    EXPECT_EQ(w.SenFractionLabel, u"97");
    EXPECT_EQ(w.WriteWordIndex, 1);
}

TEST_F(Dictation, APassWritesTheDoneMarkIntoTheLessonFileAndMovesOn) {
    app.OpenLesson(1);
    EXPECT_EQ(w.Label1(27).caption(), u"1 / 3");
    app.Type(u"good morning ");

    const auto notices = app.NewNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].title, u"已过关");
    EXPECT_EQ(notices[0].text, u"您的得分为100分，恭喜您已完成本句听写，请按空格键进入下一句");
    EXPECT_EQ(w.CurrentSenIndex, 2);
    EXPECT_EQ(w.WriteCountLabel, u"2");
    EXPECT_EQ(w.Label1(27).caption(), u"2 / 3");
    EXPECT_EQ(w.Image1.left(), w.ProgressPicture.left() + w.ProgressPicture.width() + 120);

    // The note box's text and the mark go into the record; every other record stays as it was.
    const std::u16string passed = u"^Good$good$^ ^morning$morning$^.^#早上好#0#1#note one#1#";
    EXPECT_EQ(app.LessonFile(1), LessonOf({passed, kHi, kYesDone}));

    // Read back: the lesson opens with two sentences done and the first one's done note shown.
    app.OpenLesson(1);
    EXPECT_EQ(w.WriteCountLabel, u"2");
    EXPECT_EQ(w.SenDoneFlag, u"1");
    EXPECT_TRUE(w.WriteDoneCuePicture.visible());
}

TEST_F(Dictation, ASentencePassedBeforeMovesOnWithoutScoring) {
    app.WriteLesson(kPlainBook, 1, LessonOf({kYesDone, kHi}));
    app.OpenLesson(1);
    w.SetFraction = u"100";
    app.dictation.Command3_Click();  // a hint that would fail a sentence that is scored
    app.Type(u"yes ");
    EXPECT_TRUE(app.NewNotices().empty());
    EXPECT_EQ(w.CurrentSenIndex, 2);
    EXPECT_EQ(app.LessonFile(1), LessonOf({kYesDone, kHi}));
}

struct ScoreCase {
    const char* name;
    std::u16string pass_mark;
    int progressive_hints, direct_hints, wrong_words;
    std::u16string title;
    std::u16string text;
};

TEST_F(Dictation, PenaltiesAreScoredAgainstThePassMark) {
    const ScoreCase cases[] = {
        {"equal to the pass mark passes", u"90", 2, 1, 1, u"已过关",
         u"您的得分为90分，恭喜您已完成本句听写，请按空格键进入下一句"},
        {"one below fails", u"91", 2, 1, 1, u"未过关",
         u"您的本句得分为90分，低于设定的过关分数91分，您未能过关，请按空格键重做当前句子"},
        {"any penalty fails at 100", u"100", 1, 0, 0, u"未过关",
         u"您的本句得分为99分，低于设定的过关分数100分，您未能过关，请按空格键重做当前句子"},
        {"below zero keeps its sign", u"60", 0, 21, 0, u"未过关",
         u"您的本句得分为-5分，低于设定的过关分数60分，您未能过关，请按空格键重做当前句子"},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        app.WriteLesson(kPlainBook, 1, LessonOf({kGoodMorning, kHi, kYesDone}));
        app.OpenLesson(1);
        w.SetFraction = c.pass_mark;
        for (int i = 0; i < c.progressive_hints; ++i) app.dictation.Command2_Click();
        for (int i = 0; i < c.direct_hints; ++i) app.dictation.Command3_Click();
        for (int i = 0; i < c.wrong_words; ++i) app.Type(u"gold ");
        app.Type(u"good morning ");

        const auto notices = app.NewNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].title, c.title);
        EXPECT_EQ(notices[0].text, c.text);
        // Either way the next sentence, or the same one again, starts at 100.
        EXPECT_EQ(w.SenFractionLabel, u"100");
        EXPECT_EQ(w.WrongCountLabel, u"0");
        if (c.title == u"未过关") {
            // The sentence starts again: words covered, box on the first, the file untouched.
            EXPECT_EQ(w.CurrentSenIndex, 1);
            EXPECT_TRUE(Covered(1) && Covered(3));
            EXPECT_EQ(w.WriteWordIndex, 1);
            EXPECT_TRUE(w.WriteWordText.visible());
            EXPECT_EQ(content::CutRecords(app.LessonFile(1)).front(), kGoodMorning);
        }
    }
}

TEST_F(Dictation, HintsCountAndShowInTheCueBoxWhileTheWordStaysCovered) {
    app.OpenLesson(1);
    app.dictation.Command2_Click();
    EXPECT_TRUE(w.WordCuePicture.visible());
    EXPECT_EQ(w.CueChineseLabel.caption(), u"好的");
    EXPECT_EQ(w.CueLevel, 1);
    // Placed under the recall label of the same word, the page's place added.
    EXPECT_EQ(w.WordCuePicture.left(), w.ClickWordLabel(1).left() + 2895);
    EXPECT_EQ(w.WordCuePicture.top(), w.ClickWordLabel(1).top() + w.ClickWordLabel(1).height() + 1460);
    app.dictation.Command2_Click();
    EXPECT_EQ(w.CueFristLabel.caption(), u"g");
    EXPECT_EQ(w.NextCueCountLabel, u"2");

    app.dictation.Command3_Click();
    EXPECT_EQ(w.CueLevel, 6);
    EXPECT_EQ(w.CuePronLabel.caption(), u"gʊd");
    EXPECT_EQ(w.CueWordTextLabel.caption(), u"Good");
    EXPECT_EQ(w.WordCueCountLabel, u"1");
    EXPECT_EQ(w.SenFractionLabel, u"93");
    EXPECT_TRUE(Covered(1));
    EXPECT_EQ(w.ClickWordLabel(1).foreColor(), kBlack);

    // Progressive hints on a word already revealed give nothing more.
    app.dictation.Command2_Click();
    EXPECT_EQ(w.CueLevel, 7);

    // A judged word hides the cue box; redo keeps the lowered score.
    app.Type(u"good ");
    EXPECT_FALSE(w.WordCuePicture.visible());
    app.host.click(w.WriteRestCommand);
    EXPECT_EQ(w.WriteWordIndex, 1);
    EXPECT_TRUE(Covered(1));
    EXPECT_EQ(w.SenFractionLabel, u"92");
}

TEST_F(Dictation, StepwiseHintsRunToTheWordThenCoverItAgain) {
    app.OpenLesson(1);
    const std::u16string rows_at[] = {u"", u"好的", u"g", u"点击复读", u"gʊd", u"Good"};
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        app.dictation.Command2_Click();
        EXPECT_EQ(w.CueLevel, level);
        const std::u16string rows[] = {w.CueChineseLabel.caption(), w.CueFristLabel.caption(),
                                       w.WordReadLabel.caption(), w.CuePronLabel.caption(),
                                       w.CueWordTextLabel.caption()};
        for (int row = 1; row <= 5; ++row) EXPECT_EQ(rows[row - 1], row <= level ? rows_at[row] : u"[提示]");
    }
    EXPECT_EQ(w.ClickWordLabel(1).foreColor(), kBlack);
    EXPECT_EQ(w.CueWordTextLabel.font().name, u"Arial");

    app.dictation.Command2_Click();
    EXPECT_EQ(w.CueLevel, 1);
    EXPECT_EQ(w.ClickWordLabel(1).foreColor(), w.ClickWordLabel(1).backColor());
    EXPECT_EQ(w.CuePronLabel.caption(), u"[提示]");
    EXPECT_FALSE(w.CuePronLabel.font().bold);
    EXPECT_EQ(w.SenFractionLabel, u"94");

    // A word near the right edge: the box stays 90 twips inside the window.
    w.ClickWordLabel(1).setLeft(8000);
    app.dictation.Command2_Click();
    EXPECT_EQ(w.WordCuePicture.left(), w.width() - w.WordCuePicture.width() - 90);
}

TEST_F(Dictation, TheLastOpenSentencePassedCompletesTheLessonInTheResultsFile) {
    app.WriteLesson(kPlainBook, 1, LessonOf({kYesDone, kNo}));
    app.OpenLesson(1, 2);
    app.Type(u"no ");

    const auto notices = app.NewNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].title, u"提示");
    EXPECT_EQ(notices[0].text, u"本课已听写完成！");
    // Pins the prefix fault: "Unit 1" marked whole, "Unit 10" left as it was.
    EXPECT_EQ(app.ResultsFile(), u"^★Unit 1^☆Unit 10^★Unit 2^");
    EXPECT_TRUE(w.ResultsPicture.visible());
    // The sentence stays current, its last word uncovered, the box hidden.
    EXPECT_EQ(w.CurrentSenIndex, 2);
    EXPECT_EQ(w.WriteWordLabel(1).foreColor(), kBlack);
    EXPECT_FALSE(w.WriteWordLine(1).visible());
    EXPECT_FALSE(w.WriteWordText.visible());
    EXPECT_EQ(w.Label1(27).caption(), u"2 / 2");
    EXPECT_EQ(w.WidthPicture.left(), 0);
}

TEST_F(Dictation, ALessonCompletedWithoutItsResultsFileSaysSo) {
    std::filesystem::remove(app.At({u"SETTING", u"Results", std::u16string(kPlainBook) + u".dat"}));
    app.WriteLesson(kPlainBook, 1, LessonOf({kHi}));
    app.OpenLesson(1);
    app.Type(u"hi ");
    const auto notices = app.NewNotices();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].text, u"本课已听写完成！");
    EXPECT_EQ(notices[1].text.rfind(u"无法更新本册的成绩文件", 0), 0u) << ToUtf8ForTest(notices[1].text);
    EXPECT_FALSE(std::filesystem::exists(app.At({u"SETTING", u"Results", std::u16string(kPlainBook) + u".dat"})));
}

// A lesson file the trainer cannot replace: a folder stands in its place.
void MakeLessonFileUnwritable(const DictationApp& app, int lesson) {
    const std::filesystem::path file = app.At({u"Book", kPlainBook, text::FromUtf8(std::to_string(lesson) + ".dat")});
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "held");
}

// Mended: with the lesson file unwritable, the pass that completed the lesson still claimed it
// complete and marked it in the results file, though no done mark was stored.
TEST_F(Dictation, APassWhoseMarkCannotBeStoredIsNotCounted) {
    const struct {
        const char* name;
        std::u16string lesson;
        std::u16string_view typed;  // passes sentence 2
        int current_after;
        std::u16string progress_after;
    } cases[] = {
        {"the pass that would complete the lesson", LessonOf({kYesDone, kNo}), u"no ", 2, u"1 / 2"},
        {"a pass with sentences left", LessonOf({kGoodMorning, kHi, kYesDone}), u"hi ", 3, u"1 / 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.WriteLesson(kPlainBook, 1, c.lesson);
        app.WriteResults(kPlainBook, u"^☆Unit 1^☆Unit 10^★Unit 2^");
        app.OpenLesson(1, 2);
        const std::u16string record = w.BasicLabel[2];
        MakeLessonFileUnwritable(app, 1);
        app.Type(c.typed);

        const auto notices = app.NewNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].title, u"提示");
        EXPECT_EQ(notices[0].text.rfind(u"您的得分为100分，但本句的过关未能记录，不计入完成数。\r\n无法保存课文（", 0), 0u)
            << ToUtf8ForTest(notices[0].text);
        EXPECT_EQ(app.ResultsFile(), u"^☆Unit 1^☆Unit 10^★Unit 2^");
        EXPECT_FALSE(w.ResultsPicture.visible());
        EXPECT_EQ(w.BasicLabel[2], record);
        EXPECT_EQ(w.Label1(27).caption(), c.progress_after);
        EXPECT_EQ(w.CurrentSenIndex, c.current_after);
        std::filesystem::remove_all(app.At({u"Book", kPlainBook, u"1.dat"}));
    }
}

TEST_F(Dictation, ASentenceWithoutWordsIsCountedOnlyInTheDictationTest) {
    // Pins the fault of passing, writing and leaving such a sentence on any other page.
    app.WriteLesson(kPlainBook, 1, LessonOf({kHi, kNumbersOnly}));
    app.OpenLesson(1);
    w.ModeIndex = trainer::SenMode;
    app.engine.SenNextCommand_Click();
    EXPECT_TRUE(app.NewNotices().empty());
    EXPECT_EQ(app.LessonFile(1), LessonOf({kHi, kNumbersOnly}));
}

TEST_F(Dictation, ASentenceWithoutWordsCountsAsDoneSilentlyAndStays) {
    // Fault mended: such a sentence popped "已过关" though never typed (at a lesson load too), and
    // moved on by itself, so "上一句" bounced forward over it.
    const std::u16string numbers_done = u"^12^.^#十二#3#4##1#";
    app.WriteLesson(kPlainBook, 1, LessonOf({kHi, kNumbersOnly, kNo}));
    app.OpenLesson(1, 2);
    EXPECT_TRUE(app.NewNotices().empty());
    EXPECT_EQ(w.CurrentSenIndex, 2);
    EXPECT_EQ(app.LessonFile(1), LessonOf({kHi, numbers_done, kNo}));
    EXPECT_EQ(w.WriteCountLabel, u"1");
    EXPECT_TRUE(w.WriteDoneCuePicture.visible());

    // Back and Next stop on it like on any other sentence, and its mark is not written again.
    app.dictation.WriteNextCommand_Click();
    app.dictation.WriteBackCommand_Click();
    EXPECT_EQ(w.CurrentSenIndex, 2);
    app.dictation.WriteBackCommand_Click();
    EXPECT_EQ(w.CurrentSenIndex, 1);
    app.dictation.WriteNextCommand_Click();
    EXPECT_EQ(w.CurrentSenIndex, 2);
    EXPECT_EQ(w.WriteCountLabel, u"1");

    // Hints on it cost nothing.
    app.dictation.Command2_Click();
    app.dictation.Command3_Click();
    EXPECT_EQ(w.SenFractionLabel, u"100");
    EXPECT_TRUE(app.NewNotices().empty());
}

// Fault mended: a sentence without words that completed the lesson marked its results entry but
// told the learner nothing and showed no results.
TEST_F(Dictation, ASentenceWithoutWordsThatCompletesTheLessonSaysSoAndShowsTheResults) {
    app.WriteLesson(kPlainBook, 1, LessonOf({kYesDone, kNumbersOnly}));
    app.Write({u"SETTING", u"Results", std::u16string(kPlainBook) + u".dat"}, u"^☆Unit 1^☆Unit 2^");
    w.SetFraction = u"150";  // no score is ever reached: none is asked of this sentence
    app.OpenLesson(1);
    app.dictation.WriteNextCommand_Click();
    const auto notices = app.NewNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].title, u"提示");
    EXPECT_EQ(notices[0].text, u"本课已听写完成！");
    EXPECT_EQ(app.ResultsFile(), u"^★Unit 1^☆Unit 2^");
    EXPECT_TRUE(w.ResultsPicture.visible());
    EXPECT_EQ(w.CurrentSenIndex, 2);
}

// Fault mended: a sentence without words whose mark could not be stored said nothing.
TEST_F(Dictation, ASentenceWithoutWordsWhoseMarkCannotBeStoredSaysSoOnce) {
    app.WriteLesson(kPlainBook, 1, LessonOf({kHi, kNumbersOnly, kNo}));
    app.OpenLesson(1);
    MakeLessonFileUnwritable(app, 1);
    // Its ending as it shows, then the redo of the page shown again, then a visit back.
    app.dictation.WriteNextCommand_Click();
    app.dictation.WriteRestCommand_Click();
    app.dictation.WriteNextCommand_Click();
    app.dictation.WriteBackCommand_Click();
    const auto notices = app.NewNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].title, u"提示");
    EXPECT_EQ(notices[0].text.rfind(u"本句的过关未能记录，不计入完成数。\r\n无法保存课文（", 0), 0u)
        << ToUtf8ForTest(notices[0].text);
    EXPECT_EQ(w.CurrentSenIndex, 2);
    EXPECT_EQ(w.Label1(27).caption(), u"0 / 3");
    std::filesystem::remove_all(app.At({u"Book", kPlainBook, u"1.dat"}));
}

TEST_F(Dictation, ADoneFlagOtherThanOneIsDictatedAndScored) {
    // Fault mended: a sentence whose done flag was "0" was skipped as passed, and the lesson could
    // never be completed.
    const std::u16string hi_zero = u"^Hi$hi$^!^#你好#1#2##0#";
    app.WriteLesson(kPlainBook, 1, LessonOf({hi_zero, kNo}));
    app.OpenLesson(1);
    EXPECT_FALSE(w.WriteDoneCuePicture.visible());
    app.Type(u"Hi ");
    const auto notices = app.NewNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].title, u"已过关");
    EXPECT_EQ(app.LessonFile(1), LessonOf({u"^Hi$hi$^!^#你好#1#2##1#", kNo}));
    EXPECT_EQ(w.CurrentSenIndex, 2);
}

// Fault mended: on a one-letter word the box was as wide as the word, about 6 pixels, and what
// was typed into it could not be seen.
TEST_F(Dictation, TheBoxShowsAFewLettersOnAnyWordAndLeavesTheWordsInPlace) {
    app.WriteLesson(kPlainBook, 1, LessonOf({u"^I$i$^ ^am$am$^ ^a$a$^ ^student$student$^.^#我是学生#0#1###"}));
    app.OpenLesson(1);
    const forms::Twips three_letters = 3 * w.WriteWordLabel(0).width();
    std::vector<forms::Twips> lefts;
    for (int k = 1; k <= 8; ++k) lefts.push_back(w.WriteWordLabel(k).left());

    const struct {
        const char* word;
        int label;
        forms::Twips width;
    } stops[] = {{"I", 1, three_letters}, {"am", 3, three_letters}, {"a", 5, three_letters},
                 {"student", 7, w.WriteWordLabel(7).width() + 15}};
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.word);
        ASSERT_EQ(w.WriteWordIndex, stop.label);
        EXPECT_EQ(w.WriteWordText.left(), w.WriteWordLabel(stop.label).left());
        EXPECT_EQ(w.WriteWordText.top(), w.WriteWordLabel(stop.label).top());
        EXPECT_EQ(w.WriteWordText.width(), stop.width);
        app.Type(std::u16string(text::FromUtf8(stop.word)) + u" ");
    }
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(w.WriteWordLabel(k).left(), lefts[static_cast<std::size_t>(k - 1)]) << k;

    // A short word at the page's right edge: the box stays inside the page.
    w.WriteWordLabel(1).setLeft(w.WriteWordModePicture.width() - 100);
    app.dictation.WriteRestCommand_Click();
    EXPECT_EQ(w.WriteWordText.left() + w.WriteWordText.width(), w.WriteWordModePicture.width());
}

TEST_F(Dictation, TheProgressBoxFollowsItsCaptionRightAligned) {
    app.OpenLesson(1);
    w.Label1(27).setCaption(u"12 / 140");
    app.dictation.ArrangeDictationProgress();
    const forms::Twips caption_end = w.Label1(27).left() + w.Label1(27).width();
    EXPECT_EQ(w.ProgressImage.left(), caption_end + 150);
    EXPECT_EQ(w.ProgressPicture.left(), caption_end + 180);
    EXPECT_EQ(w.ShowResultsPicture.width(), w.ProgressPicture.left() + w.ProgressPicture.width() + 390);
    EXPECT_EQ(w.ShowResultsPicture.left() + w.ShowResultsPicture.width(), w.WriteWordModePicture.width() - 120);
}

}  // namespace
}  // namespace practice_test
