// Whatever way a typing box comes back on a new sentence or word, what the learner types next lands
// in it and is judged: keys, buttons, the results list, tab and menu changes, after a notice, after
// a box that hid.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "content/lesson_text.h"
#include "support/printers.h"
#include "trainer_app.h"

namespace frame_test {
namespace {

namespace vk = frame::vk;
using frame::MainWindow;

// A word each, with two key words for the fill-in page; the second sentence has nothing to type.
constexpr std::u16string_view kLesson =
    u"*^Good$good$◆^.^#好#0.5#1###"
    u"*^12^.^#十二#1#2###"
    u"*^No$no$◆^.^#不#2#3###"
    u"*^Yes$yes$^!^#是#3#4###*";

// Longer than every word of the lesson: judged wrong at once.
constexpr std::u16string_view kTyped = u"zzzzzzzz";

struct Page {
    TrainerApp app;
    MainWindow& w = app.w;

    Page(int mode, int sentence) {
        app.WriteLesson(kPlainBook, 1, kLesson);
        // Free spelling holds the shared dictation tab only as the dictation variant 1.
        app.WriteSettings(SettingsFields()
                              .Set(2, content::DecimalText(sentence))
                              .Set(3, content::DecimalText(mode))
                              .Set(33, mode == trainer::PenMode ? u"1" : u"2"));
        app.Start();
        app.host.advance(1000);  // start-up's timers, and the first reading
    }
    void Key(int key) { app.host.pressKey(w, key); }
    void Click(forms::Control& c) { app.host.click(c); }
    void Choose(std::string item, forms::Control& settings_button) {
        app.host.pickPopupItem(std::move(item));
        app.host.click(settings_button);
    }
    void TypeWord(std::u16string_view word) {
        app.host.typeText(w, word);
        app.host.typeText(w, u" ");
    }
    std::string LastSound() {
        std::string last;
        for (const testing::MediaOp& op : app.host.fakeMedia().log())
            if (op.device == "sound") last = std::filesystem::path(op.arg).filename().string();
        return last;
    }
};

struct PathCase {
    const char* name;
    int mode;
    int sentence;  // the lesson opens here
    std::function<void(Page&)> before;  // brings the page to the state the path starts from
    std::function<void(Page&)> path;
    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }
};

class TypingBoxFocusTest : public ::testing::TestWithParam<PathCase> {};

// Fault mended: after a box hid (a sentence without words passed, the last sentence done) the keys,
// the results list and the menu switch showed the next box without the keyboard, and every key
// typed was lost until F12 or a click.
TEST_P(TypingBoxFocusTest, WhatIsTypedNextIsJudged) {
    const PathCase& c = GetParam();
    Page page(c.mode, c.sentence);
    if (c.before) c.before(page);
    c.path(page);
    MainWindow& w = page.w;

    switch (w.ModeIndex) {
        case trainer::WriteWordMode:  // a word is judged when a blank follows it
            page.TypeWord(kTyped);
            EXPECT_EQ(w.WriteWordText.text(), kTyped);
            EXPECT_EQ(w.WrongCountLabel, u"1");
            EXPECT_EQ(page.LastSound(), "wrong.wav");
            break;
        case trainer::PenMode:  // the answer is judged on Enter
            page.app.host.typeText(w, kTyped);
            page.Key(forms::kKeyEnter);
            EXPECT_EQ(w.WriteText.text(), kTyped);
            EXPECT_EQ(page.LastSound(), "wrong.wav");
            break;
        case trainer::CurrentWordMode:  // the answer is judged at every key
            page.app.host.typeText(w, u"z");
            EXPECT_EQ(w.CurrentWordWriteText.text(), u"z");
            EXPECT_EQ(page.LastSound(), "type.wav");
            break;
        default: FAIL() << "mode " << w.ModeIndex << " has no typing box";
    }
}

// The dictation test's box is hidden: the sentence without words has passed.
void OnTheSentenceWithoutWords(Page& page) { ASSERT_FALSE(page.w.WriteWordText.visible()); }

// The last sentence passed: its notice closed, the box stays hidden.
void LastSentencePassed(Page& page) {
    page.TypeWord(u"yes");
    ASSERT_EQ(page.app.host.messageBoxes().back().title, u"已过关");
    ASSERT_FALSE(page.w.WriteWordText.visible());
}

constexpr int kDictation = trainer::WriteWordMode;
constexpr int kSpelling = trainer::PenMode;
constexpr int kFillIn = trainer::CurrentWordMode;

INSTANTIATE_TEST_SUITE_P(
    Paths, TypingBoxFocusTest,
    ::testing::Values(
        PathCase{"dictation_page_down_after_no_words", kDictation, 2, OnTheSentenceWithoutWords,
                 [](Page& p) { p.Key(vk::PageDown); }},
        PathCase{"dictation_page_up_after_no_words", kDictation, 2, OnTheSentenceWithoutWords,
                 [](Page& p) { p.Key(vk::PageUp); }},
        PathCase{"dictation_home_after_no_words", kDictation, 2, OnTheSentenceWithoutWords,
                 [](Page& p) { p.Key(vk::Home); }},
        PathCase{"dictation_next_button_after_no_words", kDictation, 2, OnTheSentenceWithoutWords,
                 [](Page& p) { p.Click(p.w.WriteNextCommand); }},
        PathCase{"dictation_first_button_after_no_words", kDictation, 2, OnTheSentenceWithoutWords,
                 [](Page& p) { p.Click(p.w.WriteBegainCommand); }},
        PathCase{"dictation_results_list_after_no_words", kDictation, 2, OnTheSentenceWithoutWords,
                 [](Page& p) {
                     p.Click(p.w.Image1);
                     p.app.host.pick(p.w.List1, 1);  // sentence 3, not passed yet
                 }},
        PathCase{"dictation_passed_without_words_on_the_way", kDictation, 1, nullptr,
                 [](Page& p) {
                     p.TypeWord(u"good");  // passed: on to sentence 2, which passes silently
                     p.Key(vk::PageDown);
                 }},
        PathCase{"dictation_page_up_after_the_last_sentence", kDictation, 4, LastSentencePassed,
                 [](Page& p) { p.Key(vk::PageUp); }},
        PathCase{"dictation_back_button_after_the_last_sentence", kDictation, 4, LastSentencePassed,
                 [](Page& p) { p.Click(p.w.WriteBackCommand); }},
        PathCase{"dictation_f12_after_the_last_sentence", kDictation, 4, LastSentencePassed,
                 [](Page& p) { p.Key(vk::F12); }},
        PathCase{"dictation_tab_change_after_the_last_sentence", kDictation, 4, LastSentencePassed,
                 [](Page& p) {
                     p.Click(p.w.TabImage(trainer::SenMode));
                     p.Click(p.w.TabImage(trainer::WriteWordMode));
                 }},
        PathCase{"dictation_menu_switch_back_after_the_last_sentence", kDictation, 4, LastSentencePassed,
                 [](Page& p) {
                     p.Choose("WordMode1", p.w.WriteSetImage);
                     p.Choose("PenMode2", p.w.PrintSetImage);
                     p.Key(vk::PageUp);
                 }},
        PathCase{"dictation_after_the_pass_notice", kDictation, 3, nullptr,
                 [](Page& p) { p.TypeWord(u"no"); }},
        PathCase{"dictation_at_once_after_the_failure_notice", kDictation, 3, nullptr,
                 [](Page& p) {
                     p.w.SetFraction = u"100";
                     p.TypeWord(u"na");
                     p.TypeWord(u"no");
                     ASSERT_EQ(p.app.host.messageBoxes().back().title, u"未过关");
                 }},
        PathCase{"dictation_f7_while_typing", kDictation, 3, nullptr, [](Page& p) { p.Key(vk::F7); }},
        PathCase{"dictation_page_down_after_a_button_click", kDictation, 1, nullptr,
                 [](Page& p) {
                     p.Click(p.w.WriteReadCommand);  // the button takes the focus of its click
                     p.Key(vk::PageDown);
                     p.Key(vk::PageDown);
                 }},
        PathCase{"spelling_page_down", kSpelling, 1, nullptr, [](Page& p) { p.Key(vk::PageDown); }},
        PathCase{"spelling_menu_switch_after_a_hidden_dictation_box", kDictation, 2, OnTheSentenceWithoutWords,
                 [](Page& p) { p.Choose("WordMode1", p.w.WriteSetImage); }},
        PathCase{"spelling_tab_change", kSpelling, 1, nullptr,
                 [](Page& p) {
                     p.Click(p.w.TabImage(trainer::SenMode));
                     p.Click(p.w.TabImage(trainer::PenMode));
                 }},
        PathCase{"fill_in_page_down_after_no_key_word", kFillIn, 2, nullptr, [](Page& p) { p.Key(vk::PageDown); }},
        PathCase{"fill_in_page_up_after_no_key_word", kFillIn, 4, nullptr, [](Page& p) { p.Key(vk::PageUp); }},
        PathCase{"fill_in_home_after_no_key_word", kFillIn, 2, nullptr, [](Page& p) { p.Key(vk::Home); }},
        PathCase{"fill_in_tab_change_from_a_hidden_dictation_box", kDictation, 2, OnTheSentenceWithoutWords,
                 [](Page& p) {
                     p.Click(p.w.TabImage(trainer::CurrentWordMode));
                     p.Key(vk::Home);
                 }}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace frame_test
