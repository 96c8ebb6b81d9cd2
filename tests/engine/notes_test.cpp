#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "content/lesson_text.h"
#include "lesson_app.h"
#include "support/printers.h"

namespace engine_test {
namespace {

// Lesson 1 of the plain book open at `sentence`, its study page shown.
struct Notes {
    explicit Notes(int sentence) {
        app.WriteLesson(kPlainBook, 1, kThreeSentences);
        app.engine.WireEvents();
        app.Open(81, sentence);
        app.w.show();
        app.w.SenModePicture.setVisible(true);
    }

    // Types into the note box and leaves it for the lesson tree.
    void Leave(std::u16string_view note) {
        ASSERT_TRUE(app.w.SenNoteText.setFocus());
        app.w.SenNoteText.setText(std::u16string(note));
        ASSERT_TRUE(app.w.TreeView1.setFocus());
    }

    std::u16string FileText() const {
        const text::LoadedDocument saved = text::LoadDocument(app.At({u"Book", kPlainBook, u"1.dat"}));
        return saved.ok() ? saved.document.text : u"<unreadable>";
    }

    LessonApp app;
};

struct NoteCase {
    const char* name;
    friend void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.name; }
    std::u16string_view typed;
    std::u16string_view stored;  // field 5 as written
    std::u16string_view shown;   // the box when the sentence is shown again
};

class NoteWriteTest : public ::testing::TestWithParam<NoteCase> {};

TEST_P(NoteWriteTest, LeavingTheBoxReplacesExactlyFieldFiveInRecordAndFile) {
    const NoteCase& c = GetParam();
    Notes n(3);  // note "a note", flag "1", a Tail holding a further "#"
    trainer::Form1& w = n.app.w;
    const std::u16string first = w.BasicLabel[1];
    const std::u16string second = w.BasicLabel[2];

    n.Leave(c.typed);

    EXPECT_EQ(w.BasicLabel[3], u"^It's$it's$^ ^12$twelve$◆^#十二点#3.5#12.5#" + std::u16string(c.stored) + u"#1#tail#x#");
    EXPECT_EQ(w.BasicLabel[1], first);
    EXPECT_EQ(w.BasicLabel[2], second);
    EXPECT_EQ(n.FileText(), w.LessonText);
    EXPECT_EQ(w.SenNoteText.text(), c.typed);  // the box keeps what was typed
    EXPECT_TRUE(n.app.host.messageBoxes().empty());

    n.app.Open(81, 3);
    EXPECT_EQ(w.SenNote, c.stored);
    EXPECT_EQ(w.SenNoteText.text(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, NoteWriteTest,
    ::testing::Values(NoteCase{"unchanged", u"a note", u"a note", u"a note"},
                      NoteCase{"line_break", u"two\r\nlines", u"two\r\nlines", u"two\r\nlines"},
                      NoteCase{"spaces_around", u"  padded  ", u"  padded  ", u"padded"},
                      NoteCase{"emptied", u"", u"", u""},
                      // Mended: a "*" or "#" in the note cut the lesson or the record apart.
                      NoteCase{"star_and_hash", u"a*b#c", u"a＊b＃c", u"a＊b＃c"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Notes, EveryLossOfFocusWritesTheSentenceCurrentThen) {
    Notes n(3);
    trainer::Form1& w = n.app.w;
    n.Leave(u"first");
    w.CurrentSenIndex = 2;
    w.BasicLabel[2] = *content::ClearDoneFlag(w.BasicLabel[2]);  // another writer changed it meanwhile
    n.app.engine.ShowCurrentSentence();
    n.Leave(u"second");
    EXPECT_EQ(w.BasicLabel[2], u"^^Hi$hi$^#你好#2.5#3.5#second##");
    EXPECT_EQ(content::SplitRecord(w.BasicLabel[3]).note, u"first");
    EXPECT_EQ(n.FileText(), w.LessonText);
}

TEST(Notes, ThePlaceholderOpensTheBoxAndComesBackOnlyWithTheNextShowing) {
    for (bool on_label : {true, false}) {
        SCOPED_TRACE(on_label ? "caption" : "background");
        Notes n(1);  // an empty note
        trainer::Form1& w = n.app.w;
        ASSERT_TRUE(w.NoneNotePicture.visible());

        n.app.host.click(on_label ? static_cast<forms::Control&>(w.NoneNoteLabel) : w.NoneNotePicture);
        EXPECT_FALSE(w.NoneNotePicture.visible());
        EXPECT_TRUE(w.SenNoteText.hasFocus());

        // Typing and emptying the box again does not bring it back, nor does leaving it empty.
        n.app.host.typeText(w, u"x");
        n.app.host.pressKey(w, forms::kKeyBackspace);
        ASSERT_TRUE(w.TreeView1.setFocus());
        EXPECT_FALSE(w.NoneNotePicture.visible());
        EXPECT_EQ(content::SplitRecord(w.BasicLabel[1]).note, u"");

        n.app.engine.ShowCurrentSentence();
        EXPECT_TRUE(w.NoneNotePicture.visible());
    }
}

// Mended: a click on the box beside the placeholder left the placeholder standing over what was typed.
TEST(Notes, TheBoxTakingTheFocusBesideThePlaceholderHidesIt) {
    Notes n(1);  // an empty note
    trainer::Form1& w = n.app.w;
    ASSERT_TRUE(w.NoneNotePicture.visible());
    n.app.host.click(w.SenNoteText, forms::kLeftButton, 0, 6000, 100);
    EXPECT_TRUE(w.SenNoteText.hasFocus());
    EXPECT_FALSE(w.NoneNotePicture.visible());
}

TEST(Notes, ANoteThatCannotBeSavedIsReportedAndKept) {
    Notes n(1);
    std::filesystem::remove_all(n.app.At({u"Book"}));
    n.Leave(u"kept");
    ASSERT_EQ(n.app.host.messageBoxes().size(), 1u);
    EXPECT_EQ(n.app.host.messageBoxes()[0].title, u"提示");
    EXPECT_EQ(content::SplitRecord(n.app.w.BasicLabel[1]).note, u"kept");
}

}  // namespace
}  // namespace engine_test
