/*
 * Checks how the full-text page moves inside its frame by button, arrow key and thumb, and which
 * clicks return the focus to the key sink. ScrollPage sets the page height by hand, so the scroll
 * range is the number a test passes and the offset runs from 0 down to minus that number. A step
 * moves the page and places the thumb from it in whole percents; a drag works the other way,
 * moving the thumb and deriving the page.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "full_text_app.h"
#include "support/printers.h"

namespace full_text_test {
namespace {

using forms::Twips;

constexpr Twips kFrame = 5705;
constexpr Twips kTravel = 5435 - 0 - 555 - 255;  // the thumb's travel: down button top - up top - thumb - 255
constexpr Twips kBottomThumb = 5435 - 555;
constexpr int kKeyUp = 38;
constexpr int kKeyDown = 40;

// The full-text page with a page `below` twips taller than its frame (none when 0 or less), its
// scroll bar shown as the load shows it, scrolled to `offset`, the key sink focused.
struct ScrollPage {
    explicit ScrollPage(Twips below, Twips offset = 0) {
        app.w.AllReadCount = 0;
        app.OpenLesson(engine_test::kOneSentence);
        trainer::Form1& w = app.w;
        w.AllWordMainPicture.setHeight(kFrame + below);
        // The height was changed after the load, so the bar's visibility is worked out again here.
        // A page exactly as tall as its frame gets no bar.
        const bool taller = w.AllWordMainPicture.height() > w.AllWordTextPicture.height();
        for (forms::Control* c : std::initializer_list<forms::Control*>{&w.AllWordUpCommand, &w.AllWordDownCommand,
                                                                        &w.AllWordMoveImage, &w.AllWordVScrollImage})
            c->setVisible(taller);
        // Moves the page alone; the thumb stays at its old place until a step or a key puts it
        // right.
        w.AllWordMainPicture.setTop(offset);
        w.Combo2.setFocus();
    }
    Twips Offset() const { return app.w.AllWordMainPicture.top(); }
    Twips Thumb() const { return app.w.AllWordMoveImage.top(); }

    FullTextApp app;
};

struct StepCase {
    const char* name;
    Twips below, offset;
    int key;  // kKeyUp or kKeyDown, given as a button click and as a key
    Twips offset_after;
};

// A step is cut short when less than 500 is left: with 1320 below the frame and the page at -1000
// only 320 remain, so it stops at -1320 instead of -1500. Going up from -200 it stops at 0 in the
// same way.
TEST(FullTextScrolling, StepsMoveBy500AndStopAtEitherEnd) {
    const StepCase cases[] = {
        {"down_a_whole_step", 3000, -1000, kKeyDown, -1500},
        {"down_with_exactly_a_step_left", 1500, -1000, kKeyDown, -1500},
        {"down_with_320_left_goes_to_the_bottom", 1320, -1000, kKeyDown, -1320},
        {"up_from_minus_200_goes_to_the_top", 3000, -200, kKeyUp, 0},
        {"up_from_minus_500_goes_to_the_top", 3000, -500, kKeyUp, 0},
        {"up_a_whole_step", 3000, -1200, kKeyUp, -700},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool by_key : {false, true}) {
            SCOPED_TRACE(by_key ? "key" : "button");
            ScrollPage page(c.below, c.offset);
            trainer::Form1& w = page.app.w;
            if (by_key) page.app.host.keyDown(w, c.key);
            else page.app.host.click(c.key == kKeyUp ? w.AllWordUpCommand : w.AllWordDownCommand);
            EXPECT_EQ(page.Offset(), c.offset_after);
            // For -700 of 3000 the share is 23.3 percent, floored to 23, so the thumb stands at 23
            // x 46.25 + 255 = 1318.75.
            EXPECT_EQ(page.Thumb(), std::floor(-c.offset_after * 100 / c.below) * kTravel / 100 + 255);
            EXPECT_TRUE(w.Combo2.hasFocus());
        }
    }
}

TEST(FullTextScrolling, TheThumbStandsAtTheWholePercentScrolled) {
    ScrollPage page(3000, -1000);
    // Kept in a variable so that the check after the call can tell whether the handler changed it.
    int other_key = 'A';
    page.app.view.Combo2_KeyDown(other_key, 0);  // any other key only places the thumb
    EXPECT_EQ(page.Offset(), -1000);
    EXPECT_EQ(page.Thumb(), 33 * kTravel / 100 + 255);
    EXPECT_EQ(other_key, 'A') << "the key is not consumed";

    page.app.w.AllWordMainPicture.setTop(kFrame - (kFrame + 3000));
    page.app.view.Combo2_KeyDown(other_key, 0);
    EXPECT_EQ(page.Thumb(), kBottomThumb) << "at the bottom the thumb touches the down button";
}

TEST(FullTextScrolling, APageThatFitsItsFrameHasNoBarAndIgnoresTheArrows) {
    ScrollPage page(-100);
    EXPECT_FALSE(page.app.w.AllWordMoveImage.visible());
    // A place the thumb would not keep if the key were handled, since an offset of 0 puts it at
    // 255.
    page.app.w.AllWordMoveImage.setTop(400);
    page.app.host.keyDown(page.app.w, kKeyDown);
    EXPECT_EQ(page.Offset(), 0);
    EXPECT_EQ(page.Thumb(), 400);
}

struct DragCase {
    const char* name;
    int buttons;
    Twips grab_y, to_y;  // relative to the thumb where it stands when pressed and when moved
    Twips thumb_after, offset_after;
};

// The thumb moves by to_y - grab_y: 562.5 - 100 = 462.5 is ten percent, so the page goes to -300.
// A move of 40 takes the thumb to 295 but is less than one percent, so the page stays. Beyond
// either end the thumb is held in its track first, and the page follows from that place.
TEST(FullTextScrolling, TheThumbDragsWithinItsTrackAndThePageFollowsInWholePercents) {
    // Page travel 3000: one percent of the thumb's travel (46.25) moves the page 30.
    const DragCase cases[] = {
        {"left_button_drags", forms::kLeftButton, 100, 100 + 462.5, 255 + 462.5, -300},
        {"less_than_a_percent_leaves_the_page", forms::kLeftButton, 100, 140, 295, 0},
        {"right_button_does_nothing", forms::kRightButton, 100, 600, 255, 0},
        {"both_buttons_do_nothing", forms::kLeftButton | forms::kRightButton, 100, 600, 255, 0},
        {"above_the_track_stops_at_its_top", forms::kLeftButton, 300, 100, 255, 0},
        {"below_the_track_stops_at_the_down_button", forms::kLeftButton, 100, 9000, kBottomThumb, -3000},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollPage page(3000);
        trainer::Form1& w = page.app.w;
        ASSERT_EQ(page.Thumb(), 255);
        const auto focused = w.activeControl();
        // A press names one button while a move carries the mask of those held, so the case with
        // both buttons starts with a left press and differs only in the move.
        const int pressed = c.buttons == forms::kRightButton ? forms::kRightButton : forms::kLeftButton;
        page.app.host.press(w.AllWordMoveImage, pressed, 0, 20, c.grab_y);
        EXPECT_EQ(w.MouseDownX, 20);
        EXPECT_EQ(w.MouseDownY, c.grab_y);
        page.app.host.move(w.AllWordMoveImage, c.buttons, 0, 20, c.to_y);
        EXPECT_EQ(page.Thumb(), c.thumb_after);
        EXPECT_EQ(w.AllWordMoveImage.left(), 8580);
        EXPECT_EQ(page.Offset(), c.offset_after);
        EXPECT_EQ(w.activeControl(), focused);
        page.app.host.release(w.AllWordMoveImage, pressed);
    }
}

TEST(FullTextScrolling, ClicksOnTheEmptyPageGiveTheKeySinkTheFocusBack) {
    struct SinkCase {
        const char* name;
        bool card_hidden, tip_hidden;
    };
    const SinkCase cases[] = {{"AllWordMainPicture", true, true},
                              {"AllWordTextPicture", true, false},
                              {"AllWordModePicture", false, false}};
    for (const SinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollPage page(0);
        trainer::Form1& w = page.app.w;
        // Card and tip are both shown and the focus is taken from the key sink first; otherwise
        // the checks could pass without the click doing anything.
        w.WordPicture.setVisible(true);
        w.TipPicture.setVisible(true);
        w.AllReadCommand.setFocus();
        page.app.host.click(w.get<forms::PictureBox>(c.name));
        EXPECT_EQ(w.WordPicture.visible(), !c.card_hidden);
        EXPECT_EQ(w.TipPicture.visible(), !c.tip_hidden);
        EXPECT_TRUE(w.Combo2.hasFocus());
    }
}

TEST(FullTextScrolling, TheSettingsPictureCallsTheMenuHoldersPopUp) {
    ScrollPage page(0);
    int popups = 0;
    // A counter stands in for the menu, so the test sees that one click makes exactly one call.
    page.app.view.PopupAllModeSet = [&] { ++popups; };
    page.app.host.click(page.app.w.AllSetImage);
    EXPECT_EQ(popups, 1);
}

}  // namespace
}  // namespace full_text_test
