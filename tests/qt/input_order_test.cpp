// The real window delivers input in the order the model expects, where Qt on its own would not:
// one key press is one KeyDown whatever has the focus, a notice opened inside a mouse event ends
// the press, the window shows the model as it stands behind a notice and takes the keyboard back
// when it closes, and leaving the window is told to the form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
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

// A page with two words to click, a one-line and a many-line typing box, and a panel to hide.
constexpr forms::Design kDesign[] = {
    {.kind = Kind::PictureBox, .name = "WriteModePicture", .left = 0, .top = 0, .width = 6000, .height = 4500},
    {.kind = Kind::Label, .name = "Word1", .container = "WriteModePicture", .left = 150, .top = 150, .width = 900,
     .height = 300, .caption = u"Good"},
    {.kind = Kind::Label, .name = "Word2", .container = "WriteModePicture", .left = 1500, .top = 150, .width = 900,
     .height = 300, .caption = u"morning"},
    {.kind = Kind::TextBox, .name = "WriteText", .container = "WriteModePicture", .left = 150, .top = 900,
     .width = 3000, .height = 450},
    {.kind = Kind::TextBox, .name = "SenNoteText", .container = "WriteModePicture", .left = 150, .top = 1500,
     .width = 3000, .height = 900, .multiLine = true},
    {.kind = Kind::PictureBox, .name = "ResultsPicture", .container = "WriteModePicture", .left = 3300, .top = 900,
     .width = 2400, .height = 2400},
};

class InputOrderTest : public ::testing::Test {
protected:
    InputOrderTest() {
        form.setKeyPreview(true);
        form.setWidth(6000);
        form.setHeight(4500);
        form.build(kDesign);
        view = host.view(form);
        host.dispatch([this] { form.show(); });
        QApplication::setActiveWindow(view->window());
    }

    QWidget* widgetOf(std::string_view name) { return view->widget(*form.find(name)); }
    // The dictation test's pass notice, shown from the model.
    void ShowPassNotice() {
        host.messageBox(u"您的得分为100分，恭喜您已完成本句听写，请按空格键进入下一句", u"已过关",
                        platform::MessageIcon::Information, platform::MessageButtons::Ok);
    }
    bool FocusTheBox() {
        host.dispatch([&] { form.get("WriteText").setFocus(); });
        return BoxGetsTheKeyboard();
    }
    // The window is active and its typing box has the keyboard.
    bool BoxGetsTheKeyboard() {
        return qttest::runUntil([&] {
            return QApplication::activeWindow() == view->window() && QApplication::focusWidget() == widgetOf("WriteText");
        });
    }
    QWidget* page() { return widgetOf("WriteModePicture"); }

    // As Qt delivers a key: to the window's focus widget, whence it goes up while it is ignored.
    void key(Qt::Key k) { ASSERT_TRUE(qttest::key(view->window(), k)); }

    // The learner closes each box with Return once it has the keyboard; counts the boxes that had it.
    const int& closeBoxesWithReturn() {
        host.dialogs().setRunner([this](QDialog& dialog) {
            dialog.show();
            if (qttest::runUntil([&] { return QApplication::activeWindow() == &dialog; })) ++boxesThatHadTheKeyboard_;
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(QApplication::focusWidget(), &enter);
            return dialog.result();
        });
        return boxesThatHadTheKeyboard_;
    }

    QApplication& app = qttest::app();
    qthost::QtHost host{u"Sorvane", std::filesystem::temp_directory_path()};
    forms::Form form{host, "Form1"};
    qthost::FormView* view = nullptr;
    int boxesThatHadTheKeyboard_ = 0;
};

// Mended: a typing box that ignores Page Down let Qt hand the key to its page, and the form got
// it a second time: sentences were skipped two at a time.
TEST_F(InputOrderTest, OneKeyPressIsOneKeyDownWhateverHasTheFocus) {
    for (const char* box : {"WriteText", "SenNoteText"}) {
        SCOPED_TRACE(box);
        std::vector<int> downs, ups;
        form.KeyDown = [&](int& code, int) { downs.push_back(code); };
        form.KeyUp = [&](int& code, int) { ups.push_back(code); };
        host.dispatch([&] { form.get(box).setFocus(); });
        ASSERT_EQ(view->window()->focusWidget(), widgetOf(box));

        key(Qt::Key_PageDown);
        key(Qt::Key_PageUp);
        EXPECT_EQ(downs, (std::vector<int>{34, 33}));
        EXPECT_EQ(ups, (std::vector<int>{34, 33}));
    }
}

