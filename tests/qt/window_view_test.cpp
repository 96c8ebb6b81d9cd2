// A form of the model shown in a real Qt window: widgets at the design's pixel places, the
// lightweight layer painted below the windowed controls, Qt input turned into the model's events
// in the model's order, and changes from handlers and timers re-synced.
#include "platform/qt/form_view.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/design.h"
#include "platform/forms/form.h"
#include "platform/media/media_player.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/video_view.h"
#include "qt_test_support.h"
#include "support/printers.h"

namespace {

using qttest::click;
using qttest::sendMouse;

using forms::BackStyle;
using forms::Color;
using forms::Kind;

// Colours are written blue, green, red from the high byte down: kRed has its 0xFF in the lowest
// byte, and 0x00FFE0C0 is expected on screen as QColor(0xC0, 0xE0, 0xFF).
constexpr Color kPageBack{0x00F1F1F1};
constexpr Color kRed{0x000000FF};
constexpr Color kGreen{0x0000C000};
constexpr Color kBoxBack{0x00FFE0C0};

// A small window: a page with a label, a shape and a text box over the label, a button on the
// form, and a second label to drag across.
constexpr forms::Design kDesign[] = {
    {.kind = Kind::PictureBox, .name = "Page", .left = 1500, .top = 750, .width = 3000, .height = 2250,
     .backColor = kPageBack},
    {.kind = Kind::Label, .name = "Caption", .container = "Page", .left = 150, .top = 150, .width = 1500,
     .height = 450, .caption = u"", .backColor = kRed},
    {.kind = Kind::Shape, .name = "Marker", .container = "Page", .left = 150, .top = 1200, .width = 600,
     .height = 300, .backColor = kGreen, .borderColor = kGreen, .backStyle = BackStyle::Opaque},
    {.kind = Kind::TextBox, .name = "Answer", .container = "Page", .left = 157.5, .top = 450, .width = 1200,
     .height = 450, .backColor = kBoxBack},
    {.kind = Kind::Button, .name = "Go", .left = 300, .top = 3300, .width = 1500, .height = 450, .caption = u"开始"},
    {.kind = Kind::Label, .name = "Other", .left = 3000, .top = 3300, .width = 600, .height = 300, .caption = u"x"},
};

// The constructor only sizes the form; each test then picks its controls through open() or builds
// the form itself. Model changes go through host.dispatch, after which the widgets can be checked
// against the model.
class WindowViewTest : public ::testing::Test {
protected:
    // At 15 twips to a pixel this is a 400 by 300 window at (100, 100). Without a border, pixel
    // positions in the window are the same as positions on the form.
    WindowViewTest() {
        form.setBorderless(true);
        form.setKeyPreview(true);
        form.setLeft(1500);
        form.setTop(1500);
        form.setWidth(6000);
        form.setHeight(4500);
        form.setBackColor(Color{0x00FFFFFF});
    }
    // The form is built before its view is asked for and shown. The window is then made active,
    // since Qt gives the keyboard focus to widgets of the active window. Tests that skip open()
    // leave view null and must ask the host for it.
    void open(std::span<const forms::Design> design = kDesign) {
        form.build(design);
        view = host.view(form);
        host.dispatch([this] { form.show(); });
        QApplication::setActiveWindow(view->window());
    }

    // The control must exist, as the result of find is dereferenced. A control without a widget,
    // such as a label or one on a page not yet shown, gives null. An index of -1 means a control
    // that is not part of an array.
    QWidget* widgetOf(std::string_view name, int index = -1) { return view->widget(*form.find(name, index)); }

    // A window holding only the lesson tree, still empty.
    forms::TreeView& openTree() {
        static constexpr forms::Design design[] = {
            {.kind = Kind::TreeView, .name = "TreeView1", .left = 0, .top = 0, .width = 3000, .height = 3000},
        };
        open(design);
        return form.get<forms::TreeView>("TreeView1");
    }

    // The key is handed to the window, so it reaches whichever control has the focus. A failed
    // ASSERT ends this helper, not the calling test.
    void key(Qt::Key k, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ASSERT_TRUE(qttest::key(view->window(), k, modifiers, text));
    }
    // Renders the window and its child widgets anew at each call, so it shows the state after the
    // last dispatch. The position counts image pixels, which match the window's at a scale of 1.
    QColor pixel(QPoint at) { return view->window()->grab().toImage().pixelColor(at); }

