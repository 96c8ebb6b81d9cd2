#include "platform/qt/qt_host.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <algorithm>
#include <exception>

#include "platform/forms/form.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_screen.h"

namespace qthost {

QtHost::QtHost(std::u16string programTitle, std::filesystem::path appFolder)
    : programTitle_(std::move(programTitle)),
      appFolder_(std::move(appFolder)),
      driver_(clock_, [this] { syncAll(); }),
      media_(std::make_unique<QtMediaServices>()),
      dialogs_(programTitle_),
      pictures_(appFolder_) {}

QtHost::~QtHost() = default;

// --- services ---

platform::MessageAnswer QtHost::messageBox(std::u16string_view text, std::u16string_view title,
                                          platform::MessageIcon icon, platform::MessageButtons buttons) {
    driver_.reschedule();  // timers tick on while the box is open
    return dialogs_.messageBox(text, title, icon, buttons);
}

std::optional<forms::Color> QtHost::chooseColor(forms::Color initial) {
    driver_.reschedule();
    return dialogs_.chooseColor(initial);
}

forms::Menu* QtHost::choosePopupItem(forms::Menu& menu) {
    driver_.reschedule();
    return qthost::choosePopupItem(menu, menuRunner_);
}

platform::ServiceResult QtHost::openUrl(std::string_view url) { return shell_.openUrl(url); }

platform::ServiceResult QtHost::startProgram(const std::filesystem::path& program) {
    return shell_.startProgram(program);
}

platform::ScreenInfo QtHost::screen() const { return primaryScreenInfo(); }

platform::PixelPoint QtHost::cursorPos() const { return cursorPosition(); }

// --- windows ---

FormView& QtHost::addForm(forms::Form& form) {
    if (FormView* existing = view(form)) return *existing;
    views_.push_back(std::make_unique<FormView>(*this, form));
    return *views_.back();
}

void QtHost::removeForm(forms::Form& form) {
    std::erase_if(views_, [&](const auto& v) { return &v->form() == &form; });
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
    driver_.catchUp();
    try {
        handler();
    } catch (const std::exception& fault) {
        qWarning("an event handler failed: %s", fault.what());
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
    addForm(main);
    dialogs_.setParentWindow(view(main)->window());
    running_ = true;
    dispatch([&] { main.show(); });
    const int code = anyFormLoaded() ? QCoreApplication::exec() : 0;
    running_ = false;
    return code;
}

}  // namespace qthost
