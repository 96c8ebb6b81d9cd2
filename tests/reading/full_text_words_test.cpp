/*
 * Drives the full-text page through clicks on the pieces of a three-sentence lesson and checks
 * what they leave in the window, the players and the lesson file. Every test builds a fresh
 * WordsPage, which keeps copies of the records and the file text, so a test can show that a click
 * changed nothing or was undone. Left clicks are followed to the recording, right clicks to the
 * word card, and right clicks with Ctrl to the key-word mark in BasicLabel, LessonText and the
 * file on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "full_text_app.h"
#include "support/printers.h"

namespace full_text_test {
namespace {

// Labels: sentence 1 "Good"(1) " "(2) "morning"(3, a key word) "."(4), marker 5; sentence 2 "Hi"(6)
// ","(7) "Tom"(8), marker 9; sentence 3 "It's"(10) " "(11) "twelve"(12), marker 13.
constexpr std::u16string_view kLesson =
    u"*^Good$good$^ ^morning$morning$◆^.^#早上好#1#2###"
    u"*^Hi$hi$^,^Tom$tom$^#你好，汤姆#3#4##1#"
    u"*^It's$it's$^ ^twelve$twelve$^#十二点#5#6#a note##*";
// Three entries, each with a word, its bracketed sound and its Chinese meaning. Hi, Tom and It's
// have none, so the test of a filled card clicks "twelve" and expects 十二.
constexpr std::u16string_view kLib = u"$good[ɡʊd]好的$morning[ˈmɔːnɪŋ]早晨$twelve[twelv]十二$";
constexpr forms::Color kKeyWordColour{0x00FFC0C0};
constexpr forms::Color kPlain{0x00000000};

// The order in the constructor matters: the library file is written before it is loaded, and the
// hooks are set after the lesson is open, so calls holds what the tested click caused. The hooks
// capture this, so a WordsPage has to stay where it was built.
struct WordsPage {
    WordsPage() {
        app.Write({u"lib.dll"}, kLib);
        app.engine.LoadWordLibrary();
        app.w.AllReadCount = 0;  // the load reads nothing by itself
        app.OpenLesson(kLesson);
        app.w.AllReadCount = 1;
        app.hooks.SetupFillIn = [this] { calls.emplace_back("SetupFillIn"); };
        app.hooks.UpdateFillInButtons = [this] { calls.emplace_back("UpdateFillInButtons"); };
        records = app.w.BasicLabel;
        file = app.LessonFileText();
    }

    // Sets the window's Ctrl flag as well as the mask passed with the click, and writes 0 when
    // Ctrl is up, so nothing is left from an earlier click.
    void RightClick(int label, bool ctrl = false) {
        app.w.CtrlDownFlag = ctrl ? -1 : 0;
        app.host.click(app.Label(label), forms::kRightButton, ctrl ? forms::kCtrlMask : 0);
    }

    FullTextApp app;
    std::vector<std::string> calls;
    std::vector<std::u16string> records;
    std::u16string file;
};

TEST(FullTextWords, ALeftClickOnAnyPieceMakesItsSentenceCurrentAndPlaysIt) {
    for (int label : {7, 8}) {  // the comma and a word of sentence 2
        SCOPED_TRACE(label);
        WordsPage page;
        trainer::Form1& w = page.app.w;
        w.WordPicture.setVisible(true);
        page.app.host.click(page.app.Label(label));

        EXPECT_EQ(w.CurrentSenIndex, 2);
        EXPECT_EQ(page.calls, (std::vector<std::string>{"SetupFillIn"}));
        EXPECT_FALSE(w.WordPicture.visible());
        EXPECT_TRUE(w.ReadTimer.enabled());
        // From the marker before the sentence up to its last piece.
        for (int k = 5; k <= 8; ++k) EXPECT_TRUE(w.AllWordLine(k).visible()) << k;
        EXPECT_FALSE(w.AllWordLine(9).visible());
        // Sentence 2 lasts one second, from 3 to 4 s, so within five seconds a reading that
        // repeated or ran on would show.
        page.app.host.advance(5000);
        const auto heard = page.app.host.fakeMedia().heard("WindowsMediaPlayer1");
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_DOUBLE_EQ(heard[0].from_s, 3);
        EXPECT_LE(heard[0].to_s, 4.01 + 1e-9);
    }
}

// Ctrl is down, so even the click that toggles key words has to leave a comma alone; sentence 1
// stays current although label 7 belongs to sentence 2.
TEST(FullTextWords, ARightClickOnAPieceThatIsNoWordDoesNothing) {
    WordsPage page;
    page.RightClick(7, true);
    EXPECT_EQ(page.app.w.CurrentSenIndex, 1);
    EXPECT_FALSE(page.app.w.WordPicture.visible());
    EXPECT_TRUE(page.calls.empty());
    EXPECT_EQ(page.app.w.BasicLabel, page.records);
}

TEST(FullTextWords, ARightClickOnAWordShowsItsCardReadsItAndLeavesTheRecordingSilentAtTheSentenceStart) {
    WordsPage page;
    trainer::Form1& w = page.app.w;
    const std::filesystem::path wave = page.app.At({u"Word", u"t", u"twelve.wav"});
    std::filesystem::create_directories(wave.parent_path());
    text::testing::WriteBytes(wave, "wave");

    page.RightClick(12);

    EXPECT_EQ(w.CurrentSenIndex, 3);
    // Positions count spaces too, from 1: labels 10, 11 and 12 are "It's", " " and "twelve", so
    // the word is third.
    EXPECT_EQ(w.SenWordPos, 3);
    EXPECT_EQ(w.WordKey, u"twelve");
    EXPECT_TRUE(w.WordPicture.visible());
    EXPECT_EQ(w.WordEnglishTextLabel.caption(), u"twelve");
    EXPECT_EQ(w.WordChineseTextLabel.caption(), u"十二");
    EXPECT_EQ(page.calls, (std::vector<std::string>{"SetupFillIn", "UpdateFillInButtons"}));
    EXPECT_FALSE(w.ReadTimer.enabled());
    EXPECT_EQ(w.WindowsMediaPlayer1.playState(), media::PlayState::Paused);
    EXPECT_EQ(w.WindowsMediaPlayer1.position_s(), 5.0);
    page.app.host.advance(10);
    EXPECT_EQ(w.WindowsMediaPlayer2.url(), text::FromUtf8(wave.string()));
    // Without Ctrl the lesson is not touched.
    EXPECT_EQ(w.BasicLabel, page.records);
    EXPECT_EQ(page.app.LessonFileText(), page.file);
    EXPECT_EQ(page.app.Label(12).foreColor(), kPlain);
}

// piece_before and piece_after are the word's piece of the record, from its opening ^ to the ^
// that ends it. They differ by the ◆ alone, so the longer one is the marked one.
struct ToggleCase {
    const char* name;
    int label;
    int sentence;
    std::u16string_view piece_before, piece_after;
};

TEST(FullTextWords, CtrlRightClickTogglesTheKeyWordInItsRecordAndFileAndASecondClickRestoresBoth) {
    const ToggleCase cases[] = {
        {"marks_a_word_of_the_third_sentence", 12, 3, u"^twelve$twelve$^", u"^twelve$twelve$◆^"},
        {"unmarks_a_key_word", 3, 1, u"^morning$morning$◆^", u"^morning$morning$^"},
    };
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(c.name);
        WordsPage page;
        trainer::Form1& w = page.app.w;
        // The piece of "twelve" grows from 16 to 17 characters, so it is being marked; that of
        // "morning" shrinks from 19 to 18, so it is being unmarked.
        const bool marking = c.piece_after.size() > c.piece_before.size();
        const forms::Color before = marking ? kPlain : kKeyWordColour;
        const forms::Color after = marking ? kKeyWordColour : kPlain;
        ASSERT_EQ(page.app.Label(c.label).foreColor(), before);

        page.RightClick(c.label, true);
        // The expected records are the copy taken at load with one piece swapped. If the piece
        // were not in the record, find would give npos and replace would throw, so the test could
        // not pass by accident.
        std::vector<std::u16string> toggled = page.records;
        std::u16string& record = toggled[static_cast<std::size_t>(c.sentence)];
        record.replace(record.find(c.piece_before), c.piece_before.size(), c.piece_after);
        EXPECT_EQ(w.BasicLabel, toggled) << "only the clicked word's record changes";
        EXPECT_EQ(page.app.LessonFileText(), w.LessonText);
        EXPECT_NE(w.LessonText.find(record), std::u16string::npos);
        EXPECT_EQ(page.app.Label(c.label).foreColor(), after);
        // Both words are third in their sentence, so SenWordLabel(3) is the one to look at;
        // unmarked, it has the colour of SenWordLabel(0).
        EXPECT_EQ(w.SenWordLabel(3).foreColor(), marking ? kKeyWordColour : w.SenWordLabel(0).foreColor());
        EXPECT_TRUE(w.WordPicture.visible());

        page.RightClick(c.label, true);
        EXPECT_EQ(w.BasicLabel, page.records);
        EXPECT_EQ(page.app.LessonFileText(), page.file);
        EXPECT_EQ(page.app.Label(c.label).foreColor(), before);
    }
}

// Fault mended: a label's sentence was found by searching the records for its end marker's caption,
// which a note written since the load no longer matches, so the mark went to no record or another.
TEST(FullTextWords, AKeyWordClickAfterANoteWasWrittenMarksTheWordInItsOwnSentence) {
    WordsPage page;
    trainer::Form1& w = page.app.w;
    // The note is written the way the window does it: sentence 2 is shown first, so the text
    // belongs to it, and leaving the note box stores it in the record.
    w.CurrentSenIndex = 2;
    page.app.engine.ShowCurrentSentence();
    w.SenNoteText.setText(u"new note");
    page.app.engine.SenNoteText_LostFocus();
    ASSERT_EQ(w.BasicLabel[2].find(page.app.Label(9).caption()), std::u16string::npos);
    const std::vector<std::u16string> noted = w.BasicLabel;

    page.RightClick(8, true);

    EXPECT_EQ(w.CurrentSenIndex, 2);
    EXPECT_NE(w.BasicLabel[2].find(u"^Tom$tom$◆^"), std::u16string::npos);
    EXPECT_NE(w.BasicLabel[2].find(u"#new note#"), std::u16string::npos);
    EXPECT_EQ(w.BasicLabel[1], noted[1]);
    EXPECT_EQ(w.BasicLabel[3], noted[3]);
    EXPECT_EQ(page.app.LessonFileText(), w.LessonText);
}

TEST(FullTextWords, AKeyWordThatCannotBeSavedIsReported) {
    WordsPage page;
    const std::filesystem::path lesson = page.app.At({u"Book", kPlainBook, u"1.dat"});
    // The file has to go first, since a directory cannot be made under a name that a file holds.
    std::filesystem::remove(lesson);
    std::filesystem::create_directory(lesson);  // no file can be written there

    page.RightClick(12, true);

    ASSERT_EQ(page.app.host.messageBoxes().size(), 1u);
    EXPECT_EQ(page.app.host.messageBoxes()[0].title, u"提示");
}

TEST(FullTextWords, ADoubleClickWithChineseHiddenShowsTheSentencesChineseAndUnderlinesTheRestOfIt) {
    WordsPage page;
    trainer::Form1& w = page.app.w;
    w.AllChineseCheck = 0;
    ASSERT_EQ(w.CurrentSenIndex, 1);
    page.app.host.click(w.AllVoiceImage(1));  // sentence 1 plays

    // The handler is called directly, because a double click through the host brings a click with
    // it, which would make sentence 2 current.
    page.app.view.AllWordTextLabel_DblClick(7);

    EXPECT_EQ(w.CurrentSenIndex, 1);
    EXPECT_EQ(w.WindowsMediaPlayer1.playState(), media::PlayState::Paused);
    EXPECT_FALSE(w.AllWordLine(6).visible());
    // Label 7 is the second piece of sentence 2, so the line runs from there to marker 9 and label
    // 6 stays bare.
    for (int k = 7; k <= 9; ++k) EXPECT_TRUE(w.AllWordLine(k).visible()) << k;
    EXPECT_FALSE(w.AllWordLine(10).visible());
    EXPECT_TRUE(w.AllWordLine(1).visible()) << "no underline is hidden";
    ASSERT_EQ(page.app.host.messageBoxes().size(), 1u);
    const testing::MessageBoxCall& box = page.app.host.messageBoxes()[0];
    EXPECT_EQ(box.text, u"你好，汤姆");
    EXPECT_EQ(box.title, u"中文");
    EXPECT_EQ(box.icon, platform::MessageIcon::Information);
    EXPECT_EQ(box.buttons, platform::MessageButtons::Ok);
}

TEST(FullTextWords, ADoubleClickWithChineseShownIsOnlyALeftClick) {
    WordsPage page;
    page.app.host.doubleClick(page.app.Label(12));
    EXPECT_TRUE(page.app.host.messageBoxes().empty());
    EXPECT_EQ(page.app.w.CurrentSenIndex, 3);
    EXPECT_EQ(page.app.w.WindowsMediaPlayer1.playState(), media::PlayState::Playing);
}

TEST(FullTextWords, ALeftClickDuringAWholeTextReadingPlaysOnAndTheReadingStopsMovingOn) {
    WordsPage page;
    trainer::Form1& w = page.app.w;
    page.app.host.click(w.AllReadCommand);
    page.app.host.advance(500);
    page.app.host.click(page.app.Label(6));

    // After an ordinary left click this timer runs and the sentence ends at about 4 s. Here it
    // stays off, so the recording plays past that point, while sentence 2 stays current because
    // the whole-text reading no longer moves on.
    EXPECT_FALSE(w.ReadTimer.enabled());
    page.app.host.advance(10000);
    EXPECT_EQ(w.CurrentSenIndex, 2);
    EXPECT_EQ(w.WindowsMediaPlayer1.playState(), media::PlayState::Playing);
    EXPECT_GT(*w.WindowsMediaPlayer1.position_s(), 4.0) << "past the sentence's end";
    EXPECT_EQ(w.AllReadCommand.caption(), reading::kStopReadingCaption);
}

}  // namespace
}  // namespace full_text_test
