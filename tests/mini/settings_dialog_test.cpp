#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "mini_app.h"
#include "support/printers.h"

namespace mini_test {
namespace {

constexpr std::u16string_view kOtherBook = u"英语900句";  // volume 70

// The bar on lesson 2 of four, range Lesson 2 to Lesson 3, count 2, pause 3, and its dialog open.
class SettingsDialog : public ::testing::Test {
protected:
    SettingsDialog() {
        app.LayOutBook(kBook, 4, 4);
        app.LayOutBook(kOtherBook, 3, 3);
        app.WriteSettings(BarFields()
                              .Set(1, u"1")
                              .Set(4, u"2")
                              .Set(5, u"3")
                              .Set(8, u"Lesson 3")
                              .Set(9, u"1")
                              .Set(11, u"8421504")
                              .Set(12, u"255"));
        app.Start();
        app.host.pickPopupItem("AR5");
        app.host.click(bar(), forms::kRightButton);
    }
    mini::Bar& bar() { return *app.bar; }
    mini::SettingsDialog& dialog() { return *bar().Form2(); }
    MiniApp app;
};

TEST_F(SettingsDialog, OpensOnTheBarsState) {
    mini::SettingsDialog& d = dialog();
    EXPECT_TRUE(d.visible());
    EXPECT_EQ(d.caption(), u"设置");
    EXPECT_FALSE(d.alwaysOnTop());
    EXPECT_FALSE(d.showInTaskbar());
    EXPECT_EQ(d.width(), 5280);
    EXPECT_EQ(d.height(), 5100);
    // Centred on the 1920 x 1080 screen.
    EXPECT_EQ(d.left(), (28800 - 5280) / 2);
    EXPECT_EQ(d.Combo1.listCount(), 23);
    EXPECT_EQ(d.Combo1.list(0), u"走遍美国");
    EXPECT_EQ(d.Combo1.text(), kBook);
    EXPECT_EQ(d.Combo2.listCount(), 4);
    EXPECT_EQ(d.Combo2.listIndex(), 1);
    EXPECT_EQ(d.Combo5.text(), u"Lesson 3");
    EXPECT_EQ(d.Combo3.listCount(), 11);
    EXPECT_EQ(d.Combo3.text(), u"2");
    EXPECT_EQ(d.Combo4.listCount(), 14);
    EXPECT_EQ(d.Combo4.list(13), u"60");
    EXPECT_EQ(d.Combo4.text(), u"3");
    EXPECT_EQ(d.Picture6.backColor(), forms::Color{8421504});
    EXPECT_EQ(d.Picture8.backColor(), forms::Color{255});
    EXPECT_FALSE(d.Picture7.visible());
}

TEST_F(SettingsDialog, ABookPickTakesEffectAtOnceWhileTheLessonReadOnStays) {
    dialog().Combo1.setListIndex(1);  // 英语900句
    EXPECT_EQ(bar().Combo1.text(), kOtherBook);
    EXPECT_EQ(bar().List1.listCount(), 3);
    EXPECT_EQ(bar().List1.listIndex(), 0);
    EXPECT_EQ(dialog().Combo2.listCount(), 3);
    EXPECT_EQ(dialog().Combo2.listIndex(), 0);
    EXPECT_EQ(dialog().Combo5.listIndex(), 0);
    EXPECT_EQ(bar().Label1.caption(), u"Lesson 2 sentence 1.");
    EXPECT_EQ(app.Player().url(), text::FromUtf8(app.At({u"Sound", kBook, u"2.mp3"}).string()));
}

// Fault mended: a book without a list emptied the bar's lessons and left it with nothing to read.
TEST_F(SettingsDialog, ABookWhoseListIsMissingIsRefusedWithANotice) {
    dialog().Combo1.setListIndex(2);  // no list laid out
    ASSERT_EQ(app.host.messageBoxes().size(), 1u);
    EXPECT_NE(app.host.messageBoxes().front().text.find(u"书本仍为“新概念英语第一册”"), std::u16string::npos);
    EXPECT_EQ(bar().Combo1.text(), kBook);
    EXPECT_EQ(bar().List1.listCount(), 4);
    EXPECT_EQ(dialog().Combo1.text(), kBook);
    EXPECT_EQ(dialog().Combo2.listCount(), 4);
}

TEST_F(SettingsDialog, StartAndEndPicksKeepTheRangeInOrder) {
    mini::SettingsDialog& d = dialog();
    d.Combo2.setListIndex(3);
    EXPECT_EQ(d.Combo5.listIndex(), 3);
    d.Combo2.setListIndex(0);
    EXPECT_EQ(d.Combo5.listIndex(), 0);
    d.Combo2.setListIndex(2);
    d.Combo5.setListIndex(1);
    EXPECT_EQ(d.Combo5.listIndex(), 2);
    d.Combo5.setListIndex(3);
    EXPECT_EQ(d.Combo5.listIndex(), 3);
}

TEST_F(SettingsDialog, CountAndPausePicksActAtOnceAndStayAfterCancel) {
    mini::SettingsDialog& d = dialog();
    app.host.advance(kReading_ms);
    ASSERT_EQ(bar().ReadCounter, 1);
    d.Combo3.setListIndex(5);
    EXPECT_EQ(bar().Combo2.text(), u"5");
    EXPECT_EQ(bar().Mode1Count, 5);
    EXPECT_EQ(bar().ReadCounter, 0);
    d.Combo4.setListIndex(12);  // 30 s
    EXPECT_EQ(bar().Combo3.text(), u"30");
    EXPECT_EQ(bar().Mode1Pause, 30);
    EXPECT_EQ(bar().Timer2.interval(), 30010);
    EXPECT_TRUE(bar().Timer2.enabled());  // the pause under way runs on
    app.host.click(d.Command2);
    EXPECT_FALSE(d.loaded());
    EXPECT_EQ(bar().Combo2.text(), u"5");
    app.Close();
    EXPECT_EQ(app.SavedSettings().substr(0, 10), u"1\\1\\1\\5\\30");
}

TEST_F(SettingsDialog, APaletteColourColoursItsSwatchOnlyAndCancelDropsIt) {
    mini::SettingsDialog& d = dialog();
    app.host.click(d.Picture8);
    EXPECT_TRUE(d.Picture7.visible());
    EXPECT_EQ(d.Picture7.left(), 165 + 3090);
    EXPECT_EQ(d.Picture7.top(), 2445);
    app.host.move(d.Label2(13), 0, 0, 5, 5);
    EXPECT_TRUE(d.Shape6.visible());
    EXPECT_EQ(d.Shape6.left(), 480 - 30);
    EXPECT_EQ(d.Shape6.top(), 975 - 30);
    app.host.click(d.Label2(13), forms::kRightButton);
    EXPECT_EQ(d.Picture8.backColor(), forms::Color{0x00FF0000});
    EXPECT_EQ(d.Picture6.backColor(), forms::Color{8421504});
    EXPECT_FALSE(d.Picture7.visible());
    EXPECT_FALSE(d.Shape6.visible());

    app.host.click(d.Picture6);
    EXPECT_EQ(d.Picture7.left(), 165 + 1125);
    app.host.click(d.Frame1);
    EXPECT_FALSE(d.Picture7.visible());

    app.host.click(d.Command3);
    EXPECT_EQ(bar().Label1.foreColor(), forms::Color{255});
}

TEST_F(SettingsDialog, OkSetsTheRangeAndColoursAndLoadsTheStartLessonTwice) {
    mini::SettingsDialog& d = dialog();
    d.Combo1.setListIndex(1);  // 英语900句
    d.Combo2.setListIndex(1);
    d.Combo5.setListIndex(2);
    app.host.click(d.Picture6);
    app.host.click(d.Label2(7));
    app.host.click(d.Picture8);
    app.host.click(d.Label2(4));
    const std::size_t opens_before = app.host.fakeMedia().ops("WindowsMediaPlayer1").size();
    app.host.click(d.Command1);

    EXPECT_FALSE(d.loaded());
    EXPECT_EQ(bar().Combo1.text(), kOtherBook);
    EXPECT_EQ(bar().List1.listIndex(), 1);
    EXPECT_EQ(bar().HN, 1);
    EXPECT_EQ(bar().Combo6.text(), u"Lesson 3");
    EXPECT_EQ(bar().backColor(), forms::Color{0x0000FFFF});
    EXPECT_EQ(bar().Label1.foreColor(), forms::Color{0x00800000});
    EXPECT_EQ(bar().Label2.foreColor(), forms::Color{0x00800000});
    EXPECT_EQ(bar().Label1.caption(), u"Lesson 2 sentence 1.");
    EXPECT_EQ(app.Player().volume(), 70);
    EXPECT_TRUE(bar().Timer3.enabled());

    // 10 ms later the lesson is loaded again: its recording opened anew and its reading restarted.
    const std::u16string url = text::FromUtf8(app.At({u"Sound", kOtherBook, u"2.mp3"}).string());
    auto opens = [&] {
        std::size_t n = 0;
        const std::vector<std::string> ops = app.host.fakeMedia().ops("WindowsMediaPlayer1");
        for (std::size_t i = opens_before; i < ops.size(); ++i)
            if (ops[i] == "WindowsMediaPlayer1 open " + text::ToUtf8(url)) ++n;
        return n;
    };
    EXPECT_EQ(opens(), 1u);
    app.host.advance(10);
    EXPECT_EQ(opens(), 2u);
    EXPECT_FALSE(bar().Timer3.enabled());
    EXPECT_TRUE(app.host.messageBoxes().empty());

    // The choices are saved when the bar closes and are there at the next start.
    app.Close();
    mini::Bar& again = app.Start();
    EXPECT_EQ(again.Combo1.text(), kOtherBook);
    EXPECT_EQ(again.List1.listIndex(), 1);
    EXPECT_EQ(again.HN, 1);
    EXPECT_EQ(again.Combo6.text(), u"Lesson 3");
    EXPECT_EQ(again.backColor(), forms::Color{0x0000FFFF});
    EXPECT_EQ(again.Label2.foreColor(), forms::Color{0x00800000});
}

TEST_F(SettingsDialog, OkWithNothingChangedRestartsTheRangeAtItsStartLesson) {
    app.host.advance(3 * (kReading_ms + 3010) * 2);
    ASSERT_EQ(app.Lesson(), 3);
    app.host.click(dialog().Command1);
    EXPECT_EQ(app.Lesson(), 2);
    EXPECT_EQ(app.Sentence(), 1);
}

// The dialog's OK on what it may be given. The fixture's range is Lesson 2 to Lesson 3 (HN 1).
struct OkCase {
    const char* name;
    std::function<void(MiniApp&, mini::SettingsDialog&)> choose;
    bool taken;              // the range is set and the dialog closed
    int lesson;              // the lesson read afterwards
    int start;               // HN afterwards
    std::u16string end;      // the end lesson afterwards
    std::u16string notice;   // a line of the one notice; empty: none
};

void PrintTo(const OkCase& c, std::ostream* os) { *os << c.name; }

class OkTest : public SettingsDialog, public ::testing::WithParamInterface<OkCase> {};

TEST_P(OkTest, OkTakesOnlyLessonsOfTheListThatCanBeRead) {
    const OkCase& c = GetParam();
    c.choose(app, dialog());
    app.host.click(dialog().Command1);
    EXPECT_EQ(!dialog().loaded(), c.taken);
    EXPECT_EQ(app.Lesson(), c.lesson);
    EXPECT_EQ(bar().HN, c.start);
    EXPECT_EQ(bar().Combo6.text(), c.end);
    EXPECT_EQ(bar().Label1.caption(), u"Lesson " + content::DecimalText(c.lesson) + u" sentence 1.");
    if (c.notice.empty()) {
        EXPECT_TRUE(app.host.messageBoxes().empty());
    } else {
        ASSERT_EQ(app.host.messageBoxes().size(), 1u);
        EXPECT_NE(app.host.messageBoxes().front().text.find(c.notice), std::u16string::npos)
            << ToUtf8ForTest(app.host.messageBoxes().front().text);
    }
    // What is saved is the range in force: the next start finds it again.
    app.Close();
    mini::Bar& again = app.Start();
    EXPECT_EQ(again.HN, c.start);
    EXPECT_EQ(again.Combo6.text(), c.end);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, OkTest,
    ::testing::Values(
        OkCase{"picked_lessons", [](MiniApp&, mini::SettingsDialog& d) { d.Combo2.setListIndex(2); }, true, 3, 2,
               u"Lesson 3", u""},
        OkCase{"typed_start_lesson_with_blanks",
               [](MiniApp&, mini::SettingsDialog& d) {
                   d.Combo2.setText(u" Lesson 3 ");
                   d.Combo5.setText(u"Lesson 4");
               },
               true, 3, 2, u"Lesson 4", u""},
        // Fault mended: a typed start lesson that is no lesson became lesson 1 silently.
        OkCase{"typed_start_lesson_that_is_none",
               [](MiniApp&, mini::SettingsDialog& d) { d.Combo2.setText(u"Lesson 9"); }, false, 2, 1, u"Lesson 3",
               u"起始课文“Lesson 9”不是本书的课文"},
        // Fault mended: a typed end lesson that is no lesson was stored as it stood.
        OkCase{"typed_end_lesson_that_is_none",
               [](MiniApp&, mini::SettingsDialog& d) { d.Combo5.setText(u"第十课"); }, false, 2, 1, u"Lesson 3",
               u"结束课文“第十课”不是本书的课文"},
        // Fault mended: a start lesson that could not be loaded left the list on it while the old
        // lesson read, and its position was saved.
        OkCase{"start_lesson_that_cannot_be_loaded",
               [](MiniApp& a, mini::SettingsDialog& d) {
                   std::filesystem::remove(a.At({u"Book", kBook, u"3.dat"}));
                   d.Combo2.setListIndex(2);
               },
               false, 2, 1, u"Lesson 3", u"阅读范围保持不变"},
        OkCase{"start_lesson_without_its_recording",
               [](MiniApp& a, mini::SettingsDialog& d) {
                   a.host.fakeMedia().removeMedia(text::FromUtf8(a.At({u"Sound", kBook, u"3.mp3"}).string()));
                   d.Combo2.setListIndex(2);
                   d.Combo5.setListIndex(3);
               },
               true, 4, 2, u"Lesson 4", u"跳过课文“Lesson 3”"}),
    [](const auto& row) { return std::string(row.param.name); });

// Fault mended: an end title holding a "\\" lost it on save, so after a restart it named no
// lesson and the range ran on to the end of the book.
TEST(SettingsDialogRange, AnEndTitleWithABackslashIsFoundAgainAtTheNextStart) {
    MiniApp app;
    app.LayOutBook(kBook, 4, 4);
    app.Write({u"SETTING", u"BookList", std::u16string(kBook) + u".dat"}, u"^Lesson 1^Part\\2^Lesson 3^Lesson 4^");
    app.WriteSettings(BarFields());
    app.Start();
    app.host.pickPopupItem("AR5");
    app.host.click(*app.bar, forms::kRightButton);
    app.bar->Form2()->Combo5.setListIndex(1);
    app.host.click(app.bar->Form2()->Command1);
    ASSERT_EQ(app.bar->Combo6.text(), u"Part\\2");
    app.Close();
    EXPECT_EQ(app.SavedSettings().find(u"\\Part\\2\\"), std::u16string::npos);
    mini::Bar& again = app.Start();
    EXPECT_EQ(again.Combo6.text(), u"Part\\2");
    // The range ends there: after lesson 2, lesson 1 again.
    app.host.advance(2 * 3 * (kReading_ms + 10) + 100);
    EXPECT_EQ(app.Lesson(), 1);
}

// Fault mended: a typed book name was taken as the book while the lists held another book's lessons.
TEST_F(SettingsDialog, ATypedBookIsTakenAsAPickOnOk) {
    dialog().Combo1.setText(std::u16string(kOtherBook));
    app.host.click(dialog().Command1);
    EXPECT_EQ(bar().Combo1.text(), kOtherBook);
    EXPECT_EQ(bar().List1.listIndex(), 0);
    EXPECT_EQ(bar().Label1.caption(), u"Lesson 1 sentence 1.");

    app.host.pickPopupItem("AR5");
    app.host.click(bar(), forms::kRightButton);
    dialog().Combo1.setText(u"没有这本书");
    app.host.click(dialog().Command1);
    EXPECT_TRUE(dialog().loaded());  // nothing applied: the learner picks again
    EXPECT_EQ(bar().Combo1.text(), kOtherBook);
}

TEST_F(SettingsDialog, ADragOnTheBackgroundMovesTheDialog) {
    mini::SettingsDialog& d = dialog();
    const forms::Twips left = d.left();
    const forms::Twips top = d.top();
    app.host.press(d, forms::kLeftButton, 0, 1000, 200);
    app.host.move(d, forms::kLeftButton, 0, 1300, 100);
    EXPECT_EQ(d.left(), left + 300);
    EXPECT_EQ(d.top(), top - 100);
}

TEST_F(SettingsDialog, ClosingTheBarClosesTheDialogAndEndsTheProgram) {
    app.Close();
    EXPECT_FALSE(dialog().loaded());
    EXPECT_FALSE(bar().loaded());
}

TEST_F(SettingsDialog, OpeningAgainAfterCloseBuildsTheDialogAnew) {
    dialog().Combo4.setListIndex(2);
    app.host.click(dialog().Command2);
    app.host.pickPopupItem("AR5");
    app.host.click(bar(), forms::kRightButton);
    EXPECT_TRUE(dialog().loaded());
    EXPECT_EQ(dialog().Combo4.text(), u"2");
    EXPECT_EQ(dialog().Combo1.listCount(), 23);
}

}  // namespace
}  // namespace mini_test
