/*
 * Checks what loading a lesson sets up: titles, text, recording, volume, counters and the pause
 * timer. Tests lay out a book, start the bar and, where a second load matters, choose a lesson in
 * List1 and call loadlesson, whose result tells whether it loaded and what went wrong. List
 * positions count from 0 and lesson numbers from 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "mini_app.h"
#include "support/printers.h"

namespace mini_test {
namespace {

struct RecordingCase {
    const char* name;
    const char16_t* book;
    int lesson;
    const char16_t* file;  // under \Sound\<book>\ .
    int volume;
    friend void PrintTo(const RecordingCase& c, std::ostream* os) { *os << c.name; }
};

class RecordingTest : public ::testing::TestWithParam<RecordingCase> {};

TEST_P(RecordingTest, TheBookChoosesTheRecordingAndItsVolume) {
    const RecordingCase& c = GetParam();
    MiniApp app;
    app.WriteBookList(c.book, 20);
    app.WriteLesson(c.book, c.lesson, StandardLesson(c.lesson, 2));
    const std::u16string url = app.AddRecording(c.book, c.file);
    // The saved position is 0-based, so lesson 12 is stored as 11.
    app.WriteSettings(BarFields().Set(1, content::DecimalText(c.lesson - 1)).Set(10, c.book));
    mini::Bar& bar = app.Start();
    EXPECT_TRUE(app.host.messageBoxes().empty());
    EXPECT_EQ(app.Player().url(), url);
    EXPECT_EQ(app.Player().volume(), c.volume);
    // The player must not begin by itself when it is given a recording.
    EXPECT_FALSE(bar.WindowsMediaPlayer1.autoStart());
}

// The file name comes from the book and the lesson: mostly the lesson number, but lesson 9 of the
// book with shared recordings uses 2.mp3. Volume goes by book as well, 50 and 70 for two of them
// and 100 for the others here.
INSTANTIATE_TEST_SUITE_P(
    Books, RecordingTest,
    ::testing::Values(RecordingCase{"video_book", u"走遍美国", 12, u"12.wmv", 50},
                      RecordingCase{"louder_book", u"英语900句", 12, u"12.mp3", 70},
                      RecordingCase{"ordinary_book", u"新概念英语第一册", 12, u"12.mp3", 100},
                      RecordingCase{"trainers_second_video_book_is_ordinary", u"新概念英语第二册", 12, u"12.mp3", 100},
                      RecordingCase{"shared_recording", u"英语口语8000句", 9, u"2.mp3", 100}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(BarLoading, ASharedAudioLessonNoFileCoversKeepsTheRecordingItHad) {
    MiniApp app;
    const std::u16string book = u"雅思口语900句";  // its files cover lessons 1 to 75
    app.WriteBookList(book, 80);
    // Two lessons are enough for a list of 80, as no other is opened.
    app.WriteLesson(book, 1, StandardLesson(1, 1));
    app.WriteLesson(book, 80, StandardLesson(80, 1));
    const std::u16string first = app.AddRecording(book, u"1.mp3");
    app.WriteSettings(BarFields().Set(10, book).Set(4, u"0"));
    mini::Bar& bar = app.Start();
    ASSERT_EQ(app.Player().url(), first);
    bar.List1.setListIndex(79);
    // A lesson outside the shared recordings still loads its text. The player keeps the file of
    // lesson 1, so a loaded result does not promise a recording that belongs to the lesson.
    EXPECT_TRUE(bar.loadlesson().loaded);
    EXPECT_EQ(app.Player().url(), first);
    EXPECT_EQ(app.Player().volume(), 100);
    EXPECT_EQ(bar.Label1.caption(), u"Lesson 80 sentence 1.");
}

TEST(BarLoading, TheBookListGivesTheLessonTitlesInOrder) {
    MiniApp app;
    // Three titles between four carets: the outer ones must not add empty entries. Position 2 then
    // picks "C", which is lesson file 3.
    app.Write({u"SETTING", u"BookList", std::u16string(kBook) + u".dat"}, u"^A^B^C^");
    for (int n = 1; n <= 3; ++n) app.WriteLesson(kBook, n, StandardLesson(n, 1));
    app.WriteSettings(BarFields().Set(1, u"2"));
    mini::Bar& bar = app.Start();
    ASSERT_EQ(bar.List1.listCount(), 3);
    EXPECT_EQ(bar.List1.list(0), u"A");
    EXPECT_EQ(bar.List1.list(2), u"C");
    EXPECT_EQ(bar.List1.text(), u"C");
    EXPECT_EQ(bar.Label1.caption(), u"Lesson 3 sentence 1.");
}

TEST(BarLoading, AfterALoadSentenceOneIsCurrentWithTheSavedCountInForce) {
    MiniApp app;
    app.LayOutBook(kBook, 4, 4, 5);
    app.WriteSettings(BarFields().Set(4, u"4").Set(5, u"2"));
    mini::Bar& bar = app.Start();
    // Moves on and changes the count first, so that the load has something to put back.
    app.host.pressKey(bar, kPageDown);
    bar.Combo2.setText(u"0");
    EXPECT_EQ(bar.loadlesson().problem, u"");
    EXPECT_EQ(bar.Label3.caption(), u"1");
    EXPECT_EQ(bar.Label4.caption(), u"5");
    EXPECT_EQ(bar.RecordStartPos, 1u);
    EXPECT_FALSE(bar.Command2.enabled());
    EXPECT_TRUE(bar.Command1.enabled());
    // The count comes from the saved settings again, not from the 0 typed into the box.
    EXPECT_EQ(bar.Combo2.text(), u"4");
    EXPECT_EQ(bar.Combo3.text(), u"2");
    // A pause of 2 gives 2 x 1000 + 10. The interval is ready, but the timer stays off until a
    // reading has to be followed by a pause.
    EXPECT_EQ(bar.Timer2.interval(), 2010);
    EXPECT_FALSE(bar.Timer2.enabled());
}

TEST(BarLoading, ARefusedLessonKeepsTheLessonLoadedBefore) {
    MiniApp app;
    // Four titles but lesson files for the first two, so position 3 names a lesson that cannot be
    // opened.
    app.LayOutBook(kBook, 4, 2);
    app.WriteSettings(BarFields().Set(4, u"0"));
    mini::Bar& bar = app.Start();
    const std::u16string url = app.Player().url();
    bar.List1.setListIndex(3);
    const mini::LessonLoad load = bar.loadlesson();
    EXPECT_FALSE(load.loaded);
    EXPECT_EQ(load.problem, u"无法打开课文“Lesson 4”（新概念英语第一册 第 4 课）：找不到文件或它所在的文件夹。");
    // Text, sentence count and recording must all still be those of lesson 1; a load that gave up
    // halfway would show in one of them.
    EXPECT_EQ(bar.Label1.caption(), u"Lesson 1 sentence 1.");
    EXPECT_EQ(bar.Label4.caption(), u"3");
    EXPECT_EQ(app.Player().url(), url);
}

}  // namespace
}  // namespace mini_test
