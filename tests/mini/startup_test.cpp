#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "mini_app.h"
#include "support/printers.h"

namespace mini_test {
namespace {

TEST(BarStartUp, RestoresTheSavedBookRangeSwitchesCountsAndColours) {
    MiniApp app;
    app.LayOutBook(kBook, 4, 4);
    app.WriteSettings(BarFields()
                          .Set(1, u"2")
                          .Set(3, u"0")
                          .Set(4, u"2")
                          .Set(5, u"3")
                          .Set(8, u"Lesson 4")
                          .Set(9, u"1")
                          .Set(11, u"255")
                          .Set(12, u"65280"));
    mini::Bar& bar = app.Start();

    EXPECT_TRUE(app.host.messageBoxes().empty());
    EXPECT_TRUE(bar.visible());
    EXPECT_TRUE(bar.alwaysOnTop());
    EXPECT_FALSE(bar.showInTaskbar());
    EXPECT_EQ(bar.left(), 90);
    EXPECT_EQ(bar.top(), 60);
    EXPECT_EQ(bar.Combo1.text(), kBook);
    EXPECT_EQ(bar.List1.listCount(), 4);
    EXPECT_EQ(bar.List1.text(), u"Lesson 3");
    EXPECT_EQ(bar.HN, 1);
    EXPECT_EQ(bar.Combo6.text(), u"Lesson 4");
    EXPECT_EQ(bar.backColor(), forms::Color{255});
    EXPECT_EQ(bar.Label1.foreColor(), forms::Color{65280});
    EXPECT_EQ(bar.Label2.foreColor(), forms::Color{65280});
    // Chinese switch 0: the English line alone, lower down, and the menu item unchecked.
    EXPECT_FALSE(bar.AR9.checked());
    EXPECT_FALSE(bar.Label2.visible());
    EXPECT_EQ(bar.Label1.top(), 450);
    EXPECT_TRUE(bar.Label1.visible());
    // The saved count and pause are in force from the end of the load on; the pause is not running.
    EXPECT_EQ(bar.Combo2.text(), u"2");
    EXPECT_EQ(bar.Combo3.text(), u"3");
    EXPECT_EQ(bar.Timer2.interval(), 3010);
    EXPECT_FALSE(bar.Timer2.enabled());
    EXPECT_EQ(bar.ReadCounter, 0);
    // Lesson 3's first sentence is shown and being read, at the bar's rate and the book's volume.
    EXPECT_EQ(app.Sentence(), 1);
    EXPECT_EQ(bar.Label1.caption(), u"Lesson 3 sentence 1.");
    EXPECT_TRUE(bar.Timer1.enabled());
    EXPECT_EQ(app.Player().url(), text::FromUtf8(app.At({u"Sound", kBook, u"3.mp3"}).string()));
    EXPECT_EQ(app.Player().rate(), 1.0);
    EXPECT_EQ(app.Player().volume(), 100);
}

TEST(BarStartUp, ASecondRunStartsAsTheFirstEnded) {
    MiniApp app;
    app.LayOutBook(kBook, 4, 4);
    const BarFields saved =
        BarFields().Set(1, u"1").Set(2, u"0").Set(3, u"0").Set(4, u"03").Set(5, u"20").Set(6, u"3").Set(7, u"x");
    app.WriteSettings(saved);
    app.Start();
    app.Close();
    const std::u16string first = app.SavedSettings();
    // Counts and pauses come back as the numbers read: "03" as "3", "x" as "0".
    EXPECT_EQ(first, BarFields(saved).Set(4, u"3").Set(7, u"0").Text());

    mini::Bar& bar = app.Start();
    EXPECT_EQ(bar.List1.listIndex(), 1);
    EXPECT_FALSE(bar.Label1.visible());
    EXPECT_FALSE(bar.Label2.visible());
    EXPECT_EQ(bar.Mode2Count, 3);
    app.Close();
    EXPECT_EQ(app.SavedSettings(), first);
}

TEST(BarStartUp, FirstStartWithoutASettingsFileReadsTheFirstLessonOfTheFirstBook) {
    MiniApp app;
    app.WriteBookList(kVideoBook, 78);
    app.WriteLesson(kVideoBook, 1, StandardLesson(1, 2));
    const std::u16string video = app.AddRecording(kVideoBook, u"1.wmv");
    mini::Bar& bar = app.Start();

    EXPECT_TRUE(app.host.messageBoxes().empty());
    EXPECT_EQ(bar.Combo1.text(), kVideoBook);
    EXPECT_EQ(app.Lesson(), 1);
    EXPECT_EQ(app.Player().url(), video);
    EXPECT_EQ(app.Player().volume(), 50);
    app.host.advance(kReading_ms);
    EXPECT_EQ(app.Heard(), (std::vector<testing::HeardStretch>{{1, 1.75}}));

    app.Close();
    EXPECT_EQ(app.SavedSettings(), u"0\\1\\1\\1\\0\\1\\0\\\\0\\走遍美国\\12615808\\0\\");
}

// Start-up with a content or settings file that is missing or malformed: the bar starts all the
// same and tells the learner once.
struct MendCase {
    const char* name;
    std::function<void(MiniApp&)> lay_out;
    std::u16string notice;  // a line the one notice holds; empty: no notice
    int lesson;             // the lesson shown, 1-based; 0 for none
    bool reads;             // its first sentence is heard
    friend void PrintTo(const MendCase& c, std::ostream* os) { *os << c.name; }
};

class StartUpMendTest : public ::testing::TestWithParam<MendCase> {};

TEST_P(StartUpMendTest, StartsAndTellsOnce) {
    const MendCase& c = GetParam();
    MiniApp app;
    app.LayOutBook(kBook, 4, 4);
    c.lay_out(app);
    mini::Bar& bar = app.Start();

    if (c.notice.empty()) {
        EXPECT_TRUE(app.host.messageBoxes().empty());
    } else {
        ASSERT_EQ(app.host.messageBoxes().size(), 1u);
        const testing::MessageBoxCall& box = app.host.messageBoxes().front();
        EXPECT_NE(box.text.find(c.notice), std::u16string::npos) << ToUtf8ForTest(box.text);
        EXPECT_EQ(box.title, u"提示");
    }
    EXPECT_TRUE(bar.visible());
    EXPECT_EQ(app.Lesson(), c.lesson);
    app.host.advance(kReading_ms);
    EXPECT_EQ(!app.Heard().empty(), c.reads);
    // The keys act on whatever the bar holds.
    EXPECT_NO_THROW({
        for (int key : {kF1, kF8, kPageDown, kPageUp}) app.host.pressKey(bar, key);
        app.host.advance(5000);
    });
    // The bar closes and saves whatever it met.
    app.Close();
    EXPECT_FALSE(app.SavedSettings().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Mends, StartUpMendTest,
    ::testing::Values(
        MendCase{"short_settings_file",
                 [](MiniApp& a) {
                     a.Write({u"SETTING", u"mnset.dat"}, u"2\\1\\");
                     a.WriteBookList(kVideoBook, 1);
                     a.WriteLesson(kVideoBook, 1, StandardLesson(1, 2));
                     a.AddRecording(kVideoBook, u"1.wmv");
                 },
                 u"已损坏（分隔符“\\”的数目不对），第 1、3、4、5、6、7、8、9、10、11、12 项", 1, true},
        MendCase{"unusable_switch",
                 [](MiniApp& a) { a.WriteSettings(BarFields().Set(2, u"7").Set(1, u"1")); }, u"（第 2 项）", 2, true},
        MendCase{"missing_book_list",
                 [](MiniApp& a) { a.WriteSettings(BarFields().Set(10, u"英语900句")); },
                 u"无法读取书本“英语900句”的课文列表", 0, false},
        MendCase{"book_title_leaving_the_folder",
                 [](MiniApp& a) { a.WriteSettings(BarFields().Set(10, u"../x")); }, u"（第 10 项）", 0, false},
        MendCase{"lesson_past_the_list", [](MiniApp& a) { a.WriteSettings(BarFields().Set(1, u"9")); },
                 u"已改为最后一课", 4, true},
        MendCase{"missing_lesson_file",
                 [](MiniApp& a) {
                     std::filesystem::remove(a.At({u"Book", kBook, u"2.dat"}));
                     a.WriteSettings(BarFields().Set(1, u"1"));
                 },
                 u"无法打开课文“Lesson 2”", 3, true},
        MendCase{"lesson_without_closing_star",
                 [](MiniApp& a) {
                     a.WriteLesson(kBook, 2, u"*^Hi^#你好#1#2#");
                     a.WriteSettings(BarFields().Set(1, u"1"));
                 },
                 u"课文文件不以“*”结尾", 3, true},
        MendCase{"record_with_three_hashes",
                 [](MiniApp& a) {
                     a.WriteLesson(kBook, 2, u"*^Hi^#你好#1#*");
                     a.WriteSettings(BarFields().Set(1, u"1"));
                 },
                 u"第 1 句字段不完整", 3, true},
        MendCase{"missing_recording",
                 [](MiniApp& a) {
                     a.WriteBookList(u"英语900句", 2);
                     a.WriteLesson(u"英语900句", 1, StandardLesson(1, 3));
                     a.WriteSettings(BarFields().Set(10, u"英语900句"));
                 },
                 u"跳过课文“Lesson 1”：找不到录音 \\Sound\\英语900句\\1.mp3", 1, false},
        MendCase{"no_lesson_loads", [](MiniApp& a) {
                     for (int n = 1; n <= 4; ++n)
                         std::filesystem::remove(a.At({u"Book", kBook, content::DecimalText(n) + u".dat"}));
                     a.WriteSettings(BarFields());
                 },
                 u"无法打开课文“Lesson 1”", 1, false}),
    [](const auto& row) { return std::string(row.param.name); });

// Fault mended: a settings file with a separator swallowed by another encoding shifted every later
// field, turned the bar black on black and was written back so for good.
TEST(BarStartUp, ADamagedSettingsFileIsToldOnceAndWrittenWholeAtExit) {
    MiniApp app;
    app.LayOutBook(kVideoBook, 2, 2);
    // The file as another editor saved it, in UTF-8: read as code page 936, the last byte of
    // "课" takes the following "\\" as its pair.
    const BarFields fields = BarFields().Set(2, u"0").Set(4, u"3").Set(8, u"第十课").Set(11, u"0").Set(12, u"16777215");
    text::testing::WriteBytes(app.At({u"SETTING", u"mnset.dat"}), text::ToUtf8(fields.Text()));
    mini::Bar& bar = app.Start();
    ASSERT_EQ(app.host.messageBoxes().size(), 1u);
    EXPECT_NE(app.host.messageBoxes().front().text.find(u"已损坏"), std::u16string::npos);
    EXPECT_EQ(bar.backColor(), forms::Color{0x00C08080});
    EXPECT_EQ(bar.Label1.foreColor(), forms::Color{0});
    EXPECT_EQ(bar.Combo1.text(), kVideoBook);
    EXPECT_EQ(bar.Check1.value(), 0);  // taken: it comes before the first title
    EXPECT_EQ(bar.Mode1Count, 3);
    app.Close();
    EXPECT_EQ(app.SavedSettings(), BarFields().Set(2, u"0").Set(4, u"3").Set(8, u"").Set(10, kVideoBook).Text());
}

TEST(BarStartUp, SeveralProblemsShareOneNotice) {
    MiniApp app;
    app.LayOutBook(kBook, 4, 4);
    std::filesystem::remove(app.At({u"Book", kBook, u"1.dat"}));
    app.WriteSettings(BarFields().Set(3, u"7"));
    app.Start();
    ASSERT_EQ(app.host.messageBoxes().size(), 1u);
    const std::u16string& text = app.host.messageBoxes().front().text;
    EXPECT_NE(text.find(u"第 3 项"), std::u16string::npos);
    EXPECT_NE(text.find(u"无法打开课文“Lesson 1”"), std::u16string::npos);
    EXPECT_NE(text.find(u"改为朗读“Lesson 2”"), std::u16string::npos);
}

// Mended: the bar held the scratch recording, not shareable, for its whole run, though nothing of
// it records, so a trainer started while it ran had no follow-read recording.
TEST(BarStartUp, TheBarLeavesTheScratchRecordingToTheTrainer) {
    MiniApp app;
    app.LayOutBook(kBook, 4, 4);
    app.WriteSettings(BarFields());
    testing::FakeMediaServices trainer(app.host.clock());
    app.host.fakeMedia().shareFileLocksWith(trainer);

    app.Start();
    auto recorder = trainer.createRecorder("trainer");
    EXPECT_FALSE(recorder->open(text::FromUtf8(app.At({u"Recorder.wav"}).string()), false));  // no failure
    EXPECT_EQ(app.Sentence(), 1);
}

struct CloseCase {
    const char* name;
    std::function<void(MiniApp&)> close;
    friend void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }
};

class CloseTest : public ::testing::TestWithParam<CloseCase> {};

TEST_P(CloseTest, EveryCloseWritesTheSettingsFile) {
    MiniApp app;
    app.LayOutBook(kBook, 4, 4);
    app.WriteSettings(BarFields().Set(1, u"2"));
    app.Start();
    app.Write({u"SETTING", u"mnset.dat"}, u"");
    GetParam().close(app);
    EXPECT_FALSE(app.bar->loaded());
    EXPECT_EQ(app.SavedSettings(), BarFields().Set(1, u"2").Text());
}

INSTANTIATE_TEST_SUITE_P(
    Closes, CloseTest,
    ::testing::Values(CloseCase{"close_button", [](MiniApp& a) { a.host.click(a.bar->Command17(0)); }},
                      CloseCase{"exit_item",
                                [](MiniApp& a) {
                                    a.host.pickPopupItem("AR4");
                                    a.host.click(a.bar->Label1, forms::kRightButton);
                                }},
                      CloseCase{"system_close_request", [](MiniApp& a) { a.Close(); }}),
    [](const auto& row) { return std::string(row.param.name); });

// Fault mended: a save that cannot complete was not told, and the learner's choices were lost unseen.
TEST(BarShutDown, ASaveThatFailsIsToldAndLeavesTheOldFile) {
    MiniApp app;
    app.LayOutBook(kBook, 4, 4);
    app.WriteSettings(BarFields().Set(1, u"1"));
    app.Start();
    // Nothing can replace a folder that stands where the file must be written.
    const std::filesystem::path blocker = app.At({u"SETTING", u"mnset.dat"});
    std::filesystem::remove(blocker);
    std::filesystem::create_directory(blocker);
    app.Close();
    ASSERT_EQ(app.host.messageBoxes().size(), 1u);
    EXPECT_NE(app.host.messageBoxes().front().text.find(u"设置未能保存"), std::u16string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(blocker));
}

}  // namespace
}  // namespace mini_test
