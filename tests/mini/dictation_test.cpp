/*
 * Drives the typing exercise of the bar through simulated keys. The fixture writes a lesson and
 * settings, starts the bar and presses F9, which puts the keyboard in Text2; tests then type an
 * answer and press Enter. The bar compares letters alone: a right answer moves to the next
 * sentence, a wrong one keeps the text and selects the first place that differs. Sounds and
 * readings are checked through the logs of the fake media.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mini_app.h"
#include "support/printers.h"

namespace mini_test {
namespace {

// Records stand between asterisks, and each holds English, Chinese, start and end, split by #. The
// second sentence has a "2" among its words, for the cases about characters that are not letters.
constexpr std::u16string_view kLesson =
    u"*^Good$good$^ ^morning$morning$^.^#早上好#1#1.75#*^I$i$^ ^have$have$^ ^2^ ^cats$cat$^.^#我有两只猫#2#2.75#*"
    u"^Bye$bye$^.^#再见#3#3.75#*";

// The bar on the lesson above with the English line hidden, reading nothing by itself, and the
// keyboard in the typing box.
class Dictation : public ::testing::Test {
protected:
    // Lesson, settings and sounds are laid out before Start, which works from them. Field 2 at 0
    // hides the English line, as F9 expects; with the line shown it would open a message box.
    // Field 4 at 0 keeps readings out of the log.
    Dictation() {
        app.LayOutBook(kBook, 4, 4);
        app.WriteLesson(kBook, 1, kLesson);
        app.WriteSettings(BarFields().Set(2, u"0").Set(4, u"0"));
        type_wav = app.AddSound(u"type.wav");
        wrong_wav = app.AddSound(u"wrong.wav");
        app.Start();
        app.host.pressKey(*app.bar, kF9);
    }
    mini::Bar& bar() { return *app.bar; }
    // Goes forward only, and sentence must be 1 to 3: Page Down does nothing at the last sentence,
    // so a higher number would loop for ever.
    void GoTo(int sentence) {
        while (app.Sentence() < sentence) app.host.pressKey(bar(), kPageDown);
    }
    // Types into what the box already holds and replaces a selection, so a second call can correct
    // the first answer.
    void Answer(std::u16string_view typed) {
        app.host.typeText(bar(), typed);
        app.host.pressKey(bar(), forms::kKeyEnter);
    }
    // Counts log lines that match the whole path, from the start of the test on.
    std::size_t Plays(const std::u16string& sound) {
        const std::vector<std::string> ops = app.host.fakeMedia().ops("sound");
        return static_cast<std::size_t>(std::count(ops.begin(), ops.end(), "sound play " + text::ToUtf8(sound)));
    }
    MiniApp app;
    std::u16string type_wav;
    std::u16string wrong_wav;
};

TEST_F(Dictation, F9ShowsTheHiddenEnglishLineAndTakesTheKeyboard) {
    EXPECT_TRUE(app.host.messageBoxes().empty());
    EXPECT_TRUE(bar().Label1.visible());
    EXPECT_EQ(bar().activeControl(), &bar().Text2);
    // The next sentence hides it again; the keyboard stays in the box.
    app.host.pressKey(bar(), kPageDown);
    EXPECT_FALSE(bar().Label1.visible());
    EXPECT_EQ(bar().activeControl(), &bar().Text2);
}

// Pasting brings no key press for each letter, so this shows that Enter judges the text in the box
// and not the keys typed before it.
TEST_F(Dictation, APastedAnswerIsJudgedByEnter) {
    app.host.setClipboardText(platform::ClipboardMode::Clipboard, u"Good morning.");
    app.host.pressKey(bar(), 'V', forms::kCtrlMask);
    EXPECT_EQ(bar().Text2.text(), u"Good morning.");
    app.host.pressKey(bar(), forms::kKeyEnter);
    EXPECT_EQ(app.Sentence(), 2);
}

struct AnswerCase {
    const char* name;
    int sentence;
    const char16_t* typed;
    bool right;
    // Offsets count characters of the typed text, blanks and marks included. Length 0 is a bare
    // caret, where a letter was left out.
    int sel_start;  // when wrong
    int sel_length;
    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

class AnswerTest : public Dictation, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerTest, ComparesTheLettersAlone) {
    const AnswerCase& c = GetParam();
    GoTo(c.sentence);
    const std::u16string typed(c.typed);
    Answer(typed);
    if (c.right) {
        EXPECT_EQ(app.Sentence(), c.sentence + 1);
        EXPECT_EQ(bar().Text2.text(), u"");
        EXPECT_EQ(Plays(wrong_wav), 0u);
    } else {
        EXPECT_EQ(app.Sentence(), c.sentence);
        EXPECT_EQ(bar().Text2.text(), typed);
        EXPECT_EQ(bar().Text2.selStart(), c.sel_start);
        EXPECT_EQ(bar().Text2.selLength(), c.sel_length);
        EXPECT_EQ(Plays(wrong_wav), 1u);
    }
    // Every key but Enter clicks; Enter never clicks and never breaks the line.
    EXPECT_EQ(Plays(type_wav), typed.size());
    EXPECT_EQ(bar().Text2.text().find(u'\n'), std::u16string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerTest,
    ::testing::Values(AnswerCase{"lower_case", 1, u"good morning", true, 0, 0},
                      AnswerCase{"capitals_and_marks", 1, u"GOOD MORNING!!", true, 0, 0},
                      AnswerCase{"blank_before_the_first_word", 1, u" good morning", true, 0, 0},
                      AnswerCase{"last_letter_missing", 1, u"good mornin", false, 11, 0},
                      AnswerCase{"wrong_letter_selected", 1, u"good morming", false, 8, 1},
                      AnswerCase{"extra_letter_selected", 1, u"good morningx", false, 12, 1},
                      AnswerCase{"empty_box", 1, u"", false, 0, 0},
                      AnswerCase{"digit_left_out", 2, u"I have cats", true, 0, 0},
                      AnswerCase{"number_spelt_out", 2, u"I have two cats", false, 7, 1},
                      // Fault mended: full-width letters from a Chinese input method were no letters.
                      AnswerCase{"full_width", 1, u"ｇｏｏｄ　ｍｏｒｎｉｎｇ。", true, 0, 0},
                      AnswerCase{"full_width_blank_led", 1, u"　ＧＯＯＤ　ＭＯＲＮＩＮＧ！", true, 0, 0},
                      AnswerCase{"full_width_wrong_letter_selected", 1, u"ｇｏｏｄ　ｍｏｒｍｉｎｇ", false, 8, 1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Dictation, TypingTheRightLetterOverTheSelectedWrongOneMakesItRight) {
    Answer(u"good morming");
    ASSERT_EQ(bar().Text2.selText(), u"m");
    // The wrong m is still selected, so one n replaces it and the box holds "good morning".
    Answer(u"n");
    EXPECT_EQ(app.Sentence(), 2);
}

TEST_F(Dictation, ARightAnswerAtTheLastSentenceSaysItIsDone) {
    GoTo(3);
    Answer(u"bye");
    ASSERT_EQ(app.host.messageBoxes().size(), 1u);
    const testing::MessageBoxCall& box = app.host.messageBoxes().front();
    EXPECT_EQ(box.text, u"已完成！");
    EXPECT_EQ(box.title, u"");
    EXPECT_EQ(box.shown_title, u"mini");
    EXPECT_EQ(box.icon, platform::MessageIcon::None);
    EXPECT_EQ(box.buttons, platform::MessageButtons::Ok);
    // With no next sentence the bar stays where it is and keeps the answer, where a right answer
    // elsewhere empties the box.
    EXPECT_EQ(app.Sentence(), 3);
    EXPECT_EQ(bar().Text2.text(), u"bye");
}

TEST_F(Dictation, ARightAnswerReadsTheNextSentenceWhenTheCountIsAboveZero) {
    // Raises the count on the running bar, over the 0 from the settings. The log is measured
    // before the answer because it may already hold readings from the start.
    bar().Combo2.setText(u"1");
    const std::size_t before = app.Heard().size();
    Answer(u"good morning");
    app.host.advance(kReading_ms);
    ASSERT_EQ(app.Heard().size(), before + 1);
    EXPECT_EQ(app.Heard().back(), (testing::HeardStretch{2, 2.75}));
}

}  // namespace
}  // namespace mini_test
