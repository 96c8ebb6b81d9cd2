/*
 * Clicks word labels on the study page and follows the effect through the record in BasicLabel,
 * the text in LessonText, the file 1.dat, the label colours and the word card. With Ctrl a click
 * toggles the word's "◆" mark and saves the lesson; without it nothing is written, and the word is
 * looked up and its recording loaded. KeyWords prepares an open lesson and logs the fill-in hooks,
 * whose order is part of what is checked. Label 0 of an array supplies the plain colour, and the
 * pieces of the sentence are numbered from 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "lesson_app.h"
#include "support/printers.h"

namespace engine_test {
namespace {

// Sentence 1: "Good" unmarked (piece 1), a space, "morning" marked (piece 3), a full stop.
constexpr std::u16string_view kLib = u"$good[ɡʊd]adj. 好的$morning[ˈmɔːnɪŋ]n. 早晨$";
constexpr forms::Color kKeyWordColour{0x00FFC0C0};

// Lesson 1 of the plain book open at sentence 1, its study page shown, the word card on the
// dictionary above; the fill-in hooks log what they see.
struct KeyWords {
    // The files must be written before LoadWordLibrary and Open read them. The logging hooks are
    // set last, so the log holds only what a test's clicks cause and not the calls made while
    // opening. They capture this, so a KeyWords object must stay where it was built.
    KeyWords(std::u16string_view lesson = kThreeSentences) {
        // Despite its name, lib.dll is a text document here, holding the dictionary.
        app.Write({u"lib.dll"}, kLib);
        app.WriteLesson(kPlainBook, 1, lesson);
        app.AddRecording(kPlainBook, u"1.mp3");
        app.engine.WireEvents();
        app.engine.LoadWordLibrary();
        app.Open(81);
        app.w.show();
        app.w.SenModePicture.setVisible(true);
        app.hooks.SetupFillIn = [this] { log.push_back("SetupFillIn"); };
        app.hooks.UpdateFillInButtons = [this] {
            // The entry records whether the card was visible at the moment of the call, so showing
            // the card too late changes the log.
            log.push_back(app.w.WordPicture.visible() ? "UpdateFillInButtons, card shown" : "UpdateFillInButtons");
        };
    }

    // Ctrl is given twice, as the window's CtrlDown state and as the mask of the click, so the two
    // agree as they would with a real key.
    void Click(int k, bool ctrl) {
        app.w.CtrlDown = ctrl;
        app.host.click(app.w.SenWordLabel(k), forms::kLeftButton, ctrl ? forms::kCtrlMask : 0);
    }

    // Loads the file from disk on each call, so a change that reached only the window's memory is
    // noticed. The fallback text equals no lesson, which makes a failed load fail the comparison.
    std::u16string FileText() const {
        const text::LoadedDocument saved = text::LoadDocument(app.At({u"Book", kPlainBook, u"1.dat"}));
        return saved.ok() ? saved.document.text : u"<unreadable>";
    }

    // In this label array the pieces of the open sentence start after AllWordOffset, so k means
    // the same piece as on the study page.
    const forms::Label& FullText(int k) const { return app.w.AllWordTextLabel(app.w.AllWordOffset + k); }

    LessonApp app;
    std::vector<std::string> log;
};

// Both pieces include the "^" on either side, so the search finds the whole piece and not part of
// another, and a lost separator would be seen.
struct ToggleCase {
    const char* name;
    friend void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }
    int word;
    std::u16string_view piece_before, piece_after;
    bool marked_before;
};

class KeyWordToggleTest : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(KeyWordToggleTest, CtrlClickTogglesTheMarkAndASecondRestoresRecordAndFileExactly) {
    const ToggleCase& c = GetParam();
    KeyWords k;
    trainer::Form1& w = k.app.w;
    // Copies, not references: the click changes the record and the file, and the second click is
    // measured against these.
    const std::u16string record = w.BasicLabel[1];
    const std::u16string file = k.FileText();
    const forms::Color study_plain = w.SenWordLabel(0).foreColor();
    const forms::Color full_text_plain = w.AllWordTextLabel(0).foreColor();
    const forms::Color recall = w.ClickWordLabel(c.word).foreColor();
    ASSERT_EQ(w.SenWordLabel(c.word).foreColor(), c.marked_before ? kKeyWordColour : study_plain);

    k.Click(c.word, true);
    // The expected record differs from the old one in this piece alone, so the translation, the
    // times and the other words must come through unchanged.
    std::u16string toggled = record;
    toggled.replace(toggled.find(c.piece_before), c.piece_before.size(), c.piece_after);
    EXPECT_EQ(w.BasicLabel[1], toggled);
    EXPECT_EQ(k.FileText(), w.LessonText);
    EXPECT_NE(w.LessonText.find(toggled), std::u16string::npos);
    EXPECT_EQ(w.SenWordLabel(c.word).foreColor(), c.marked_before ? study_plain : kKeyWordColour);
    EXPECT_EQ(k.FullText(c.word).foreColor(), c.marked_before ? full_text_plain : kKeyWordColour);
    EXPECT_EQ(w.ClickWordLabel(c.word).foreColor(), recall);  // other pages keep their colours
    // The fill-in page is set up on the new colours, then the card is shown and its buttons follow.
    EXPECT_EQ(k.log, (std::vector<std::string>{"SetupFillIn", "UpdateFillInButtons, card shown"}));

    // Toggling back must give the very same text, not just the same colour; a stray or missing
    // character would otherwise build up in the file with each pair of clicks.
    k.Click(c.word, true);
    EXPECT_EQ(w.BasicLabel[1], record);
    EXPECT_EQ(k.FileText(), file);
    EXPECT_EQ(w.SenWordLabel(c.word).foreColor(), c.marked_before ? kKeyWordColour : study_plain);
    EXPECT_EQ(k.FullText(c.word).foreColor(), c.marked_before ? kKeyWordColour : full_text_plain);
    EXPECT_TRUE(k.app.host.messageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Words, KeyWordToggleTest,
    ::testing::Values(ToggleCase{"unmarked_word", 1, u"^Good$good$^", u"^Good$good$◆^", false},
                      ToggleCase{"marked_word", 3, u"^morning$morning$◆^", u"^morning$morning$^", true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(WordClick, CtrlClickOnADoublyMarkedWordUnmarksItWhole) {
    // Fault mended: of a doubled mark "◆◆" one was removed, so the record stayed marked and the label plain.
    std::u16string lesson(kThreeSentences);
    // The 10 is the length of "$morning$◆": two "$", seven letters and the mark.
    lesson.replace(lesson.find(u"$morning$◆"), 10, u"$morning$◆◆");
    KeyWords k(lesson);
    trainer::Form1& w = k.app.w;
    ASSERT_EQ(w.SenWordLabel(3).foreColor(), kKeyWordColour);
    k.Click(3, true);
    EXPECT_NE(w.BasicLabel[1].find(u"^morning$morning$^"), std::u16string::npos) << ToUtf8ForTest(w.BasicLabel[1]);
    EXPECT_EQ(w.SenWordLabel(3).foreColor(), w.SenWordLabel(0).foreColor());
    EXPECT_EQ(k.FileText(), w.LessonText);
    // Marked again, it carries one mark.
    k.Click(3, true);
    EXPECT_NE(w.BasicLabel[1].find(u"^morning$morning$◆^"), std::u16string::npos);
}

TEST(WordClick, APlainClickShowsTheCardAndReadsTheWordWithoutWriting) {
    KeyWords k;
    trainer::Form1& w = k.app.w;
    // With the file gone but its folder still there, a save would create it again, so its absence
    // at the end proves that nothing was written.
    std::filesystem::remove(k.app.At({u"Book", kPlainBook, u"1.dat"}));
    const std::u16string record = w.BasicLabel[1];
    // Recordings are filed under the first letter of the word: "good" is in folder "g".
    const std::filesystem::path recording = k.app.At({u"Word", u"g", u"good.wav"});
    std::filesystem::create_directories(recording.parent_path());
    text::testing::WriteBytes(recording, "wave");
    k.app.host.fakeMedia().addMedia(text::FromUtf8(recording.string()), testing::FakeMediaFile{.length_s = 1});

    k.Click(1, false);
    // Moves the fake clock on, so that work put off to a timer has run before the checks.
    k.app.host.advance(10);

    EXPECT_TRUE(w.WordPicture.visible());
    // The piece reads "Good$good": the part before the first "$" is shown, and the part after it
    // is looked up.
    EXPECT_EQ(w.LookupWord, u"good");
    EXPECT_EQ(w.WordEnglishTextLabel.caption(), u"good");
    EXPECT_EQ(w.WordChineseTextLabel.caption(), u"adj. 好的");
    EXPECT_EQ(w.WindowsMediaPlayer2.url(), text::FromUtf8(recording.string()));
    EXPECT_EQ(w.BasicLabel[1], record);
    EXPECT_EQ(w.SenWordLabel(1).foreColor(), w.SenWordLabel(0).foreColor());
    EXPECT_FALSE(std::filesystem::exists(k.app.At({u"Book", kPlainBook, u"1.dat"})));
    EXPECT_TRUE(k.app.host.messageBoxes().empty());
    EXPECT_EQ(k.log, (std::vector<std::string>{"SetupFillIn", "UpdateFillInButtons, card shown"}));
}

TEST(WordClick, AClickOnSpaceOrMarkDoesNothingWithOrWithoutCtrl) {
    for (int piece : {2, 4}) {
        for (bool ctrl : {false, true}) {
            SCOPED_TRACE("piece " + std::to_string(piece) + (ctrl ? " with Ctrl" : ""));
            // A new window and folder for each round, so that an effect of one click cannot be
            // taken for that of the next. Piece 2 is the space and piece 4 the full stop; neither
            // has a "$" part to look up.
            KeyWords k;
            const std::u16string record = k.app.w.BasicLabel[1];
            const std::u16string file = k.FileText();
            k.Click(piece, ctrl);
            k.app.host.advance(10);
            EXPECT_FALSE(k.app.w.WordPicture.visible());
            EXPECT_EQ(k.app.w.BasicLabel[1], record);
            EXPECT_EQ(k.FileText(), file);
            EXPECT_TRUE(k.log.empty());
            EXPECT_EQ(k.app.w.WindowsMediaPlayer2.url(), u"");
        }
    }
}

// Mended: unmarking dropped whatever single character followed the piece's second "$", even when
// the piece's mark stood elsewhere; now such a piece is left as it is and nothing is written.
TEST(WordClick, APaintedPieceWhoseMarkIsElsewhereKeepsItsText) {
    // Here the mark follows the shown text "Good", while an "x" stands where a mark normally
    // would, after the second "$". The label is still painted as a key word, so colour alone would
    // lead to cutting off the "x". The click leaves record and file as they are but still shows
    // the card.
    KeyWords k(u"*^Good◆$good$x^#早上好#0.8#2.35###*");
    trainer::Form1& w = k.app.w;
    ASSERT_EQ(w.SenWordLabel(1).foreColor(), kKeyWordColour);
    const std::u16string file = k.FileText();

    k.Click(1, true);
    EXPECT_EQ(w.BasicLabel[1], u"^Good◆$good$x^#早上好#0.8#2.35###");
    EXPECT_EQ(k.FileText(), file);
    EXPECT_EQ(w.SenWordLabel(1).foreColor(), kKeyWordColour);
    EXPECT_TRUE(w.WordPicture.visible());
}

TEST(WordClick, WithTheKeyWordColourEqualToThePlainOneTheRecordDecides) {
    KeyWords k;
    trainer::Form1& w = k.app.w;
    // From here on a label's colour cannot tell a marked word from an unmarked one. The first
    // click has to find the mark in the record, and the second has to find it gone.
    w.Label6 = w.SenWordLabel(0).foreColor();
    const std::u16string record = w.BasicLabel[1];
    k.Click(3, true);  // "morning" carries the mark
    EXPECT_EQ(w.BasicLabel[1].find(u"◆"), std::u16string::npos);
    k.Click(3, true);
    EXPECT_EQ(w.BasicLabel[1], record);
}

TEST(WordClick, AMarkThatCannotBeSavedIsReported) {
    KeyWords k;
    // Without the Book folder the save fails. The new mark stays in the record all the same, and
    // the user gets a single message.
    std::filesystem::remove_all(k.app.At({u"Book"}));
    k.Click(1, true);
    ASSERT_EQ(k.app.host.messageBoxes().size(), 1u);
    EXPECT_EQ(k.app.host.messageBoxes()[0].title, u"提示");
    EXPECT_NE(k.app.w.BasicLabel[1].find(u"^Good$good$◆^"), std::u16string::npos);
}

}  // namespace
}  // namespace engine_test
