#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGlobal>
#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/forms/form.h"
#include "platform/qt/form_view.h"
#include "platform/qt/pixels.h"
#include "platform/qt/qt_screen.h"
#include "platform/qt/qt_text.h"

namespace qthost {

namespace {
// A main window that is not painted by then (shown minimised) ends the start-up hold all the same.
constexpr int kStartUpHoldLimit_ms = 1000;

QClipboard::Mode clipboardMode(platform::ClipboardMode mode) {
    return mode == platform::ClipboardMode::Selection ? QClipboard::Selection : QClipboard::Clipboard;
}
}  // namespace

QtHost::QtHost(std::u16string programTitle, std::filesystem::path appFolder)
    : programTitle_(std::move(programTitle)),
      appFolder_(std::move(appFolder)),
      driver_(clock_, [this] { syncAll(); }),
      media_(std::make_unique<QtMediaServices>(&hold_)),
      dialogs_(programTitle_),
      pictures_(appFolder_) {
    // One twips-per-pixel factor for every window, the text measure and the layout (pixels.h).
    setScreenDpi(primaryScreenInfo().dpi_x);
    startUpEnd_.setSingleShot(true);
    QObject::connect(&startUpEnd_, &QTimer::timeout, [this] { endStartUp(); });
}

QtHost::~QtHost() = default;

// --- services ---

QPointer<QWidget> QtHost::modalOpening() {
    // The box takes the release of a press under way, which the form would otherwise wait for with
    // the mouse captured; and the windows behind it show what the handler has done so far.
    for (std::size_t i = 0; i < views_.size(); ++i) views_[i]->form().endPress();
    syncAll();  // also re-arms the clock: timers tick on while the box is open
    return QApplication::activeWindow();
}

void QtHost::modalClosed(const QPointer<QWidget>& hadKeyboard) {
    // Under X without a window manager a box closed by a key (Return, Space) leaves the keyboard
    // on no window at all; nothing but the program gives it back. The window returns the keyboard
    // to its focus widget, which the sync sets to the model's focused control.
    if (hadKeyboard && hadKeyboard->isVisible() && !hadKeyboard->isActiveWindow()) hadKeyboard->activateWindow();
    syncAll();
}

platform::MessageAnswer QtHost::messageBox(std::u16string_view text, std::u16string_view title,
                                          platform::MessageIcon icon, platform::MessageButtons buttons) {
    const QPointer<QWidget> hadKeyboard = modalOpening();
    const platform::MessageAnswer answer = dialogs_.messageBox(text, title, icon, buttons);
    modalClosed(hadKeyboard);
    return answer;
}

std::optional<forms::Color> QtHost::chooseColor(forms::Color initial) {
    const QPointer<QWidget> hadKeyboard = modalOpening();
    const std::optional<forms::Color> chosen = dialogs_.chooseColor(initial);
    modalClosed(hadKeyboard);
    return chosen;
}

forms::Menu* QtHost::choosePopupItem(forms::Menu& menu) {
    driver_.reschedule();
    return qthost::choosePopupItem(menu, menuRunner_);
}

std::u16string QtHost::clipboardText(platform::ClipboardMode mode) const {
    return toU16(QGuiApplication::clipboard()->text(clipboardMode(mode)));
}

void QtHost::setClipboardText(platform::ClipboardMode mode, std::u16string_view text) {
    QGuiApplication::clipboard()->setText(toQString(text), clipboardMode(mode));
}

std::optional<platform::EditCommand> QtHost::chooseEditCommand(std::span<const platform::EditMenuItem> items) {
    syncAll();  // the box shows the selection and text the greyed items speak of
    return qthost::chooseEditCommand(items, menuRunner_);
}

platform::ServiceResult QtHost::openUrl(std::string_view url) { return shell_.openUrl(url); }

platform::ServiceResult QtHost::startProgram(const std::filesystem::path& program) {
    return shell_.startProgram(program);
}

platform::ScreenInfo QtHost::screen() const { return primaryScreenInfo(); }

platform::PixelPoint QtHost::cursorPos() const { return cursorPosition(); }

// --- windows ---

void QtHost::formCreated(forms::Form& form) { views_.push_back(std::make_unique<FormView>(*this, form)); }

void QtHost::formDestroyed(forms::Form& form) {
    auto it = std::find_if(views_.begin(), views_.end(), [&](const auto& v) { return &v->form() == &form; });
    if (it == views_.end()) return;
    std::unique_ptr<FormView> gone = std::move(*it);
    views_.erase(it);
    if (main_ == &form) main_ = nullptr;
    gone->retire();
    // A handler may destroy a form from inside one of its window's own events.
    if (dispatching_ > 0) gone.release()->deleteLater();
}

FormView* QtHost::view(const forms::Form& form) const {
    for (const auto& v : views_)
        if (&v->form() == &form) return v.get();
    return nullptr;
}

bool QtHost::anyFormLoaded() const {
    return std::any_of(views_.begin(), views_.end(), [](const auto& v) { return v->form().loaded(); });
}

void QtHost::dispatch(const std::function<void()>& handler) {
    {
        ++dispatching_;
        struct Depth {
            int& depth;
            ~Depth() { --depth; }
        } depth{dispatching_};
        driver_.catchUp();
        try {
            handler();
        } catch (const std::exception& fault) {
            qWarning("an event handler failed: %s", fault.what());
        }
    }
    syncAll();
    endIfNoFormLoaded();
}

void QtHost::syncAll() {
    // A handler may change the controls of any form (the menu holder sets the main window's).
    for (std::size_t i = 0; i < views_.size(); ++i) views_[i]->sync();
    driver_.reschedule();
}

void QtHost::endIfNoFormLoaded() {
    if (running_ && !anyFormLoaded()) QCoreApplication::exit(0);
}

int QtHost::run(forms::Form& main) {
    FormView* mainView = view(main);
    if (!mainView) throw std::logic_error("the form " + main.name() + " was made on another host");
    dialogs_.setParentWindow(mainView->window());
    main_ = &main;
    running_ = true;
    hold_.hold();
    startUpEnd_.start(kStartUpHoldLimit_ms);
    dispatch([&] { main.show(); });
    const int code = anyFormLoaded() ? QCoreApplication::exec() : 0;
    running_ = false;
    return code;
}

void QtHost::windowPainted(const FormView& painted) {
    // The window paints before its children: the hold ends on the next turn of the event loop,
    // once the whole first frame is out.
    if (hold_.holding() && main_ && &painted.form() == main_) startUpEnd_.start(0);
}

void QtHost::endStartUp() {
    if (!hold_.holding()) return;
    dispatch([this] {
        hold_.release();
        for (std::size_t i = 0; i < views_.size(); ++i) views_[i]->startUpEnded();
    });
}

}  // namespace qthost
