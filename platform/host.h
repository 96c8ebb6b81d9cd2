#pragma once
// Host: every service a window program gets from outside its windows. The Qt host backs it with
// real dialogs, screens and processes; the test host (platform/testing) with scripts and records.
// Only main() picks the host. Everything here runs on the one user-interface thread.
//
// Modal services (message box, colour dialog, pop-up menus) return only when the learner has
// answered. While they are open the clock keeps running: timers tick and players move inside the
// call, as they do in the real host's nested event loop, so a caller must expect its timers'
// handlers to have run when the call returns. Before a message box or the colour dialog opens, the
// host ends the press of every form (Form::endPress: the box takes the release), shows every window
// as its form now stands, and the box takes the keyboard (Form::deactivate). Closed, it gives the
// keyboard back to the window that had it, to that window's focused control.
//
// Window flags (borderless, always on top, no taskbar button, minimised) and window placement are
// properties of forms::Form that the host applies when it re-syncs a changed form.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/forms/clock.h"
#include "platform/forms/types.h"

namespace forms {
class Form;
class Menu;
class TextMetrics;
}  // namespace forms

namespace media {
class MediaServices;
}

namespace platform {

enum class MessageIcon { None, Information, Question, Warning, Critical };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// Outcome of a service that can fail: why, and of what kind.
struct ServiceResult {
    enum class Failure {
        None,
        NotFound,     // the program or file is not there
        CannotStart,  // it is there but the system refused to start or open it
        NoHandler,    // nothing on this desktop opens such an address
    };
    Failure failure = Failure::None;
    std::string reason;  // for a log or a notice; empty on success

    bool ok() const { return failure == Failure::None; }
    static ServiceResult success() { return {}; }
    static ServiceResult failed(Failure f, std::string why) { return {f, std::move(why)}; }
};

// The desktop's two clipboards: the one cut, copy and paste use, and the X selection, which holds
// the text last selected with the mouse and which the middle button pastes (empty on a desktop
// that has none).
enum class ClipboardMode { Clipboard, Selection };

// The commands of a text box's context menu.
enum class EditCommand { Undo, Cut, Copy, Paste, Delete, SelectAll };
struct EditMenuItem {
    EditCommand command;
    std::u16string_view caption;  // "&" marks the access key
    bool enabled = true;
    bool separatorBefore = false;
};

struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};
struct PixelPoint {
    int x = 0, y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// The primary screen, in logical pixels. The layouts assume 96 dots per inch, that is 15 twips
// to a pixel; twipsPerPixel() gives the factor the screen really has.
struct ScreenInfo {
    double dpi_x = 96;
    int width_px = 1920;
    int height_px = 1080;
    PixelRect work_area_px{0, 0, 1920, 1040};  // the screen less the taskbar

    double twipsPerPixel() const { return 1440.0 / dpi_x; }
    forms::Twips width_twips() const { return width_px * twipsPerPixel(); }
    forms::Twips height_twips() const { return height_px * twipsPerPixel(); }
};

class Host {
public:
    virtual ~Host() = default;

    // The clock every timer and player runs on. Virtual in tests; driven from real time by the
    // Qt host's event loop.
    virtual forms::Clock& clock() = 0;

    // Measures texts for auto-size labels. Completes before returning.
    virtual const forms::TextMetrics& textMetrics() const = 0;

    // Media players, the wave recorder and sound effects.
    virtual media::MediaServices& media() = 0;

    // A modal message box. An empty title shows the program's title. Returns the button the
    // learner pressed once the box is closed (closing it otherwise answers Cancel, or Ok for a box
    // with only OK). Timers keep ticking while it is open.
    virtual MessageAnswer messageBox(std::u16string_view text, std::u16string_view title, MessageIcon icon,
                                     MessageButtons buttons) = 0;

    // The modal colour dialog, opened on `initial`. Returns the colour chosen (0x00BBGGRR), or
    // nothing when the learner cancels.
    virtual std::optional<forms::Color> chooseColor(forms::Color initial) = 0;

    // Shows the items under `menu` as a pop-up menu at the mouse pointer and waits for the learner.
    // Returns the item picked (always one with Menu::choosable()), or nullptr when the menu was
    // dismissed. It does not run the item: Form::popupMenu does, before it returns.
    virtual forms::Menu* choosePopupItem(forms::Menu& menu) = 0;

    // The text a clipboard holds; empty when it holds none or no text. Completes before returning
    // (the owner of the X selection, another program, may take a moment to hand it over).
    virtual std::u16string clipboardText(ClipboardMode mode) const = 0;
    // Puts `text` on a clipboard, for every program to paste. Completes before returning.
    virtual void setClipboardText(ClipboardMode mode, std::u16string_view text) = 0;

    // Shows a text box's context menu, `items` in order, at the mouse pointer and waits for the
    // learner. Returns the command picked (always an enabled one), or nothing when the menu was
    // dismissed. It does not carry the command out: TextBox::showEditMenu does.
    virtual std::optional<EditCommand> chooseEditCommand(std::span<const EditMenuItem> items) = 0;

    // Hands a web address or a mailto: link to the desktop's default handler, as one argument and
    // never through a shell. Returns once the handler was asked; the page opens later.
    virtual ServiceResult openUrl(std::string_view url) = 0;

    // Starts a program as a separate process, directly (no shell), with no arguments, without
    // waiting for it. A show state cannot be passed on this platform: the program opens as it
    // chooses. Returns whether it was started.
    virtual ServiceResult startProgram(const std::filesystem::path& program) = 0;

    // The primary screen: size, dots per inch and work area. Read fresh on each call.
    virtual ScreenInfo screen() const = 0;

    // The mouse pointer's position on the screen, in pixels.
    virtual PixelPoint cursorPos() const = 0;

    // The folder the program lives in; the content folders lie beside it.
    virtual std::filesystem::path appFolder() const = 0;

    // The program's title, shown on message boxes without a title of their own.
    virtual std::u16string programTitle() const = 0;

    // Every forms::Form on this host announces itself: formCreated at the end of Form's own
    // constructor, before a derived form has built its controls, and formDestroyed first thing in
    // Form's destructor, while its controls still exist. Between the two the host may keep a window
    // for the form and count it among the forms that keep the program running; formCreated must not
    // call the form's virtual functions. A form never outlives its host. Both do nothing by default.
    virtual void formCreated(forms::Form&) {}
    virtual void formDestroyed(forms::Form&) {}
};

}  // namespace platform
