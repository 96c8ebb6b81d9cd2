/*
 * Drives the recall page through simulated clicks, double-clicks and mouse moves, then checks the
 * hint level, the five hint rows, the mask over the words and the cue box. Each test builds its
 * own Recall on sentence 1, so no clicks carry over between tests. Within a test the order of
 * events matters: CueLevel lives in the window and decides what the next release shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/printers.h"
#include "word_pages_app.h"

namespace practice_test {
namespace {

constexpr forms::Color kMask{0x00F0F0F0};
constexpr forms::Color kBlack{0x00000000};
constexpr forms::Color kWhite{0x00FFFFFF};
// A row holds this placeholder until its hint is given, so comparing with it tells an unfilled row
// from a filled one.
constexpr std::u16string_view kNoHint = u"[提示]";

// The recall page shown on "Where is the station?": words at labels 1, 3, 5 and 7, blanks and the
// question mark between them.
struct Recall : WordPagesApp {
    Recall() { Open(trainer::ClickWordMode, 1); }
    forms::Label& Word(int k) { return w.ClickWordLabel(k); }
    // The text is hidden by giving it the same colour as its background. Covered and Uncovered are
    // not opposites: a word with only some of its colours or its line changed fails both, which is
    // why tests check both.
    bool Covered(int k) {
        return Word(k).foreColor() == kMask && Word(k).backColor() == kMask && w.ClickWordLine(k).visible();
    }
    bool Uncovered(int k) {
        return Word(k).foreColor() == kBlack && Word(k).backColor() == kWhite && !w.ClickWordLine(k).visible();
    }
    void Release(int k) { app.host.click(Word(k)); }
    void DoubleClick(int k) { app.host.doubleClick(Word(k)); }
};

TEST(RecallHints, ReleasesOnAWordStepThroughTheHintsAndRoundAgain) {
    Recall page;
    trainer::Form1& w = page.w;
    struct Step {
        int level;
        std::u16string_view meaning, first, sound, phonetics, word;
        bool covered;
    };
    // The rows build up: each level adds one hint and keeps those before it, and level 5 also
    // lifts the mask. The sixth release goes back to level 1, not 0, with the later rows emptied
    // to the placeholder.
    const Step steps[] = {
        {1, u"n. 车站", kNoHint, kNoHint, kNoHint, kNoHint, true},
        {2, u"n. 车站", u"s", kNoHint, kNoHint, kNoHint, true},
        {3, u"n. 车站", u"s", u"点击复读", kNoHint, kNoHint, true},
        {4, u"n. 车站", u"s", u"点击复读", u"ˈsteɪʃn", kNoHint, true},
        {5, u"n. 车站", u"s", u"点击复读", u"ˈsteɪʃn", u"station", false},
        {1, u"n. 车站", kNoHint, kNoHint, kNoHint, kNoHint, true},  // covered again, from the meaning on
    };
    // All steps run on one page, so each row depends on the releases before it and the table
    // cannot be reordered.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.level);
        page.Release(7);
        EXPECT_EQ(w.CueLevel, step.level);
        EXPECT_EQ(w.CueChineseLabel.caption(), step.meaning);
        EXPECT_EQ(w.CueFristLabel.caption(), step.first);
        EXPECT_EQ(w.WordReadLabel.caption(), step.sound);
        EXPECT_EQ(w.CuePronLabel.caption(), step.phonetics);
        EXPECT_EQ(w.CueWordTextLabel.caption(), step.word);
        EXPECT_EQ(page.Covered(7), step.covered);
        EXPECT_EQ(page.Uncovered(7), !step.covered);
        EXPECT_TRUE(w.WordCuePicture.visible());
        // The box is placed relative to the word, not the page: a word with its left edge at 1000
        // puts the box at 3895. Its top is 1460 below the word's bottom edge.
        EXPECT_EQ(w.WordCuePicture.left(), page.Word(7).left() + 2895);
        EXPECT_EQ(w.WordCuePicture.top(), page.Word(7).top() + page.Word(7).height() + 1460);
    }
}

TEST(RecallHints, DoubleClickOnACoveredWordRevealsItWithEveryRow) {
    Recall page;
    trainer::Form1& w = page.w;
    page.DoubleClick(7);
    // Release (meaning), the reveal (level 6), the second release (7): the word stays uncovered.
    EXPECT_EQ(w.CueLevel, 7);
    EXPECT_TRUE(page.Uncovered(7));
    EXPECT_EQ(w.CueChineseLabel.caption(), u"n. 车站");
    EXPECT_EQ(w.CueFristLabel.caption(), u"s");
    EXPECT_EQ(w.WordReadLabel.caption(), u"点击复读");
    EXPECT_EQ(w.CuePronLabel.caption(), u"ˈsteɪʃn");
    EXPECT_EQ(w.CueWordTextLabel.caption(), u"station");

    page.Release(7);
    EXPECT_TRUE(page.Uncovered(7));

    // A double-click on the uncovered word covers it; the release after it gives the meaning.
    page.DoubleClick(7);
    // The double-click ends at level 1 rather than 0 because its closing release already counts as
    // the first hint.
    EXPECT_TRUE(page.Covered(7));
    EXPECT_EQ(w.CueLevel, 1);
    EXPECT_EQ(w.CueChineseLabel.caption(), u"n. 车站");
    // The reveal had filled this row, so the placeholder shows that the hints really started over.
    EXPECT_EQ(w.CuePronLabel.caption(), kNoHint);
}

TEST(RecallReset, CoversEveryWordAgainAndLeavesTheOtherLabelsPlain) {
    Recall page;
    trainer::Form1& w = page.w;
    // Two words are revealed so that the reset has to cover more than the last one hinted. Word 7
    // comes second because the rows checked below must hold its values.
    page.DoubleClick(1);
    page.DoubleClick(7);
    // Without this check the test could pass on a word that had never been uncovered.
    ASSERT_TRUE(page.Uncovered(1));

    page.app.host.click(w.WordRestCommand);

    for (int k : {1, 3, 5, 7}) EXPECT_TRUE(page.Covered(k)) << k;
    // The blanks and the question mark carry no mask, so a reset that covered every label would
    // fail here.
    for (int k : {2, 4, 6, 8}) EXPECT_TRUE(page.Uncovered(k)) << k;
    EXPECT_EQ(w.CueLevel, 0);
    EXPECT_EQ(w.CueWordCaption, u"");
    EXPECT_FALSE(w.WordCuePicture.visible());
    // The rows keep their values until the next hint starts afresh.
    EXPECT_EQ(w.CuePronLabel.caption(), u"ˈsteɪʃn");
    page.Release(7);
    EXPECT_EQ(w.CueLevel, 1);
    EXPECT_EQ(w.CuePronLabel.caption(), kNoHint);
}

TEST(RecallHints, CueBoxShowsOverTheHintedWordOnlyAndAClickOnThePageHidesIt) {
    Recall page;
    trainer::Form1& w = page.w;
    page.Release(7);
    // Kept before the box is hidden, to show below that it comes back at the same place.
    const forms::Twips left = w.WordCuePicture.left();
    // Word 3 has had no hint, so pointing at it must not leave the hints for word 7 on view.
    page.app.host.move(page.Word(3), 0, 0, 10, 10);
    EXPECT_FALSE(w.WordCuePicture.visible());
    page.app.host.move(page.Word(6), 0, 0, 10, 10);  // a blank is no word: nothing changes
    EXPECT_FALSE(w.WordCuePicture.visible());
    page.app.host.move(page.Word(7), 0, 0, 10, 10);
    EXPECT_TRUE(w.WordCuePicture.visible());
    EXPECT_EQ(w.WordCuePicture.left(), left);

    page.app.host.click(w.ClickWordModePicture);
    EXPECT_FALSE(w.WordCuePicture.visible());
}

TEST(RecallRows, ClicksOnTheRowsFillThemFromTheCardAndKeepTheLevel) {
    Recall page;
    trainer::Form1& w = page.w;
    page.Release(7);
    w.WordCuePicture.bringToFront();
    // The card's headword may differ from the word as written: rows 2 and 5 show the headword.
    w.WordEnglishTextLabel.setCaption(u"Station");

    page.app.host.click(w.CueFristLabel);
    // The capital letter shows that the row is read from the card at the click; the word as
    // written would give a small one.
    EXPECT_EQ(w.CueFristLabel.caption(), u"S");
    // Switched off first, so that finding the timer running afterwards can only be the work of the
    // click.
    w.Timer1.setEnabled(false);
    page.app.host.click(w.WordReadLabel);
    EXPECT_EQ(w.WordReadLabel.caption(), u"点击复读");
    EXPECT_TRUE(w.Timer1.enabled());
    page.app.host.click(w.CuePronLabel);
    EXPECT_EQ(w.CuePronLabel.caption(), u"ˈsteɪʃn");
    EXPECT_EQ(w.CuePronLabel.font().name, u"pron");
    EXPECT_EQ(w.CuePronLabel.font().size_pt, 9.75);
    EXPECT_TRUE(w.CuePronLabel.font().bold);
    page.app.host.click(w.CueWordTextLabel);
    EXPECT_EQ(w.CueWordTextLabel.caption(), u"Station");
    EXPECT_EQ(w.CueWordTextLabel.font().name, u"Arial");
    EXPECT_EQ(w.CueWordTextLabel.font().size_pt, 10.5);

    // Filling rows by hand does not count as taking hints: the level stays where the one release
    // put it, and the word stays masked.
    EXPECT_EQ(w.CueLevel, 1);
    EXPECT_TRUE(page.Covered(7));
}

}  // namespace
}  // namespace practice_test
