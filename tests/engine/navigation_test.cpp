/*
 * Checks how the Back, Next and First commands change the current sentence, and that the matching
 * buttons of the six pages are switched together. The table-driven test calls the engine's
 * commands directly from a shown sentence; the later tests watch the order of hooks around a move
 * and click buttons of other pages, which end up in sentence study's commands. SentenceWindow
 * supplies form, engine, hooks and host, and Show must come first because a move starts from the
 * sentence shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sentence_window.h"

namespace engine_test {
namespace {

// Sentence study's pair first, then the follow-read, free-spelling, recall, dictation and video pairs.
std::vector<forms::Button*> BackButtons(trainer::Form1& w) {
    return {&w.SenBackCommand,  &w.VoiceBackCommand1, &w.WriteSenBackCommand,
            &w.WordBackCommand, &w.WriteBackCommand,  &w.VideoBackCommand};
}
std::vector<forms::Button*> NextButtons(trainer::Form1& w) {
    return {&w.SenNextCommand,  &w.VoiceNextCommand, &w.WriteSenNextCommand,
            &w.WordNextCommand, &w.WriteNextCommand, &w.VideoNextCommand};
}

// Takes one expected state per direction for all six pages, and names the button that differs.
void ExpectButtons(trainer::Form1& w, bool back, bool next) {
    for (forms::Button* b : BackButtons(w)) EXPECT_EQ(b->enabled(), back) << b->name();
    for (forms::Button* b : NextButtons(w)) EXPECT_EQ(b->enabled(), next) << b->name();
}

struct MoveCase {
    const char* name;
    int sentences;  // 3, or 1 for a lesson of one sentence
    int from;
    // The command is a pointer to a member function, so one test body can run any of the three
    // moves.
    void (engine::LessonEngine::*command)();
    int to;
    bool back;
    bool next;
    friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }
};

class NavigationTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(NavigationTest, KeepsTheBackAndNextButtonsOfEveryPageInStep) {
    const MoveCase& c = GetParam();
    // The lesson is built on the heap because the two cases need different constructors; without a
    // list, SentenceWindow brings its three sentences.
    auto s = c.sentences == 1 ? std::make_unique<SentenceWindow>(std::initializer_list<std::u16string_view>{kHello})
                              : std::make_unique<SentenceWindow>();
    s->Show(c.from);
    (s->engine.*c.command)();
    EXPECT_EQ(s->w.CurrentSenIndex, c.to);
    // The start sentence must move along with the current one.
    EXPECT_EQ(s->w.StartSenIndex, c.to);
    ExpectButtons(s->w, c.back, c.next);
}

// Covers both ends and the middle. Next from 3 of 3 stays at 3 and does not wrap, and in a lesson
// of one sentence both directions are off.
INSTANTIATE_TEST_SUITE_P(
    Moves, NavigationTest,
    ::testing::Values(MoveCase{"back_to_the_first", 3, 2, &engine::LessonEngine::SenBackCommand_Click, 1, false, true},
                      MoveCase{"back_to_the_middle", 3, 3, &engine::LessonEngine::SenBackCommand_Click, 2, true, true},
                      MoveCase{"next_to_the_last", 3, 2, &engine::LessonEngine::SenNextCommand_Click, 3, true, false},
                      MoveCase{"next_past_the_last_clamps", 3, 3, &engine::LessonEngine::SenNextCommand_Click, 3, true,
                               false},
                      MoveCase{"first_from_the_last", 3, 3, &engine::LessonEngine::SenBegainCommand_Click, 1, false, true},
                      MoveCase{"first_again", 3, 1, &engine::LessonEngine::SenBegainCommand_Click, 1, false, true},
                      MoveCase{"first_of_one_sentence", 1, 1, &engine::LessonEngine::SenBegainCommand_Click, 1, false,
                               false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Navigation, MoveSetsUpTheFillInPageAfterTheHubAndThenPlays) {
    SentenceWindow s;
    s.w.ModeIndex = trainer::TextMode;
    std::vector<std::string> calls;
    s.hooks.NextDictationWord = [&] { calls.push_back("hub"); };
    s.hooks.SetupFillIn = [&] {
        calls.push_back("fill-in at " + std::to_string(s.w.CurrentSenIndex));
        // While the fill-in page is set up the watcher must still be off, since playing comes last
        // in a move.
        EXPECT_FALSE(s.w.ReadTimer.enabled());
    };
    s.Show(1);
    // Show has already run the hooks once, so its entries are dropped and only those of the move
    // are compared.
    calls.clear();
    s.engine.SenNextCommand_Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"hub", "fill-in at 2"}));
    EXPECT_TRUE(s.w.ReadTimer.enabled());
}

TEST(Navigation, OtherPagesButtonsCallSentenceStudysCommands) {
    SentenceWindow s;
    s.Show(1);
    // Each page's button must have the effect of sentence study's own, so the position advances
    // through one shared sentence index whichever page is used.
    s.w.WordNextCommand.Click();
    EXPECT_EQ(s.w.CurrentSenIndex, 2);
    s.w.VoiceNextCommand.Click();
    EXPECT_EQ(s.w.CurrentSenIndex, 3);
    // At the last sentence sentence study's Next is off, so the page's Next does nothing.
    s.w.WriteNextCommand.Click();
    EXPECT_EQ(s.w.CurrentSenIndex, 3);
    s.w.WriteSenBackCommand.Click();
    EXPECT_EQ(s.w.CurrentSenIndex, 2);
    s.w.WordBegainCommand.Click();
    EXPECT_EQ(s.w.CurrentSenIndex, 1);
    ExpectButtons(s.w, false, true);
}

}  // namespace
}  // namespace engine_test
