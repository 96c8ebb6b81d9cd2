#pragma once
// QtHost: the platform::Host of the real programs. It assembles the Qt pieces: a window per form
// (FormView), the model's clock driven from real time (ClockDriver), text measured with the
// painted fonts (QtTextMetrics), the media services, the dialogs, the shell and the screen.
//
// Every form made on the host gets a view (a window, built when the form first shows) from the
// moment it is made until it is destroyed. Every event from Qt reaches the model through
// dispatch(): overdue timers tick first, then the handler runs (a programming fault it throws is
// logged and the program goes on), then every window re-syncs what changed and the clock is
// re-armed. The program ends when no form is loaded. While it starts, the host holds back what the
// first frame does not need (start_up_hold.h) until the main window has painted once.
// Needs a QApplication; everything runs on its thread.
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/clock.h"
#include "platform/host.h"
#include "platform/qt/clock_driver.h"
#include "platform/qt/picture_store.h"
#include "platform/qt/popup_menu.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_media_services.h"
#include "platform/qt/qt_shell.h"
#include "platform/qt/qt_text_metrics.h"
#include "platform/qt/start_up_hold.h"

namespace forms {
class Form;
}

namespace qthost {

class FormView;

class QtHost final : public platform::Host {
public:
    QtHost(std::u16string programTitle, std::filesystem::path appFolder);
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    // --- platform::Host ---
    forms::Clock& clock() override { return clock_; }
    const forms::TextMetrics& textMetrics() const override { return metrics_; }
    media::MediaServices& media() override { return *media_; }
    platform::MessageAnswer messageBox(std::u16string_view text, std::u16string_view title,
                                       platform::MessageIcon icon, platform::MessageButtons buttons) override;
    std::optional<forms::Color> chooseColor(forms::Color initial) override;
    forms::Menu* choosePopupItem(forms::Menu& menu) override;
    // QClipboard: its clipboard and, for the selection, the X primary selection.
    std::u16string clipboardText(platform::ClipboardMode mode) const override;
    void setClipboardText(platform::ClipboardMode mode, std::u16string_view text) override;
    std::optional<platform::EditCommand> chooseEditCommand(std::span<const platform::EditMenuItem> items) override;
    platform::ServiceResult openUrl(std::string_view url) override;
    platform::ServiceResult startProgram(const std::filesystem::path& program) override;
    platform::ScreenInfo screen() const override;
    platform::PixelPoint cursorPos() const override;
    std::filesystem::path appFolder() const override { return appFolder_; }
    std::u16string programTitle() const override { return programTitle_; }
    // A form that is loaded keeps the program running, shown or not.
    void formCreated(forms::Form& form) override;
    void formDestroyed(forms::Form& form) override;

    // --- windows ---
    // The view of a form made on this host, or nullptr.
    FormView* view(const forms::Form& form) const;

    // Handles one event from Qt: see above. Re-entrant (a handler's message box runs events).
    void dispatch(const std::function<void()>& handler);
    // Re-syncs every window with its form and re-arms the clock.
    void syncAll();
    bool anyFormLoaded() const;

    // Shows `main`, a form made on this host, and runs the event loop until no form is loaded.
    // Returns the event loop's exit code.
    int run(forms::Form& main);
    // A view's window has painted: the main window's first paint ends the start-up hold.
    void windowPainted(const FormView& view);
    StartUpHold& startUpHold() { return hold_; }

    // --- parts, for tests and main() ---
    PictureStore& pictures() { return pictures_; }
    QtDialogs& dialogs() { return dialogs_; }
    ClockDriver& clockDriver() { return driver_; }
    // How pop-up menus are shown and answered; QMenu::exec at the pointer by default.
    void setMenuRunner(MenuRunner runner) { menuRunner_ = std::move(runner); }

private:
    // Before a message box or the colour dialog: every form's press ends and every window re-syncs.
    // Returns the window that has the keyboard, if one of the program's has it.
    QPointer<QWidget> modalOpening();
    // After it: the window that had the keyboard takes it back.
    void modalClosed(const QPointer<QWidget>& hadKeyboard);
    void endIfNoFormLoaded();
    void endStartUp();

    std::u16string programTitle_;
    std::filesystem::path appFolder_;
    StartUpHold hold_;  // before the media, whose players refer to it
    forms::Clock clock_;
    ClockDriver driver_;
    QtTextMetrics metrics_;
    std::unique_ptr<QtMediaServices> media_;
    QtDialogs dialogs_;
    QtShell shell_;
    PictureStore pictures_;
    MenuRunner menuRunner_ = execAtCursor;
    std::vector<std::unique_ptr<FormView>> views_;
    const forms::Form* main_ = nullptr;
    QTimer startUpEnd_;
    int dispatching_ = 0;  // depth of dispatch() calls under way
    bool running_ = false;
};

}  // namespace qthost
