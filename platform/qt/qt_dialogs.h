#pragma once
// The modal dialogs of the host: message boxes and the colour dialog. Each dialog is built here
// and handed to a runner that shows it and waits; the host's runner is QDialog::exec (a nested
// event loop, so timers and players run on while it is open). A test sets a runner that answers
// the dialog as a learner would, then reads what was built and what came back.
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/types.h"
#include "platform/host.h"

namespace qthost {

// Shows `dialog` modally and returns its result code once it is closed.
using DialogRunner = std::function<int(QDialog& dialog)>;

class QtDialogs {
public:
    explicit QtDialogs(std::u16string program_title);

    void setRunner(DialogRunner runner);
    // The window the dialogs belong to and centre on; none (the default): the screen.
    void setParentWindow(QWidget* parent) { parent_ = parent; }

    // Plain text (never markup), CR LF or LF for line breaks; an empty title shows the program's
    // title. Buttons carry the Chinese captions the learners know ("确定", "取消", "是(Y)", "否(N)").
    // A box closed by its window (no button pressed) answers Ok when OK is its only button, else Cancel.
    platform::MessageAnswer messageBox(std::u16string_view text, std::u16string_view title,
                                       platform::MessageIcon icon, platform::MessageButtons buttons);

    // Opens on `initial` (a system colour opens on the colour it paints); nothing on cancel.
    std::optional<forms::Color> chooseColor(forms::Color initial);

    // The program ends before its main window has loaded: the box open closes, and every later one
    // answers at once as one closed by its window, unshown.
    void closeForTheEnd();

private:
    int run(QDialog& dialog);  // through the runner, known as the box open while it runs

    std::u16string program_title_;
    DialogRunner runner_;
    QPointer<QWidget> parent_;
    QPointer<QDialog> open_;
    bool ending_ = false;
};

}  // namespace qthost
