/*
 * Sends simulated keys and mouse actions through the test host and checks which control receives
 * which event, and in what order. The fixture wires a form, a page and three children to one log;
 * a test acts, then compares the lines, often clearing them first so that its own setup doesn't
 * count. Where a test assigns a handler itself, that replaces the log's handler for the event. The
 * rules covered are who may hold the focus, how a key passes from form to control, how typing
 * edits text, and how a pressed control keeps the mouse until the release or until a box or menu
 * takes it.
 */
#include <algorithm>
#include <functional>

#include "event_log.h"
#include "fixture.h"

namespace {

using Lines = std::vector<std::string>;
using forms::kLeftButton;
using forms::kRightButton;

// Members are initialised in the order they are declared, so page must stay ahead of the controls
// that take its address as their container.
struct InputRouting : FormTest {
    EventLog log;
    forms::PictureBox& page = form.add<forms::PictureBox>("SenModePicture");
    forms::TextBox& note = form.add<forms::TextBox>("SenNoteText", &page);
    forms::Button& next = form.add<forms::Button>("SenNextCommand", &page);
    forms::Label& label = form.add<forms::Label>("NoneNoteLabel", &page);

    InputRouting() {
        form.setKeyPreview(true);
        for (forms::Control* c : std::initializer_list<forms::Control*>{&form, &page, &note, &next, &label}) log.watch(*c);
    }
};

// --- focus ---

TEST_F(InputRouting, PressOnAnInputKindTakesTheFocusBeforeItsMouseDown) {
    note.setFocus();
    // Drops the lines written when the note took the focus, leaving just those the press causes.
    log.lines.clear();
    host.press(next);
    EXPECT_EQ(log.lines, (Lines{"SenNoteText LostFocus", "SenNextCommand GotFocus", "SenNextCommand MouseDown 1 0,0"}));
    EXPECT_TRUE(next.hasFocus());
}

// A picture box is a windowed control, yet like a label it doesn't take the focus, so being
// windowed isn't what decides.
TEST_F(InputRouting, PressOnALabelOrPictureLeavesTheFocusWhereItIs) {
    note.setFocus();
    host.click(label);
    host.click(page);
    EXPECT_TRUE(note.hasFocus());
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "SenNoteText LostFocus"), 0);
}

TEST_F(InputRouting, SetFocusFailsAndChangesNothingWhereTheControlCannotTakeIt) {
    const struct {
        const char* name;
        std::function<void()> arrange;
        forms::Control* target;
    } cases[] = {
        {"hidden", [&] { next.setVisible(false); }, &next},
        {"container hidden", [&] { page.setVisible(false); }, &next},
        {"disabled", [&] { next.setEnabled(false); }, &next},
        {"container disabled", [&] { page.setEnabled(false); }, &next},
        {"a label", [] {}, &label},
        {"a picture box", [] {}, &page},
        {"form not shown", [&] { form.setVisible(false); }, &next},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes whatever the row before hid or disabled, then puts the focus back on the note.
        form.setVisible(true);
        page.setVisible(true);
        page.setEnabled(true);
        next.setVisible(true);
        next.setEnabled(true);
        ASSERT_TRUE(note.setFocus());
        c.arrange();
        // Read after arrange, because hiding the page or the form can itself take the focus from
        // the note. The failed setFocus must leave whatever state that produced.
        forms::Control* before = form.activeControl();
        log.lines.clear();
        EXPECT_FALSE(c.target->setFocus());
        EXPECT_EQ(form.activeControl(), before);
        EXPECT_TRUE(log.lines.empty());
    }
}

TEST_F(InputRouting, ControlOutsideTheVisibleAreaTakesFocusAndKeys) {
    // The key sinks lie at Top -700 in a holder: visible by flag, never seen.
    auto& holder = form.add<forms::PictureBox>("SoftPicture");
    holder.setTop(-700);
    auto& sink = form.add<forms::ComboBox>("Combo1", &holder);
    int got = 0;
    sink.KeyDown = [&](int& code, int) { got = code; };
    ASSERT_TRUE(sink.setFocus());
    // The key is sent to the form, which passes it to the focused control; where that control lies
    // plays no part.
    host.pressKey(form, 40);
    EXPECT_EQ(got, 40);
}

TEST_F(InputRouting, HidingTheFocusedControlTakesTheFocusAwayWithLostFocus) {
    note.setFocus();
    log.lines.clear();
    // The container is hidden, not the note itself: a control can't keep the focus inside a hidden
    // container.
    page.setVisible(false);
    EXPECT_EQ(log.lines, (Lines{"SenNoteText LostFocus"}));
    EXPECT_EQ(form.activeControl(), nullptr);

    log.lines.clear();
    host.pressKey(form, 33);  // with nothing focused only the form sees keys
    EXPECT_EQ(log.lines, (Lines{"Form1 KeyDown 33", "Form1 KeyUp 33"}));
}

// --- keys ---

