#pragma once
// Control: the base of every control of a window, holding the properties all kinds share.
// The kinds (controls.h, menu.h, tree_view.h, form.h) add their own. Plain data and callbacks:
// nothing here paints, and reading a property never calls the host but for the Width and Height
// of an auto-size label, measured when first read (controls.h).
//
// Naming, for every class of the model:
// - a property is read as `caption()` and written as `setCaption(v)`: the system's property name
//   in lower camel case;
// - an event is a public std::function member named exactly as the system names it (`Click`,
//   `MouseDown`, `KeyPress`, ...); a page wires it as `SenNextCommand.Click = [this] { SenNextCommand_Click(); };`
// - a method is lower camel case (`setFocus()`, `addItem()`, `bringToFront()`, `popupMenu()`).
// Every setter that changes a value marks the control changed (the host re-syncs changed controls
// after each event it dispatches); setting the value a property already has marks nothing.
//
// Controls are made and owned by their Form (Form::add, Form::build, ControlArray::load); a kind
// the form cannot make itself (the media player) is made elsewhere and handed over with Form::adopt.
// Programming faults (an unknown name, a container that is not one, loading an element twice)
// throw std::logic_error; the host catches at its event boundary.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/slot_list.h"
#include "platform/forms/text_metrics.h"
#include "platform/forms/types.h"

namespace forms {

class Form;
class ControlArrayBase;

// Calls an event handler, if one is set, through a copy: a handler may unload its own control or
// re-wire the event while it runs.
template <class Handler, class... Args>
void raise(const Handler& handler, Args&&... args) {
    if (!handler) return;
    Handler copy = handler;
    copy(std::forward<Args>(args)...);
}

class Control {
public:
    explicit Control(Kind kind);
    virtual ~Control();
    Control& operator=(const Control&) = delete;

    // --- identity and place in the tree ---
    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    // Element number in its control array; -1 for a single control.
    int index() const { return index_; }
    // Array the control is an element of, or nullptr.
    ControlArrayBase* array() const { return array_; }
    // Form the control belongs to (a form is its own), or nullptr before it is added to one.
    Form* form() const { return form_; }
    // The container: the form, a picture box or a frame; for a menu item its parent menu or the
    // form. Null for a form.
    Control* container() const { return container_; }
    // Moves the control into another container of the same form, in front of its layer there.
    // Left and Top keep their values, now relative to the new container.
    void setContainer(Control& container);

    bool isLightweight() const;  // Label, Image, Line, Shape
    bool isWindowed() const;     // painted in a window of its own, above the lightweight layer
    bool isContainer() const;    // Form, PictureBox, Frame

    // Children of a container, each layer ordered back to front. Every lightweight child paints
    // below every windowed child, whatever their order of creation.
    const std::vector<Control*>& lightweightChildren() const { return lightweight_.entries(); }
    const std::vector<Control*>& windowedChildren() const { return windowed_.entries(); }
    // Menus and image lists held by this control, in order of creation.
    const std::vector<Control*>& otherChildren() const { return other_.entries(); }

    // Brings the control to the front of its own layer: a label brought to the front still paints
    // below every windowed control of its container (the typing boxes over the word labels).
    void bringToFront();

    // --- geometry, in twips relative to the container (a form's are screen twips) ---
    // Width and Height of an auto-size label are measured here, at their first read after its
    // caption or font was assigned (see Label).
    Twips left() const { return p_.left; }
    Twips top() const { return p_.top; }
    Twips width() const {
        settleSize();
        return p_.width;
    }
    Twips height() const {
        settleSize();
        return p_.height;
    }
    void setLeft(Twips v);
    void setTop(Twips v);
    void setWidth(Twips v);
    void setHeight(Twips v);
    // Left and top of the control relative to its form's client area.
    Twips formLeft() const;
    Twips formTop() const;

    // --- state ---
    // The control's own flag, read by pages as state even while its page is hidden.
    bool visible() const { return p_.visible; }
    void setVisible(bool on);
    // The control and every container up to the form are visible, and the form is shown.
    bool effectivelyVisible() const;
    bool enabled() const { return p_.enabled; }
    void setEnabled(bool on);
    // The control and every container up to the form are enabled.
    bool effectivelyEnabled() const;

    // --- look ---
    Color foreColor() const { return p_.foreColor; }
    void setForeColor(Color c);
    Color backColor() const { return p_.backColor; }
    void setBackColor(Color c);
    BackStyle backStyle() const { return p_.backStyle; }
    void setBackStyle(BackStyle s);
    BorderStyle borderStyle() const { return p_.borderStyle; }
    void setBorderStyle(BorderStyle s);
    const Font& font() const { return p_.font; }
    void setFont(const Font& f);
    void setFontName(std::u16string name);
    void setFontSize(double size_pt);
    void setFontBold(bool on);
    void setFontUnderline(bool on);
    // Caption of a label, button, check box, option button, frame, menu item or form.
    const std::u16string& caption() const { return p_.caption; }
    void setCaption(std::u16string text);
    const std::u16string& toolTipText() const { return p_.toolTipText; }
    void setToolTipText(std::u16string text);
    MousePointer mousePointer() const { return p_.mousePointer; }
    void setMousePointer(MousePointer p);
    // The custom pointer's picture; empty for none (the pointer setting stays Custom all the same).
    const std::string& mouseIcon() const { return p_.mouseIcon; }
    void setMouseIcon(std::string picture);
    // A picture: a design resource name or a file path (UTF-8); empty for none. The host loads it
    // when it paints; the model only keeps and copies the name.
    const std::string& picture() const { return p_.picture; }
    void setPicture(std::string picture);

