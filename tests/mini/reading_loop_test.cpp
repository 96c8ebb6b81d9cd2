#include <gtest/gtest.h>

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

TEST_F(ReadingLoop, AMissingRecordingKeepsTheBarOnItsSentence) {
    app.WriteBookList(kBook, 2);
    app.WriteLesson(kBook, 1, StandardLesson(1, 3));  // no recording
    app.WriteSettings(BarFields());
    mini::Bar& bar = app.Start();
    app.host.advance(60000);
    EXPECT_EQ(app.Sentence(), 1);
    EXPECT_TRUE(bar.Timer1.enabled());
    EXPECT_TRUE(app.Heard().empty());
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

TEST_F(ReadingLoop, AMoveRestartsTheCountAndLeavesAPauseArmed) {
    mini::Bar& bar = Start(BarFields().Set(4, u"2").Set(5, u"1"));
    app.host.advance(kReading_ms);
    ASSERT_EQ(bar.ReadCounter, 1);
    app.host.pressKey(bar, kPageDown);
    EXPECT_EQ(app.Sentence(), 2);
    EXPECT_EQ(bar.ReadCounter, 0);
    EXPECT_TRUE(bar.Timer2.enabled());
}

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