    // Replaces the four mouse handlers of the control. MouseDown alone logs the position, and
    // std::to_string writes it with six decimals, hence "150.000000" in the expected logs. The
    // name is captured by value, as the handlers outlive the call.
    void logMouse(forms::Control& c, const std::string& name) {
        c.MouseDown = [this, name](int b, int, forms::Twips x, forms::Twips y) {
            log.push_back(name + ".MouseDown " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
        };
        c.MouseUp = [this, name](int b, int, forms::Twips, forms::Twips) {
            log.push_back(name + ".MouseUp " + std::to_string(b));
        };
        c.Click = [this, name] { log.push_back(name + ".Click"); };
        c.DblClick = [this, name] { log.push_back(name + ".DblClick"); };
    }

    QApplication& app = qttest::app();  // before the form, which gets its window when made
    qthost::QtHost host{u"Sorvane", std::filesystem::temp_directory_path()};
    forms::Form form{host, "Form1"};
    qthost::FormView* view = nullptr;
    std::vector<std::string> log;
};

TEST_F(WindowViewTest, WindowedControlsSitAtTheirPixelPlacesAndFractionsRoundOnlyHere) {
    open();
    // 1500 / 15 = 100 for the place, 6000 / 15 = 400 and 4500 / 15 = 300 for the size.
    EXPECT_EQ(view->window()->geometry(), QRect(100, 100, 400, 300));
    EXPECT_EQ(widgetOf("Page")->geometry(), QRect(100, 50, 200, 150));
    EXPECT_EQ(widgetOf("Go")->geometry(), QRect(20, 220, 100, 30));
    // 157.5 twips is 10.5 pixels: the model keeps the fraction, the widget rounds its edges.
    EXPECT_EQ(form.get("Answer").left(), 157.5);
    // The edges are rounded, not the width: left 10.5 becomes 11 and right (157.5 + 1200) / 15 =
    // 90.5 becomes 91, which keeps the width at 80.
    EXPECT_EQ(widgetOf("Answer")->geometry(), QRect(11, 30, 80, 30));
    EXPECT_EQ(widgetOf("Answer")->parentWidget(), widgetOf("Page"));
    EXPECT_EQ(widgetOf("Caption"), nullptr);  // painted by its container
}

TEST_F(WindowViewTest, LightweightLayerPaintsBelowWindowedControlsEvenBroughtToFront) {
    open();
    const QPoint page(100, 50);
    // The label covers 10 to 110 across and 10 to 40 down in the page, and the text box begins at
    // 30 down. At height 12 the label is therefore uncovered.
    EXPECT_EQ(pixel(page + QPoint(15, 12)), QColor(255, 0, 0)) << "the opaque label";
    EXPECT_EQ(pixel(page + QPoint(20, 90)), QColor(0, 0xC0, 0)) << "the filled shape";
    EXPECT_EQ(pixel(page + QPoint(150, 140)), QColor(0xF1, 0xF1, 0xF1)) << "the page itself";

    // The label reaches under the text box: brought to the front it still paints below it.
    host.dispatch([&] { form.get("Caption").bringToFront(); });
    // At (60, 35) the label and the text box overlap, so the colour tells which is on top.
    EXPECT_EQ(pixel(page + QPoint(60, 35)), QColor(0xC0, 0xE0, 0xFF)) << "the text box over the label";
}

// Mends invisible hot spots: a picture control whose picture file is missing shows a framed box
// with its tooltip, and a picture button a plain button with its tooltip.
TEST_F(WindowViewTest, APictureControlWithoutItsPictureFileShowsAFramedStandIn) {
    static constexpr forms::Design design[] = {
        {.kind = Kind::Image, .name = "Settings", .left = 300, .top = 300, .width = 1500, .height = 450,
         .toolTip = u"设置", .picture = "Bitmap\\no-such-picture.png"},
        {.kind = Kind::Button, .name = "Play", .left = 300, .top = 1500, .width = 1500, .height = 600,
         .toolTip = u"播放", .picture = "Bitmap\\no-such-picture.png"},
    };
    open(design);
    // One picture serves all the checks below. At 15 twips to a pixel the picture control lies at
    // (20, 20), 100 by 30, and the button at (20, 100), 100 by 40.
    const QImage shown = view->window()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(20, 20), QColor(0x80, 0x80, 0x80)) << "the frame";
    EXPECT_EQ(shown.pixelColor(22, 22), QColor(0xF0, 0xF0, 0xF0)) << "the box";
    // Counts dark pixels. The frame's grey is 128 and the box's 240, both above the limit of 96,
    // so in the picture control only something darker, such as text, can count.
    auto inkIn = [&](const QRect& area) {
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) ink += qGray(shown.pixel(x, y)) < 96;
        return ink;
    };
    // The area is the control's rectangle drawn in by 2 pixels on each side, which keeps the frame
    // out.
    EXPECT_GT(inkIn(QRect(22, 22, 96, 26)), 0) << "the tooltip's text";
    EXPECT_GT(inkIn(QRect(22, 102, 96, 36)), 0) << "the button's tooltip";
}

TEST_F(WindowViewTest, ClickOnAButtonRaisesTheModelsEventsAfterTheFocusLeavesTheTextBox) {
    open();
    auto& answer = form.get("Answer");
    answer.LostFocus = [this] { log.push_back("Answer.LostFocus"); };
    logMouse(form.get("Go"), "Go");
    // The focus has to be in the text box first, or the click would have nothing to take it from.
    host.dispatch([&] { answer.setFocus(); });
    EXPECT_EQ(view->window()->focusWidget(), widgetOf("Answer"));

    click(widgetOf("Go"), QPoint(10, 5));

    // LostFocus must come before MouseDown, so that a handler of the button finds the text box
    // already left. The click at (10, 5) pixels is 150, 75 in twips.
    EXPECT_EQ(log, (std::vector<std::string>{"Answer.LostFocus", "Go.MouseDown 1 150.000000,75.000000",
                                             "Go.MouseUp 1", "Go.Click"}));
    EXPECT_EQ(view->window()->focusWidget(), widgetOf("Go"));
}

