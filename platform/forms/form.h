#pragma once
// Form: a window. It owns its controls, control arrays and timers, builds them from design
// tables, routes the input its host delivers (capture, focus, key preview), shows pop-up menus,
// and tells its host which controls were added, removed or changed. Each form announces itself to
// its host when made and when destroyed (platform::Host::formCreated), so the host shows every
// form of the program without being told.
//
// Input routing, as the original runtime does it:
// - A mouse press on a windowed kind that takes input (Control::takesFocusOnPress) first moves
//   the focus there (LostFocus of the old control, GotFocus of the new), then raises MouseDown.
//   So a click on a button makes a focused text box lose the focus before anything else.
// - The pressed control captures the mouse: moves and the release go to it, with x and y relative
//   to its current place, until every button is up.
// - Click follows the release of the button that began the press, wherever the pointer is then:
//   for any button on lightweight kinds and the player view, for the left button elsewhere. A
//   double click arrives as MouseDown, MouseUp, Click, DblClick, MouseUp; the second release
//   raises no Click. Where that release raises no Click, a text box acts on it instead: the right
//   button opens its context menu, the middle button pastes (TextBox).
// - A list box and a combo box raise Click only when their selection is set (ListIndex), never
//   for a release: a pick is MouseDown, Click (the host sets ListIndex between press and release),
//   MouseUp, and opening a combo's drop-down raises no Click.
// - Keys: with KeyPreview the form sees KeyDown, KeyPress and KeyUp first, then the focused
//   control gets the same key; a handler that sets the code to 0 stops it. Without a focused
//   control the form gets every key. Nothing else is swallowed.
// - A pop-up menu opened during a press ends the press: the release is the menu's. The same holds
//   for a pop-up the host opens itself (a combo's drop-down list) and for a modal box or dialog,
//   which takes the release wherever it opened: the host calls endPress() before it opens one.
// - Keys released while another window is active never reach the form. The host tells the form
//   when its window stops being the active one (deactivate()), and the form's Deactivate handler
//   lets go of whatever it takes to be held.
// - Hiding or disabling the focused control (or a container of it) takes the focus away with
//   LostFocus; no other control receives it. Unloading it drops the focus silently.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/clock.h"
#include "platform/forms/control.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/design.h"
#include "platform/forms/menu.h"
#include "platform/forms/tree_view.h"

namespace platform {
class Host;
}

namespace forms {

// The host's view of a form. Additions and removals are announced as they happen; property
// changes are collected and taken with Form::takeChanged after each dispatched event.
class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void controlAdded(Control&) {}
    virtual void controlRemoved(Control&) {}  // called before the control is destroyed
    virtual void formShown(Form&) {}          // also for a form already shown: bring it forward
    virtual void formUnloaded(Form&) {}
};

class Form : public Control {
public:
    Form(platform::Host& host, std::string name);
    ~Form() override;
    Form(const Form&) = delete;

    platform::Host& host() const { return host_; }

    // --- building ---
    // Makes the controls of a design table, in row order. Throws std::logic_error naming the row
    // when a container is unknown or not a container, or a name is taken.
    void build(std::span<const Design> rows);
    // Makes a single control of kind T (Label, TextBox, ...) in `container` (nullptr: the form).
    template <class T>
    T& add(std::string name, Control* container = nullptr) {
        return static_cast<T&>(insert(std::make_unique<T>(), std::move(name), -1, container));
    }
    // Makes element `index` of the design array `name` (creating the array with its first element).
    template <class T>
    T& addElement(std::string name, int index, Control* container = nullptr) {
        return static_cast<T&>(insert(std::make_unique<T>(), std::move(name), index, container));
    }
    // Takes over a control made elsewhere (the media player on its view); index -1 for a single one.
    Control& adopt(std::unique_ptr<Control> control, std::string name, Control* container = nullptr);
    // Makes the control of a Kind::MediaView design row; without one, rows make a bare MediaView.
    // The maker gets the row's name, so the player it makes can name its backend.
    void setMediaViewMaker(std::function<std::unique_ptr<Control>(std::string_view name)> maker) {
        mediaViewMaker_ = std::move(maker);
    }
    Timer& addTimer(std::string name);

    // --- lookup; an unknown name, or a control of another kind, throws std::logic_error ---
    template <class T = Control>
    T& get(std::string_view name) const {
        auto* t = dynamic_cast<T*>(&single(name));
        if (!t) wrongKind(name);
        return *t;
    }
    template <class T>
    ControlArray<T>& array(std::string_view name) const {
        auto* a = dynamic_cast<ControlArray<T>*>(&arrayBase(name));
        if (!a) wrongKind(name);
        return *a;
    }
    ControlArrayBase& arrayBase(std::string_view name) const;
    Timer& timer(std::string_view name) const;
    Menu& menu(std::string_view name) const { return get<Menu>(name); }
    // A single control or array element by name (and index), or nullptr.
    Control* find(std::string_view name, int index = -1) const;
    // Every control, in order of creation.
    std::vector<Control*> controls() const;

