/*
 * Checks what each key of the main window reaches (a page command, a move between sentences, a
 * reading or a hint) and that it does nothing where the mode, the buttons or the ends of the
 * lesson rule it out. KeyTest writes the settings, starts the application, replaces the page
 * commands with recorders and stops the reading that start-up began. A test then arranges mode and
 * page, sends the key through the host, and compares the recorded names and the shared state.
 * Settings have to be written before the start, while mode, buttons and texts are set after it.
 */
#include "frame/keyboard_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/printers.h"
#include "trainer_app.h"

namespace frame_test {
namespace {

using frame::MainWindow;
namespace vk = frame::vk;

// The lesson open at `sentence` of three in sentence study, with every page command the map can
// reach recording its name; nothing plays or waits when a test begins.
class KeyTest {
public:
    explicit KeyTest(int sentence, SettingsFields settings = SettingsFields()) {
        // Field 2 carries the sentence to open, as decimal text. It has to be written before
        // Start, which reads the settings.
        app.WriteSettings(settings.Set(2, content::DecimalText(sentence)));
        app.Start();
        frame::FrameHooks& hooks = app.w.frameHooks();
        // The recorders go in after Start, so nothing that start-up calls is counted. They replace
        // the commands, which therefore have no effect of their own: a key that reaches one leaves
        // the sentence where it was.
        Record(hooks.Command1_Click, "Command1");
        Record(hooks.Command5_Click, "Command5");
        Record(hooks.Command6_Click, "Command6");
        Record(hooks.Command9_Click, "Command9");
        Record(hooks.Command2_Click, "Command2");
        Record(hooks.Command3_Click, "Command3");
        Record(hooks.CueEnglishCommand_Click, "CueEnglishCommand");
        Record(hooks.CueChineseCommand_Click, "CueChineseCommand");
        Record(hooks.WriteRestCommand_Click, "WriteRestCommand");
        Record(hooks.WordRestCommand_Click, "WordRestCommand");
        Record(hooks.SetCue, "SetCue");
        // A move sets the fill-in page up, which looks its key word up; the tests look for the
        // hint keys' own lookups.
        app.w.engineHooks().SetupFillIn = nullptr;
        // Last, because the reading to be stopped was begun by Start above.
        Quiet();
    }

    // Stops the reading start-up began, so a test sees only what its key starts.
    void Quiet() {
        app.w.WindowsMediaPlayer1.pause();
        app.w.WindowsMediaPlayer3.pause();
        for (forms::Timer* t : {&app.w.ReadTimer, &app.w.Timer1, &app.w.Timer3, &app.w.Timer4})
            t->setEnabled(false);
    }
    bool Reading() const {
        // Both halves are needed for a reading in progress: the timer enabled and the player
        // playing. Quiet turns both off, so a true result after it comes from the key under test.
        return app.w.ReadTimer.enabled() && app.w.WindowsMediaPlayer1.playState() == media::PlayState::Playing;
    }
    void SetFillInButtons(bool enabled) {
        for (forms::Button* b : {&app.w.Command1, &app.w.Command5, &app.w.Command6, &app.w.Command9})
            b->setEnabled(enabled);
    }
    // Presses without releasing, so a test can look at the state while the key is still down.
    void KeyDown(int key, int shift = 0) { app.host.keyDown(app.w, key, shift); }

