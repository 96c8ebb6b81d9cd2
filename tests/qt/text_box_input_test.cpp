// The real editors hand the clipboard keys, the right button and the middle button to the model,
// which edits through the desktop's clipboard and shows the result: keys and clicks in, the model's
// text and the widget's text out.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/forms/design.h"
#include "platform/forms/form.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_host.h"
#include "qt_test_support.h"
#include "support/printers.h"

namespace {

using forms::Kind;

// Sizes are in twips, 15 to a pixel, so the first box is 200 by 30 pixels. The two boxes differ by
// multiLine: the first is shown by a QLineEdit, the second by a QPlainTextEdit, and the cases
// below run on both because the two Qt classes handle keys and mouse differently.
constexpr forms::Design kDesign[] = {
    {.kind = Kind::TextBox, .name = "WriteText", .left = 150, .top = 150, .width = 3000, .height = 450},
    {.kind = Kind::TextBox, .name = "SenNoteText", .left = 150, .top = 900, .width = 3000, .height = 900,
     .multiLine = true},
};

class TextBoxInput : public ::testing::Test {
protected:
    // The Change handlers are attached last, so building and showing the form logs nothing. They
    // capture the name pointer by value; it points at a string literal and so outlives the loop.
    TextBoxInput() {
        form.setKeyPreview(true);
        form.setWidth(4500);
        form.setHeight(3000);
        form.build(kDesign);
        view = host.view(form);
        host.dispatch([this] { form.show(); });
        QApplication::setActiveWindow(view->window());
        for (const char* name : {"WriteText", "SenNoteText"})
            form.get(name).Change = [this, name] { changes.push_back(name); };
    }

    forms::TextBox& box(const char* name) { return form.get<forms::TextBox>(name); }
    QWidget* widgetOf(const char* name) { return view->widget(form.get(name)); }
    // Reads what the widget shows, to be held against the model's text. The cast takes anything
    // that is not a QLineEdit for a QPlainTextEdit, so a control shown by another class needs its
    // own branch.
    QString shown(const char* name) {
        QWidget* w = widgetOf(name);
        if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
        return static_cast<QPlainTextEdit*>(w)->toPlainText();
    }
    // Forgets the changes logged so far, so a test counts from the moment its box has the focus.
    void focus(const char* name) {
        host.dispatch([&] { form.get(name).setFocus(); });
        changes.clear();
    }
    // As Qt delivers a key; `text` as the desktop attached it.
    void key(Qt::Key k, Qt::KeyboardModifiers mods, const QString& text) {
        // The key goes to the window, so the box must have the focus first. A failed ASSERT leaves
        // this helper, not the test that called it.
        ASSERT_TRUE(qttest::key(view->window(), k, mods, text));
    }
    // A click on a box where its mouse events go: a many-line editor's viewport.
    void click(const char* name, Qt::MouseButton button, QPoint at) {
        QWidget* w = widgetOf(name);
        // The position is then in viewport coordinates, the same ones QPlainTextEdit::cursorRect
        // gives.
        if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) w = edit->viewport();
        qttest::click(w, at, button);
    }

    // Members are built in this order: the application must exist before any widget, and the host
    // before the form that refers to it.
    QApplication& app = qttest::app();
    qthost::QtHost host{u"Sorvane", std::filesystem::temp_directory_path()};
    forms::Form form{host, "Form1"};
    qthost::FormView* view = nullptr;
    std::vector<std::string> changes;
};

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    QString text;  // X attaches the control character, other sources the letter or nothing
    std::u16string want_text;
    QString want_clipboard;
};

// Every case starts from "good " with "morning" on the clipboard. A paste with the caret at 5
// gives "good morning"; "morning" in the last column means the key left the clipboard alone.
TEST_F(TextBoxInput, ClipboardKeysReachTheModelWhateverTextTheyCarry) {
    // A control character is the letter's place in the alphabet: V is the 22nd letter, X the 24th.
    const QString ctrlV = QString(QChar(22));
    const KeyCase cases[] = {
        {"Ctrl+V as X gives it", Qt::Key_V, Qt::ControlModifier, ctrlV, u"good morning", "morning"},
        {"Ctrl+V with the letter", Qt::Key_V, Qt::ControlModifier, "v", u"good morning", "morning"},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, "", u"good morning", "morning"},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, QString(QChar(24)), u"", "good "},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "c", u"good ", "good "},
        {"Ctrl+A then Delete", Qt::Key_A, Qt::ControlModifier, "a", u"", "morning"},
    };
    for (const char* name : {"WriteText", "SenNoteText"}) {
        for (const KeyCase& c : cases) {
            SCOPED_TRACE(std::string(name) + ": " + c.name);
            focus(name);
            host.dispatch([&] {
                box(name).setText(u"good ");
                box(name).setSelStart(5);
                // Cut and copy need a selection, here all five characters of "good ", while the
                // paste cases keep the bare caret at the end.
                if (c.key == Qt::Key_X || c.key == Qt::Key_C) {
                    box(name).setSelStart(0);
                    box(name).setSelLength(5);
                }
            });
            // Set again for each case, as the Ctrl+X and Ctrl+C cases leave "good " there. The log
            // is cleared after it so that the text set above is not counted as the key's change.
            QGuiApplication::clipboard()->setText("morning");
            changes.clear();
            key(c.key, c.mods, c.text);
            // Selecting all edits nothing, so the selection is checked first and Delete then shows
            // what it covered. The pair still counts as one change.
            if (c.key == Qt::Key_A) {
                EXPECT_EQ(box(name).selLength(), 5);
                key(Qt::Key_Delete, Qt::NoModifier, "");
            }
            EXPECT_EQ(box(name).text(), c.want_text);
            EXPECT_EQ(shown(name), QString::fromStdU16String(c.want_text));
            EXPECT_EQ(QGuiApplication::clipboard()->text(), c.want_clipboard);
            // Ctrl+C is the one case that ends with the text it began with, so it must raise no
            // Change; the others raise exactly one.
            EXPECT_EQ(changes.size(), c.want_text == u"good " ? 0u : 1u);
        }
    }
}

