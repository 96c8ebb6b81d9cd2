// The read-count and pause groups of the five pages that read by themselves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "menus_app.h"
#include "support/printers.h"

namespace menus_test {
namespace {

// These tests pick items from the settings pop-ups and compare the window's counts and timer
// intervals with two tables, kCounts and kPauses. GroupTest runs through each page's count group
// and pause group, checking captions, values and marks. The RepeatItems tests then play sentence
// 1, move time on with host.advance, and judge the readings by what the fake media device heard
// and logged.
struct ItemValue {
    std::u16string_view caption;
    int value;
};
// As the learner reads them: the suffix is the place, not the value.
const std::vector<ItemValue> kCounts = {{u"不朗读", 0}, {u"1次", 1}, {u"2次", 2},   {u"3次", 3},
                                        {u"5次", 5},    {u"8次", 8}, {u"10次", 10}, {u"20次", 20}};
// The row number is the item's suffix, so rows must stay in menu order: SenReadTime4 is row 4,
// 5000 ms. The entry for no pause is an interval of 10 ms, not 0.
const std::vector<ItemValue> kPauses = {{u"无间隔", 10},   {u"1秒", 1000},   {u"2秒", 2000},
                                        {u"3秒", 3000},    {u"5秒", 5000},   {u"10秒", 10000},
                                        {u"20秒", 20000},  {u"30秒", 30000}, {u"60秒", 60000}};

struct GroupCase {
    const char* name;
    int mode;
    std::string group;  // the submenu; its items are the group's name and their place
    // Points at one of the two tables above, which live as long as the program, so copies of a
    // case share it.
    const std::vector<ItemValue>* items;
    // Called again after each choice, so it must read the live field or timer of the window it is
    // given.
    std::function<long long(frame::MainWindow&)> value;
};
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class GroupTest : public ::testing::TestWithParam<GroupCase> {};

// One app serves the whole group, so each choice starts from the mark left by the one before. That
// way the inner loop also proves that the old mark was cleared.
TEST_P(GroupTest, EachItemSetsItsValueAndIsTheGroupsOnlyMark) {
    const GroupCase& c = GetParam();
    MenusApp app(c.mode);
    for (std::size_t k = 0; k < c.items->size(); ++k) {
        const std::string item = c.group + std::to_string(k);
        SCOPED_TRACE(item);
        EXPECT_EQ(app.holder().menu(item).caption(), (*c.items)[k].caption);
        app.Choose(item);
        EXPECT_EQ(c.value(app.w), (*c.items)[k].value);
        for (std::size_t j = 0; j < c.items->size(); ++j)
            EXPECT_EQ(app.holder().menu(c.group + std::to_string(j)).checked(), j == k) << j;
    }
    // The item already marked: the same value again, nothing else.
    app.Choose(c.group + "0");
    // The loop left the last item marked, so the call above moves the mark back to item 0; this
    // one picks it while it is already marked.
    app.Choose(c.group + "0");
    EXPECT_EQ(c.value(app.w), c.items->front().value);
    EXPECT_TRUE(app.holder().menu(c.group + "0").checked());
}

long long Interval(const forms::Timer& t) { return t.interval(); }

// Each page has its own count and its own pause timer, and the timer numbers do not follow the
// page order, so check the pairing when adding a row.
INSTANTIATE_TEST_SUITE_P(
    Groups, GroupTest,
    ::testing::Values(
        GroupCase{"full_text_counts", trainer::AllWordMode, "AllModeRead", &kCounts,
                  [](frame::MainWindow& w) { return w.AllReadCount; }},
        GroupCase{"full_text_pauses", trainer::AllWordMode, "AllReadTime", &kPauses,
                  [](frame::MainWindow& w) { return Interval(w.Timer5); }},
        GroupCase{"sentence_counts", trainer::SenMode, "SenModeRead", &kCounts,
                  [](frame::MainWindow& w) { return w.SenReadCount; }},
        GroupCase{"sentence_pauses", trainer::SenMode, "SenReadTime", &kPauses,
                  [](frame::MainWindow& w) { return Interval(w.Timer3); }},
        GroupCase{"dictation_counts", trainer::WriteWordMode, "WriteModeRead", &kCounts,
                  [](frame::MainWindow& w) { return w.WriteReadCount; }},
        GroupCase{"dictation_pauses", trainer::WriteWordMode, "WriteReadTime", &kPauses,
                  [](frame::MainWindow& w) { return Interval(w.Timer4); }},
        GroupCase{"spelling_counts", trainer::PenMode, "PenModeRead", &kCounts,
                  [](frame::MainWindow& w) { return w.PenReadCount; }},
        GroupCase{"spelling_pauses", trainer::PenMode, "PenReadTime", &kPauses,
                  [](frame::MainWindow& w) { return Interval(w.Timer7); }},
        GroupCase{"recall_counts", trainer::ClickWordMode, "ClickModeRead", &kCounts,
                  [](frame::MainWindow& w) { return w.ClickReadCount; }},
        GroupCase{"recall_pauses", trainer::ClickWordMode, "ClickReadTime", &kPauses,
                  [](frame::MainWindow& w) { return Interval(w.Timer6); }}),
    [](const auto& row) { return std::string(row.param.name); });

// Sentence 1 of the test lesson runs from 0.8 s to 2.35 s of its recording.
constexpr double kStart_s = 0.8;
constexpr double kEnd_s = 2.35;

// Three readings of 1.55 s and two pauses of 2 s take about 8.65 s, so advancing 20 s leaves ample
// time for an unwanted fourth reading to show up.
TEST(RepeatItems, ChosenCountAndPauseGovernTheNextReading) {
    MenusApp app(trainer::SenMode);
    app.Choose("SenModeRead3");  // "3次"
    app.Choose("SenReadTime2");  // "2秒"
    // Readings and log entries from before the click are skipped by these two starting points.
    const auto before = app.host.fakeMedia().heard("WindowsMediaPlayer1").size();
    const std::size_t first_op = app.host.fakeMedia().log().size();
    app.host.click(app.w.SenPlayCommand);
    app.host.advance(20000);

    const auto heard = app.host.fakeMedia().heard("WindowsMediaPlayer1");
    ASSERT_EQ(heard.size(), before + 3);
    for (std::size_t i = before; i < heard.size(); ++i) {
        EXPECT_NEAR(heard[i].from_s, kStart_s, 0.001);
        EXPECT_NEAR(heard[i].to_s, kEnd_s, 0.02);
    }
    EXPECT_EQ(app.w.CurrentReadCount, 3);

    // Two seconds from each stop at the sentence end to the next start.
    std::vector<forms::Ms> pauses, plays;
    const std::vector<testing::MediaOp>& log = app.host.fakeMedia().log();
    for (std::size_t i = first_op; i < log.size(); ++i) {
        const testing::MediaOp& op = log[i];
        // The log is shared by the devices, so operations of the other players must not enter the
        // pairing.
        if (op.device != "WindowsMediaPlayer1") continue;
        if (op.op == "pause") pauses.push_back(op.t_ms);
        if (op.op == "play") plays.push_back(op.t_ms);
    }
    ASSERT_EQ(plays.size(), 3u);
    ASSERT_GE(pauses.size(), 2u);
    // Start i is paired with the stop before it, plays[1] with pauses[0]. The two size checks
    // above keep these indices in range; a further pause after the last reading is allowed.
    for (std::size_t i = 1; i < plays.size(); ++i) EXPECT_NEAR(static_cast<double>(plays[i] - pauses[i - 1]), 2000, 20) << i;
}

TEST(RepeatItems, NoReadingChosenMidReadingLetsThatReadingEnd) {
    MenusApp app(trainer::SenMode, SettingsFields().Set(10, u"3"));
    app.host.click(app.w.SenPlayCommand);
    // The menu stays open for 500 ms of a 1.55 s sentence, so the choice falls inside the first
    // reading. The saved count of 3 would otherwise call for repeats.
    app.Choose("SenModeRead0", 500);  // "不朗读", while the sentence plays
    EXPECT_EQ(app.w.SenReadCount, 0);
    EXPECT_EQ(app.w.WindowsMediaPlayer1.playState(), media::PlayState::Playing);
    EXPECT_TRUE(app.w.ReadTimer.enabled());

    app.host.advance(10000);
    // The reading under way ran to its end; the count is compared only then, and no repeat follows.
    const auto heard = app.host.fakeMedia().heard("WindowsMediaPlayer1");
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back().to_s, kEnd_s, 0.02);
    // The finished reading is still counted, although the chosen count is now 0.
    EXPECT_EQ(app.w.CurrentReadCount, 1);
    EXPECT_EQ(app.w.WindowsMediaPlayer1.playState(), media::PlayState::Paused);
}

TEST(RepeatItems, PauseChosenDuringAWaitRestartsItWithTheNewInterval) {
    MenusApp app(trainer::SenMode, SettingsFields().Set(10, u"2").Set(11, u"60000"));
    app.host.click(app.w.SenPlayCommand);
    // The sentence takes 1.55 s, so about 0.45 s of the wait has passed when the new pause is
    // chosen.
    app.host.advance(2000);  // the first reading is over: the 60 s wait runs
    ASSERT_TRUE(app.w.Timer3.enabled());
    app.Choose("SenReadTime1");  // "1秒"
    // Just over the new 1000 ms and far below the old 60 s, so only a restarted wait can have
    // ended. The second reading is then about 0.1 s old and still playing.
    app.host.advance(1100);
    EXPECT_EQ(app.w.WindowsMediaPlayer1.playState(), media::PlayState::Playing);
}

TEST(RepeatItems, SavedValueNoItemOffersIsUnmarkedUntilChosen) {
    // Neither 4 readings nor 1500 ms is in the tables, yet both are kept as saved and not rounded
    // to a neighbouring item.
    MenusApp app(trainer::SenMode, SettingsFields().Set(10, u"4").Set(11, u"1500"));
    EXPECT_EQ(app.w.SenReadCount, 4);
    EXPECT_EQ(app.w.Timer3.interval(), 1500);
    // The limits 8 and 9 are the lengths of kCounts and kPauses.
    for (std::size_t k = 0; k < 8; ++k) EXPECT_FALSE(app.holder().menu("SenModeRead" + std::to_string(k)).checked());
    for (std::size_t k = 0; k < 9; ++k) EXPECT_FALSE(app.holder().menu("SenReadTime" + std::to_string(k)).checked());

    // Place 4 holds "5次", so the count goes from 4 to 5.
    app.Choose("SenModeRead4");
    EXPECT_EQ(app.w.SenReadCount, 5);
    EXPECT_TRUE(app.holder().menu("SenModeRead4").checked());
    EXPECT_FALSE(app.holder().menu("SenReadTime0").checked());  // the other group stays unmarked
}

}  // namespace
}  // namespace menus_test
