#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "mini_app.h"
#include "support/printers.h"

namespace mini_test {
namespace {

using Heard = std::vector<testing::HeardStretch>;

// A book of four lessons of three sentences, started with `fields`.
class ReadingLoop : public ::testing::Test {
protected:
    mini::Bar& Start(const BarFields& fields) {
        app.LayOutBook(kBook, 4, 4);
        app.WriteSettings(fields);
        return app.Start();
    }
    MiniApp app;
};

TEST_F(ReadingLoop, ReadsEachSentenceItsCountWithThePauseAfterEachReading) {
    Start(BarFields().Set(4, u"2").Set(5, u"3"));
    // The load's reading is the first of two; each reading is followed by 3,010 ms of pause.
    const forms::Ms next_at = 2 * (kReading_ms + 3010);
    app.host.advance(next_at - 1);
    EXPECT_EQ(app.Sentence(), 1);
    EXPECT_EQ(app.Heard(), (Heard{{1, 1.75}, {1, 1.75}}));
    app.host.advance(1);
    EXPECT_EQ(app.Sentence(), 2);
    app.host.advance(kReading_ms);
    EXPECT_EQ(app.Heard(), (Heard{{1, 1.75}, {1, 1.75}, {2, 2.75}}));
}

struct PauseCase {
    const char* name;
    const char16_t* pause;
    forms::Ms pause_ms;
    friend void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }
};

class PauseTest : public ::testing::TestWithParam<PauseCase> {};

TEST_P(PauseTest, TheWatcherStopsAtTheEndTimeAndThePauseRunsSecondsTimes1000Plus10) {
    MiniApp app;
    app.LayOutBook(kBook, 4, 4);
    app.WriteSettings(BarFields().Set(5, GetParam().pause));
    mini::Bar& bar = app.Start();
    EXPECT_EQ(bar.Timer2.interval(), GetParam().pause_ms);
    // The 25th tick of the 30 ms watcher sees the position exactly at the end time, and stops there.
    app.host.advance(kReading_ms - 1);
    EXPECT_TRUE(bar.Timer1.enabled());
    app.host.advance(1);
    EXPECT_FALSE(bar.Timer1.enabled());
    EXPECT_FALSE(app.Player().playing());
    EXPECT_EQ(bar.ReadCounter, 1);
    EXPECT_TRUE(bar.Timer2.enabled());
    app.host.advance(GetParam().pause_ms - 1);
    EXPECT_EQ(app.Sentence(), 1);
    app.host.advance(1);
    EXPECT_EQ(app.Sentence(), 2);
    EXPECT_FALSE(bar.Timer2.enabled());
}

INSTANTIATE_TEST_SUITE_P(Pauses, PauseTest,
                         ::testing::Values(PauseCase{"none", u"0", 10}, PauseCase{"one_second", u"1", 1010},
                                           PauseCase{"longest_offered", u"60", 60010}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ReadingLoop, CountZeroReadsTheFirstSentenceOnceAtStartUpThenNothingByItself) {
    Start(BarFields().Set(4, u"0").Set(5, u"1"));
    // The preset count "1" is in force when the load shows sentence 1.
    app.host.advance(kReading_ms + 1010);
    EXPECT_EQ(app.Sentence(), 2);
    app.host.advance(60000);
    EXPECT_EQ(app.Sentence(), 2);
    EXPECT_EQ(app.Heard(), (Heard{{1, 1.75}}));

    // F8 reads once; after its pause the bar moves on without reading.
    app.host.pressKey(*app.bar, kF8);
    app.host.advance(kReading_ms + 1010);
    EXPECT_EQ(app.Sentence(), 3);
    app.host.advance(60000);
    EXPECT_EQ(app.Heard(), (Heard{{1, 1.75}, {2, 2.75}}));
}

TEST_F(ReadingLoop, SavedCountOfThreeMakesTheLoadsReadingTheFirstOfThree) {
    Start(BarFields().Set(4, u"3"));
    app.host.advance(3 * (kReading_ms + 10) - 1);
    EXPECT_EQ(app.Sentence(), 1);
    app.host.advance(1);
    EXPECT_EQ(app.Sentence(), 2);
    EXPECT_EQ(app.Heard().size(), 3u);
}

TEST_F(ReadingLoop, AfterTheLastSentenceTheNextLessonIsLoadedAndRead) {
    mini::Bar& bar = Start(BarFields());
    app.host.advance(3 * (kReading_ms + 10));
    EXPECT_EQ(app.Lesson(), 2);
    EXPECT_EQ(app.Sentence(), 1);
    EXPECT_EQ(bar.Label1.caption(), u"Lesson 2 sentence 1.");
    EXPECT_EQ(app.Player().url(), text::FromUtf8(app.At({u"Sound", kBook, u"2.mp3"}).string()));
    app.host.advance(kReading_ms);
    EXPECT_EQ(app.Heard().back(), (testing::HeardStretch{1, 1.75}));
}

TEST_F(ReadingLoop, AfterTheEndLessonTheStartLessonFollows) {
    Start(BarFields().Set(1, u"2").Set(8, u"Lesson 3").Set(9, u"1"));
    app.host.advance(3 * (kReading_ms + 10));
    EXPECT_EQ(app.Lesson(), 2);
    // The range goes on for ever: Lesson 2, then 3, then 2 again.
    app.host.advance(6 * (kReading_ms + 10));
    EXPECT_EQ(app.Lesson(), 2);
}

// Fault mended: past the last lesson of the list the selection left the list.
TEST_F(ReadingLoop, AfterTheLastLessonOfTheListTheRangeStartsAgain) {
    Start(BarFields().Set(1, u"3").Set(8, u"no such lesson").Set(9, u"1"));
    app.host.advance(3 * (kReading_ms + 10));
    EXPECT_EQ(app.Lesson(), 2);
    EXPECT_EQ(app.Sentence(), 1);
}

// Fault mended: a lesson of the range without its file stopped the loop.
TEST_F(ReadingLoop, LessonsThatCannotBeLoadedArePassedOver) {
    app.LayOutBook(kBook, 4, 4);
    std::filesystem::remove(app.At({u"Book", kBook, u"2.dat"}));
    app.WriteSettings(BarFields());
    app.Start();
    app.host.advance(3 * (kReading_ms + 10));
    EXPECT_EQ(app.Lesson(), 3);
    EXPECT_EQ(app.Sentence(), 1);
    EXPECT_TRUE(app.host.messageBoxes().empty());
}

TEST_F(ReadingLoop, ALessonOfOneSentenceHasNeitherBackNorNextAndMovesOnAfterItsReadings) {
    app.LayOutBook(kBook, 2, 2, 1);
    app.WriteSettings(BarFields().Set(4, u"2"));
    mini::Bar& bar = app.Start();
    EXPECT_FALSE(bar.Command1.enabled());
    EXPECT_FALSE(bar.Command2.enabled());
    app.host.advance(2 * (kReading_ms + 10));
    EXPECT_EQ(app.Lesson(), 2);
}

// Fault mended: a recording that ends before the sentence's end time kept the loop waiting.
TEST_F(ReadingLoop, ARecordingThatEndsEarlyEndsTheReading) {
    app.LayOutBook(kBook, 4, 4);
    app.AddRecording(kBook, u"1.mp3", 2.5);
    app.WriteSettings(BarFields());
    app.Start();
    // Sentence 2 ends with the recording, at 2.5 s, and the watcher's next tick sees it.
    app.host.advance(kReading_ms + 10 + 510 + 10);
    EXPECT_EQ(app.Sentence(), 3);
    // Sentence 3 starts after the recording's end: nothing is heard, and the loop goes on.
    app.host.advance(30 + 10);
    EXPECT_EQ(app.Lesson(), 2);
}

struct SkipCase {
    const char* name;
    std::function<void(testing::FakeMediaServices&, const std::u16string& recording)> spoil;
    std::u16string told;
};

void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }

class SkipTest : public ::testing::TestWithParam<SkipCase> {};

// Fault mended: the bar stopped for good on a lesson whose recording was missing or could not be played.
TEST_P(SkipTest, ALessonWhoseRecordingCannotPlayIsPassedOverAndNamedOnce) {
    MiniApp app;
    app.LayOutBook(kBook, 4, 4);
    GetParam().spoil(app.host.fakeMedia(), text::FromUtf8(app.At({u"Sound", kBook, u"2.mp3"}).string()));
    app.WriteSettings(BarFields());  // lessons 1 to 3, each sentence read once
    mini::Bar& bar = app.Start();
    app.host.advance(3 * (kReading_ms + 10) + 1000);
    EXPECT_EQ(app.Lesson(), 3);
    EXPECT_TRUE(bar.Timer1.enabled() || bar.Timer2.enabled());
    ASSERT_EQ(app.host.messageBoxes().size(), 1u);
    const std::u16string& text = app.host.messageBoxes().front().text;
    EXPECT_NE(text.find(u"跳过课文“Lesson 2”：" + GetParam().told + u" \\Sound\\" + std::u16string(kBook) +
                        u"\\2.mp3"),
              std::u16string::npos)
        << ToUtf8ForTest(text);
    EXPECT_NE(text.find(u"改为朗读“Lesson 3”"), std::u16string::npos);

    // The next round of the range passes it over without a word.
    app.host.advance(2000);
    EXPECT_EQ(app.Lesson(), 1);
    app.host.advance(2500);
    EXPECT_EQ(app.Lesson(), 3);
    EXPECT_EQ(app.host.messageBoxes().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Recordings, SkipTest,
    ::testing::Values(
        SkipCase{"missing", [](testing::FakeMediaServices& m, const std::u16string& r) { m.removeMedia(r); },
                 u"找不到录音"},
        SkipCase{"undecodable",
                 [](testing::FakeMediaServices& m, const std::u16string& r) {
                     m.addMedia(r, {.length_s = 600, .decodes = false});
                 },
                 u"无法播放录音"},
        SkipCase{"breaks_while_playing",
                 [](testing::FakeMediaServices& m, const std::u16string& r) {
                     m.addMedia(r, {.length_s = 600, .breaks_at_s = 1.3});
                 },
                 u"无法播放录音"}),
    [](const auto& row) { return std::string(row.param.name); });

// Fault mended: with no recording in the whole range the bar waited for ever on its first sentence.
TEST(ReadingLoopRange, WhenNoLessonOfTheRangeCanBeReadTheBarStopsAndSaysSo) {
    MiniApp app;
    app.LayOutBook(kBook, 4, 4);
    for (int n = 1; n <= 4; ++n)
        app.host.fakeMedia().removeMedia(
            text::FromUtf8(app.At({u"Sound", kBook, content::DecimalText(n) + u".mp3"}).string()));
    app.WriteSettings(BarFields());
    mini::Bar& bar = app.Start();
    ASSERT_EQ(app.host.messageBoxes().size(), 1u);
    const std::u16string& text = app.host.messageBoxes().front().text;
    for (const char16_t* lesson : {u"“Lesson 1”", u"“Lesson 2”", u"“Lesson 3”"})
        EXPECT_NE(text.find(lesson), std::u16string::npos) << ToUtf8ForTest(text);
    EXPECT_EQ(text.find(u"“Lesson 4”"), std::u16string::npos) << "past the end lesson";
    EXPECT_NE(text.find(u"阅读范围内没有可以朗读的课文"), std::u16string::npos);
    EXPECT_EQ(app.Lesson(), 1);
    EXPECT_EQ(bar.Label1.caption(), u"Lesson 1 sentence 1.");
    EXPECT_FALSE(bar.Timer1.enabled());
    EXPECT_FALSE(bar.Timer2.enabled());
    app.host.advance(60000);
    EXPECT_EQ(app.host.messageBoxes().size(), 1u);

    // Asked to read again, it says so again, and only that.
    app.host.pressKey(bar, kF8);
    app.host.advance(100);
    ASSERT_EQ(app.host.messageBoxes().size(), 2u);
    EXPECT_EQ(app.host.messageBoxes().back().text, u"阅读范围内没有可以朗读的课文，朗读已停止。");
    EXPECT_EQ(app.Lesson(), 1);
}

TEST_F(ReadingLoop, ALoadDuringAPauseCancelsIt) {
    mini::Bar& bar = Start(BarFields().Set(4, u"2").Set(5, u"5"));
    app.host.advance(kReading_ms);
    ASSERT_TRUE(bar.Timer2.enabled());
    bar.List1.setListIndex(2);
    bar.loadlesson();
    EXPECT_FALSE(bar.Timer2.enabled());
    EXPECT_EQ(bar.ReadCounter, 0);
    EXPECT_EQ(bar.Label1.caption(), u"Lesson 3 sentence 1.");
}

struct PauseUnderWayCase {
    const char* name;
    const char16_t* count;
    int key;
    int sentence;  // shown at the end
    Heard heard;   // from the key on: its reading, the pause after it and the reading that follows
    friend void PrintTo(const PauseUnderWayCase& c, std::ostream* os) { *os << c.name; }
};

class PauseUnderWayTest : public ::testing::TestWithParam<PauseUnderWayCase> {};

// Fault mended: a pause left armed by a move or a Read started the new reading again from its
// start while it sounded, or moved on past the sentence the learner had just chosen.
TEST_P(PauseUnderWayTest, AKeyDuringThePauseEndsItAndTheLoopGoesOnFromTheNewReading) {
    const PauseUnderWayCase& c = GetParam();
    MiniApp app;
    app.LayOutBook(kBook, 4, 4);
    app.WriteSettings(BarFields().Set(4, c.count).Set(5, u"1"));
    mini::Bar& bar = app.Start();
    app.host.pressKey(bar, kPageDown);     // sentence 2, its reading the first of its count
    app.host.advance(kReading_ms + 500);  // half-way through the 1,010 ms pause after it
    if (std::u16string(c.count) == u"0") {  // nothing read by itself: a Read makes the pause
        app.host.pressKey(bar, kF8);
        app.host.advance(kReading_ms + 500);
    }
    ASSERT_TRUE(bar.Timer2.enabled());
    const std::size_t before = app.Heard().size();

    app.host.pressKey(bar, c.key);
    app.host.advance(kReading_ms + 1010 + kReading_ms);
    EXPECT_EQ(app.Sentence(), c.sentence);
    const Heard heard = app.Heard();
    EXPECT_EQ(Heard(heard.begin() + static_cast<std::ptrdiff_t>(before), heard.end()), c.heard);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PauseUnderWayTest,
    ::testing::Values(
        PauseUnderWayCase{"next", u"2", kPageDown, 3, {{3, 3.75}, {3, 3.75}}},
        PauseUnderWayCase{"previous", u"2", kPageUp, 1, {{1, 1.75}, {1, 1.75}}},
        PauseUnderWayCase{"first", u"2", kF1, 1, {{1, 1.75}, {1, 1.75}}},
        // Read counts on: the second reading of two, after whose pause the bar moves on.
        PauseUnderWayCase{"read", u"2", kF8, 3, {{2, 2.75}, {3, 3.75}}},
        // With a count of 0 a move to the last sentence reads nothing, and the pause of the Read
        // before does not move on to the next lesson.
        PauseUnderWayCase{"next_with_count_0", u"0", kPageDown, 3, {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ReadingLoop, FirstShowsSentenceOneWithBackOffAndNextOn) {
    mini::Bar& bar = Start(BarFields().Set(4, u"0"));
    app.host.pressKey(bar, kPageDown);
    app.host.pressKey(bar, kPageDown);
    ASSERT_EQ(app.Sentence(), 3);
    EXPECT_FALSE(bar.Command1.enabled());
    EXPECT_FALSE(bar.AR3.enabled());
    app.host.pressKey(bar, kF1);
    EXPECT_EQ(app.Sentence(), 1);
    EXPECT_EQ(bar.RecordStartPos, 1u);
    EXPECT_FALSE(bar.Command2.enabled());
    EXPECT_FALSE(bar.AR2.enabled());
    EXPECT_TRUE(bar.Command1.enabled());
    EXPECT_TRUE(bar.AR3.enabled());
    EXPECT_EQ(bar.Label1.caption(), u"Lesson 1 sentence 1.");
}

TEST_F(ReadingLoop, PreviousStepsBackOverTheRecordBounds) {
    mini::Bar& bar = Start(BarFields().Set(4, u"0"));
    app.host.pressKey(bar, kPageDown);
    app.host.pressKey(bar, kPageDown);
    app.host.pressKey(bar, kPageUp);
    EXPECT_EQ(app.Sentence(), 2);
    EXPECT_EQ(bar.Label1.caption(), u"Lesson 1 sentence 2.");
    EXPECT_EQ(bar.SenStartTime, u"2");
    EXPECT_EQ(bar.SenEndTime, u"2.75");
    EXPECT_TRUE(bar.Command1.enabled());
    app.host.pressKey(bar, kPageUp);
    EXPECT_EQ(app.Sentence(), 1);
    EXPECT_FALSE(bar.Command2.enabled());
    // Moves with a count of 0 read nothing.
    app.host.advance(5000);
    EXPECT_EQ(app.Heard(), (Heard{{1, 1.75}}));
}

// Fault mended: a sentence whose times are not numbers was never read to its end, so the loop stopped.
TEST_F(ReadingLoop, ASentenceWithoutTimesIsPassedOver) {
    app.LayOutBook(kBook, 4, 4);
    app.WriteLesson(kBook, 1, u"*^Broken.^#坏#x#y#*" + StandardRecord(1, 2) + u"*");
    app.WriteSettings(BarFields());
    app.Start();
    app.host.advance(30 + 10);
    EXPECT_EQ(app.Sentence(), 2);
    app.host.advance(kReading_ms);
    EXPECT_EQ(app.Heard(), (Heard{{2, 2.75}}));
}

}  // namespace
}  // namespace mini_test
