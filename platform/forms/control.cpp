/*
 * Keeps the state that all controls share and their place in the tree of containers. Property
 * setters go through assign(), which marks the control changed only when the value differs, and
 * the first mark reports it to the form. A container holds its children in three layers, and a
 * child's kind decides which one it joins. A size that follows the content is only flagged as
 * waiting, then measured at the first read. Focus is left to the form.
 */
#include "platform/forms/control.h"

#include <stdexcept>

#include "platform/forms/form.h"

namespace forms {

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Form: return "Form";
        case Kind::Label: return "Label";
        case Kind::Image: return "Image";
        case Kind::Line: return "Line";
        case Kind::Shape: return "Shape";
        case Kind::PictureBox: return "PictureBox";
        case Kind::Frame: return "Frame";
        case Kind::Button: return "Button";
        case Kind::TextBox: return "TextBox";
        case Kind::CheckBox: return "CheckBox";
        case Kind::OptionButton: return "OptionButton";
        case Kind::ListBox: return "ListBox";
        case Kind::ComboBox: return "ComboBox";
        case Kind::TreeView: return "TreeView";
        case Kind::MediaView: return "MediaView";
        case Kind::Menu: return "Menu";
        case Kind::ImageList: return "ImageList";
        case Kind::Timer: return "Timer";
    }
    return "?";
}

Control::Control(Kind kind) : kind_(kind) {}

Control::~Control() = default;

// Members not listed take their defaults, so the copy has no form, container or index. The waiting
// flags go along with p_, because the width and height copied there may still be out of date.
Control::Control(const Control& other)
    : kind_(other.kind_),
      name_(other.name_),
      p_(other.p_),
      widthPending_(other.widthPending_),
      heightPending_(other.heightPending_),
      sizeIsContents_(other.sizeIsContents_) {}

// A kind with fields of its own must override this, since the copy made here is a plain Control.
std::unique_ptr<Control> Control::clone() const { return std::unique_ptr<Control>(new Control(*this)); }

bool Control::isLightweight() const {
    return kind_ == Kind::Label || kind_ == Kind::Image || kind_ == Kind::Line || kind_ == Kind::Shape;
}

bool Control::isWindowed() const {
    switch (kind_) {
        case Kind::PictureBox:
        case Kind::Frame:
        case Kind::Button:
        case Kind::TextBox:
        case Kind::CheckBox:
        case Kind::OptionButton:
        case Kind::ListBox:
        case Kind::ComboBox:
        case Kind::TreeView:
        case Kind::MediaView: return true;
        default: return false;
    }
}

bool Control::isContainer() const {
    return kind_ == Kind::Form || kind_ == Kind::PictureBox || kind_ == Kind::Frame;
}

bool Control::takesFocusOnPress() const {
    switch (kind_) {
        case Kind::Button:
        case Kind::TextBox:
        case Kind::CheckBox:
        case Kind::OptionButton:
        case Kind::ListBox:
        case Kind::ComboBox:
        case Kind::TreeView: return true;
        default: return false;
    }
}

// Menus, image lists and timers are neither lightweight nor windowed and land in other_. Detaching
// looks the layer up again, so the answer must not change while the control is attached.
Control::Layer& Control::layerIn(Control& container) {
    if (isLightweight()) return container.lightweight_;
    if (isWindowed()) return container.windowed_;
    return container.other_;
}

void Control::attachTo(Control& container) {
    container_ = &container;
    layerIn(container).pushBack(this);
}

void Control::detachFromContainer() {
    if (!container_) return;
    layerIn(*container_).take(*this);
    container_ = nullptr;
}

bool Control::isInside(const Control& ancestor) const {
    for (const Control* c = this; c; c = c->container_)
        if (c == &ancestor) return true;
    return false;
}

// The checks come before the first change, so a refused move leaves the tree as it was. With
// picture box B inside frame A, moving A into B throws: the walk up from B reaches A, and the loop
// it would create would keep such walks from ending.
void Control::setContainer(Control& container) {
    if (&container == container_) return;
    const bool fits = kind_ == Kind::Menu ? (container.kind_ == Kind::Menu || container.kind_ == Kind::Form)
                                          : container.isContainer();
    if (!fits || container.form_ != form_ || !form_ || container.isInside(*this))
        throw std::logic_error(name_ + " cannot be placed in " + container.name_);
    detachFromContainer();
    attachTo(container);
    markChanged();
}

void Control::bringToFront() {
    if (!container_) return;
    Layer& layer = layerIn(*container_);
    if (layer.isLast(*this)) return;
    layer.take(*this);
    layer.pushBack(this);
    markChanged();
}

void Control::setLeft(Twips v) { assign(p_.left, v); }
void Control::setTop(Twips v) { assign(p_.top, v); }
// A width set while one is waiting cancels that measure, even if it equals the stored number. The
// test reads p_.width directly, since width() would measure first.
void Control::setWidth(Twips v) {
    if (widthPending_ || p_.width != v) sizeIsContents_ = false;
    widthPending_ = false;
    assign(p_.width, v);
}

