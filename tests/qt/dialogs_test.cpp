// Message boxes and the colour dialog go through the host: built as asked, answered by a scripted
// learner through the runner, the answer mapped back.
#include "platform/qt/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColorDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <ostream>

#include "qt_test_support.h"

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using qthost::QtDialogs;

// What the scripted learner saw on a message box.
struct SeenBox {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList captions;
};

class QtDialogsTest : public ::testing::Test {
protected:
    QtDialogsTest() { qttest::app(); }

    // Answers each message box by pressing `press` (NoButton: closes it without a button).
    void answerWith(QMessageBox::StandardButton press) {
        dialogs.setRunner([this, press](QDialog& dialog) {
            auto& box = dynamic_cast<QMessageBox&>(dialog);
            seen = {box.windowTitle(), box.text(), box.textFormat(), box.icon(), {}};
            for (QAbstractButton* button : box.buttons()) seen.captions << button->text();
            if (press == QMessageBox::NoButton) return static_cast<int>(QDialog::Rejected);
            box.button(press)->click();
            return box.result();
        });
    }

    QtDialogs dialogs{u"Sorvane"};
    SeenBox seen;
};

struct BoxRow {
    const char* name;
    MessageButtons buttons;
    QMessageBox::StandardButton press;
    MessageAnswer answer;
    QStringList captions;
    friend void PrintTo(const BoxRow& row, std::ostream* os) { *os << row.name; }
};

class QtMessageBoxTest : public QtDialogsTest, public ::testing::WithParamInterface<BoxRow> {};

TEST_P(QtMessageBoxTest, ShowsTheButtonsAskedForAndReturnsTheOnePressed) {
    const BoxRow& row = GetParam();
    answerWith(row.press);
    EXPECT_EQ(dialogs.messageBox(u"本课已听写完成！", u"提示", MessageIcon::Information, row.buttons), row.answer);
    EXPECT_EQ(seen.title, QStringLiteral("提示"));
    EXPECT_EQ(seen.text, QStringLiteral("本课已听写完成！"));
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    // Their order follows the desktop's button layout; which captions they carry does not.
    QStringList expected = row.captions;
    seen.captions.sort();
    expected.sort();
    EXPECT_EQ(seen.captions.join(u'|').toStdString(), expected.join(u'|').toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, QtMessageBoxTest,
    ::testing::Values(
        BoxRow{"ok", MessageButtons::Ok, QMessageBox::Ok, MessageAnswer::Ok, {"确定"}},
        BoxRow{"ok_closed", MessageButtons::Ok, QMessageBox::NoButton, MessageAnswer::Ok, {"确定"}},
        BoxRow{"cancel", MessageButtons::OkCancel, QMessageBox::Cancel, MessageAnswer::Cancel, {"确定", "取消"}},
        BoxRow{"no", MessageButtons::YesNo, QMessageBox::No, MessageAnswer::No, {"是(&Y)", "否(&N)"}},
        BoxRow{"yes_no_closed", MessageButtons::YesNo, QMessageBox::NoButton, MessageAnswer::Cancel,
               {"是(&Y)", "否(&N)"}},
        BoxRow{"yes", MessageButtons::YesNoCancel, QMessageBox::Yes, MessageAnswer::Yes,
               {"是(&Y)", "否(&N)", "取消"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(QtDialogsTest, EmptyTitleShowsTheProgramTitle) {
    answerWith(QMessageBox::Ok);
    dialogs.messageBox(u"已完成！", u"", MessageIcon::None, MessageButtons::Ok);
    EXPECT_EQ(seen.title, QStringLiteral("Sorvane"));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
}

// A caption from a lesson file may hold "<" and ">": it must show as written, never as markup.
TEST_F(QtDialogsTest, TextIsShownAsPlainTextWithItsLineBreaks) {
    answerWith(QMessageBox::Ok);
    dialogs.messageBox(u"[Windows XP]\r\n<b>正常尺寸</b> & <词典>", u"", MessageIcon::None, MessageButtons::Ok);
    EXPECT_EQ(seen.text, QStringLiteral("[Windows XP]\n<b>正常尺寸</b> & <词典>"));
    EXPECT_EQ(seen.format, Qt::PlainText);
}

TEST_F(QtDialogsTest, ColourDialogOpensOnTheGivenColourAndReturnsTheChoice) {
    QColor opened;
    dialogs.setRunner([&](QDialog& dialog) {
        auto& colours = dynamic_cast<QColorDialog&>(dialog);
        opened = colours.currentColor();
        colours.setCurrentColor(QColor(0x12, 0x34, 0x56));
        colours.accept();
        return colours.result();
    });
    const auto chosen = dialogs.chooseColor(forms::Color(0x000000FFu));  // red as 0x00BBGGRR
    EXPECT_EQ(opened, QColor(255, 0, 0));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->value, 0x00563412u);
}

TEST_F(QtDialogsTest, CancelledColourDialogReturnsNothing) {
    dialogs.setRunner([](QDialog& dialog) {
        dynamic_cast<QColorDialog&>(dialog).setCurrentColor(Qt::green);
        dialog.reject();
        return dialog.result();
    });
    EXPECT_FALSE(dialogs.chooseColor(forms::Color(0x00FF0000u)));
}

// The program ends before its main window has loaded: the notice open closes (as closed by its
// window), and a later one answers at once, unshown.
TEST_F(QtDialogsTest, ClosedForTheEndTheOpenBoxClosesAndLaterOnesAnswerUnshown) {
    int shown = 0;
    dialogs.setRunner([&](QDialog& dialog) {
        ++shown;
        QTimer::singleShot(0, [&] { dialogs.closeForTheEnd(); });  // the end signal, while it is open
        return dialog.exec();
    });
    EXPECT_EQ(dialogs.messageBox(u"无法读取词典文件", u"", MessageIcon::Information, MessageButtons::Ok), MessageAnswer::Ok);
    EXPECT_EQ(dialogs.messageBox(u"是否保存？", u"", MessageIcon::Question, MessageButtons::YesNo), MessageAnswer::Cancel);
    EXPECT_EQ(shown, 1);
}

}  // namespace