TEST_F(WindowViewTest, ADisabledButtonGetsNoMouseEvents) {
    // Fault mended: a click on a disabled button reached the model, so the full-text page's
    // disabled "暂停朗读" turned into "继续朗读" after the reading had ended.
    open();
    logMouse(form.get("Go"), "Go");
    host.dispatch([&] { form.get("Go").setEnabled(false); });
    click(widgetOf("Go"), QPoint(10, 5));
    // The message is evaluated when the check fails, so front() is not called on an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
    host.dispatch([&] { form.get("Go").setEnabled(true); });
    click(widgetOf("Go"), QPoint(10, 5));
    // MouseDown, MouseUp and Click. The second click shows that the handlers were in place, so the
    // silence before came from the button being disabled.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(WindowViewTest, LabelGetsEitherButtonsClickAndDoubleClickInTheModelsOrder) {
    open();
    logMouse(form.get("Caption"), "Caption");
    // A label has no widget of its own. The events go to the page that paints it, and the view has
    // to find the label from the position.
    QWidget* page = widgetOf("Page");

    click(page, QPoint(12, 14), Qt::RightButton);
    // Qt delivers a double click as press, release, double click, release: the second press is
    // replaced by the double-click event. That is why the expected log has DblClick but no second
    // left-button MouseDown.
    sendMouse(page, QEvent::MouseButtonPress, QPoint(12, 14));
    sendMouse(page, QEvent::MouseButtonRelease, QPoint(12, 14));
    sendMouse(page, QEvent::MouseButtonDblClick, QPoint(12, 14));
    sendMouse(page, QEvent::MouseButtonRelease, QPoint(12, 14));

    // x, y in twips relative to the label at (150, 150) in the page.
    EXPECT_EQ(log, (std::vector<std::string>{"Caption.MouseDown 2 30.000000,60.000000", "Caption.MouseUp 2",
                                             "Caption.Click", "Caption.MouseDown 1 30.000000,60.000000",
                                             "Caption.MouseUp 1", "Caption.Click", "Caption.DblClick",
                                             "Caption.MouseUp 1"}));
}

TEST_F(WindowViewTest, PressedLabelKeepsTheMouseUntilRelease) {
    open();
    auto& caption = form.get("Caption");
    logMouse(caption, "Caption");
    logMouse(form.get("Other"), "Other");
    std::vector<forms::Twips> moves;
    // Counts a move only while just the left button is held, so the one entry expected below also
    // shows that the button state arrives with it.
    caption.MouseMove = [&](int buttons, int, forms::Twips x, forms::Twips) {
        if (buttons == forms::kLeftButton) moves.push_back(x);
    };
    QWidget* page = widgetOf("Page");
    sendMouse(page, QEvent::MouseButtonPress, QPoint(12, 14));
    // Over the other label, on the form: the moves and the release still go to the pressed label.
    QWidget* window = view->window();
    // The other label covers 200 to 240 across and 220 to 240 down, so this point is inside it.
    // The events also come to a different widget than the press did, so the hold on the mouse
    // cannot depend on the page.
    sendMouse(window, QEvent::MouseMove, QPoint(205, 225));
    sendMouse(window, QEvent::MouseButtonRelease, QPoint(205, 225));

    ASSERT_EQ(moves.size(), 1u);
    // 205 * 15 = 3075 twips in the form, less 1500 for the page and 150 for the label: 1425.
    EXPECT_EQ(moves[0], 205 * 15 - 1500 - 150);  // relative to the label's current place
    // The release raises Click although the pointer has left the label, and the label under it
    // logs nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"Caption.MouseDown 1 30.000000,60.000000", "Caption.MouseUp 1",
                                             "Caption.Click"}));
}

TEST_F(WindowViewTest, KeysReachTheFormFirstThenTheFocusedTextBoxWhichTheModelEdits) {
    open();
    auto& answer = form.get<forms::TextBox>("Answer");
    form.KeyDown = [this](int& code, int shift) { log.push_back("Form.KeyDown " + std::to_string(code) + "/" + std::to_string(shift)); };
    form.KeyPress = [this](int& ch) { log.push_back("Form.KeyPress " + std::to_string(ch)); };
    form.KeyUp = [this](int& code, int) { log.push_back("Form.KeyUp " + std::to_string(code)); };
    answer.KeyDown = [this](int& code, int) { log.push_back("Answer.KeyDown " + std::to_string(code)); };
    answer.KeyPress = [this](int& ch) { log.push_back("Answer.KeyPress " + std::to_string(ch)); };
    answer.KeyUp = [this](int& code, int) { log.push_back("Answer.KeyUp " + std::to_string(code)); };
    answer.Change = [this] { log.push_back("Answer.Change"); };
    host.dispatch([&] { answer.setFocus(); });

    key(Qt::Key_A, QStringLiteral("A"), Qt::ShiftModifier);

    // Each step comes to the form before the text box, which is what the key preview set in the
    // constructor gives. Change follows both KeyPress handlers, so the character is put in after
    // they have had their say, and before KeyUp.
    EXPECT_EQ(log, (std::vector<std::string>{"Form.KeyDown 65/1", "Answer.KeyDown 65", "Form.KeyPress 65",
                                             "Answer.KeyPress 65", "Answer.Change", "Form.KeyUp 65",
                                             "Answer.KeyUp 65"}));
    EXPECT_EQ(answer.text(), u"A");
    // The model made the edit, so the widget has to be brought up to date with it. A second "A"
    // here would mean the editor had typed the key too.
    EXPECT_EQ(static_cast<QLineEdit*>(widgetOf("Answer"))->text(), QStringLiteral("A"));
}