TEST_F(InputRouting, KeyPreviewShowsTheFormEveryKeyFirstAndSwallowsNothing) {
    note.setFocus();
    int formSaw = 0;
    form.KeyDown = [&](int& code, int) { formSaw = code; };
    int noteSaw = 0;
    note.KeyDown = [&](int& code, int) { noteSaw = code; };
    host.keyDown(form, 8);
    EXPECT_EQ(formSaw, 8);
    EXPECT_EQ(noteSaw, 8);
}

TEST_F(InputRouting, WithoutKeyPreviewTheFocusedControlAloneGetsTheKey) {
    form.setKeyPreview(false);
    note.setFocus();
    log.lines.clear();
    host.pressKey(form, 'A');
    // 65 is the code of the key, while the character typed without Shift is 97, a small a. Change
    // falls between KeyPress and KeyUp, because the text is edited once the character has passed
    // its handlers.
    EXPECT_EQ(log.lines, (Lines{"SenNoteText KeyDown 65", "SenNoteText KeyPress 97", "SenNoteText Change", "SenNoteText KeyUp 65"}));
}

TEST_F(InputRouting, HandlerThatClearsTheCodeStopsTheKeyThere) {
    note.setFocus();
    // The form sees a character first and can zero it, so the x doesn't reach the note. The note's
    // own handler zeroes the space before the edit. Of the four characters a, x, space and b, two
    // are left to be typed.
    form.KeyPress = [](int& ascii) {
        if (ascii == 'x') ascii = 0;
    };
    note.KeyPress = [](int& ascii) {
        if (ascii == ' ') ascii = 0;  // the space key is the page's command, not text
    };
    host.typeText(form, u"ax b");
    EXPECT_EQ(note.text(), u"ab");
}

TEST_F(InputRouting, TypingEditsAtTheCaretAndRaisesChangeEachTime) {
    note.setFocus();
    std::vector<std::u16string> changes;
    note.Change = [&] { changes.push_back(note.text()); };

    host.typeText(form, u"abc");
    note.setSelStart(1);
    note.setSelLength(1);
    // With b selected, X gives aXc and leaves the caret at 2. The backspaces then give ac and c,
    // and the third finds the caret at 0.
    host.typeText(form, u"X");             // replaces the selection
    host.pressKey(form, forms::kKeyBackspace);
    host.pressKey(form, forms::kKeyBackspace);
    host.pressKey(form, forms::kKeyBackspace);  // at the start: nothing to delete, no Change

    EXPECT_EQ(note.text(), u"c");
    EXPECT_EQ(changes, (std::vector<std::u16string>{u"a", u"ab", u"abc", u"aXc", u"ac", u"c"}));
    EXPECT_EQ(note.selStart(), 0);
}

TEST_F(InputRouting, EnterBreaksTheLineOnlyInAMultiLineBox) {
    note.setFocus();
    host.typeText(form, u"a\rb");
    EXPECT_EQ(note.text(), u"ab");
    note.setMultiLine(true);
    note.setText(u"");
    host.typeText(form, u"a\rb");
    EXPECT_EQ(note.text(), u"a\r\nb");
    // The first Backspace removes the b; the second removes the carriage return and line feed
    // together, as one line break.
    host.pressKey(form, forms::kKeyBackspace);
    host.pressKey(form, forms::kKeyBackspace);
    EXPECT_EQ(note.text(), u"a");
}

TEST_F(InputRouting, ChangeFollowsCodeToo_OnlyWhenTheTextDiffers_AndReentersSynchronously) {
    std::vector<std::u16string> seen;
    note.Change = [&] {
        seen.push_back(note.text());
        if (note.text().size() > 3) note.setText(note.text().substr(0, 3));  // the box cuts itself short
    };
    // Setting abcde runs the handler, which sets abc and so runs once more before the first call
    // returns; at three characters it stops cutting. The second setText finds abc already there
    // and raises nothing.
    note.setText(u"abcde");
    note.setText(u"abc");
    EXPECT_EQ(seen, (std::vector<std::u16string>{u"abcde", u"abc"}));
    EXPECT_EQ(note.text(), u"abc");
}

// --- mouse ---

TEST_F(InputRouting, LightweightKindsClickWithEitherButtonWindowedKindsWithTheLeftOnly) {
    host.click(label, kRightButton);
    host.click(next, kRightButton);
    host.click(next, kLeftButton);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "NoneNoteLabel Click"), 1);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "SenNextCommand Click"), 1);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "SenNextCommand MouseUp 2 0,0"), 1);
}

