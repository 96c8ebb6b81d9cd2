/*
 * Resizes a running trainer between its maximised and restored sizes and checks where the pages'
 * controls stand afterwards. Started opens the app on a lesson built to wrap differently at the
 * two widths, and its Maximise and Restore click the window's own buttons, which sets off the
 * reflow. Expected places are mostly written as the bottom of the control above plus a fixed gap,
 * so they hold however many lines the text takes. Some tests change the window's state or replace
 * its hooks first, to see what a reflow keeps, which layout it picks and in what order it calls
 * the pages.
 */
#include "frame/page_reflow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/printers.h"
#include "trainer_app.h"

namespace frame_test {
namespace {

using forms::Twips;
using frame::MainWindow;

// Sentence 1 has twelve words of eight letters: its study labels (Arial 18, 180 a letter, 90 a
// space) break after "elephant" in the restored page and fit one line maximised; its translation row
// (Times New Roman 14.25) is 14606.25 twips, two rows restored and one maximised. Sentence 2's row
// is pinned far wider, so the restored canvas outgrows its view. "calendar" is a key word.
constexpr std::u16string_view kLesson =
    u"*^absolute$absolute$^ ^backward$backward$^ ^calendar$calendar$◆^ ^daughter$daughter$^ "
    u"^elephant$elephant$^ ^festival$festival$^ ^gardener$gardener$^ ^hospital$hospital$^ "
    u"^industry$industry$^ ^judgment$judgment$^ ^keyboard$keyboard$^ ^language$language$^.^#一句很长的中文#0.8#2.35###"
    u"*^Hi$hi$^#你好#2.5#3.5##1#"
    u"*^It's$it's$^ ^twelve$twelve$^#十二点#3.5#12.5#a note##*";
// Twelve words, eleven spaces and one full stop. Word n is piece 2n - 1, so "calendar" is 5,
// "elephant" 9 and "festival" 11.
constexpr int kWords = 24;     // pieces of sentence 1, spaces and the full stop included
constexpr int kFestival = 11;  // the first word of the second study line, restored
// Wraps to two rows at the restored width of 7975 and stays on one at the maximised 24790.
constexpr Twips kFirstRowWidth = 14606.25;
constexpr Twips kPinnedRowWidth = 150000;

// The trainer started restored (1920 × 1080, taskbar 40 px) on this lesson at sentence 1.
class Started {
public:
    // Screen, lesson, pinned text width and settings are all in place before Start, because the
    // first layout already depends on them. The width is pinned for the font of the template
    // label, index 0, and for the exact text "Hi", so just sentence 2's English row is affected.
    Started() {
        app.host.setScreen({.width_px = 1920, .height_px = 1080, .work_area_px = {0, 0, 1920, 1040}});
        app.WriteLesson(kPlainBook, 1, kLesson);
        app.host.metrics().setExtent(w.EnglishTextLabel(0).font(), u"Hi", kPinnedRowWidth);
        app.WriteSettings(SettingsFields());
        app.Start();
        app.host.advance(100);
    }
    void Maximise() { app.host.click(w.MaxCommand); }
    void Restore() { app.host.click(w.NormalCommand); }