TEST_F(WindowViewTest, CaretKeysMoveTheEditorsCaretAndTheModelReadsItBackWithoutAChange) {
    open();
    auto& answer = form.get<forms::TextBox>("Answer");
    int changes = 0;
    answer.Change = [&] { ++changes; };
    host.dispatch([&] {
        answer.setText(u"abcd");
        answer.setFocus();
        answer.setSelStart(4);
    });
    auto* edit = static_cast<QLineEdit*>(widgetOf("Answer"));
    EXPECT_EQ(edit->cursorPosition(), 4);
    // Drops whatever setting the text above raised, so the count covers the caret and selection
    // moves alone.
    changes = 0;

    // From 4 the first key goes to 3; the second, with Shift, goes to 2 and selects the character
    // between. The start is the lower end, 2, with a length of 1.
    key(Qt::Key_Left);
    key(Qt::Key_Left, {}, Qt::ShiftModifier);
    EXPECT_EQ(answer.selStart(), 2);
    EXPECT_EQ(answer.selLength(), 1);

    // Now the other way round: a selection set in the model has to appear in the editor, again
    // without a Change.
    host.dispatch([&] {
        answer.setSelStart(0);
        answer.setSelLength(3);
    });
    EXPECT_EQ(edit->selectionStart(), 0);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("abc"));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(answer.text(), u"abcd");
}

struct KeyRow {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    int keyCode;
    int keyAscii;  // 0: no KeyPress
    friend void PrintTo(const KeyRow& row, std::ostream* os) { *os << row.name; }
};

// WindowViewTest is already a ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class KeyCodeTest : public WindowViewTest, public ::testing::WithParamInterface<KeyRow> {};

TEST_P(KeyCodeTest, KeyArrivesWithItsVirtualKeyCode) {
    open();
    // No row expects -1, so a KeyDown that does not arrive fails the test. An ascii left at 0
    // stands for no KeyPress.
    int code = -1;
    int ascii = 0;
    form.KeyDown = [&](int& c, int) { code = c; };
    form.KeyPress = [&](int& a) { ascii = a; };
    const KeyRow& row = GetParam();
    key(row.key, QString::fromUtf8(row.text), row.modifiers);
    EXPECT_EQ(code, row.keyCode);
    EXPECT_EQ(ascii, row.keyAscii);
}