    // --- focus ---
    // Gives the keyboard focus to this control. Returns false, and changes nothing, when the
    // control cannot take the focus: a kind that takes none (see takesFocusOnPress), or a control
    // that is not effectively visible or not effectively enabled. A control placed outside its
    // container's visible area still takes it. LostFocus of the control that had it, then GotFocus
    // of this one.
    bool setFocus();
    bool hasFocus() const;
    // Windowed kinds that take the focus on a mouse press: buttons, text, list, combo, tree,
    // check and option boxes. Picture boxes, frames and the player view do not.
    bool takesFocusOnPress() const;

    // Set by every change of a property since the host last took the form's changed controls.
    bool changed() const { return changed_; }

    // Expires when the control is destroyed (unloaded), so a caller that raised an event on it
    // can tell whether the handler removed it.
    std::weak_ptr<const void> lifeToken() const { return life_; }

    // A copy of every property as it stands, for control arrays; the copy has no form, container,
    // children or event handlers yet. Kinds that cannot be copied throw std::logic_error.
    virtual std::unique_ptr<Control> clone() const;

    // --- events; which ones a kind raises is listed with the kind ---
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> Change;  // text box and combo box
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    // Button: the button pressed or released; for a move the mask of buttons held. x, y: twips
    // relative to the control's current place.
    std::function<void(int button, int shift, Twips x, Twips y)> MouseDown;
    std::function<void(int button, int shift, Twips x, Twips y)> MouseUp;
    std::function<void(int button, int shift, Twips x, Twips y)> MouseMove;
    // Virtual-key code, by reference: a handler that sets it to 0 stops the key there.
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyCode, int shift)> KeyUp;
    // Character code, by reference: 0 cancels the character.
    std::function<void(int& keyAscii)> KeyPress;

protected:
    // Copies the properties of `other`; identity, tree, events and the changed flag start afresh.
    Control(const Control& other);

    void markChanged();
    // A kind's own defaults, set in its constructor; marks nothing.
    void setDefaultLook(Color fore, Color back, BackStyle backStyle = BackStyle::Opaque);
    template <class T>
    void assign(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        markChanged();
    }
    // Called after every assignment of the caption or the font, changed or not (labels re-measure).
    virtual void captionOrFontSet() {}
    // The size is to follow the content as it stands now: measureContent() gives it at the first
    // read of Width or Height, so assignments that nothing reads in between cost no measure. A
    // Width or Height set before that read stays, and only the other is measured.
    void sizeToContentOnRead();
    // Measures any size still waiting for its read now: for a change of the rules that the content
    // assigned later must not reach (AutoSize turned off).
    void settleSize() const {
        if (widthPending_ || heightPending_) measurePendingSize();
    }
    // The size the content takes, for sizeToContentOnRead; measured with nothing changed since.
    virtual Extent measureContent() const { return {p_.width, p_.height}; }

    // What a mouse click does: raises Click, a check box toggles first. The form's input routing
    // calls it once the release has completed a click.
    virtual void clickDefault(int button, int shift, Twips x, Twips y);
    // Whether the kind raises Click and DblClick for this button: lightweight kinds and the
    // player view for any button, the others for the left button only.
    virtual bool clicksWith(int button) const;
    // What a release of a button the kind does not click with does when it completes a press of
    // that button: a text box's context menu and middle-button paste.
    virtual void releaseDefault(int /*button*/) {}
    // Default handling of a key that reached the focused control (text editing).
    virtual void keyDownDefault(int /*keyCode*/, int /*shift*/) {}
    virtual void keyPressDefault(int /*keyAscii*/) {}

private:
    friend class Form;
    friend class ControlArrayBase;

    struct Props {
        Twips left = 0, top = 0, width = 0, height = 0;
        bool visible = true;
        bool enabled = true;
        Color foreColor{0x00000000u};
        Color backColor{0x00FFFFFFu};
        BackStyle backStyle = BackStyle::Opaque;
        BorderStyle borderStyle = BorderStyle::None;
        Font font;
        std::u16string caption;
        std::u16string toolTipText;
        MousePointer mousePointer = MousePointer::Default;
        std::string mouseIcon;
        std::string picture;
    };

    Twips formOffset(Twips Props::*along) const;
    void measurePendingSize() const;
    void attachTo(Control& container);
    void detachFromContainer();
    bool isInside(const Control& ancestor) const;  // this or one of its containers is `ancestor`

    Kind kind_;
    std::string name_;
    int index_ = -1;
    ControlArrayBase* array_ = nullptr;
    bool loadedAtRunTime_ = false;
    Form* form_ = nullptr;
    Control* container_ = nullptr;
    // Places in the lists that hold this control: its container's layer, its form's controls and
    // its form's changed controls (while changed_ is set).
    std::size_t layerSlot_ = 0;
    std::size_t ownedSlot_ = 0;
    std::size_t changedSlot_ = 0;
    using Layer = SlotList<Control*, &Control::layerSlot_>;
    Layer& layerIn(Control& container);
    Layer lightweight_;
    Layer windowed_;
    Layer other_;
    Props p_;
    // Width and Height waiting for measureContent() (sizeToContentOnRead); sizeIsContents_: both
    // are what the content measured, and no Width or Height was set since.
    bool widthPending_ = false;
    bool heightPending_ = false;
    bool sizeIsContents_ = false;
    bool changed_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace forms
