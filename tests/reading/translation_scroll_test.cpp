/*
 * Checks the arithmetic of the translation page's scroll bar, the scroll to the current sentence,
 * and how mouse moves pass the focus between the tree and the pages' key sinks. The canvas
 * MainPicture scrolls by a top between 0 and minus its excess height, and the thumb MoveImage
 * stands at a whole percent of that range along its track; a drag goes the other way, from thumb
 * to canvas. ScrollPage fixes the range at 3000 twips for the tests that follow the sums by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "reading_app.h"

namespace reading_test {
namespace {

constexpr forms::Twips kWindow = 5705;  // TH, the design height of TextPicture
// This is 4625, the way the thumb can travel: 0 percent puts its top at 255 and 100 percent at
// 4880.
constexpr forms::Twips kTravel = 5435 - 0 - 555 - 255;  // T: DownCommand.Top - UpCommand.Top - thumb - 255
constexpr int kKeyUp = 38;
constexpr int kKeyDown = 40;

forms::Twips ThumbTopFor(int percent) { return percent * kTravel / 100 + 255; }

// The translation page of a 30-sentence lesson, its canvas made exactly `range` taller than the
// window, so the arithmetic of the bar can be followed by hand; without a range, as the rows make it.
struct ScrollPage {
    // The height is set after the load, because the load sizes the canvas to its rows. With a
    // range of 3000 it becomes 8705.
    explicit ScrollPage(std::optional<forms::Twips> range = 3000) {
        app.OpenLesson(kPlainBook, 30, trainer::TextMode);
        if (range) app.w.MainPicture.setHeight(kWindow + *range);
    }
    // Moves the canvas but not the thumb, so a test has to scroll or press a key before it reads
    // the thumb's place.
    void At(forms::Twips offset) { app.w.MainPicture.setTop(offset); }
    forms::Twips Offset() { return app.w.MainPicture.top(); }
    void Key(int code) {
        app.w.Combo1.setFocus();
        app.host.keyDown(app.w, code);
    }
    ReadingApp app;
};

TEST(TranslationScrolling, ThumbRuleTakesTheOffsetInWholePercent) {
    struct Case {
        const char* name;
        forms::Twips offset;
        int percent;
    };
    // -1000 is 33.3 percent, cut to 33. The 29 percent case guards the order of the sum: 870 /
    // 3000 * 100 comes out just below 29 in double and would be cut to 28, while 870 * 100 / 3000
    // is exact.
    for (const Case& c : {Case{"top", 0, 0}, Case{"a third", -1000, 33}, Case{"exactly 29 percent", -870, 29},
                          Case{"bottom", -3000, 100}}) {
        SCOPED_TRACE(c.name);
        ScrollPage page;
        page.At(c.offset);
        page.Key('A');  // any key ends with the thumb rule
        EXPECT_EQ(page.Offset(), c.offset);
        EXPECT_DOUBLE_EQ(page.app.w.MoveImage.top(), ThumbTopFor(c.percent));
    }
    ScrollPage bottom;
    bottom.At(-3000);
    bottom.Key('A');
    // At 100 percent the thumb's lower edge, 4880 + 555, meets the top of the down button at 5435.
    EXPECT_EQ(bottom.app.w.MoveImage.top() + bottom.app.w.MoveImage.height(), bottom.app.w.DownCommand.top());
}

TEST(TranslationScrolling, StepsOf500StopExactlyAtTheEnds) {
    struct Case {
        const char* name;
        forms::Twips from;
        std::function<void(ScrollPage&)> step;
        forms::Twips to;
    };
    const auto down_button = [](ScrollPage& p) { p.app.w.DownCommand.Click(); };
    const auto up_button = [](ScrollPage& p) { p.app.w.UpCommand.Click(); };
    const auto down_key = [](ScrollPage& p) { p.Key(kKeyDown); };
    const auto up_key = [](ScrollPage& p) { p.Key(kKeyUp); };
    // A step that would pass an end stops on it: -2680 less 500 would be -3180 and becomes -3000,
    // and -200 plus 500 becomes 0.
    const Case cases[] = {
        {"down one step", -1000, down_button, -1500},
        {"down with 320 left goes to the bottom", -2680, down_button, -3000},
        {"down with exactly 500 left", -2500, down_button, -3000},
        {"up one step", -1000, up_button, -500},
        {"up with 200 above goes to the top", -200, up_button, 0},
        {"down arrow", -1000, down_key, -1500},
        {"down arrow near the bottom", -2900, down_key, -3000},
        {"up arrow", -2000, up_key, -1500},
        {"up arrow near the top", -499, up_key, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollPage page;
        page.At(c.from);
        page.app.w.TreeView1.setFocus();
        c.step(page);
        EXPECT_EQ(page.Offset(), c.to);
        EXPECT_DOUBLE_EQ(page.app.w.MoveImage.top(), ThumbTopFor(static_cast<int>(std::floor(-c.to * 100 / 3000))));
        EXPECT_TRUE(page.app.w.Combo1.hasFocus());
    }
}

TEST(TranslationScrolling, RowsThatFitLeaveTheBarHiddenAndTheOffsetAlone) {
    ReadingApp app;
    app.OpenLesson(kPlainBook, 3, trainer::TextMode);
    ASSERT_FALSE(app.w.MoveImage.visible());
    app.w.Combo1.setFocus();
    app.host.keyDown(app.w, kKeyDown);
    EXPECT_EQ(app.w.MainPicture.top(), 0);
    EXPECT_EQ(app.w.MoveImage.top(), 255);
    // With three rows there is no range to scroll in, so making the last sentence current must not
    // move the canvas either.
    app.w.CurrentSenIndex = 3;
    app.translation.ScrollTextToSentence();
    EXPECT_EQ(app.w.MainPicture.top(), 0);
}

TEST(TranslationScrolling, ThumbDragMovesTheCanvasInWholePercentWithinTheTrack) {
    struct Case {
        const char* name;
        int buttons;
        forms::Twips drag_y;
        forms::Twips thumb;
        forms::Twips offset;
    };
    const Case cases[] = {
        {"left button", forms::kLeftButton, 1000, 1255, -630},  // 1000 / 4625 is 21 percent of 3000
        {"above the track", forms::kLeftButton, -5000, 255, 0},
        {"below the track", forms::kLeftButton, 99999, 5435 - 555, -3000},
        {"right button", forms::kRightButton, 1000, 255, 0},
        {"both buttons", forms::kLeftButton | forms::kRightButton, 1000, 255, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollPage page;
        trainer::Form1& w = page.app.w;
        w.TreeView1.setFocus();
        // A press carries one button, while the move carries the mask of those held. With both
        // down the press is a left one, and the move's mask is what has to keep the thumb still.
        page.app.host.press(w.MoveImage, c.buttons & forms::kLeftButton ? forms::kLeftButton : forms::kRightButton, 0,
                            100, 100);
        page.app.host.move(w.MoveImage, c.buttons, 0, 100, 100 + c.drag_y);
        // The drag is measured from the press point, which stays at 100: a move to 1100 is 1000
        // twips, so the thumb goes from 255 to 1255.
        EXPECT_EQ(w.MouseDownY, 100);
        EXPECT_EQ(w.MoveImage.top(), c.thumb);
        EXPECT_EQ(w.MoveImage.left(), 8580);
        EXPECT_EQ(page.Offset(), c.offset);
        EXPECT_TRUE(w.TreeView1.hasFocus());
    }
}

TEST(TranslationScrolling, CurrentSentenceComesToTheMiddleWithinTheCanvas) {
    ScrollPage page(std::nullopt);
    trainer::Form1& w = page.app.w;
    const forms::Twips range = w.MainPicture.height() - kWindow;
    struct Case {
        int sentence;
        forms::Twips offset;
    };
    // The row's top goes to half the window height. Near the ends that would scroll past the
    // canvas, so sentence 1 gives 0 and sentence 30 the lowest offset, -range.
    const forms::Twips middle = kWindow / 2 - w.EnglishTextLabel(15).top();
    for (const Case& c : {Case{1, 0}, Case{15, middle}, Case{30, -range}}) {
        SCOPED_TRACE(c.sentence);
        w.CurrentSenIndex = c.sentence;
        page.app.translation.ScrollTextToSentence();
        EXPECT_EQ(page.Offset(), c.offset);
        EXPECT_DOUBLE_EQ(w.MoveImage.top(), ThumbTopFor(static_cast<int>(std::floor(-c.offset * 100 / range))));
    }
}

TEST(TranslationScrolling, SentenceChangeScrollsThePageOnlyWhileAnotherPageIsShown) {
    ScrollPage page(std::nullopt);
    trainer::Form1& w = page.app.w;
    page.At(-1000);
    // Sentence 2 becomes current here, yet the offset is kept, because the page is in view.
    w.SenNextCommand.Click();  // on the translation page itself
    EXPECT_EQ(page.Offset(), -1000);

    w.ModeIndex = trainer::SenMode;
    w.CurrentSenIndex = 20;
    page.app.engine.ShowCurrentSentence();
    EXPECT_EQ(page.Offset(), kWindow / 2 - w.EnglishTextLabel(20).top());
}

// --- hover focus ---

struct HoverCase {
    // area is what the mouse moves over, and sink is the combo box that should get the focus.
    // hides_tip is true for the page in the translation mode but for the canvas in the full-text
    // mode.
    const char* name;
    int mode;  // the page shown
    std::function<forms::Control&(trainer::Form1&)> area;
    std::function<forms::Control&(trainer::Form1&)> sink;
    bool hides_tip;
};

TEST(HoverFocus, FirstFourMovesAfterTheTreeFocusTheAreaAndTheFifthDoesNot) {
    const HoverCase cases[] = {
        {"translation canvas", trainer::TextMode, [](trainer::Form1& w) -> forms::Control& { return w.MainPicture; },
         [](trainer::Form1& w) -> forms::Control& { return w.Combo1; }, false},
        {"translation page", trainer::TextMode, [](trainer::Form1& w) -> forms::Control& { return w.TextModePicture; },
         [](trainer::Form1& w) -> forms::Control& { return w.Combo1; }, true},
        {"full-text canvas", trainer::AllWordMode,
         [](trainer::Form1& w) -> forms::Control& { return w.AllWordMainPicture; },
         [](trainer::Form1& w) -> forms::Control& { return w.Combo2; }, true},
        {"full-text page", trainer::AllWordMode,
         [](trainer::Form1& w) -> forms::Control& { return w.AllWordModePicture; },
         [](trainer::Form1& w) -> forms::Control& { return w.Combo2; }, false},
    };
    for (const HoverCase& c : cases) {
        for (bool tree_first : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (tree_first ? " after the tree" : " after start-up"));
            ReadingApp app;
            app.OpenLesson(kPlainBook, 3, c.mode);
            trainer::Form1& w = app.w;
            if (tree_first) {
                app.host.move(w.TreeView1, 0, 0, 10, 10);
                EXPECT_TRUE(w.TreeView1.hasFocus());
            }
            for (int move = 1; move <= 5; ++move) {
                // The focus goes back to the tree and the tip is shown before each move, so the
                // checks concern that move alone. On the fifth the area leaves the focus where it
                // is.
                w.TreeView1.setFocus();
                w.TipPicture.setVisible(true);
                app.host.move(c.area(w), 0, 0, 10.0 * move, 10);
                EXPECT_EQ(c.sink(w).hasFocus(), move <= 4) << "move " << move;
                EXPECT_EQ(w.TipPicture.visible(), !c.hides_tip);
            }
            // Back to the tree: its count starts again, and so does the page's afterwards.
            app.host.move(w.TreeView1, 0, 0, 10, 10);
            EXPECT_TRUE(w.TreeView1.hasFocus());
            app.host.move(c.area(w), 0, 0, 10, 10);
            EXPECT_TRUE(c.sink(w).hasFocus());
        }
    }
}

TEST(HoverFocus, TreeTakesTheFocusForFourMovesAfterAPage) {
    ReadingApp app;
    app.OpenLesson(kPlainBook, 3, trainer::TextMode);
    trainer::Form1& w = app.w;
    // This move over a page starts the tree's count again; of the five moves that follow, the
    // first four take the focus from Combo1.
    app.host.move(w.MainPicture, 0, 0, 10, 10);
    for (int move = 1; move <= 5; ++move) {
        w.Combo1.setFocus();
        app.host.move(w.TreeView1, 0, 0, 10, 10);
        EXPECT_EQ(w.TreeView1.hasFocus(), move <= 4) << "move " << move;
    }
}

TEST(TranslationScrolling, ClicksOnTheCanvasAndTheWindowFocusTheKeySink) {
    ScrollPage page;
    trainer::Form1& w = page.app.w;
    for (forms::Control* area : {static_cast<forms::Control*>(&w.MainPicture), static_cast<forms::Control*>(&w.TextPicture)}) {
        SCOPED_TRACE(area->name());
        // Done for each area, or the second click would find the focus already on Combo1.
        w.TreeView1.setFocus();
        page.app.host.click(*area);
        EXPECT_TRUE(w.Combo1.hasFocus());
    }
}

}  // namespace
}  // namespace reading_test