    TrainerApp app;
    // Bound to app's window, so it has to stay declared below app: members are initialised in the
    // order they are declared.
    MainWindow& w = app.w;
};

Twips Bottom(const forms::Control& c) { return c.top() + c.height(); }

// Every row hangs under the one before, with its rule, cover band, full-text line and icon.
void ExpectRowsChained(MainWindow& w) {
    // Row 0 is the template. Starting at 1 makes the first pass check that sentence 1 hangs under
    // the template's Chinese label, and a wrong height in one row shows up as a wrong top in the
    // next.
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const forms::Label& english = w.EnglishTextLabel(i);
        const forms::Label& chinese = w.ChineseTextLabel(i);
        EXPECT_EQ(english.top(), Bottom(w.ChineseTextLabel(i - 1)) + 60);
        EXPECT_EQ(chinese.top(), Bottom(english) + 60);
        EXPECT_EQ(w.SenLine(i).x2(), english.left() + english.width());
        EXPECT_EQ(w.SenLine(i).y1(), Bottom(english));
        // The cover band reaches 45 twips past the Chinese text above and below, hence the 90
        // added to its height.
        EXPECT_EQ(w.ChinesePointLabel(i).top(), chinese.top() - 45);
        EXPECT_EQ(w.ChinesePointLabel(i).height(), chinese.height() + 90);
        EXPECT_EQ(w.AllChineseLabel(i).width(), chinese.width());
        EXPECT_EQ(w.HornImage(i).top(), english.top() + 15);
    }
    EXPECT_EQ(w.MainPicture.height(), Bottom(w.ChineseTextLabel(3)) + 90);
}

TEST(PageReflow, TranslationRowsWrapAtTheNewCanvasWidth) {
    Started s;
    MainWindow& w = s.w;

    s.Maximise();
    // The wrap width is 24790 here. Sentence 1 needs 14606.25 and fits, so its label sizes itself
    // to the text; a row that wraps has autosize off and takes the wrap width as its own.
    EXPECT_EQ(w.RowWrapWidth, 25350 - 500 - 60);
    EXPECT_TRUE(w.EnglishTextLabel(1).autoSize());
    EXPECT_EQ(w.EnglishTextLabel(1).width(), kFirstRowWidth);
    EXPECT_EQ(w.EnglishTextLabel(1).height(), 315);
    EXPECT_EQ(w.EnglishTextLabel(2).height(), 7 * 315);  // 150045 div 24790 + 1 lines
    ExpectRowsChained(w);
    // Sentences 1 and 2 now take 1 + 7 English lines, 2520 twips, against 2 + 19 lines, 6615
    // twips, when restored. That is why the scroll controls go here and come back below.
    EXPECT_FALSE(w.VScrollImage.visible());
    EXPECT_FALSE(w.MoveImage.visible());

    s.Restore();
    EXPECT_EQ(w.RowWrapWidth, 7975);
    EXPECT_FALSE(w.EnglishTextLabel(1).autoSize());
    EXPECT_EQ(w.EnglishTextLabel(1).width(), 7975);
    EXPECT_EQ(w.EnglishTextLabel(1).height(), 2 * 315);
    // By the same sum, 150045 div 7975 is 18, plus 1 makes 19 lines.
    EXPECT_EQ(w.EnglishTextLabel(2).height(), 19 * 315);
    EXPECT_EQ(w.EnglishTextLabel(1).top(), -90 + 210 + 60);  // under the Chinese template
    ExpectRowsChained(w);
    EXPECT_TRUE(w.VScrollImage.visible());
    EXPECT_TRUE(w.UpCommand.visible());
}

TEST(PageReflow, StudyWordsFlowAgainAndKeepTheLooksThePagesGaveThem) {
    Started s;
    MainWindow& w = s.w;
    ASSERT_EQ(w.SenWordLabel.ubound(), kWords);
    // The first line's top is 705 and its height 405, so "festival" starts at 1170 as built and at
    // 1140 once re-flowed. The difference tells a real reflow from labels that were never moved.
    ASSERT_EQ(w.SenWordLabel(kFestival).top(), 705 + 405 + 60);  // as built: a 60-twip gap
    const forms::Color uncovered{0x00000000};
    // These changes stand for what a learner's work leaves on the pages: an uncovered word, a
    // half-typed one, a hidden rule and a hidden label. The reflow may move the labels but must
    // not undo any of it.
    w.ClickWordLabel(3).setForeColor(uncovered);
    w.ClickWordLabel(3).setBackColor(forms::Color{0x00FFFFFF});
    w.WriteWordLabel(9).setCaption(u"eleph");
    w.WriteWordLine(9).setVisible(false);
    w.CurrentWordSenLabel(7).setVisible(false);

    // Positions are compared with the study page, but a rule is compared with its own label, since
    // a caption such as "eleph" need not be as wide as the study word.
    const auto expect_pages_follow_study = [&w] {
        for (int k = 1; k <= kWords; ++k) {
            SCOPED_TRACE(k);
            const forms::Label& study = w.SenWordLabel(k);
            const std::pair<forms::Label*, forms::Line*> pages[] = {
                {&w.ClickWordLabel(k), &w.ClickWordLine(k)},
                {&w.WriteWordLabel(k), &w.WriteWordLine(k)},
                {&w.CurrentWordSenLabel(k), &w.CurrentWordSenLine(k)},
            };
            for (const auto& [label, line] : pages) {
                EXPECT_EQ(label->left(), study.left());
                EXPECT_EQ(label->top(), study.top());
                EXPECT_EQ(line->x1(), label->left());
                EXPECT_EQ(line->x2(), label->left() + label->width());
                EXPECT_EQ(line->y1(), Bottom(*label));
            }
        }
        EXPECT_EQ(w.LastWordLabelIndex, kWords);
        EXPECT_EQ(w.Picture2.height(), Bottom(w.VideoWordLabel(kWords)) + 30);
    };

    s.Maximise();
    // Twelve words of 1440 twips and eleven spaces of 90 make 18270 twips, which the maximised
    // page takes on one line.
    for (int k = 1; k <= kWords; ++k) EXPECT_EQ(w.SenWordLabel(k).top(), 705) << k;
    expect_pages_follow_study();

    s.Restore();
    // Re-flowed lines stand 30 twips apart.
    EXPECT_EQ(w.SenWordLabel(kFestival).top(), 705 + 405 + 30);
    // The wrapped word starts flush with the first one, so the space before it adds no indent.
    EXPECT_EQ(w.SenWordLabel(kFestival).left(), w.SenWordLabel(1).left());
    EXPECT_EQ(w.SenWordLabel(kFestival - 2).top(), 705);
    expect_pages_follow_study();

    EXPECT_EQ(w.ClickWordLabel(3).foreColor(), uncovered);
    EXPECT_EQ(w.WriteWordLabel(9).caption(), u"eleph");
    EXPECT_FALSE(w.WriteWordLine(9).visible());
    EXPECT_FALSE(w.CurrentWordSenLabel(7).visible());
    EXPECT_EQ(w.SenWordLabel(5).foreColor(), w.Label6);  // the key word keeps its colour
}

TEST(PageReflow, SingleLinesNoteBoxAndSpellingRowsFollowTheWords) {
    Started s;
    MainWindow& w = s.w;
    // Maximised comes first because the app starts restored; the second pass then checks the way
    // back with the same relations.
    for (bool maximised : {true, false}) {
        SCOPED_TRACE(maximised ? "maximised" : "restored");
        if (maximised) s.Maximise();
        else s.Restore();
        EXPECT_EQ(w.SenWrapWidth, maximised ? 24850 : 8035);
        EXPECT_EQ(w.WriteSenWrapWidth, maximised ? 24150 : 7335);
        EXPECT_EQ(w.VoiceEnglishTextLabel.width(), w.SenEnglishTextLabel.width());
        EXPECT_EQ(w.VoiceEnglishTextLabel.height(), w.SenEnglishTextLabel.height());
        EXPECT_EQ(w.SenChineseLabel.top(), Bottom(w.SenWordLabel(kWords)) + 135);

        EXPECT_EQ(w.SenNoteText.top(), Bottom(w.SenChineseLabel) + 185);
        // The note box fills what is left of the page down to a margin of 690 twips, so a taller
        // Chinese line makes it shorter.
        EXPECT_EQ(w.SenNoteText.height(), w.SenModePicture.height() - w.SenNoteText.top() - 690);
        EXPECT_EQ(w.NoneNotePicture.top(), w.SenNoteText.top());
        EXPECT_EQ(w.Label1(2).top(), w.SenNoteText.top());
        EXPECT_EQ(w.SenNoteCheckImage.top(), w.SenNoteText.top());

        EXPECT_EQ(w.VoiceChineseTextLabel.top(), Bottom(w.VoiceEnglishTextLabel) + 110);
        EXPECT_EQ(w.VoiceChineseTextLabel.width(), w.SenWrapWidth);
        EXPECT_EQ(w.WriteWordChineseLabel.caption(), w.SenChineseLabel.caption());
        EXPECT_EQ(w.WriteWordChineseLabel.top(), w.SenChineseLabel.top() + 60);
        EXPECT_EQ(w.ClickWordChineseLabel.top(), w.SenChineseLabel.top());

        EXPECT_EQ(w.WriteSenChineseLabel.top(), Bottom(w.WriteSenEnglishLabel) + 180);
        EXPECT_EQ(w.Label1(4).top(), w.WriteSenChineseLabel.top());
        EXPECT_EQ(w.ChineseCheckImage.top(), w.WriteSenChineseLabel.top());
        // The spelling page is a chain of its own: English, Chinese and typing box, each 180 twips
        // under the one before. A line that wraps pushes down what follows, side labels included.
        EXPECT_EQ(w.WriteText.top(), Bottom(w.WriteSenChineseLabel) + 180);
        EXPECT_EQ(w.Label1(5).top(), w.WriteText.top() + 60);
        EXPECT_EQ(w.Label1(6).top(), w.WriteText.top());
    }
}

// Mended: a Chinese line taller than the page left the note box a negative height.
TEST(PageReflow, NoteBoxNeverGetsANegativeHeight) {
    Started s;
    MainWindow& w = s.w;
    // Pinning the width has no effect until the text is laid out again, so the window goes out and
    // back to reach the narrow page with it.
    s.app.host.metrics().setExtent(w.SenChineseLabel.font(), w.SenChineseLabel.caption(), 200000);
    s.Maximise();
    s.Restore();
    // Shows the case is really met: less than the 690-twip margin remains under the box's top, so
    // the plain subtraction would be negative and the height must stop at 0.
    EXPECT_GT(w.SenNoteText.top() + 690, w.SenModePicture.height());
    EXPECT_EQ(w.SenNoteText.height(), 0);
}

// With the Chinese hidden (0) the book chooses between prose and English only; with another value
// the book does not matter. A value of 2 also has to come out as 1.
TEST(PageReflow, FullTextLayoutFollowsTheChineseSwitchAndTheBook) {
    struct Case {
        const char* name;
        int chinese_check;
        std::u16string_view book;
        const char* layout;
        int check_after;
    };
    const Case cases[] = {
        {"hidden_prose_book", 0, u"新概念英语第三册", "prose", 0},
        {"hidden_other_book", 0, kPlainBook, "english_only", 0},
        {"shown", 1, u"新概念英语第二册", "english_chinese", 1},
        {"any_other_value_counts_as_shown", 2, kPlainBook, "english_chinese", 1},
    };
    Started s;
    MainWindow& w = s.w;
    std::vector<std::string> calls;
    w.engineHooks().ShowTextModeCommand_Click = [&calls] { calls.push_back("prose"); };
    w.engineHooks().OnlyShowEnglishCommand_Click = [&calls] { calls.push_back("english_only"); };
    w.engineHooks().ShowEnglishChineseCommand_Click = [&calls] { calls.push_back("english_chinese"); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        w.AllChineseCheck = c.chinese_check;
        w.BookName = std::u16string(c.book);
        // Called directly, as the switch and the book are what vary here and the window's size is
        // not.
        w.reflow().ReflowPages();
        // Compares the whole list, so a second layout run in the same reflow would fail too.
        EXPECT_EQ(calls, std::vector<std::string>{c.layout});
        EXPECT_EQ(w.AllChineseCheck, c.check_after);
    }
}

TEST(PageReflow, ClosedSubtitleStripsGiveTheirHeightToThePlayer) {
    Started s;
    MainWindow& w = s.w;
    // One trip out and back before measuring, so that the heights kept below come from a reflow,
    // like those they are compared with, and not from the first build.
    s.Maximise();
    s.Restore();
    const Twips player = w.WindowsMediaPlayer1.height();
    const Twips english = w.Picture2.height(), chinese = w.Picture3.height();
    // A strip already at its closed height of 15 would have nothing to give, and the sum further
    // down would prove nothing.
    ASSERT_GT(english, 15);
    ASSERT_GT(chinese, 15);

    w.VideoEnglishCheck = 0;
    w.VideoChineseCheck = 0;
    s.Maximise();
    s.Restore();
    EXPECT_EQ(w.Picture2.height(), 15);
    EXPECT_EQ(w.Picture3.height(), 15);
    EXPECT_TRUE(w.Image12.picture().ends_with("EnglishCheck_0.jpg"));
    EXPECT_TRUE(w.Image13.picture().ends_with("ChineseCheck_0.jpg"));
    EXPECT_EQ(w.WindowsMediaPlayer1.height(), player + english - 15 + chinese - 15);
    // Two closed strips of 15 twips take the 30: the English one starts at 5810, the Chinese one
    // at 5825, and both end at 5840, which is 6720 - 880.
    EXPECT_EQ(w.Picture2.top(), 6720 - 880 - 30);
    EXPECT_EQ(w.Picture3.top(), Bottom(w.Picture2));
    EXPECT_EQ(Bottom(w.WindowsMediaPlayer1), w.Picture2.top());
}

TEST(PageReflow, FillInBoxCoversTheKeyWordOrWaitsOnTheChineseLine) {
    Started s;
    MainWindow& w = s.w;

    // One past the last piece means the sentence has no key word. The box then keeps its left
    // edge, and Picture7 moves up to the Chinese line.
    w.CurrentWordSenIndex = kWords + 1;  // no key word
    const forms::Twips box_left = w.CurrentWordWriteText.left();
    s.Maximise();
    EXPECT_EQ(w.Picture7.top(), w.SenChineseLabel.top());
    EXPECT_EQ(w.CurrentWordWriteText.left(), box_left);

    // Piece 5 is "calendar", the lesson's key word. The box must take that label's exact rectangle
    // after the move, so it has to be placed once the words have flowed.
    w.CurrentWordSenIndex = 5;
    s.Restore();
    const forms::Label& word = w.CurrentWordSenLabel(5);
    EXPECT_EQ(w.CurrentWordWriteText.left(), word.left());
    EXPECT_EQ(w.CurrentWordWriteText.top(), word.top());
    EXPECT_EQ(w.CurrentWordWriteText.width(), word.width());
    EXPECT_EQ(w.CurrentWordWriteText.height(), word.height());
    EXPECT_EQ(w.CurrentWordSenLine(5).x1(), w.CurrentWordSenLabel(5).left());
    EXPECT_EQ(w.CurrentWordSenLine(5).y2(), Bottom(w.CurrentWordSenLabel(5)));
    EXPECT_EQ(w.Picture7.top(), Bottom(w.CurrentWordTextLabel(1)) + 165);
}

TEST(PageReflow, CallsThePagesInTheirOrderWithTheToolbarLast) {
    Started s;
    MainWindow& w = s.w;
    std::vector<std::string> calls;
    // The inner function copies the name, since the parameter is gone when the hook runs, but
    // refers to the one shared list, which keeps the order across hooks.
    const auto record = [&calls](const char* name) { return [&calls, name] { calls.push_back(name); }; };
    w.engineHooks().ShowEnglishChineseCommand_Click = record("ShowEnglishChineseCommand_Click");
    w.frameHooks().ResetCommand_Click = record("ResetCommand_Click");
    w.engineHooks().ArrangeDictationProgress = record("ArrangeDictationProgress");
    w.frameHooks().SetCue = record("SetCue");
    w.engineHooks().ScrollTextToSentence = record("ScrollTextToSentence");
    w.engineHooks().ScrollFullTextToSentence = record("ScrollFullTextToSentence");
    w.engineHooks().SetPos = record("SetPos");
    w.engineHooks().ArrangeTextToolbar = record("ArrangeTextToolbar");

    // The hooks are set after start-up, so the list holds the calls of this one resize. Equality
    // also rules out a hooked step that runs twice.
    s.Maximise();
    EXPECT_EQ(calls, (std::vector<std::string>{"ShowEnglishChineseCommand_Click", "ResetCommand_Click",
                                               "ArrangeDictationProgress", "SetCue", "ScrollTextToSentence",
                                               "ScrollFullTextToSentence", "SetPos", "ArrangeTextToolbar"}));
}

}  // namespace
}  // namespace frame_test