// A key's code names the key, not the character: "!" is 49, the code of 1, while its KeyPress is
// 33. Function keys count from 112, so F8 is 119; keypad digits count from 96, so 5 is 101. Ctrl
// with a letter types the letter's code less 64: C is 67 and gives 3.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCodeTest,
    ::testing::Values(KeyRow{"page_down", Qt::Key_PageDown, Qt::NoModifier, "", 34, 0},
                      KeyRow{"f8", Qt::Key_F8, Qt::NoModifier, "", 119, 0},
                      KeyRow{"enter", Qt::Key_Return, Qt::NoModifier, "\r", 13, 13},
                      KeyRow{"backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", 8, 8},
                      KeyRow{"delete_types_nothing", Qt::Key_Delete, Qt::NoModifier, "\x7f", 46, 0},
                      KeyRow{"shifted_digit_is_its_key", Qt::Key_Exclam, Qt::ShiftModifier, "!", 49, 33},
                      KeyRow{"semicolon", Qt::Key_Semicolon, Qt::NoModifier, ";", 186, 59},
                      KeyRow{"keypad_five", Qt::Key_5, Qt::KeypadModifier, "5", 101, 53},
                      KeyRow{"ctrl_letter", Qt::Key_C, Qt::ControlModifier, "\x03", 67, 3},
                      // Sources other than X attach the letter, or nothing, to Ctrl+V.
                      KeyRow{"ctrl_letter_carrying_the_letter", Qt::Key_V, Qt::ControlModifier, "v", 86, 22},
                      KeyRow{"ctrl_letter_carrying_nothing", Qt::Key_A, Qt::ControlModifier, "", 65, 1},
                      KeyRow{"ctrl_digit_types_nothing", Qt::Key_1, Qt::ControlModifier, "1", 49, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(WindowViewTest, ControlOutsideItsContainersViewKeepsTheFocusAndTheKeys) {
    // The combo box runs from -700 to -400 twips, wholly above the top of its container, so no
    // part of it can be seen.
    constexpr forms::Design design[] = {
        {.kind = Kind::PictureBox, .name = "SoftPicture", .left = 0, .top = 0, .width = 3000, .height = 1500},
        {.kind = Kind::ComboBox, .name = "Combo1", .container = "SoftPicture", .left = 0, .top = -700,
         .width = 1200, .height = 300},
    };
    open(design);
    auto& combo = form.get("Combo1");
    int down = 0;
    combo.KeyDown = [&](int& code, int) { down = code; };
    bool focused = false;
    host.dispatch([&] { focused = combo.setFocus(); });
    ASSERT_TRUE(focused);
    // Qt's isVisible tells whether a widget is shown, not whether any of it lies inside its
    // parent, so it holds for this clipped one.
    EXPECT_TRUE(widgetOf("Combo1")->isVisible());
    key(Qt::Key_Down);
    // 40 is the virtual key code of the down arrow.
    EXPECT_EQ(down, 40);
}

TEST_F(WindowViewTest, TimerTicksOnTheEventLoopAndItsChangesReachTheWindow) {
    open();
    auto& timer = form.addTimer("Timer1");
    auto& caption = form.get<forms::Label>("Caption");
    int ticks = 0;
    // Works on the second tick, which shows that the timer repeats, and then stops it. The changes
    // are made in the timer's own handler, outside any dispatch of the test, so the window has to
    // pick them up after a tick too.
    timer.Tick = [&] {
        if (++ticks == 2) {
            timer.setEnabled(false);
            form.get("Go").setCaption(u"停止");
            caption.setAutoSize(true);
            caption.setCaption(u"已经读完了全部的句子");  // grows the red label past its design width
        }
    };
    host.dispatch([&] {
        timer.setInterval(20);
        timer.setEnabled(true);
    });
    ASSERT_TRUE(qttest::runUntil([&] { return ticks >= 2; }));
    EXPECT_EQ(static_cast<QPushButton*>(widgetOf("Go"))->text(), QStringLiteral("停止"));
    // The width must pass 105 pixels for the point probed next to lie on the label.
    ASSERT_GT(caption.width(), 1500 + 5 * 15);
    // Across: 100 for the page, 10 for the label, 100 for its design width, and 5 beyond it. Down:
    // one pixel below the label's top edge, well above the text box. Red there shows that the
    // window was repainted at the new width.
    EXPECT_EQ(pixel(QPoint(100 + 10 + 1500 / 15 + 5, 50 + 11)), QColor(255, 0, 0));
}

TEST_F(WindowViewTest, ControlArrayElementGetsAWidgetWhenLoadedAndLosesItWhenUnloaded) {
    // The index is what makes this button the first element of an array, so that further ones can
    // be loaded.
    constexpr forms::Design design[] = {
        {.kind = Kind::Button, .name = "Cmd", .index = 0, .left = 150, .top = 150, .width = 900, .height = 300,
         .caption = u"0"},
    };
    open(design);
    auto& cmds = form.array<forms::Button>("Cmd");
    int clicked = -1;
    cmds.Click = [&](int index) { clicked = index; };
    host.dispatch([&] {
        auto& one = cmds.load(1);
        one.setTop(600);
        one.setVisible(true);
    });
    // A QPointer turns null when its widget is destroyed, which is how the unloading is checked
    // below.
    QPointer<QWidget> w = widgetOf("Cmd", 1);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    // Only the top was set: 600 / 15 = 40. The left edge of 10 and the size of 60 by 20 are those
    // of element 0.
    EXPECT_EQ(w->geometry(), QRect(10, 40, 60, 20));
    click(w, QPoint(5, 5));
    EXPECT_EQ(clicked, 1);

    host.dispatch([&] { cmds.unload(1); });
    // Widgets given to deleteLater go when the event loop handles the request. No loop runs here,
    // so the requests are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(form.find("Cmd", 1), nullptr);
}

TEST_F(WindowViewTest, NodeClickFollowsAMouseClickOnANodeButNotTheKeys) {
    auto& tree = openTree();
    host.dispatch([&] {
        forms::TreeNode& book = tree.addNode(nullptr, u"新概念英语第一册", u"新概念英语第一册", 2);
        tree.addNode(&book, u"", u"Lesson 1", 1);
        tree.addNode(&book, u"", u"Lesson 2", 1);
    });
    logMouse(tree, "Tree");
    tree.NodeClick = [this](forms::TreeNode& node) { log.push_back("NodeClick " + std::to_string(node.index())); };
    auto* view_ = static_cast<QTreeView*>(widgetOf("TreeView1"));
    // The lessons must be unfolded, as visualRect gives an empty rectangle for a row under a
    // closed node.
    view_->expandAll();
    const QAbstractItemModel& shown = *view_->model();
    // The inner index is the book, the first top-level row; the outer one is its first child. The
    // rectangle is in viewport coordinates, hence the click on the viewport.
    const QRect lesson1 = view_->visualRect(shown.index(0, 0, shown.index(0, 0)));
    click(view_->viewport(), lesson1.center());

    // MouseDown, MouseUp, Click, NodeClick. The length is asserted before the entries are read,
    // and the first two are not compared because the position depends on how Qt lays out the rows.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2], "Tree.Click");
    EXPECT_EQ(log[3], "NodeClick 2");
    // Nodes are numbered from 1 in the order added: the book is 1, "Lesson 1" is 2 and "Lesson 2"
    // is 3.
    log.clear();

    // The selection moves on to node 3 and the model follows it, yet none of the logged events may
    // come from the keyboard.
    key(Qt::Key_Down);
    EXPECT_EQ(tree.selectedItem(), &tree.node(3));
    EXPECT_TRUE(log.empty());
}

// Fault mended: a pick in a list raised a second Click after MouseUp. Now Click comes once, from
// the selection the press makes, before MouseUp reads it.
TEST_F(WindowViewTest, PickInAListRaisesOneClickBeforeMouseUp) {
    constexpr forms::Design design[] = {
        {.kind = Kind::ListBox, .name = "List1", .left = 0, .top = 0, .width = 3000, .height = 1500},
    };
    open(design);
    auto& list = form.get<forms::ListBox>("List1");
    host.dispatch([&] {
        list.addItem(u"1.Hello");
        list.addItem(u"2.Goodbye");
    });
    list.MouseDown = [&](int, int, forms::Twips, forms::Twips) { log.push_back("MouseDown"); };
    // The handlers read the list as it stands when they run, so the log shows not just their order
    // but that the new selection was already in the model at both Click and MouseUp.
    list.Click = [&] { log.push_back("Click " + std::to_string(list.listIndex())); };
    list.MouseUp = [&](int, int, forms::Twips, forms::Twips) {
        log.push_back("MouseUp " + ToUtf8ForTest(list.text()));
    };
    auto* w = static_cast<QListWidget*>(widgetOf("List1"));
    click(w->viewport(), w->visualItemRect(w->item(1)).center());
    EXPECT_EQ(log, (std::vector<std::string>{"MouseDown", "Click 1", "MouseUp 2.Goodbye"}));
}

// A list that gets the focus back with its window makes a row current; that is no pick, and the
// list must not raise Click for it.
TEST_F(WindowViewTest, ListTakingTheFocusRaisesNoClick) {
    constexpr forms::Design design[] = {
        {.kind = Kind::ListBox, .name = "List3", .left = 0, .top = 0, .width = 3000, .height = 1500},
    };
    open(design);
    auto& list = form.get<forms::ListBox>("List3");
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    // With no active window, the focus set in the model waits until the window is made active
    // again. That brings the focus to the list as a return to the program would.
    QApplication::setActiveWindow(nullptr);
    host.dispatch([&] {
        list.addItem(u"Lesson 1");
        list.setFocus();
    });
    QApplication::setActiveWindow(view->window());
    EXPECT_EQ(static_cast<QListWidget*>(widgetOf("List3"))->currentRow(), 0);
    EXPECT_EQ(clicks, 0);
    // The two sides differ on purpose: Qt has made row 0 current, while the model still has
    // nothing picked.
    EXPECT_EQ(list.listIndex(), -1);
}

TEST_F(WindowViewTest, PopupMenuRunsThePickedItemBeforeItReturns) {
    constexpr forms::Design design[] = {
        {.kind = Kind::Menu, .name = "AR1", .caption = u"AR1", .visible = false},
        {.kind = Kind::Menu, .name = "AR2", .container = "AR1", .caption = u"上一句(&B)", .enabled = false},
        {.kind = Kind::Menu, .name = "AR9", .container = "AR1", .caption = u"中文(&C)", .checked = true},
    };
    open(design);
    QStringList shown;
    // Stands in for the open menu: it notes the entries with a tick for checked and "-" for
    // disabled, then returns the action to pick.
    host.setMenuRunner([&](QMenu& menu) -> QAction* {
        QAction* pick = nullptr;
        for (QAction* action : menu.actions()) {
            shown << action->text() + (action->isChecked() ? "✓" : "") + (action->isEnabled() ? "" : "-");
            if (action->text() == QStringLiteral("中文(&C)")) pick = action;
        }
        return pick;
    });
    form.menu("AR9").Click = [this] { log.push_back("AR9.Click"); };
    // The entry logged after popupMenu shows that the item's Click has run by the time the call
    // returns, so code after the call may use what the handler set.
    host.dispatch([&] {
        form.popupMenu(form.menu("AR1"));
        log.push_back("returned");
    });
    EXPECT_EQ(shown, (QStringList{QStringLiteral("上一句(&B)-"), QStringLiteral("中文(&C)✓")}));
    EXPECT_EQ(log, (std::vector<std::string>{"AR9.Click", "returned"}));
}

TEST_F(WindowViewTest, TimersTickWhileAMessageBoxIsOpen) {
    open();
    auto& timer = form.addTimer("Timer1");
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    // Takes the place of the dialog's own wait. It runs the event loop until a tick arrives and
    // then presses OK, so a timer held up by the open box fails the check inside. The cast to a
    // reference throws if the dialog is not a message box.
    host.dialogs().setRunner([&](QDialog& dialog) {
        EXPECT_TRUE(qttest::runUntil([&] { return ticks >= 1; }));
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        box.button(QMessageBox::Ok)->click();
        return box.result();
    });
    // Starts at another value than the one expected, so Ok can only come from the box.
    platform::MessageAnswer answer = platform::MessageAnswer::Cancel;
    host.dispatch([&] {
        // The timer is started in the same dispatch that opens the box. Its ticks must therefore
        // come while that dispatch is still running.
        timer.setInterval(10);
        timer.setEnabled(true);
        answer = host.messageBox(u"本课已听写完成！", u"提示", platform::MessageIcon::Information,
                                 platform::MessageButtons::Ok);
        timer.setEnabled(false);
    });
    EXPECT_EQ(answer, platform::MessageAnswer::Ok);
    EXPECT_GE(ticks, 1);
}

TEST_F(WindowViewTest, PlayerViewShowsVideoAndPassesClicksToThePlayer) {
    open({});
    // adopt takes over the player and its result is cast back to the type just created, so the
    // reference stays good as long as the form keeps the control.
    auto& player = static_cast<media::MediaPlayer&>(
        form.adopt(std::make_unique<media::MediaPlayer>(host.media().createPlayer("WindowsMediaPlayer1")),
                   "WindowsMediaPlayer1"));
    std::vector<int> clicks;
    // The player's Click carries the button and the position, unlike the Click of the other
    // controls here, so logMouse does not fit it.
    player.Click = [&](int button, int, forms::Twips, forms::Twips) { clicks.push_back(button); };
    host.dispatch([&] {
        player.setLeft(150);
        player.setTop(150);
        player.setWidth(3000);
        player.setHeight(2250);
    });
    // The player's widget is a holder with the video view inside it. The click goes to the inner
    // view, where the mouse events of a user would land.
    auto* video = widgetOf("WindowsMediaPlayer1")->findChild<qthost::VideoView*>();
    ASSERT_NE(video, nullptr);
    click(video, QPoint(20, 20), Qt::RightButton);
    EXPECT_EQ(clicks, std::vector<int>{forms::kRightButton});
}

TEST_F(WindowViewTest, HiddenPageGetsItsWidgetsWhenShownWithWhatChangedMeanwhile) {
    constexpr forms::Design design[] = {
        {.kind = Kind::PictureBox, .name = "Page", .width = 3000, .height = 2250, .visible = false},
        {.kind = Kind::Frame, .name = "Box", .container = "Page", .left = 150, .top = 150, .width = 2400,
         .height = 1500},
        {.kind = Kind::Button, .name = "Next", .container = "Box", .left = 150, .top = 300, .width = 900,
         .height = 300, .caption = u"下一句"},
    };
    open(design);
    // Nothing is made for a page hidden from the start, nor for controls nested in it, so code
    // that looks up a widget has to expect null.
    EXPECT_EQ(widgetOf("Page"), nullptr);
    EXPECT_EQ(widgetOf("Next"), nullptr);
    // The caption changes while there is no widget to take it. The widget made afterwards must
    // start from the model's present state, not from the design.
    host.dispatch([&] {
        form.get("Next").setCaption(u"首句");
        form.get("Page").setVisible(true);
    });
    auto* next = static_cast<QPushButton*>(widgetOf("Next"));
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(next->text(), QStringLiteral("首句"));
    EXPECT_EQ(next->parentWidget(), widgetOf("Box"));
    EXPECT_EQ(widgetOf("Box")->geometry(), QRect(10, 10, 160, 100));

    // Hidden again, the page keeps its widgets; a button added or moved there meanwhile gets one
    // when it shows.
    host.dispatch([&] {
        form.get("Page").setVisible(false);
        form.add<forms::Button>("Back", &form.get("Box")).setCaption(u"上一句");
        form.add<forms::Button>("Exit").setContainer(form.get("Box"));
    });
    EXPECT_EQ(widgetOf("Back"), nullptr);
    EXPECT_EQ(widgetOf("Exit"), nullptr);
    host.dispatch([&] { form.get("Page").setVisible(true); });
    ASSERT_NE(widgetOf("Back"), nullptr);
    EXPECT_TRUE(widgetOf("Back")->isVisible());
    EXPECT_EQ(static_cast<QPushButton*>(widgetOf("Back"))->text(), QStringLiteral("上一句"));
    ASSERT_NE(widgetOf("Exit"), nullptr);
    EXPECT_EQ(widgetOf("Exit")->parentWidget(), widgetOf("Box"));
}

TEST_F(WindowViewTest, PlayerOnAHiddenPageGetsItsVideoWhenThePageShows) {
    constexpr forms::Design design[] = {
        {.kind = Kind::PictureBox, .name = "VideoModePicture", .width = 4500, .height = 3000, .visible = false},
    };
    open(design);
    // The player is sized and put on the page while that is hidden, so its video view can only
    // come from the later showing.
    host.dispatch([&] {
        auto player = std::make_unique<media::MediaPlayer>(host.media().createPlayer("WindowsMediaPlayer2"));
        player->setWidth(3000);
        player->setHeight(2250);
        form.adopt(std::move(player), "WindowsMediaPlayer2", &form.get("VideoModePicture"));
    });
    EXPECT_EQ(widgetOf("WindowsMediaPlayer2"), nullptr);
    host.dispatch([&] { form.get("VideoModePicture").setVisible(true); });
    ASSERT_NE(widgetOf("WindowsMediaPlayer2"), nullptr);
    EXPECT_NE(widgetOf("WindowsMediaPlayer2")->findChild<qthost::VideoView*>(), nullptr);
}

TEST_F(WindowViewTest, TreeTakesNodesAddedLaterUnderTheirBookAndTheirColours) {
    auto& tree = openTree();
    host.dispatch([&] {
        forms::TreeNode& book = tree.addNode(nullptr, u"走遍美国", u"走遍美国", 2);
        tree.addNode(&book, u"", u"Lesson 1", 1);
    });
    // A second dispatch, so these nodes come to a tree that already shows the first ones and must
    // be added to it. node(1) is the book, and node(2), coloured below, is "Lesson 1".
    host.dispatch([&] {
        tree.addNode(&tree.node(1), u"", u"Lesson 2", 1);
        tree.addNode(nullptr, u"英语900句", u"英语900句", 2);
        tree.node(2).setBackColor(kPageBack);
    });
    const QAbstractItemModel& shown = *static_cast<QTreeView*>(widgetOf("TreeView1"))->model();
    // "Lesson 2" must be placed under its book, which leaves two top-level rows, the two books.
    ASSERT_EQ(shown.rowCount(), 2);
    const QModelIndex book = shown.index(0, 0);
    ASSERT_EQ(shown.rowCount(book), 2);
    const QModelIndex lesson2 = shown.index(1, 0, book);
    EXPECT_EQ(lesson2.data().toString(), QStringLiteral("Lesson 2"));
    EXPECT_EQ(lesson2.parent(), book);
    EXPECT_EQ(shown.index(1, 0).data().toString(), QStringLiteral("英语900句"));
    EXPECT_EQ(shown.index(0, 0, book).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0xF1, 0xF1, 0xF1));
}

// Fault mended: opening a combo's drop-down raised Click, and the press it ended kept the mouse,
// so the next press anywhere went to the combo.
TEST_F(WindowViewTest, ComboDropDownRaisesNoClickAndTheNextPressGoesWhereItLands) {
    constexpr forms::Design design[] = {
        {.kind = Kind::ComboBox, .name = "Combo1", .left = 150, .top = 150, .width = 1500, .height = 300},
        {.kind = Kind::Button, .name = "Go", .left = 150, .top = 900, .width = 900, .height = 300},
    };
    open(design);
    auto& combo = form.get<forms::ComboBox>("Combo1");
    host.dispatch([&] {
        combo.addItem(u"1");
        combo.addItem(u"2");
    });
    logMouse(combo, "Combo1");
    logMouse(form.get("Go"), "Go");
    auto* w = static_cast<QComboBox*>(widgetOf("Combo1"));

    // A press with no release to follow, because the drop-down list takes it. If the combo still
    // held the mouse, it would also get the click on the button below.
    sendMouse(w->lineEdit(), QEvent::MouseButtonPress, QPoint(5, 5));
    w->showPopup();  // as the press on the arrow does; the release goes to the list
    w->hidePopup();
    // Raises the signal Qt sends when a user picks an entry, with 1 for the second. This pick must
    // give the one Click in the log.
    emit w->activated(1);  // the learner picks the second entry
    click(widgetOf("Go"), QPoint(5, 5));

    ASSERT_EQ(log.size(), 5u);
    // Only the start of the entry is compared, since the position depends on where the style puts
    // the line edit inside the combo. rfind from place 0 finds the text there or not at all.
    EXPECT_EQ(log[0].rfind("Combo1.MouseDown 1 ", 0), 0u) << log[0];
    EXPECT_EQ(std::vector<std::string>(log.begin() + 1, log.end()),
              (std::vector<std::string>{"Combo1.Click", "Go.MouseDown 1 75.000000,75.000000", "Go.MouseUp 1",
                                        "Go.Click"}));
    EXPECT_EQ(combo.text(), u"2");
}

TEST_F(WindowViewTest, SecondFormGetsAWindowAndKeepsTheProgramRunning) {
    // Built but not shown: host.run below starts the program with this form, so open() is not
    // used.
    form.build(kDesign);
    forms::Form holder(host, "Form2");
    holder.setWidth(3000);
    holder.setHeight(1500);
    auto& close = holder.add<forms::Button>("Close");
    close.setWidth(900);
    close.setHeight(300);
    close.Click = [&] { holder.unload(); };
    // The order matters. With no other form loaded, unloading this one would end the program, as
    // the last test shows.
    form.get("Go").Click = [&] {
        holder.show();
        form.unload();  // the holder, still loaded, keeps the program running
    };
    bool holderShown = false;
    // The clicks can only be made while host.run has the event loop going, so they are queued
    // before it starts. The second is queued from the first and runs on a later turn of the loop,
    // after the handler that swaps the forms is done.
    QTimer::singleShot(0, [&] {
        click(host.view(form)->widget(form.get("Go")), QPoint(5, 5));
        holderShown = host.view(holder)->window()->isVisible();
        QTimer::singleShot(0, [&] { click(host.view(holder)->widget(close), QPoint(5, 5)); });
    });
    QTimer guard;
    guard.setSingleShot(true);
    // If the program failed to end by itself, this would stop the loop after 15 seconds with code
    // 1, and the check for 0 below would fail instead of hanging.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(15000);
    EXPECT_EQ(host.run(form), 0);
    EXPECT_TRUE(holderShown);
    EXPECT_FALSE(holder.loaded());
}

TEST_F(WindowViewTest, FormDestroyedByItsOwnButtonTakesItsWindowAlong) {
    open();
    auto dialog = std::make_unique<forms::Form>(host, "Form2");
    auto& ok = dialog->add<forms::Button>("OkCommand");
    ok.setWidth(900);
    ok.setHeight(300);
    // The handler destroys the form, the button and itself while the click is still being
    // delivered, so nothing after the reset may use what it captured.
    ok.Click = [&] { dialog.reset(); };
    host.dispatch([&] { dialog->show(); });
    const forms::Form* gone = dialog.get();
    // Taken while the form still exists; it turns null once the window is really gone.
    QPointer<QWidget> window = host.view(*dialog)->window();
    ASSERT_TRUE(window && window->isVisible());

    click(host.view(*dialog)->widget(ok), QPoint(5, 5));

    EXPECT_EQ(dialog, nullptr);
    EXPECT_EQ(host.view(*gone), nullptr);
    // The window may only go after the click inside it has been dealt with, so its deletion is put
    // off and carried out here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(WindowViewTest, ProgramRunsUntilNoFormIsLoaded) {
    form.build(kDesign);
    form.get("Go").Click = [this] { form.unload(); };
    // Tells a program that ended because its last form was unloaded from one the guard had to
    // stop.
    bool guardFired = false;
    QTimer::singleShot(0, [&] { click(host.view(form)->widget(form.get("Go")), QPoint(5, 5)); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        guardFired = true;
        QCoreApplication::exit(1);
    });
    guard.start(15000);
    EXPECT_EQ(host.run(form), 0);
    EXPECT_FALSE(guardFired);
    EXPECT_FALSE(form.loaded());
}

}  // namespace