// Mended: the box opened by a double click took the last release, the word kept the mouse, and
// the next click anywhere went to it.
TEST_F(InputOrderTest, ANoticeOpenedByADoubleClickEndsThePress) {
    std::vector<std::string> log;
    for (const char* name : {"Word1", "Word2"}) {
        forms::Control& word = form.get(name);
        const std::string n = name;
        word.MouseDown = [&log, n](int b, int, forms::Twips, forms::Twips) {
            log.push_back(n + ".MouseDown " + std::to_string(b));
        };
        word.Click = [&log, n] { log.push_back(n + ".Click"); };
    }
    form.get("Word1").DblClick = [&] {
        log.push_back("Word1.DblClick");
        host.messageBox(u"早上好", u"中文", platform::MessageIcon::Information, platform::MessageButtons::Ok);
    };
    // The learner closes the box with the button still down; its release is the box's.
    host.dialogs().setRunner([](QDialog& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        box.button(QMessageBox::Ok)->click();
        return box.result();
    });

    const QPoint word1(12, 12), word2(102, 12);  // pixels in the page
    qttest::sendMouse(page(), QEvent::MouseButtonPress, word1);
    qttest::sendMouse(page(), QEvent::MouseButtonRelease, word1);
    qttest::sendMouse(page(), QEvent::MouseButtonDblClick, word1);
    EXPECT_EQ(form.captured(), nullptr);
    qttest::sendMouse(page(), QEvent::MouseButtonPress, word2, Qt::RightButton);
    qttest::sendMouse(page(), QEvent::MouseButtonRelease, word2, Qt::RightButton);

    EXPECT_EQ(log, (std::vector<std::string>{"Word1.MouseDown 1", "Word1.Click", "Word1.DblClick",
                                             "Word2.MouseDown 2", "Word2.Click"}));
}

// Mended: a notice opened by a handler showed the window as it stood before the event: the old
// progress, the typed text and the closed panel stayed behind the box.
TEST_F(InputOrderTest, TheWindowShowsTheModelAsItStandsBehindANotice) {
    host.dispatch([&] { form.get<forms::TextBox>("WriteText").setText(u"morning"); });
    ASSERT_TRUE(widgetOf("ResultsPicture")->isVisible());
    QString typed;
    bool panelShown = true;
    host.dialogs().setRunner([&](QDialog& dialog) {
        typed = static_cast<QLineEdit*>(widgetOf("WriteText"))->text();
        panelShown = widgetOf("ResultsPicture")->isVisible();
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        box.button(QMessageBox::Ok)->click();
        return box.result();
    });
    host.dispatch([&] {
        form.get<forms::TextBox>("WriteText").setText(u"");
        form.get("ResultsPicture").setVisible(false);
        host.messageBox(u"本册成绩清除完毕", u"提示", platform::MessageIcon::Information, platform::MessageButtons::Ok);
    });
    EXPECT_EQ(typed, QString());
    EXPECT_FALSE(panelShown);
}

// Mended: a notice closed by a key (Return, Space) left the keyboard on no window under X without a
// window manager, and everything typed next went nowhere until a click.
TEST_F(InputOrderTest, ANoticeClosedGivesTheKeyboardBackToTheWindowAndItsFocusedBox) {
    ASSERT_TRUE(FocusTheBox());
    const int& boxesThatHadTheKeyboard = closeBoxesWithReturn();
    host.dispatch([&] {
        ShowPassNotice();
    });
    ASSERT_EQ(boxesThatHadTheKeyboard, 1);
    EXPECT_TRUE(BoxGetsTheKeyboard());
}

// Mended: a notice that opens as the one before it closes (a pass whose next sentence, without
// words, completes the lesson) found no window active yet and gave the keyboard back to none.
TEST_F(InputOrderTest, NoticesOneAfterAnotherGiveTheKeyboardBackToTheWindow) {
    ASSERT_TRUE(FocusTheBox());
    const int& boxesThatHadTheKeyboard = closeBoxesWithReturn();
    host.dispatch([&] {
        ShowPassNotice();
        host.messageBox(u"本课已听写完成！", u"提示", platform::MessageIcon::Information, platform::MessageButtons::Ok);
    });
    ASSERT_EQ(boxesThatHadTheKeyboard, 2);
    EXPECT_TRUE(BoxGetsTheKeyboard());
}

// Mended: under X without a window manager, closing a dialog (the bar's settings) left the keyboard
// on no window, and every key was lost until a click.
TEST_F(InputOrderTest, ADialogClosedGivesTheKeyboardToTheWindowLeft) {
    forms::Form dialog{host, "SettingsForm"};
    dialog.setWidth(3000);
    dialog.setHeight(2000);
    qthost::FormView* dialogView = host.view(dialog);
    host.dispatch([&] { dialog.show(); });
    dialogView->window()->activateWindow();
    ASSERT_TRUE(qttest::runUntil([&] { return QApplication::activeWindow() == dialogView->window(); }));

    host.dispatch([&] { dialog.unload(); });
    EXPECT_TRUE(qttest::runUntil([&] { return QApplication::activeWindow() == view->window(); }));
}

// Mended: keys released in another window never reached the form, which took them to be held.
TEST_F(InputOrderTest, AnotherWindowBecomingActiveDeactivatesTheForm) {
    int deactivated = 0;
    form.Deactivate = [&] { ++deactivated; };
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    EXPECT_EQ(deactivated, 1);
    QApplication::setActiveWindow(view->window());
    EXPECT_EQ(deactivated, 1);
}

}  // namespace