TEST_F(TextBoxInput, CtrlZUndoesThePasteInTheWidgetToo) {
    focus("WriteText");
    QGuiApplication::clipboard()->setText("morning");
    key(Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    key(Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)));
    EXPECT_EQ(box("WriteText").text(), u"");
    EXPECT_EQ(shown("WriteText"), QString());
    // The paste and its undoing each raise a Change, so a handler that follows the text hears of
    // both.
    EXPECT_EQ(changes, (std::vector<std::string>{"WriteText", "WriteText"}));
}

// "caption" for an enabled item, "(caption)" for a greyed one, "---" for a separator.
QStringList Shown(const QMenu& menu) {
    QStringList out;
    // The separator is tested first: it has no caption to list and would otherwise pass for an
    // ordinary item.
    for (const QAction* a : menu.actions())
        out << (a->isSeparator() ? QStringLiteral("---") : a->isEnabled() ? a->text() : "(" + a->text() + ")");
    return out;
}

TEST_F(TextBoxInput, TheRightButtonOpensTheChineseMenuAndItsPickEditsTheModel) {
    focus("SenNoteText");
    host.dispatch([&] { box("SenNoteText").setText(u"good evening"); });
    QGuiApplication::clipboard()->setText("morning");
    // The learner selects "evening" with the mouse, as the editor shows it.
    host.dispatch([&] {
        // "good " is 5 characters and "evening" is 7, so the selection runs from 5 to the end of
        // the text.
        box("SenNoteText").setSelStart(5);
        box("SenNoteText").setSelLength(7);
    });
    changes.clear();
    QStringList seen;
    // The runner takes the place of the wait for a choice: it gets the filled menu and returns the
    // action picked, or null for none. If the paste entry were missing, nothing would be picked
    // and the text checks below would fail.
    host.setMenuRunner([&](QMenu& menu) -> QAction* {
        seen = Shown(menu);
        for (QAction* a : menu.actions())
            if (a->text() == QStringLiteral("粘贴(&P)")) return a;
        return nullptr;
    });
    // The press lands near the first letters, outside the selection. The paste below replaces
    // "evening", so the right button must not have moved the caret or dropped the selection.
    click("SenNoteText", Qt::RightButton, QPoint(4, 4));
    EXPECT_EQ(seen, (QStringList{"(撤销(&U))", "---", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除(&D)", "---",
                                 "全选(&A)"}));
    EXPECT_EQ(box("SenNoteText").text(), u"good morning");
    EXPECT_EQ(shown("SenNoteText"), QStringLiteral("good morning"));
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(TextBoxInput, TheMiddleButtonPutsTheCaretWhereItIsPressed) {
    for (const char* name : {"WriteText", "SenNoteText"}) {
        SCOPED_TRACE(name);
        host.dispatch([&] {
            box(name).setText(u"good morning");
            box(name).setSelStart(0);
        });
        // The X selection is a clipboard of its own, apart from the one Ctrl+V uses.
        QGuiApplication::clipboard()->setText("fine ", QClipboard::Selection);
        // Halfway between the editor's caret places 4 and 5.
        QWidget* w = widgetOf(name);
        int want = 5;
        QPoint at;
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            // A QLineEdit reports the rectangle of its present caret, so the caret has to be moved
            // to 5 to learn where that is.
            line->setCursorPosition(5);
            at = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        } else {
            auto* edit = static_cast<QPlainTextEdit*>(w);
            // textCursor() returns a copy, so moving it to measure place 5 leaves the editor's own
            // caret alone.
            QTextCursor caret = edit->textCursor();
            caret.setPosition(5);
            at = edit->cursorRect(caret).center();
        }
        // Back to the start, so that a caret at 5 afterwards comes from the press and not from the
        // measuring.
        host.dispatch([&] { box(name).setSelStart(0); });
        click(name, Qt::MiddleButton, at);
        EXPECT_TRUE(box(name).hasFocus());
        // Where the desktop has an X selection it goes in there; the caret is there either way.
        const bool pasted = QGuiApplication::clipboard()->supportsSelection();
        EXPECT_EQ(box(name).text(), pasted ? u"good fine morning" : u"good morning");
        // Pasted text leaves the caret behind it: 5 for the place pressed plus the 5 characters of
        // "fine " makes 10.
        EXPECT_EQ(box(name).selStart(), pasted ? want + 5 : want);
    }
}

}  // namespace
