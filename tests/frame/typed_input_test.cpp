// What the learner types and holds reaches the sentence and the word it was meant for, in the
// window as a whole: a note typed then left by any path, Ctrl held across another window, and a
// box opened by a double click.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/lesson_text.h"
#include "support/printers.h"
#include "trainer_app.h"

namespace frame_test {
namespace {

namespace vk = frame::vk;
using frame::MainWindow;

// The plain book's lesson 1 open at sentence 2 of 3 (or another) in sentence study.
struct OpenAtSecond {
    explicit OpenAtSecond(SettingsFields settings = SettingsFields(), int sentence = 2) {
        app.WriteSettings(settings.Set(2, content::DecimalText(sentence)));
        app.Start();
    }

    std::u16string NoteInFile(int sentence) const {
        const text::LoadedDocument saved = text::LoadDocument(app.At({u"Book", kPlainBook, u"1.dat"}));
        if (!saved.ok()) return u"<unreadable>";
        const auto records = content::CutRecords(content::WithoutTrailingLineBreaks(saved.document.text));
        return sentence <= static_cast<int>(records.size()) ? content::SplitRecord(records[sentence - 1]).note
                                                              : u"<no such sentence>";
    }

    TrainerApp app;
};

struct LeavePath {
    const char* name;
    friend void PrintTo(const LeavePath& p, std::ostream* os) { *os << p.name; }
    std::function<void(OpenAtSecond&)> leave;
    int play_mode = 0;  // 1: sentence study moves on by itself
};

class TypedNoteTest : public ::testing::TestWithParam<LeavePath> {};

// Mended: a key or the automatic play refilled the note box with the next sentence's note, and the
// note typed for the sentence before was never written.
TEST_P(TypedNoteTest, ANoteTypedThenLeftByAnyPathIsInTheLessonFile) {
    const LeavePath& path = GetParam();
    OpenAtSecond s(SettingsFields().Set(25, content::DecimalText(path.play_mode)));
    MainWindow& w = s.app.w;
    s.app.host.click(w.SenNoteText, forms::kLeftButton, 0, 6000, 100);  // beside the placeholder
    s.app.host.typeText(w, u"say it twice");

    path.leave(s);

    EXPECT_EQ(s.NoteInFile(2), u"say it twice");
    EXPECT_EQ(s.NoteInFile(1), u"");
    EXPECT_EQ(s.NoteInFile(3), u"a note");
    EXPECT_TRUE(s.app.host.messageBoxes().empty());
}

void Key(OpenAtSecond& s, int key) { s.app.host.pressKey(s.app.w, key); }

INSTANTIATE_TEST_SUITE_P(
    Paths, TypedNoteTest,
    ::testing::Values(
        LeavePath{"page_down", [](OpenAtSecond& s) { Key(s, vk::PageDown); }},
        LeavePath{"page_up", [](OpenAtSecond& s) { Key(s, vk::PageUp); }},
        LeavePath{"home", [](OpenAtSecond& s) { Key(s, vk::Home); }},
        LeavePath{"automatic_play_moves_on", [](OpenAtSecond& s) { s.app.host.advance(3000); }, 1},
        LeavePath{"results_list",
                  [](OpenAtSecond& s) {
                      s.app.w.results().ShowResults();
                      s.app.host.pick(s.app.w.List1, 0);
                  }},
        LeavePath{"another_lesson",
                  [](OpenAtSecond& s) {
                      s.app.WriteLesson(kPlainBook, 2, kThreeSentences);
                      s.app.host.clickNode(s.app.w.TreeView1, kPlainLesson1 + 1);
                  }},
        LeavePath{"tab_change", [](OpenAtSecond& s) { s.app.host.click(s.app.w.TabImage(trainer::AllWordMode)); }},
        LeavePath{"shut_down", [](OpenAtSecond& s) { s.app.w.unload(); }}),
    [](const auto& row) { return std::string(row.param.name); });

// Paste reaches every typing box of the window through its page: what is pasted is judged, and a
// note pasted with "*" and "#" is stored without them.
struct PasteCase {
    const char* name;
    SettingsFields settings;
    forms::TextBox& (*box)(MainWindow&);
    std::function<void(TrainerApp&, forms::TextBox&)> paste;
    std::function<void(OpenAtSecond&)> expect;
};

TEST(Paste, EveryTypingBoxTakesItAndItsPageJudgesIt) {
    using platform::ClipboardMode;
    auto ctrlV = [](TrainerApp& app, forms::TextBox&) { app.host.pressKey(app.w, 'V', forms::kCtrlMask); };
    const PasteCase cases[] = {
        {"dictation, Ctrl+V", SettingsFields().Set(3, u"4").Set(33, u"2"),
         [](MainWindow& w) -> forms::TextBox& { return w.WriteWordText; }, ctrlV,
         [](OpenAtSecond& s) {
             EXPECT_EQ(s.app.w.WriteWordIndex, 3);  // "Good" right, the box on "morning"
             EXPECT_EQ(s.app.w.SenFractionLabel, u"100");
         }},
        {"free spelling, Shift+Insert and Enter", SettingsFields().Set(3, u"7").Set(33, u"1"),
         [](MainWindow& w) -> forms::TextBox& { return w.WriteText; },
         [](TrainerApp& app, forms::TextBox&) {
             app.host.setClipboardText(ClipboardMode::Clipboard, u"Good morning.");
             app.host.pressKey(app.w, forms::kKeyInsert, forms::kShiftMask);
             app.host.pressKey(app.w, forms::kKeyEnter);
         },
         [](OpenAtSecond& s) { EXPECT_EQ(s.app.w.CurrentSenIndex, 2); }},
        {"fill-in, the context menu", SettingsFields().Set(3, u"9"),
         [](MainWindow& w) -> forms::TextBox& { return w.CurrentWordWriteText; },
         [](TrainerApp& app, forms::TextBox& box) {
             app.host.setClipboardText(ClipboardMode::Clipboard, u"morning");
             app.host.pickEditCommand(platform::EditCommand::Paste);
             app.host.click(box, forms::kRightButton);
         },
         [](OpenAtSecond& s) { EXPECT_TRUE(s.app.w.Picture7.visible()); }},
        {"note, the middle button", SettingsFields(),
         [](MainWindow& w) -> forms::TextBox& { return w.SenNoteText; },
         [](TrainerApp& app, forms::TextBox& box) {
             app.host.setClipboardText(ClipboardMode::Selection, u"say *it*\ntwice #2");
             app.host.click(box, forms::kMiddleButton, 0, 6000, 100);
             EXPECT_EQ(box.text(), u"say *it*\r\ntwice #2");  // the box keeps what was pasted
             app.host.pressKey(app.w, vk::PageDown);
         },
         [](OpenAtSecond& s) { EXPECT_EQ(s.NoteInFile(1), u"say ＊it＊\r\ntwice ＃2"); }},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenAtSecond s(c.settings, 1);
        forms::TextBox& box = c.box(s.app.w);
        s.app.host.click(box, forms::kLeftButton, 0, 6000, 100);
        ASSERT_TRUE(box.hasFocus());
        s.app.host.setClipboardText(ClipboardMode::Clipboard, u"good ");
        c.paste(s.app, box);
        c.expect(s);
        EXPECT_EQ(s.app.host.pendingAnswers(), 0u);
    }
}

std::u16string LessonFile(const TrainerApp& app) {
    const text::LoadedDocument saved = text::LoadDocument(app.At({u"Book", kPlainBook, u"1.dat"}));
    return saved.ok() ? saved.document.text : u"<unreadable>";
}

// Mended: Ctrl released in another window or in a notice never reached the trainer, so a plain
// click on coming back marked the word as a key word and rewrote the lesson file.
TEST(HeldCtrl, IsLetGoWhenTheWindowStopsBeingActive) {
    const struct {
        const char* name;
        std::function<void(TrainerApp&)> elsewhere;
    } cases[] = {
        {"another window", [](TrainerApp& app) { app.host.activateOtherWindow(app.w); }},
        {"a notice", [](TrainerApp& app) {
             app.w.host().messageBox(u"提示", u"提示", platform::MessageIcon::Information, platform::MessageButtons::Ok);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenAtSecond s;
        MainWindow& w = s.app.w;
        const std::u16string file = LessonFile(s.app);
        s.app.host.keyDown(w, vk::Ctrl);
        c.elsewhere(s.app);  // Ctrl goes up there
        EXPECT_FALSE(w.CtrlDown);
        EXPECT_EQ(w.CtrlDownFlag, 0);

        s.app.host.click(w.SenWordLabel(1));
        EXPECT_TRUE(w.WordPicture.visible());  // the card, as a plain click shows it
        EXPECT_EQ(w.SenWordLabel(1).foreColor(), w.SenWordLabel(0).foreColor());
        EXPECT_EQ(LessonFile(s.app), file);
    }
}

// Mended: the box of a double click took the last release, the model kept the double-clicked word
// captured, and the next Ctrl+right click marked that word instead of the one clicked.
TEST(DoubleClickBox, ACtrlRightClickAfterItMarksTheWordClicked) {
    OpenAtSecond s(SettingsFields().Set(3, u"1").Set(7, u"0"));  // full text, Chinese hidden
    MainWindow& w = s.app.w;
    // Labels: sentence 1 "Good"(1) " "(2) "morning"(3) "."(4), its marker(5); sentence 2 "Hi"(6)...
    forms::Label& good = w.AllWordTextLabel(1);
    forms::Label& hi = w.AllWordTextLabel(6);
    ASSERT_EQ(good.caption(), u"Good");
    ASSERT_EQ(hi.caption(), u"Hi");

    s.app.host.doubleClick(good);
    ASSERT_EQ(s.app.host.messageBoxes().size(), 1u);
    EXPECT_EQ(s.app.host.messageBoxes()[0].title, u"中文");
    s.app.host.keyDown(w, vk::Ctrl);
    s.app.host.click(hi, forms::kRightButton, forms::kCtrlMask);
    s.app.host.keyUp(w, vk::Ctrl, forms::kCtrlMask);

    const std::u16string file = LessonFile(s.app);
    EXPECT_NE(file.find(u"^Hi$hi$◆^"), std::u16string::npos) << ToUtf8ForTest(file);
    EXPECT_NE(file.find(u"^Good$good$^"), std::u16string::npos) << ToUtf8ForTest(file);
    EXPECT_EQ(hi.foreColor(), w.Label6);
    EXPECT_EQ(good.foreColor(), w.AllWordTextLabel(0).foreColor());
    EXPECT_EQ(w.WordEnglishTextLabel.caption(), u"hi");  // the card shows the clicked word
}

}  // namespace
}  // namespace frame_test
