/*
 * Checks what showing one sentence does to a lesson window that has three sentences in place. A
 * test may first set stale values, switches or hooks on a SentenceWindow; it then calls Show,
 * which sets CurrentSenIndex and runs ShowCurrentSentence, and reads the controls back. Covered
 * are the record's fields, the reset of the practice state, the underlines and timeline colours,
 * the layout arithmetic in twips and the hooks called on the way. Switches, measured text widths
 * and hooks must be set before Show, because the results are worked out during that call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sentence_window.h"
#include "support/printers.h"

namespace engine_test {
namespace {

constexpr forms::Color kReached{0x00B64C01};
constexpr forms::Color kNotReached{0x00DFC1AC};

// Element k - 1 of the result stands for label k, since the lesson's labels are numbered from 1
// and ubound() gives the last number.
std::vector<bool> FullTextUnderlines(const trainer::Form1& w) {
    std::vector<bool> shown;
    for (int k = 1; k <= w.AllWordLine.ubound(); ++k) shown.push_back(w.AllWordLine(k).visible());
    return shown;
}

TEST(SentenceHub, SplitsTheRecordAndFillsEveryPage) {
    SentenceWindow s;
    s.w.SenChineseLabel.setTop(0);
    // These are leftovers of an earlier sentence. None equals the value expected after Show, so a
    // reset that is skipped makes a check fail.
    s.w.WriteWordText.setText(u"typed");
    s.w.CueLevel = 3;
    s.w.CueWordCaption = u"hello";
    s.w.CurrentReadCount = 2;
    s.w.SenFractionLabel = u"91";
    s.w.WrongCountLabel = u"3";
    s.w.WordPicture.setVisible(true);
    s.w.WordCuePicture.setVisible(true);
    s.w.CueFristLabel.setCaption(u"h");
    s.Show(3);

    // The third record's fields between "#" signs. The note keeps its single space here, although
    // the note box treats it as empty (see NoteTest).
    EXPECT_EQ(s.w.SenStartTime, u"4");
    EXPECT_EQ(s.w.SenEndTime, u"5.5");
    EXPECT_EQ(s.w.SenNote, u" ");
    EXPECT_EQ(s.w.SenDoneFlag, u"1");
    // find() counts from 0 and HashPos from 1, hence the + 1. BasicLabel[3] is the third record
    // because element 0 is an empty filler.
    EXPECT_EQ(s.w.HashPos[1], s.w.BasicLabel[3].find(u'#') + 1);
    EXPECT_EQ(s.w.StartSenIndex, 3);

    EXPECT_EQ(s.w.SenEnglishTextLabel.caption(), u"It's 12.");
    EXPECT_EQ(s.w.SenChineseLabel.caption(), u"十二点。");
    EXPECT_EQ(s.w.VoiceEnglishTextLabel.caption(), u"It's 12.");
    EXPECT_EQ(s.w.VoiceChineseTextLabel.caption(), u"十二点。");
    EXPECT_EQ(s.w.WriteSenChineseLabel.caption(), u"十二点。");
    EXPECT_EQ(s.w.WriteWordChineseLabel.caption(), u"十二点。");
    EXPECT_EQ(s.w.ClickWordChineseLabel.caption(), u"十二点。");
    EXPECT_EQ(s.w.VideoChineseLabel.caption(), u"十二点。");

    // The sentence's practice starts afresh.
    EXPECT_EQ(s.w.CurrentReadCount, 0);
    EXPECT_EQ(s.w.CueLevel, 0);
    EXPECT_EQ(s.w.CueWordCaption, u"");
    EXPECT_EQ(s.w.WriteWordText.text(), u"");
    EXPECT_TRUE(s.w.WriteWordText.visible());
    EXPECT_EQ(s.w.WriteWordIndex, 0);
    EXPECT_EQ(s.w.SenFractionLabel, u"100");
    EXPECT_EQ(s.w.WrongCountLabel, u"0");
    EXPECT_FALSE(s.w.WordPicture.visible());
    EXPECT_FALSE(s.w.WordCuePicture.visible());
    EXPECT_EQ(s.w.CueFristLabel.caption(), u"");
    EXPECT_TRUE(s.w.WriteDoneCuePicture.visible());

    // Counters, the study page's right-aligned 300 inside the page ("3 / 3" is 360 wide in 新宋体 9).
    EXPECT_EQ(s.w.Label1(9).caption(), u"3 / 3");
    EXPECT_EQ(s.w.Label1(10).caption(), u"3 / 3");
    EXPECT_EQ(s.w.Label1(43).caption(), u"3 / 3");
    EXPECT_EQ(s.w.Label1(11).caption(), u"本课共有3句，当前是第3句");
    for (int counter : {9, 10, 43}) EXPECT_EQ(s.w.Label1(counter).left(), 9085 - 360 - 300) << counter;

    // The translation row and the full text's pieces of this sentence are underlined.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.w.SenLine(i).visible(), i == 3);
    // Sentence 1 takes 8 piece labels and an end marker, sentence 2 takes 3 and a marker, so 9 + 4
    // = 13 labels stand before sentence 3. The underline runs from label 13, the marker closing
    // sentence 2, to label 17, the full stop; label 18, this sentence's own marker, stays plain.
    EXPECT_EQ(s.w.AllWordOffset, 13);
    EXPECT_EQ(FullTextUnderlines(s.w), (std::vector<bool>{false, false, false, false, false, false, false, false,
                                                          false, false, false, false, true, true, true, true, true,
                                                          false}));
}

TEST(SentenceHub, FirstSentenceIsUnderlinedFromLabelOne) {
    SentenceWindow s;
    s.Show(1);
    EXPECT_EQ(s.w.AllWordOffset, 0);
    // 9 + 4 + 5 = 18 labels in all. With offset 0 no earlier marker is underlined: the line starts
    // at the first piece and ends at label 8, the question mark.
    std::vector<bool> expected(18, false);
    for (int k = 0; k < 8; ++k) expected[static_cast<std::size_t>(k)] = true;
    EXPECT_EQ(FullTextUnderlines(s.w), expected);
}

struct IndexCase {
    const char* name;
    int given;
    int shown;
    std::vector<bool> reached;  // markers 1 to 3
    // GoogleTest finds this by argument-dependent lookup and prints the row's name in messages
    // instead of its raw bytes.
    friend void PrintTo(const IndexCase& c, std::ostream* os) { *os << c.name; }
};

class SentenceNumberTest : public ::testing::TestWithParam<IndexCase> {};

// The markers are coloured from the number as given, and only afterwards does an invalid number
// fall back to 1. So 0 and 4 leave all three markers reached while sentence 1 is shown, whereas a
// given 1 reaches just the first marker.
TEST_P(SentenceNumberTest, OutOfRangeShowsTheFirstAfterPaintingTheTimeline) {
    const IndexCase& c = GetParam();
    SentenceWindow s;
    s.Show(c.given);
    EXPECT_EQ(s.w.CurrentSenIndex, c.shown);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(s.w.Label3(i).backColor(), c.reached[static_cast<std::size_t>(i - 1)] ? kReached : kNotReached) << i;
    // The back buttons follow the corrected number: given 4, sentence 1 is shown and there is
    // nothing to go back to.
    EXPECT_EQ(s.w.SenBackCommand.enabled(), c.shown > 1);
    EXPECT_EQ(s.w.VideoBackCommand.enabled(), c.shown > 1);
}

// The last argument names each test after its row. GoogleTest needs these names to be unique and
// free of spaces and punctuation, so a new row must keep to that form.
INSTANTIATE_TEST_SUITE_P(Numbers, SentenceNumberTest,
                         ::testing::Values(IndexCase{"zero", 0, 1, {true, true, true}},
                                           IndexCase{"past_the_last", 4, 1, {true, true, true}},
                                           IndexCase{"first", 1, 1, {true, false, false}},
                                           IndexCase{"middle", 2, 2, {true, true, false}},
                                           IndexCase{"last", 3, 3, {true, true, true}}),
                         [](const auto& row) { return std::string(row.param.name); });

struct NoteCase {
    const char* name;
    int sentence;
    // 0 hides the Chinese line, 1 and 2 show it, and only 1 lets the placeholder appear.
    int chinese_check;
    std::u16string_view note_box;
    bool placeholder;
    bool chinese_shown;
    friend void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.name; }
};

class NoteTest : public ::testing::TestWithParam<NoteCase> {};

TEST_P(NoteTest, PlaceholderStandsForAnEmptyNoteOnlyWhileTheChineseSwitchIsOne) {
    const NoteCase& c = GetParam();
    SentenceWindow s;
    s.w.SenChineseCheck = c.chinese_check;
    s.Show(c.sentence);
    EXPECT_EQ(s.w.SenNoteText.text(), c.note_box);
    EXPECT_EQ(s.w.NoneNotePicture.visible(), c.placeholder);
    EXPECT_EQ(s.w.SenChineseLabel.visible(), c.chinese_shown);
}

// Sentence 3 has a space as its note and sentence 1 has nothing at all; both count as empty. The
// row with switch 2 separates the switch's two effects: the Chinese is shown, yet the placeholder
// is not.
INSTANTIATE_TEST_SUITE_P(Notes, NoteTest,
                         ::testing::Values(NoteCase{"spaces_only_switch_on", 3, 1, u"", true, true},
                                           NoteCase{"spaces_only_switch_off", 3, 0, u"", false, false},
                                           NoteCase{"spaces_only_switch_two", 3, 2, u"", false, true},
                                           NoteCase{"written_note", 2, 1, u"a note", false, true},
                                           NoteCase{"no_note", 1, 1, u"", true, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(SentenceHub, LinesWrapAndThePagesStackUnderThem) {
    SentenceWindow s;
    // With 1 the spelling page shows the sentence itself; with 0 it would go to the masking hook
    // instead.
    s.w.WriteEnglishCheck = 1;
    // One line of 16100 twips against 8035: (16145 div 8035 + 1) lines of 315.
    s.host.metrics().setExtent(forms::Font{.name = u"Times New Roman", .size_pt = 14.25}, u"Where is the station?", 16100);
    s.Show(1);

    EXPECT_EQ(s.w.SenWrapWidth, 8035);
    // The spelling page wraps 700 twips narrower than the study page, but both divisions give 2,
    // so both pages get three lines.
    EXPECT_EQ(s.w.WriteSenWrapWidth, 7335);
    EXPECT_EQ(s.w.SenEnglishTextLabel.width(), 8035);
    EXPECT_EQ(s.w.SenEnglishTextLabel.height(), 945);
    EXPECT_FALSE(s.w.VoiceEnglishTextLabel.autoSize());
    EXPECT_EQ(s.w.VoiceEnglishTextLabel.width(), 8035);
    EXPECT_EQ(s.w.VoiceEnglishTextLabel.height(), 945);
    EXPECT_EQ(s.w.WriteSenEnglishLabel.width(), 7335);
    EXPECT_EQ(s.w.WriteSenEnglishLabel.height(), 945);  // 16145 div 7335 + 1 = 3 lines

    // Sentence study: the words end at 705 + 405; Chinese 135 lower, 210 high; the note box 185 lower.
    EXPECT_EQ(s.w.SenChineseLabel.top(), 1245);
    EXPECT_EQ(s.w.SenNoteText.top(), 1245 + 210 + 185);
    // The note box fills the 6720 high page down to 690 above its bottom. Starting at 1640 it gets
    // 4390, so a sentence with more lines leaves a shorter box.
    EXPECT_EQ(s.w.SenNoteText.height(), 6720 - 1640 - 690);
    EXPECT_EQ(s.w.NoneNotePicture.top(), 1640);
    EXPECT_EQ(s.w.Label1(2).top(), 1640);
    EXPECT_EQ(s.w.SenNoteCheckImage.top(), 1640);
    // The practice pages' Chinese lines.
    EXPECT_EQ(s.w.WriteWordChineseLabel.top(), 1245 + 60);
    EXPECT_EQ(s.w.ClickWordChineseLabel.top(), 1245);
    EXPECT_EQ(s.w.ClickWordChineseLabel.width(), s.w.SenChineseLabel.width());
    // Follow-read: Chinese 110 under the English line, as wide as the study line's wrap.
    EXPECT_EQ(s.w.VoiceChineseTextLabel.top(), s.w.VoiceEnglishTextLabel.top() + 945 + 110);
    EXPECT_EQ(s.w.VoiceChineseTextLabel.width(), 8035);
    // Free spelling: Chinese (新宋体 9, 180 high) 180 under the English, the answer box 180 under that.
    const forms::Twips chinese_top = s.w.WriteSenEnglishLabel.top() + 945 + 180;
    // Measured from the English label's own top, so these checks fix the distances between the
    // rows and not where the page starts.
    EXPECT_EQ(s.w.WriteSenChineseLabel.top(), chinese_top);
    EXPECT_EQ(s.w.Label1(4).top(), chinese_top);
    EXPECT_EQ(s.w.ChineseCheckImage.top(), chinese_top);
    EXPECT_EQ(s.w.WriteText.top(), chinese_top + 180 + 180);
    EXPECT_EQ(s.w.Label1(5).top(), chinese_top + 360 + 60);
    EXPECT_EQ(s.w.Label1(6).top(), chinese_top + 360);
}

TEST(SentenceHub, FreeSpellingLinesFollowTheirSwitches) {
    SentenceWindow s;
    int masks = 0;
    // Counts the calls, so the test can tell a masked pass from an unmasked one without the real
    // masking.
    s.hooks.MaskEnglishSentence = [&] { ++masks; };
    s.w.WriteEnglishCheck = 0;
    s.w.WriteChineseCheck = 0;
    s.Show(1);
    EXPECT_EQ(masks, 1);
    EXPECT_EQ(s.w.WriteSenChineseLabel.caption(), u"已关闭");
    EXPECT_EQ(s.w.WriteSenEnglishLabel.width(), 7335);  // also when the line fits

    // The second pass must replace the "已关闭" left by the first with the real Chinese and must not
    // call the mask again, so the count stays at 1.
    s.w.WriteEnglishCheck = 1;
    s.w.WriteChineseCheck = 1;
    s.Show(1);
    EXPECT_EQ(masks, 1);
    EXPECT_EQ(s.w.WriteSenEnglishLabel.caption(), u"Where is the station?");
    EXPECT_EQ(s.w.WriteSenChineseLabel.caption(), u"车站在哪里？");
}

TEST(SentenceHub, VideoStripsStackAbove880TwipsFromThePageBottom) {
    SentenceWindow s;
    s.Show(1);
    // English strip: words on Top 45, 330 high, + 30; Chinese strip: label on Top 30, 210 high, + 90.
    EXPECT_EQ(s.w.Picture2.height(), 405);
    EXPECT_EQ(s.w.Picture3.height(), 330);
    EXPECT_EQ(s.w.Image13.picture(), "Bitmap\\ChineseCheck_1.jpg");
    // The strips stack upwards from 6720 - 880 = 5840: the Chinese one starts at 5510 and the
    // English one at 5105. The player's height is what remains less 360, that is 4745.
    EXPECT_EQ(s.w.Picture2.top(), 6720 - 880 - 405 - 330);
    EXPECT_EQ(s.w.Picture3.top(), 6720 - 880 - 330);
    EXPECT_EQ(s.w.WindowsMediaPlayer1.height(), 6720 - 880 - 405 - 330 - 360);

    // Switched off, the Chinese strip shrinks to 15 twips and not to 0. Its top moves down to 5825
    // and the player gains the 315 set free, 5060 in place of 4745.
    s.w.VideoChineseCheck = 0;
    s.Show(1);
    EXPECT_EQ(s.w.Picture3.height(), 15);
    EXPECT_EQ(s.w.Image13.picture(), "Bitmap\\ChineseCheck_0.jpg");
    EXPECT_EQ(s.w.Picture3.top(), 6720 - 880 - 15);
    EXPECT_EQ(s.w.WindowsMediaPlayer1.height(), 6720 - 880 - 405 - 15 - 360);
}

struct ScrollCase {
    const char* name;
    int mode;
    int translation_scrolls;
    int full_text_scrolls;
    friend void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }
};

class ScrollTest : public ::testing::TestWithParam<ScrollCase> {};

// Showing a sentence scrolls the translation and the full text to it, except for the one that is
// the current page. In a mode that is neither, both are scrolled.
TEST_P(ScrollTest, CurrentPageKeepsItsOwnScrollPosition) {
    const ScrollCase& c = GetParam();
    SentenceWindow s;
    int translation = 0, full_text = 0;
    s.hooks.ScrollTextToSentence = [&] { ++translation; };
    // The offset for sentence 2 is 9, the eight pieces and the end marker of sentence 1. In the
    // full_text row this hook is not called, so there only the count is checked.
    s.hooks.ScrollFullTextToSentence = [&] {
        ++full_text;
        EXPECT_EQ(s.w.AllWordOffset, 9);  // set before the full text scrolls to it
    };
    s.w.ModeIndex = c.mode;
    s.Show(2);
    EXPECT_EQ(translation, c.translation_scrolls);
    EXPECT_EQ(full_text, c.full_text_scrolls);
}

INSTANTIATE_TEST_SUITE_P(Modes, ScrollTest,
                         ::testing::Values(ScrollCase{"full_text", trainer::AllWordMode, 1, 0},
                                           ScrollCase{"translation", trainer::TextMode, 0, 1},
                                           ScrollCase{"sentence_study", trainer::SenMode, 1, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(SentenceHub, DictationStepThatMovesOnLeavesThePagesAsTheNextSentenceDoes) {
    SentenceWindow s;
    // A plain pass before the hook is set, so the second pass starts from pages already filled for
    // sentence 1.
    s.Show(1);
    bool moved = false;
    s.hooks.NextDictationWord = [&] {
        // Called after the words, the score and the typing box are set up.
        EXPECT_EQ(s.w.WriteWordIndex, 0);
        EXPECT_TRUE(s.w.WriteWordText.visible());
        EXPECT_EQ(s.w.SenFractionLabel, u"100");
        EXPECT_EQ(s.w.WriteWordLabel.ubound(), s.w.LastWordLabelIndex);
        // A sentence with nothing to type finishes at once and moves on through the hub.
        if (!moved && s.w.SenNextCommand.enabled()) {
            // Set before the click, because the click shows sentence 2 by the same route and can
            // reach this hook again; otherwise the step could repeat until the last sentence.
            moved = true;
            s.engine.SenNextCommand_Click();
        }
    };
    s.Show(1);
    // The outer Show(1) is still running when the click shows sentence 2. Whatever it does after
    // the hook must not put sentence 1's values back, so counters, captions, buttons and markers
    // are compared with sentence 2.
    EXPECT_EQ(s.w.CurrentSenIndex, 2);
    EXPECT_EQ(s.w.Label1(9).caption(), u"2 / 3");
    EXPECT_EQ(s.w.VideoChineseLabel.caption(), u"你好，世界");
    // Sentence 2 of 3 has a neighbour on each side, so all six buttons are enabled. Values left
    // from sentence 1 would show as disabled back buttons.
    for (forms::Button* b : {&s.w.SenBackCommand, &s.w.WriteBackCommand, &s.w.VideoBackCommand,
                             &s.w.SenNextCommand, &s.w.WriteNextCommand, &s.w.VideoNextCommand})
        EXPECT_TRUE(b->enabled()) << b->name();
    EXPECT_EQ(s.w.Label3(2).backColor(), kReached);
    EXPECT_EQ(s.w.Label3(3).backColor(), kNotReached);
}

}  // namespace
}  // namespace engine_test