    TrainerApp app;
    std::vector<std::string> called;

private:
    void Record(engine::Hook& hook, std::string name) {
        // The name is copied, but the object is held by pointer, so a KeyTest must stay where it
        // was built: a copy's hooks would still write to the first one's list.
        hook = [this, name] { called.push_back(name); };
    }
};

// --- the key table ---

struct KeyCase {
    const char* name;
    int mode;
    int key;
    bool fill_in_buttons;  // the enabled state of "首词", "上一词", "下一词" and "填写"
    // Empty where the key must reach none of the recorded commands.
    std::vector<std::string> commands;
    int sentence_after;  // from sentence 2 of 3
    // Last and with a default, so that rows without Shift or Ctrl can leave it out.
    int shift = 0;
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class KeyTableTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTableTest, ReachesTheCommandOfTheModeOrNothing) {
    const KeyCase& c = GetParam();
    // Sentence 2 of 3 leaves room for a move either way, so a sentence that stays at 2 means the
    // key did not move it, not that it met an end.
    KeyTest t(2);
    t.app.w.ModeIndex = c.mode;
    t.SetFillInButtons(c.fill_in_buttons);
    t.app.w.CurrentWordWriteText.setVisible(true);  // a key word is set up on the fill-in page

    t.KeyDown(c.key, c.shift);

    EXPECT_EQ(t.called, c.commands);
    // F1 to F4 and F6 look a word up on the fill-in page. This check keeps F6 in dictation to its
    // own command, without a lookup as well.
    EXPECT_EQ(t.app.w.LookupWord, u"") << "no hint lookup";
    EXPECT_EQ(t.app.w.CurrentSenIndex, c.sentence_after);
    EXPECT_EQ(t.app.w.ModeIndex, c.mode) << "no key changes the mode";
}

constexpr int kF11 = 122;

// Outside the fill-in page, Page Up, Page Down and Home move from sentence 2 to 1, 3 and 1, even
// with Shift and Ctrl held. On it, the same keys go to the page's buttons and the sentence stays,
// and with those buttons disabled they do nothing at all. F12 picks a different command in
// dictation and in recall.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTableTest,
    ::testing::Values(
        KeyCase{"page_up_in_sentence_study", trainer::SenMode, vk::PageUp, true, {}, 1},
        KeyCase{"page_down_in_dictation", trainer::WriteWordMode, vk::PageDown, true, {}, 3},
        KeyCase{"page_down_in_follow_read", trainer::VoiceMode, vk::PageDown, true, {}, 3},
        KeyCase{"home_in_recall", trainer::ClickWordMode, vk::Home, true, {}, 1},
        KeyCase{"page_down_with_shift_and_ctrl", trainer::SenMode, vk::PageDown, true, {}, 3,
                forms::kShiftMask | forms::kCtrlMask},
        KeyCase{"page_up_on_fill_in", trainer::CurrentWordMode, vk::PageUp, true, {"Command5"}, 2},
        KeyCase{"page_down_on_fill_in", trainer::CurrentWordMode, vk::PageDown, true, {"Command1"}, 2},
        KeyCase{"home_on_fill_in", trainer::CurrentWordMode, vk::Home, true, {"Command6"}, 2},
        KeyCase{"f10_on_fill_in", trainer::CurrentWordMode, vk::F10, true, {"Command9"}, 2},
        KeyCase{"page_up_on_fill_in_without_key_words", trainer::CurrentWordMode, vk::PageUp, false, {}, 2},
        KeyCase{"page_down_on_fill_in_without_key_words", trainer::CurrentWordMode, vk::PageDown, false, {}, 2},
        KeyCase{"home_on_fill_in_without_key_words", trainer::CurrentWordMode, vk::Home, false, {}, 2},
        KeyCase{"f10_on_fill_in_without_key_word", trainer::CurrentWordMode, vk::F10, false, {}, 2},
        KeyCase{"f10_outside_fill_in", trainer::SenMode, vk::F10, true, {}, 2},
        KeyCase{"f5_in_dictation", trainer::WriteWordMode, vk::F5, true, {"Command2"}, 2},
        KeyCase{"f5_outside_dictation", trainer::PenMode, vk::F5, true, {}, 2},
        KeyCase{"f6_in_dictation_is_only_the_direct_hint", trainer::WriteWordMode, vk::F6, true, {"Command3"}, 2},
        KeyCase{"f8_in_free_spelling", trainer::PenMode, vk::F8, true, {"CueEnglishCommand"}, 2},
        KeyCase{"f9_in_free_spelling", trainer::PenMode, vk::F9, true, {"CueChineseCommand"}, 2},
        KeyCase{"f8_in_dictation", trainer::WriteWordMode, vk::F8, true, {}, 2},
        KeyCase{"f12_in_dictation_redoes", trainer::WriteWordMode, vk::F12, true, {"WriteRestCommand"}, 2},
        KeyCase{"f12_in_recall_covers_again", trainer::ClickWordMode, vk::F12, true, {"WordRestCommand"}, 2},
        KeyCase{"f12_in_sentence_study", trainer::SenMode, vk::F12, true, {}, 2},
        KeyCase{"f11_in_fill_in", trainer::CurrentWordMode, kF11, true, {}, 2},
        KeyCase{"f11_in_dictation", trainer::WriteWordMode, kF11, true, {}, 2}),
    [](const auto& row) { return std::string(row.param.name); });

// --- the bounds of Page Up and Page Down, and free spelling's typing box ---

struct BoundCase {
    const char* name;
    int sentence;
    int key;
    int sentence_after;
    // True where the sentence changed: a key refused at either end must leave the typed text
    // alone.
    bool box_emptied;
    friend void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }
};

