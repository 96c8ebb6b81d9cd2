/*
 * Shows message boxes and a colour dialog, each built on the stack and passed through run, which
 * hands it to the runner and blocks until it closes. open_ points at the innermost dialog, and
 * ending_, once set, is never cleared. closeForTheEnd rejects that innermost dialog, and each run
 * then rejects the one beneath it as it returns, so a nested stack closes from the inside out.
 */
#include "platform/qt/qt_dialogs.h"

#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringView>
#include <array>
#include <span>
#include <utility>

#include "platform/qt/qt_color.h"

namespace qthost {
namespace {

QString toQString(std::u16string_view text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

QMessageBox::Icon toQtIcon(platform::MessageIcon icon) {
    switch (icon) {
        case platform::MessageIcon::None: return QMessageBox::NoIcon;
        case platform::MessageIcon::Information: return QMessageBox::Information;
        case platform::MessageIcon::Question: return QMessageBox::Question;
        case platform::MessageIcon::Warning: return QMessageBox::Warning;
        case platform::MessageIcon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// One row serves both directions: messageBox adds the button with its caption, then finds the
// answer by the button clicked.
struct ButtonSpec {
    QMessageBox::StandardButton button;
    const char16_t* caption;
    platform::MessageAnswer answer;
};

constexpr ButtonSpec kOk{QMessageBox::Ok, u"确定", platform::MessageAnswer::Ok};
constexpr ButtonSpec kCancel{QMessageBox::Cancel, u"取消", platform::MessageAnswer::Cancel};
constexpr ButtonSpec kYes{QMessageBox::Yes, u"是(&Y)", platform::MessageAnswer::Yes};
constexpr ButtonSpec kNo{QMessageBox::No, u"否(&N)", platform::MessageAnswer::No};

// The first button of each set becomes the default, so the order matters: Yes leads in
// kYesNoCancel.
constexpr std::array kOkOnly{kOk};
constexpr std::array kOkCancel{kOk, kCancel};
constexpr std::array kYesNo{kYes, kNo};
constexpr std::array kYesNoCancel{kYes, kNo, kCancel};

std::span<const ButtonSpec> buttonsOf(platform::MessageButtons buttons) {
    switch (buttons) {
        case platform::MessageButtons::Ok: return kOkOnly;
        case platform::MessageButtons::OkCancel: return kOkCancel;
        case platform::MessageButtons::YesNo: return kYesNo;
        case platform::MessageButtons::YesNoCancel: return kYesNoCancel;
    }
    return kOkOnly;
}

}  // namespace

QtDialogs::QtDialogs(std::u16string program_title)
    : program_title_(std::move(program_title)), runner_([](QDialog& dialog) { return dialog.exec(); }) {}

void QtDialogs::setRunner(DialogRunner runner) { runner_ = std::move(runner); }

int QtDialogs::run(QDialog& dialog) {
    if (ending_) return QDialog::Rejected;
    // Kept for restoring, as a dialog can open from another's event loop; the QPointer turns null
    // if the outer one is destroyed meanwhile.
    const QPointer<QDialog> outer = open_;
    open_ = &dialog;
    const int result = runner_(dialog);
    open_ = outer;
    if (ending_ && open_) open_->reject();  // the box this one opened over ends too
    return result;
}

void QtDialogs::closeForTheEnd() {
    // Set before the reject, so that run finds it true when the dialog returns.
    ending_ = true;
    if (open_) open_->reject();
}

platform::MessageAnswer QtDialogs::messageBox(std::u16string_view text, std::u16string_view title,
                                             platform::MessageIcon icon, platform::MessageButtons buttons) {
    QMessageBox box(parent_);
    box.setWindowTitle(toQString(title.empty() ? std::u16string_view(program_title_) : title));
    box.setTextFormat(Qt::PlainText);
    box.setText(toQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box.setIcon(toQtIcon(icon));
    const auto specs = buttonsOf(buttons);
    for (const ButtonSpec& spec : specs) box.addButton(spec.button)->setText(toQString(spec.caption));
    box.setDefaultButton(specs.front().button);

    run(box);
    // Without a click this is NoButton, which matches no row; a Yes/No box then answers Cancel, so
    // its callers must expect a third answer.
    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    for (const ButtonSpec& spec : specs)
        if (spec.button == clicked) return spec.answer;
    return buttons == platform::MessageButtons::Ok ? platform::MessageAnswer::Ok : platform::MessageAnswer::Cancel;
}

std::optional<forms::Color> QtDialogs::chooseColor(forms::Color initial) {
    QColorDialog dialog(toQColor(initial), parent_);
    dialog.setOption(QColorDialog::DontUseNativeDialog);  // the same dialog on every desktop, in Qt's Chinese
    if (run(dialog) != QDialog::Accepted) return std::nullopt;
    // The result is a plain RGB value, even when a system colour was accepted unchanged.
    return fromQColor(dialog.selectedColor());
}

}  // namespace qthost