    // --- window properties (Left, Top, Width, Height are screen twips) ---
    bool borderless() const { return borderless_; }
    void setBorderless(bool on);
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on);
    bool alwaysOnTop() const { return alwaysOnTop_; }
    void setAlwaysOnTop(bool on);
    bool showInTaskbar() const { return showInTaskbar_; }
    void setShowInTaskbar(bool on);
    StartUpPosition startUpPosition() const { return startUpPosition_; }
    void setStartUpPosition(StartUpPosition p);
    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState s);

    // --- life ---
    // Raises Load once per loading; show() loads first. A form centred on the screen is placed in
    // the middle of the whole screen when it first shows. unload() raises Unload, hides the form,
    // stops its timers and drops its focus; it keeps its controls, and loading it again raises
    // Load again. Asked again while its Unload runs (an end signal while the shut-down's notice is
    // open), it does nothing: the shut-down under way is the one that counts.
    void load();
    void show();
    void unload();
    // An end asked from outside (a termination signal): while the form's Load runs (a start-up
    // notice open) it unloads once the Load is over, so its Unload finds what the Load made and
    // read; otherwise at once.
    void unloadOnceLoaded();
    bool loaded() const { return loaded_; }
    bool loading() const { return loading_; }  // its Load runs
    std::function<void()> Load;
    std::function<void()> Unload;
    // The window stopped being the active window: the learner went to another window, or a modal
    // box or dialog took the keyboard. Raises Deactivate while the form is loaded.
    void deactivate();
    std::function<void()> Deactivate;

    // --- focus and menus ---
    Control* activeControl() const;
    // Shows the items of `menu` (of this form or another) at the pointer and, when the learner
    // picks one, runs its Click; returns after that. Timers may tick while the menu is open.
    void popupMenu(Menu& menu);

    // --- input, as the host delivers it; x, y in twips relative to `target` ---
    void mouseDown(Control& target, int button, int shift, Twips x, Twips y);
    void mouseMove(Control& target, int buttons, int shift, Twips x, Twips y);
    void mouseUp(Control& target, int button, int shift, Twips x, Twips y);
    // The second press of a double click (it raises DblClick instead of MouseDown).
    void dblClick(Control& target, int button);
    // A click on a node: the tree selects it, then raises NodeClick.
    void nodeClick(TreeView& tree, TreeNode& node);
    void keyDown(int keyCode, int shift);
    void keyPress(int keyAscii);
    void keyUp(int keyCode, int shift);
    // The host opened a pop-up of its own during a press (a combo's drop-down list), or a modal
    // box or dialog is about to open: the release is theirs. Drops the capture; raises nothing.
    void endPress();
    // The control that holds the mouse capture, or nullptr.
    Control* captured() const;

    // --- the host's re-sync ---
    void setObserver(FormObserver* observer) { observer_ = observer; }
    // The controls changed since the last call, in order of their first change; clears their flags.
    std::vector<Control*> takeChanged();

    std::unique_ptr<Control> clone() const override;  // throws: a form has no copies

private:
    friend class Control;
    friend class ControlArrayBase;

    Control& insert(std::unique_ptr<Control> c, std::string name, int index, Control* container);
    Control& makeFromDesign(const Design& row, Control* container);
    Control& single(std::string_view name) const;
    [[noreturn]] static void wrongKind(std::string_view name);
    void remove(Control& c);
    void noteChanged(Control& c) { changed_.pushBack(&c); }
    bool focus(Control& c);
    void dropFocus(bool raiseLostFocus);
    void visibilityOrEnabledLost(Control& c);
    Control* live(const std::weak_ptr<const void>& token, Control* c) const;
    // The control a key goes on to after the form has seen it (with key preview, or when nothing
    // has the focus); nullptr when the form cleared the code or the control is gone.
    template <class FormSees>
    Control* keyReceiver(const int& code, FormSees formSees);

    platform::Host& host_;
    SlotList<std::unique_ptr<Control>, &Control::ownedSlot_> owned_;  // in order of creation
    std::map<std::string, Control*, std::less<>> singles_;
    std::map<std::string, std::unique_ptr<ControlArrayBase>, std::less<>> arrays_;
    std::map<std::string, std::unique_ptr<Timer>, std::less<>> timers_;
    std::function<std::unique_ptr<Control>(std::string_view name)> mediaViewMaker_;
    SlotList<Control*, &Control::changedSlot_> changed_;  // in order of first change
    FormObserver* observer_ = nullptr;

    bool borderless_ = false;
    bool keyPreview_ = false;
    bool alwaysOnTop_ = false;
    bool showInTaskbar_ = true;
    StartUpPosition startUpPosition_ = StartUpPosition::Manual;
    WindowState windowState_ = WindowState::Normal;
    bool loaded_ = false;
    bool unloading_ = false;  // its Unload is running
    bool loading_ = false;    // its Load is running
    bool unloadAfterLoad_ = false;  // unloadOnceLoaded() asked while it loaded
    bool shownOnce_ = false;

    Control* focused_ = nullptr;
    std::weak_ptr<const void> focusedToken_;
    Control* capture_ = nullptr;
    std::weak_ptr<const void> captureToken_;
    int heldButtons_ = 0;
    int pressButton_ = 0;
    bool suppressNextClick_ = false;
};

}  // namespace forms