class PageKeyBoundsTest : public ::testing::TestWithParam<BoundCase> {};

TEST_P(PageKeyBoundsTest, FreeSpellingEmptiesItsBoxOnlyWhenTheMoveHappened) {
    const BoundCase& c = GetParam();
    // Fields 3 and 33 bring the application up in free spelling, so here the mode comes from the
    // settings instead of being set afterwards. The ASSERT below stops the test if that did not
    // happen.
    KeyTest t(c.sentence, SettingsFields().Set(3, u"7").Set(33, u"1"));
    ASSERT_EQ(t.app.w.ModeIndex, trainer::PenMode);
    t.app.w.WriteText.setText(u"typed");

    t.KeyDown(c.key);

    EXPECT_EQ(t.app.w.CurrentSenIndex, c.sentence_after);
    EXPECT_EQ(t.app.w.WriteText.text(), c.box_emptied ? u"" : u"typed");
}

INSTANTIATE_TEST_SUITE_P(Bounds, PageKeyBoundsTest,
                         ::testing::Values(BoundCase{"page_up_on_the_first", 1, vk::PageUp, 1, false},
                                           BoundCase{"page_down_on_the_last", 3, vk::PageDown, 3, false},
                                           BoundCase{"page_up_moves_back", 2, vk::PageUp, 1, true},
                                           BoundCase{"page_down_moves_on", 2, vk::PageDown, 3, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(KeyboardMap, PageDownOnTheLastSentenceLeavesItSilent) {
    KeyTest t(3);
    // Start-up's reading is already stopped, so a reading found after this key could only have
    // been started by it.
    t.KeyDown(vk::PageDown);
    EXPECT_EQ(t.app.w.CurrentSenIndex, 3);
    EXPECT_FALSE(t.Reading());
}

TEST(KeyboardMap, HomeOnTheFirstSentenceReadsItAgain) {
    KeyTest t(1);
    // Home has no bound like Page Up's: on the first sentence the number stays 1, but the sentence
    // is read again, with the player put at 0.8 s.
    t.KeyDown(vk::Home);
    EXPECT_EQ(t.app.w.CurrentSenIndex, 1);
    EXPECT_TRUE(t.Reading());
    EXPECT_EQ(t.app.w.WindowsMediaPlayer1.position_s(), 0.8);
}

// --- F7 ---

struct ReadCase {
    const char* name;
    int mode;
    // One number goes into all five counts, so a row need not know which count its mode looks at.
    int read_count;  // every mode's count
    bool reads;
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class F7Test : public ::testing::TestWithParam<ReadCase> {};

TEST_P(F7Test, ReadsOnlyWhereTheModeReadsByItselfButAlwaysOnTheFillInPage) {
    const ReadCase& c = GetParam();
    KeyTest t(2);
    // A second name for the window's own state, not a copy, so what is set through it is what the
    // key handler sees.
    trainer::SharedState& s = t.app.w;
    s.SenReadCount = s.AllReadCount = s.WriteReadCount = s.ClickReadCount = s.PenReadCount = c.read_count;
    s.ModeIndex = c.mode;
    // Starts above zero, so the check for 0 below shows that F7 began the count afresh.
    s.CurrentReadCount = 3;

    t.KeyDown(vk::F7);

    EXPECT_EQ(t.Reading(), c.reads);
    if (c.reads) {
        // The position for sentence 2; sentence 1 is read from 0.8 s.
        EXPECT_EQ(t.app.w.WindowsMediaPlayer1.position_s(), 2.5);
        EXPECT_EQ(s.CurrentReadCount, 0);
    }
}

// A count of 0 keeps F7 silent in dictation and sentence study, while translation and the fill-in
// page read even then.
INSTANTIATE_TEST_SUITE_P(Modes, F7Test,
                         ::testing::Values(ReadCase{"dictation_count_0", trainer::WriteWordMode, 0, false},
                                           ReadCase{"dictation_count_1", trainer::WriteWordMode, 1, true},
                                           ReadCase{"sentence_study_count_0", trainer::SenMode, 0, false},
                                           ReadCase{"translation_always", trainer::TextMode, 0, true},
                                           ReadCase{"fill_in_whatever_the_count", trainer::CurrentWordMode, 0, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// --- Ctrl and the release of any key ---

TEST(KeyboardMap, CtrlHeldUntilAnyKeyIsReleasedAndAgainOnItsNextRepeat) {
    KeyTest t(1);
    trainer::SharedState& s = t.app.w;
    t.KeyDown(vk::Ctrl, forms::kCtrlMask);
    EXPECT_TRUE(s.CtrlDown);
    // The flag follows the boolean as -1 for held and 0 for released; both are checked at each
    // step because they must change together.
    EXPECT_EQ(s.CtrlDownFlag, -1);

    // The release of "A" clears the Ctrl state although Ctrl is still down: the window does not
    // ask which key was released.
    t.app.host.pressKey(t.app.w, 'A', forms::kCtrlMask);  // another key pressed and released
    EXPECT_FALSE(s.CtrlDown);
    EXPECT_EQ(s.CtrlDownFlag, 0);

    t.KeyDown(vk::Ctrl, forms::kCtrlMask);  // the auto-repeat of the Ctrl still held
    EXPECT_TRUE(s.CtrlDown);
    EXPECT_EQ(s.CtrlDownFlag, -1);
    t.app.host.keyUp(t.app.w, vk::Ctrl);
    EXPECT_FALSE(s.CtrlDown);
    EXPECT_EQ(s.CtrlDownFlag, 0);
}

// --- Backspace ---

TEST(KeyboardMap, BackspaceEmptiesTheFillInInputOnlyWhileItsNoticeIsShown) {
    // Each pass starts a new application, so the first pass leaves no text or notice behind for
    // the second.
    for (const bool notice : {true, false}) {
        SCOPED_TRACE(notice ? "notice shown" : "notice hidden");
        KeyTest t(1, SettingsFields().Set(3, u"7").Set(33, u"1"));
        MainWindow& w = t.app.w;
        w.CurrentWordWriteText.setText(u"mor");  // typing hides the notice, so it comes after
        w.Picture7.setVisible(notice);  // its own flag, though the fill-in page is not shown
        ASSERT_TRUE(w.WriteText.setFocus());
        w.WriteText.setText(u"ab");
        // Puts the caret after "ab", so the Backspace has a letter to delete and the box is left
        // with "a".
        w.WriteText.setSelStart(2);

        // One key, two effects: the window's map empties the fill-in input if the notice is
        // visible, and the focused box deletes its own letter in both passes.
        t.app.host.pressKey(w, forms::kKeyBackspace);

        EXPECT_EQ(w.CurrentWordWriteText.text(), notice ? u"" : u"mor");
        EXPECT_EQ(w.WriteText.text(), u"a") << "the focused box still gets the key";
    }
}

// --- the fill-in hints ---

struct HintCase {
    const char* name;
    int key;
    // The index of the one caption label the key fills; the other two must keep their old text.
    int hint_label;  // -1: none
    std::u16string_view hint;
    bool lays_out_the_row;
    // Seen through Timer1, which KeyTest turned off before the key was sent.
    bool reads_the_word;
    friend void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }
};

class HintKeyTest : public ::testing::TestWithParam<HintCase> {
protected:
    // Sentence 1 "Good morning." with "morning", its third piece, the current key word.
    HintKeyTest() : t(1) {
        MainWindow& w = t.app.w;
        w.ModeIndex = trainer::CurrentWordMode;
        // The index runs over the pieces of the lesson, and AllWordOffset is what comes before
        // this sentence. Adding 3 gives the third piece, which the test sees as SenWordPos 3.
        w.CurrentWordAllIndex = w.AllWordOffset + 3;
        w.CurrentWordWriteText.setVisible(true);
        // A known text in every label shows which of them a key writes to.
        for (int i = 0; i <= 2; ++i) w.CurrentWordTextLabel(i).setCaption(u"old");
    }
    KeyTest t;
};

TEST_P(HintKeyTest, LooksUpTheFillInWordAndFillsItsHint) {
    const HintCase& c = GetParam();
    MainWindow& w = t.app.w;

    t.KeyDown(c.key);

    EXPECT_EQ(w.SenWordPos, 3);
    EXPECT_EQ(w.LookupWord, u"morning");
    EXPECT_FALSE(w.WordPicture.visible()) << "the card is filled, not shown";
    // For F1, with hint_label 1, the labels must read "old", the meaning, "old". For F2 the -1
    // matches no index, so all three stay "old".
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(w.CurrentWordTextLabel(i).caption(), i == c.hint_label ? c.hint : u"old") << i;
    EXPECT_EQ(t.called, c.lays_out_the_row ? std::vector<std::string>{"SetCue"} : std::vector<std::string>{});
    EXPECT_EQ(w.Timer1.enabled(), c.reads_the_word);
}

TEST_P(HintKeyTest, DoesNothingWhenTheSentenceHasNoKeyWord) {
    MainWindow& w = t.app.w;
    w.CurrentWordWriteText.setVisible(false);
    w.CurrentWordAllIndex = w.AllWordOffset + 5;  // one past the sentence's last piece
    // A marker that a lookup would overwrite, so finding it unchanged proves that no lookup ran.
    w.LookupWord = u"before";

    t.KeyDown(GetParam().key);

    EXPECT_EQ(w.LookupWord, u"before");
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(w.CurrentWordTextLabel(i).caption(), u"old") << i;
    EXPECT_TRUE(t.called.empty());
    EXPECT_FALSE(w.Timer1.enabled());
}

// F1 and F3 fill their label and lay the row out again through SetCue, F4 and F6 fill theirs
// without it, and F2 fills none but starts the reading.
INSTANTIATE_TEST_SUITE_P(Keys, HintKeyTest,
                         ::testing::Values(HintCase{"f1_meaning", vk::F1, 1, u"早晨", true, false},
                                           HintCase{"f2_reads_the_word", vk::F2, -1, u"", false, true},
                                           HintCase{"f3_phonetics", vk::F3, 2, u"ˈmɔːnɪŋ", true, false},
                                           HintCase{"f4_spelling", vk::F4, 0, u"morning", false, false},
                                           HintCase{"f6_as_f4", vk::F6, 0, u"morning", false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(KeyboardMap, MeaningHintOfAWordNotInTheDictionarySaysSo) {
    KeyTest t(3);  // "It's twelve": no entry for "twelve"
    MainWindow& w = t.app.w;
    w.ModeIndex = trainer::CurrentWordMode;
    // The pieces include the space: "It's", " ", "twelve", so the word is again the third.
    w.CurrentWordAllIndex = w.AllWordOffset + 3;
    w.CurrentWordWriteText.setVisible(true);

    t.KeyDown(vk::F1);

    EXPECT_EQ(w.LookupWord, u"twelve");
    // The lookup word is set although no entry exists, and the notice goes into label 1, the one
    // that F1 fills with a meaning.
    EXPECT_EQ(w.CurrentWordTextLabel(1).caption(), u"<没找到!>");
}

}  // namespace
}  // namespace frame_test
