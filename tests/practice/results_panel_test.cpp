/*
 * Tests the results panel over real lesson and results files in the app folder: what its lists and
 * counts show, what picking a sentence does, and what clearing a lesson or a book writes back.
 * Done marks live in two places, per sentence in the lesson files and per lesson in the book's
 * results file, and clearing has to keep both in step with the window. The tests therefore write
 * the files first, open a lesson, show the panel and only then act.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "practice/dictation_app.h"
#include "support/printers.h"

namespace practice_test {
namespace {

// Sentence 1 of kGoodMorning passed.
constexpr std::u16string_view kGoodMorningDone = u"^Good$good$^ ^morning$morning$^.^#早上好#0#1#note one#1#";

// Copies the list in order, so a test compares the whole list at once and a stray or missing item
// shows up.
std::vector<std::u16string> Items(const forms::ListBox& list) {
    std::vector<std::u16string> items;
    for (int i = 0; i < list.listCount(); ++i) items.push_back(list.list(i));
    return items;
}

using Lines = std::vector<std::u16string>;

class ResultsPanel : public ::testing::Test {
protected:
    void Open(std::initializer_list<std::u16string_view> records, int lesson = 1, int start = 1) {
        app.WriteLesson(kPlainBook, lesson, LessonOf(records));
        app.OpenLesson(lesson, start);
    }
    void Results(std::u16string_view text) { app.WriteResults(kPlainBook, text); }
    // A release over a list with item `index` selected.
    void Pick(forms::ListBox& list, int index) {
        // The selection is set before the click because the click is what the panel acts on, and
        // it needs the selected item by then.
        list.setListIndex(index);
        app.host.click(list);
    }

    DictationApp app;
    // Bound to the window inside app, so it must stay declared after app.
    trainer::Form1& w = app.w;
};

struct ListsCase {
    const char* name;
    std::vector<std::u16string_view> records;
    const char16_t* results;  // nullptr: the book has no results file
    Lines open_sentences, passed_sentences, completed_lessons, open_lessons;
    std::u16string book_counts;
    // Left edge of the book's progress bar, which slides from -10575 with nothing done to 0 with
    // everything done.
    double book_bar_left;
};

TEST_F(ResultsPanel, ShowsTheSentencesOfTheLessonAndTheLessonsOfTheBook) {
    // The bar's left edge is 10575 * done / total - 10575. In the first row "Unit 4" has no mark
    // and is not counted, so one of three gives 3525 - 10575 = -7050. A book with no lessons
    // counted has the bar at -10575, as if nothing were done. A list with nothing to show holds
    // one line of text instead of being empty.
    const ListsCase cases[] = {
        {"some of each", {kGoodMorning, kHi, kYesDone}, u"^★Unit 2^☆Unit 1^Unit 4^☆Unit 3^",
         {u"1.Good morning.", u"2.Hi!"}, {u"3.Yes"}, {u"Unit 2"}, {u"Unit 1", u"Unit 3"},
         u"本册共有3课，已听写完成1课", 10575.0 / 3 - 10575},
        {"nothing passed", {kGoodMorning, kHi}, u"^☆Unit 1^", {u"1.Good morning.", u"2.Hi!"}, {u"没有听写完成的句子"},
         {u"没有听写完成的课程"}, {u"Unit 1"}, u"本册共有1课，已听写完成0课", -10575},
        {"everything passed", {kYesDone}, u"^★Unit 1^", {u"本课已听写完成"}, {u"1.Yes"}, {u"Unit 1"},
         {u"本册已听写完成"}, u"本册共有1课，已听写完成1课", 0},
        {"no results file", {kYesDone}, nullptr, {u"本课已听写完成"}, {u"1.Yes"}, {u"没有听写完成的课程"},
         {u"无法读取本册的成绩文件"}, u"本册共有0课，已听写完成0课", -10575},
    };
    for (const ListsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one app folder. Without this, the last row would still find the results
        // file written by the row before it.
        std::filesystem::remove(app.At({u"SETTING", u"Results", std::u16string(kPlainBook) + u".dat"}));
        if (c.results) Results(c.results);
        std::u16string lesson = u"*";
        // Builds the lesson text with a "*" before, between and after the records.
        for (std::u16string_view r : c.records) lesson += std::u16string(r) + u"*";
        app.WriteLesson(kPlainBook, 1, lesson);
        app.OpenLesson(1);

        app.host.click(w.Image1);
        EXPECT_TRUE(w.ResultsPicture.visible());
        EXPECT_EQ(Items(w.List1), c.open_sentences);
        // The number before a sentence is its place in the lesson, not in the list: "3.Yes" is the
        // first item here.
        EXPECT_EQ(Items(w.List2), c.passed_sentences);
        EXPECT_EQ(Items(w.List3), c.completed_lessons);
        EXPECT_EQ(Items(w.List4), c.open_lessons);
        EXPECT_EQ(w.Label1(34).caption(), c.book_counts);
        EXPECT_DOUBLE_EQ(w.BookWidthPicture.left(), c.book_bar_left);
        // Centred in the standard window, halves in whole twips.
        EXPECT_EQ(w.ResultsPicture.left(), 428);
        EXPECT_EQ(w.ResultsPicture.top(), 525);
        // Closed at the end of each row, so that the next row's visibility check depends on its
        // own click.
        app.host.click(w.ExitResultsCommand);
        EXPECT_FALSE(w.ResultsPicture.visible());
    }
}

TEST_F(ResultsPanel, ThePageChosenStaysForTheNextShowing) {
    Results(u"^☆Unit 1^");
    Open({kGoodMorning, kHi});
    app.results.ShowResults();
    EXPECT_TRUE(w.BookPicture.visible());
    // Option2 hides the book page; closing and showing the panel again must not bring that page
    // back.
    app.host.click(w.Option2);
    EXPECT_FALSE(w.BookPicture.visible());
    app.host.click(w.CloseResultsCommand);
    app.results.ShowResults();
    EXPECT_FALSE(w.BookPicture.visible());
    app.host.click(w.Option1);
    EXPECT_TRUE(w.BookPicture.visible());
}

TEST_F(ResultsPanel, PickingASentenceDictatesIt) {
    Results(u"^☆Unit 1^");
    Open({kGoodMorning, kHi});
    app.results.ShowResults();
    app.host.click(w.Option2);

    // The placeholder, and a release with nothing selected, do nothing.
    app.host.click(w.List2);
    // No sentence has been passed, so item 0 is only the placeholder text and must not be taken
    // for sentence 1.
    Pick(w.List2, 0);
    EXPECT_EQ(w.CurrentSenIndex, 1);
    EXPECT_TRUE(w.ResultsPicture.visible());

    // List positions start at 0 and sentences at 1, so item 1 is sentence 2.
    Pick(w.List1, 1);  // "2.Hi!"
    EXPECT_EQ(w.CurrentSenIndex, 2);
    EXPECT_FALSE(w.ResultsPicture.visible());
    // The learner can type at once: dictation stands at the first word with the input box focused.
    EXPECT_EQ(w.WriteWordIndex, 1);
    EXPECT_TRUE(w.WriteWordText.hasFocus());
    EXPECT_EQ(w.Label1(27).caption(), u"0 / 2");
}

TEST_F(ResultsPanel, ClearingALessonEmptiesItsDoneMarksAndItsEntry) {
    // "Unit 10" begins with "Unit 1", so this also checks that clearing lesson 1 leaves the longer
    // title's mark alone.
    Results(u"^★Unit 10^★Unit 1^");
    // Opened on sentence 3, which is done, so clearing must also update the sentence on screen.
    Open({kGoodMorningDone, kHi, kYesDone}, 1, 3);
    ASSERT_TRUE(w.WriteDoneCuePicture.visible());
    app.results.ShowResults();
    app.host.click(w.Option2);
    app.host.click(w.ClearResultsCommand);

    // Only the done mark is emptied; the fields behind it, such as "tail" and "x", are written
    // back unchanged.
    EXPECT_EQ(app.LessonFile(1), LessonOf({kGoodMorning, kHi, u"^Yes$yes$^#是#2#3###tail#x#"}));
    EXPECT_EQ(app.ResultsFile(), u"^★Unit 10^☆Unit 1^");
    EXPECT_FALSE(w.ResultsPicture.visible());
    EXPECT_FALSE(w.WriteDoneCuePicture.visible());
    EXPECT_EQ(w.Label1(27).caption(), u"0 / 3");
    // A bar moved left by its full width shows no progress.
    EXPECT_EQ(w.WidthPicture.left(), -w.WidthPicture.width());
    EXPECT_TRUE(app.NewNotices().empty());

    // Pins the cleared sentence being skipped unscored (and its mark written back with its note):
    // the sentence current while clearing is dictated and scored again.
    app.Type(u"yes ");
    const auto notices = app.NewNotices();
    // Finishing the sentence again gives the pass notice, which shows that its done mark is gone
    // from memory as well as from the file.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].title, u"已过关");
    EXPECT_EQ(w.Label1(27).caption(), u"1 / 3");
}

// Mended: with the lesson file unwritable, clearing the lesson still unmarked its results entry
// and showed the lesson cleared, though the file kept every done mark.
TEST_F(ResultsPanel, ClearingALessonWhoseFileCannotBeWrittenChangesNothing) {
    Results(u"^★Unit 10^★Unit 1^");
    Open({kGoodMorningDone, kHi, kYesDone}, 1, 3);
    // A copy of the records in memory, to show that a failed save leaves them as they were.
    const std::vector<std::u16string> records = w.BasicLabel;
    const std::filesystem::path file = app.At({u"Book", kPlainBook, u"1.dat"});
    std::filesystem::remove(file);
    // This must come after Open, which needs the real file. The folder inside makes the new one
    // non-empty, so it can be neither removed nor replaced like an empty folder.
    std::filesystem::create_directories(file / "held");  // a folder the save cannot replace
    app.results.ShowResults();
    app.host.click(w.ClearResultsCommand);

    const auto notices = app.NewNotices();
    ASSERT_EQ(notices.size(), 1u);
    // Only the start of the message is compared; the reason inside the brackets is left open.
    EXPECT_EQ(notices[0].text.rfind(u"无法保存课文（", 0), 0u) << ToUtf8ForTest(notices[0].text);
    // The results entry may be cleared only once the lesson file is saved. Otherwise the book
    // would list the lesson as open while its file still held the done marks.
    EXPECT_EQ(app.ResultsFile(), u"^★Unit 10^★Unit 1^");
    EXPECT_EQ(w.BasicLabel, records);
    EXPECT_EQ(w.SenDoneFlag, u"1");
    EXPECT_TRUE(w.WriteDoneCuePicture.visible());
    EXPECT_EQ(w.Label1(27).caption(), u"2 / 3");
    // The panel stays open after a failure, whereas a successful clear closes it.
    EXPECT_TRUE(w.ResultsPicture.visible());
}

TEST_F(ResultsPanel, ClearingABookRewritesItsLessonFilesUpToTheFirstGap) {
    // There is no lesson 4, so the pass over the lesson files ends there and lesson 5 keeps its
    // done marks. The results file is handled as one text, so the entry of Unit 5 is cleared all
    // the same.
    Results(u"^★Unit 1^★Unit 2^☆Unit 3^★Unit 5^");
    app.WriteLesson(kPlainBook, 1, LessonOf({kGoodMorningDone}));
    app.WriteLesson(kPlainBook, 3, LessonOf({kYesDone}));
    app.WriteLesson(kPlainBook, 5, LessonOf({kYesDone}));
    // Lesson 2 is the one open, so its count on screen has to change together with its file.
    Open({kHi, kYesDone}, 2, 2);
    app.results.ShowResults();
    app.host.click(w.ClearBookResultsCommand);

    EXPECT_EQ(app.LessonFile(1), LessonOf({kGoodMorning}));
    EXPECT_EQ(app.LessonFile(2), LessonOf({kHi, u"^Yes$yes$^#是#2#3###tail#x#"}));
    EXPECT_EQ(app.LessonFile(3), LessonOf({u"^Yes$yes$^#是#2#3###tail#x#"}));
    EXPECT_EQ(app.LessonFile(5), LessonOf({kYesDone}));  // behind the gap
    EXPECT_EQ(app.ResultsFile(), u"^☆Unit 1^☆Unit 2^☆Unit 3^☆Unit 5^");
    EXPECT_FALSE(w.ResultsPicture.visible());
    EXPECT_EQ(w.Label1(27).caption(), u"0 / 2");
    const auto notices = app.NewNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].title, u"提示");
    EXPECT_EQ(notices[0].text, u"本册成绩清除完毕");
}

TEST_F(ResultsPanel, ClearingABookNamesWhatItCouldNotClear) {
    // Pins the book clear reporting success when a file was not written.
    const std::u16string cut_short = u"*^Yes$yes$^#是#2#3##1#";  // no closing "*"
    app.WriteLesson(kPlainBook, 2, cut_short);
    // No results file is written in this test, so clearing meets two failures: the cut-off lesson
    // 2 and the missing results file.
    Open({kYesDone});
    app.results.ShowResults();
    app.host.click(w.ClearBookResultsCommand);

    // A lesson file that cannot be read as records is left exactly as it was.
    EXPECT_EQ(app.LessonFile(2), cut_short);
    const auto notices = app.NewNotices();
    ASSERT_FALSE(notices.empty());
    // The report comes last and names both failures in one notice; notices before it are allowed.
    EXPECT_EQ(notices.back().text,
              u"本册成绩未能全部清除：\r\n第 2 课：文件内容不是课文格式，未作改动。\r\n成绩文件：找不到文件或它所在的文件夹。");
    // Clearing must not create a results file where there was none.
    EXPECT_FALSE(std::filesystem::exists(app.At({u"SETTING", u"Results", std::u16string(kPlainBook) + u".dat"})));
}

}  // namespace
}  // namespace practice_test
