// A reading the learner starts, on any page that repeats, while the pause after the reading before
// is still running: the new reading is heard whole, and repeats from its own end.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "content/record_time.h"
#include "support/printers.h"
#include "trainer_app.h"

namespace frame_test {
namespace {

using testing::HeardStretch;

constexpr const char* kMain = "WindowsMediaPlayer1";
constexpr forms::Ms kPauseMs = 2000;
// Into the pause: the pause timer, left armed, would fire 1.5 s after the learner acts, while the
// one-second sentence 2 still sounds.
constexpr forms::Ms kActAfterMs = 500;

// A page that repeats each sentence twice with its own pause timer.
struct RepeatingPage {
    const char* name;
    int mode;
    int trainer::SharedState::*count;
    forms::Timer& (*pause)(trainer::Form1&);
    friend void PrintTo(const RepeatingPage& page, std::ostream* os) { *os << page.name; }
};

constexpr RepeatingPage kFullText{"full_text", trainer::AllWordMode, &trainer::SharedState::AllReadCount,
                                  [](trainer::Form1& w) -> forms::Timer& { return w.Timer5; }};
constexpr RepeatingPage kRepeatingPages[] = {
    {"sentence_study", trainer::SenMode, &trainer::SharedState::SenReadCount,
     [](trainer::Form1& w) -> forms::Timer& { return w.Timer3; }},
    {"dictation", trainer::WriteWordMode, &trainer::SharedState::WriteReadCount,
     [](trainer::Form1& w) -> forms::Timer& { return w.Timer4; }},
    kFullText,
    {"recall", trainer::ClickWordMode, &trainer::SharedState::ClickReadCount,
     [](trainer::Form1& w) -> forms::Timer& { return w.Timer6; }},
    {"free_spelling", trainer::PenMode, &trainer::SharedState::PenReadCount,
     [](trainer::Form1& w) -> forms::Timer& { return w.Timer7; }},
};

// What the learner does during the pause: each starts a reading of the sentence then current.
// (A tab change, which reads nothing, stops every pause timer: mode_tabs_test.)
struct LearnerStart {
    const char* name;
    void (*act)(TrainerApp&);
    friend void PrintTo(const LearnerStart& start, std::ostream* os) { *os << start.name; }
};

void Key(TrainerApp& app, int key) { app.host.pressKey(app.w, key); }

constexpr LearnerStart kStartsOnEveryPage[] = {
    {"next", [](TrainerApp& app) { Key(app, frame::vk::PageDown); }},
    {"previous", [](TrainerApp& app) { Key(app, frame::vk::PageUp); }},
    {"first", [](TrainerApp& app) { Key(app, frame::vk::Home); }},
    {"f7", [](TrainerApp& app) { Key(app, frame::vk::F7); }},
    {"lesson_load", [](TrainerApp& app) { app.host.clickNode(app.w.TreeView1, kPlainLesson1); }},
};

constexpr LearnerStart kStartsOnTheFullText[] = {
    {"speaker", [](TrainerApp& app) { app.host.click(app.w.AllVoiceImage(3)); }},
    {"word_click", [](TrainerApp& app) {
         for (int i : app.w.AllWordTextLabel.indices())
             if (i >= 1 && app.w.AllWordTextLabel(i).caption() == u"Hi") app.host.click(app.w.AllWordTextLabel(i));
     }},
};

class PendingPauseTest : public ::testing::TestWithParam<std::tuple<RepeatingPage, LearnerStart>> {};

// Fault mended: the pause timer armed after the reading before fired during the reading the
// learner had started, found its count below the page's and started it again from its start.
TEST_P(PendingPauseTest, ReadingStartedDuringThePauseIsHeardWholeAndRepeatsFromItsOwnEnd) {
    const auto& [page, start] = GetParam();
    TrainerApp app;
    app.WriteSettings(SettingsFields().Set(2, u"2"));  // the lesson opens at sentence 2 of 3
    app.Start();
    trainer::Form1& w = app.w;
    app.w.tabs().TabImage_Click(page.mode);  // nothing reads after a tab change
    w.*page.count = 2;
    w.PlayMode = 1;
    page.pause(w).setInterval(kPauseMs);

    Key(app, frame::vk::F7);
    for (int tick = 0; tick < 500 && !page.pause(w).enabled(); ++tick) app.host.advance(10);
    ASSERT_TRUE(page.pause(w).enabled()) << "no pause after the first reading";
    app.host.advance(kActAfterMs);

    const std::size_t heard_before = app.host.fakeMedia().heard(kMain).size();
    const std::size_t log_before = app.host.fakeMedia().log().size();
    start.act(app);
    const std::optional<double> start_s = content::ParseSeconds(w.SenStartTime);
    const std::optional<double> end_s = content::ParseSeconds(w.SenEndTime);
    ASSERT_TRUE(start_s && end_s);
    // The new reading, its pause and its repeat, and a little more.
    const auto reading_ms = static_cast<forms::Ms>((*end_s - *start_s) * 1000);
    app.host.advance(2 * reading_ms + kPauseMs + 100);

    std::vector<HeardStretch> heard = app.host.fakeMedia().heard(kMain);
    heard.erase(heard.begin(), heard.begin() + static_cast<std::ptrdiff_t>(heard_before));
    ASSERT_EQ(heard.size(), 2u) << "the reading and its repeat, nothing cut";
    for (const HeardStretch& reading : heard) {
        EXPECT_DOUBLE_EQ(reading.from_s, *start_s);
        EXPECT_GT(reading.to_s, *end_s);
        EXPECT_LE(reading.to_s, *end_s + 0.01 + 1e-9);
    }
    // The repeat comes a whole pause after the new reading's end, not when the old pause ran out.
    std::vector<forms::Ms> plays, pauses;
    const std::vector<testing::MediaOp>& log = app.host.fakeMedia().log();
    for (std::size_t i = log_before; i < log.size(); ++i) {
        if (log[i].device != kMain) continue;
        if (log[i].op == "play") plays.push_back(log[i].t_ms);
        if (log[i].op == "pause" && plays.size() == 1 && pauses.empty()) pauses.push_back(log[i].t_ms);
    }
    ASSERT_EQ(plays.size(), 2u);
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(plays[1] - pauses[0], kPauseMs);
}

std::string RowName(const ::testing::TestParamInfo<PendingPauseTest::ParamType>& row) {
    return std::string(std::get<0>(row.param).name) + "_" + std::get<1>(row.param).name;
}

INSTANTIATE_TEST_SUITE_P(EveryRepeatingPage, PendingPauseTest,
                         ::testing::Combine(::testing::ValuesIn(kRepeatingPages), ::testing::ValuesIn(kStartsOnEveryPage)),
                         RowName);
INSTANTIATE_TEST_SUITE_P(FullTextPage, PendingPauseTest,
                         ::testing::Combine(::testing::Values(kFullText), ::testing::ValuesIn(kStartsOnTheFullText)),
                         RowName);

// The pause's rule after the last reading moves sentence study on; a move during that pause
// that reads nothing (a count of 0, read once on demand) is not followed by a second move.
TEST(PendingPause, MoveThatReadsNothingIsNotFollowedByTheMoveOfThePauseBefore) {
    TrainerApp app;
    app.WriteSettings(SettingsFields().Set(2, u"1"));
    app.Start();
    trainer::Form1& w = app.w;
    app.w.tabs().TabImage_Click(trainer::SenMode);
    w.SenReadCount = 0;
    w.PlayMode = 1;
    w.Timer3.setInterval(kPauseMs);

    app.host.click(w.SenPlayCommand);  // reads once whatever the count
    for (int tick = 0; tick < 500 && !w.Timer3.enabled(); ++tick) app.host.advance(10);
    ASSERT_TRUE(w.Timer3.enabled());
    Key(app, frame::vk::PageDown);
    app.host.advance(2 * kPauseMs);
    EXPECT_EQ(w.CurrentSenIndex, 2);
}

}  // namespace
}  // namespace frame_test