TEST_F(InputRouting, PressedControlCapturesTheMouseUntilRelease) {
    auto& thumb = form.add<forms::Image>("MoveImage", &page);
    auto& track = form.add<forms::Image>("VScrollImage", &page);
    page.setLeft(2895);
    page.setTop(1425);
    thumb.setLeft(8700);
    thumb.setTop(255);
    track.setLeft(8700);
    track.setTop(0);
    log.watch(thumb);
    log.watch(track);
    // Each move drags the thumb, as the scroll rule does: top = top - press y + y.
    forms::Twips downY = 0;
    // These two replace the log's handlers on the thumb, so no MouseDown line appears and the move
    // handler writes its own.
    thumb.MouseDown = [&](int, int, forms::Twips, forms::Twips y) { downY = y; };
    thumb.MouseMove = [&](int b, int, forms::Twips x, forms::Twips y) {
        log.add("MoveImage MouseMove " + EventLog::args(b, x, y));
        thumb.setTop(thumb.top() - downY + y);
    };

    host.press(thumb, kLeftButton, 0, 100, 30);
    // The point is given relative to the track but arrives relative to the thumb. Both lie in the
    // page, at tops 0 and 255, so y is 485 − 255 = 230 and the thumb moves to 255 − 30 + 230 =
    // 455. The next move gives 735 − 455 = 280 and a top of 705.
    host.move(track, kLeftButton, 0, 100, 485);  // the pointer is over the track now
    host.move(track, kLeftButton, 0, 100, 735);
    // Seen from the form, the page's offset comes off as well: 5000 − 2895 − 8700 = −6595 and 5000
    // − 1425 − 705 = 2870. The image raises Click even though the release lies outside it.
    host.release(form, kLeftButton, 0, 5000, 5000);
    // The capture ended with the release, so this move goes to the track under the pointer.
    host.move(track, 0, 0, 100, 40);

    EXPECT_EQ(log.lines, (Lines{"MoveImage MouseMove 1 100,230", "MoveImage MouseMove 1 100,280",
                                "MoveImage MouseUp 1 -6595,2870", "MoveImage Click",
                                "VScrollImage MouseMove 0 100,40"}));
    EXPECT_DOUBLE_EQ(thumb.top(), 705);
}

TEST_F(InputRouting, PopupMenuOpenedByAPressEndsThePress) {
    forms::Form holder(host, "Form2");
    auto& menu = holder.add<forms::Menu>("AR1");
    holder.add<forms::Menu>("AR2", &menu);
    label.MouseDown = [&](int button, int, forms::Twips, forms::Twips) {
        log.add("NoneNoteLabel MouseDown");
        if (button == kRightButton) form.popupMenu(menu);
    };
    host.click(label, kRightButton);
    // host.click is a press and a release, but the menu opened by the press ends it there: neither
    // MouseUp nor Click follows.
    EXPECT_EQ(log.lines, (Lines{"NoneNoteLabel MouseDown"}));
}

// Mended: a box opened inside a mouse event took the release, the model kept the capture, and the
// next press and release anywhere went to the control that opened the box.
TEST_F(InputRouting, BoxOpenedByAPressOrDoubleClickEndsThePressSoTheNextClickGoesWhereItIsMade) {
    struct Case {
        const char* name;
        bool on_double_click;
        bool colour_dialog;
    };
    const Case cases[] = {
        {"message box from a double click", true, false},
        {"colour dialog from a double click", true, true},
        {"message box from a press", false, false},
    };
    auto& word = form.add<forms::Label>("AllWordTextLabel", &page);
    auto& other = form.add<forms::Label>("Label6", &page);
    log.watch(word);
    log.watch(other);
    form.Deactivate = [&] { log.add("Form1 Deactivate"); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto openBox = [&] {
            if (c.colour_dialog) host.chooseColor(forms::Color{0});
            else host.messageBox(u"早上好", u"中文", platform::MessageIcon::Information, platform::MessageButtons::Ok);
        };
        // Assigned afresh for each case, since the handlers refer to that round's case and its
        // openBox.
        word.DblClick = [&] {
            log.add("AllWordTextLabel DblClick");
            if (c.on_double_click) openBox();
        };
        word.MouseDown = [&](int b, int, forms::Twips x, forms::Twips y) {
            log.add("AllWordTextLabel MouseDown " + EventLog::args(b, x, y));
            if (!c.on_double_click) openBox();
        };
        log.lines.clear();
        if (c.on_double_click) host.doubleClick(word);
        else host.click(word);
        const std::string last = c.on_double_click ? "AllWordTextLabel DblClick" : "AllWordTextLabel MouseDown 1 0,0";
        ASSERT_EQ(log.lines.back(), "Form1 Deactivate");  // the box took the keyboard, and the release
        EXPECT_EQ(log.lines[log.lines.size() - 2], last);
        EXPECT_EQ(form.captured(), nullptr);

        log.lines.clear();
        // A leftover capture would send these events to the first label. The right button still
        // ends in a Click here, because labels raise it for either button.
        host.click(other, kRightButton);
        EXPECT_EQ(log.lines, (Lines{"Label6 MouseDown 2 0,0", "Label6 MouseUp 2 0,0", "Label6 Click"}));
    }
}

TEST_F(InputRouting, DeactivateIsRaisedOnlyWhileTheFormIsLoaded) {
    int deactivated = 0;
    form.Deactivate = [&] { ++deactivated; };
    host.activateOtherWindow(form);
    EXPECT_EQ(deactivated, 1);
    form.unload();
    host.activateOtherWindow(form);
    EXPECT_EQ(deactivated, 1);
}

}  // namespace