void Control::setHeight(Twips v) {
    if (heightPending_ || p_.height != v) sizeIsContents_ = false;
    heightPending_ = false;
    assign(p_.height, v);
}

void Control::sizeToContentOnRead() {
    // The caption or font assignment marked a change of its own; a size set by hand since the last
    // measure goes back to the content's, which the host must see as well.
    if (!sizeIsContents_) markChanged();
    widthPending_ = true;
    heightPending_ = true;
}

void Control::measurePendingSize() const {
    // Reading a control never changes what the host saw: the assignment that left the size waiting
    // marked the control changed already, so the measured size is stored without a mark.
    if (!form_) return;  // a copy not on a form yet: measured on its form
    auto& self = const_cast<Control&>(*this);
    // The waiting flags are still set here, so a measureContent() that called width() or height()
    // would come back into this function without end.
    const Extent e = measureContent();
    if (widthPending_) self.p_.width = e.width;
    if (heightPending_) self.p_.height = e.height;
    // Taken before the flags are cleared: a measure of one side only, after the other was set by
    // hand, does not count as the content's size.
    self.sizeIsContents_ = widthPending_ && heightPending_;
    self.widthPending_ = false;
    self.heightPending_ = false;
}

Twips Control::formLeft() const { return formOffset(&Props::left); }

Twips Control::formTop() const { return formOffset(&Props::top); }

// Stops short of the form, whose own left and top are screen positions. A label at left 120 in a
// frame at left 300 gives 420, wherever the form stands.
Twips Control::formOffset(Twips Props::*along) const {
    if (kind_ == Kind::Form) return 0;
    Twips v = p_.*along;
    for (const Control* c = container_; c && c->kind_ != Kind::Form; c = c->container_) v += c->p_.*along;
    return v;
}

// The form is told on every call with false, even when the flag was already off, and after the
// flag is stored.
void Control::setVisible(bool on) {
    assign(p_.visible, on);
    if (!on && form_) form_->visibilityOrEnabledLost(*this);
}

bool Control::effectivelyVisible() const {
    if (!form_) return false;
    for (const Control* c = this; c; c = c->container_)
        if (!c->p_.visible) return false;
    return true;
}

void Control::setEnabled(bool on) {
    assign(p_.enabled, on);
    if (!on && form_) form_->visibilityOrEnabledLost(*this);
}

// Unlike effectivelyVisible(), this needs no form: an enabled control with no container answers
// true.
bool Control::effectivelyEnabled() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->p_.enabled) return false;
    return true;
}

void Control::setForeColor(Color c) { assign(p_.foreColor, c); }
void Control::setBackColor(Color c) { assign(p_.backColor, c); }
void Control::setBackStyle(BackStyle s) { assign(p_.backStyle, s); }
void Control::setBorderStyle(BorderStyle s) { assign(p_.borderStyle, s); }

void Control::setFont(const Font& f) {
    assign(p_.font, f);
    captionOrFontSet();
}

// Edits a copy and hands it to setFont(), so the comparison and the captionOrFontSet() call stay
// in one place.
void Control::setFontName(std::u16string name) {
    Font f = p_.font;
    f.name = std::move(name);
    setFont(f);
}

void Control::setFontSize(double size_pt) {
    Font f = p_.font;
    f.size_pt = size_pt;
    setFont(f);
}

void Control::setFontBold(bool on) {
    Font f = p_.font;
    f.bold = on;
    setFont(f);
}

void Control::setFontUnderline(bool on) {
    Font f = p_.font;
    f.underline = on;
    setFont(f);
}

void Control::setCaption(std::u16string text) {
    assign(p_.caption, std::move(text));
    captionOrFontSet();
}

void Control::setToolTipText(std::u16string text) { assign(p_.toolTipText, std::move(text)); }
void Control::setMousePointer(MousePointer p) { assign(p_.mousePointer, p); }
void Control::setMouseIcon(std::string picture) { assign(p_.mouseIcon, std::move(picture)); }
void Control::setPicture(std::string picture) { assign(p_.picture, std::move(picture)); }

bool Control::setFocus() { return form_ && form_->focus(*this); }

bool Control::hasFocus() const { return form_ && form_->activeControl() == this; }

// The flag keeps a control from being reported again while it is set; without a form only the flag
// is set.
void Control::markChanged() {
    if (changed_) return;
    changed_ = true;
    if (form_) form_->noteChanged(*this);
}

void Control::setDefaultLook(Color fore, Color back, BackStyle backStyle) {
    p_.foreColor = fore;
    p_.backColor = back;
    p_.backStyle = backStyle;
}

// The handler may unload this control, so no member is touched after the raise.
void Control::clickDefault(int, int, Twips, Twips) { raise(Click); }

bool Control::clicksWith(int button) const {
    return isLightweight() || kind_ == Kind::MediaView || button == kLeftButton;
}

}  // namespace forms
