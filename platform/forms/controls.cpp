#include "platform/forms/controls.h"

#include <algorithm>
#include <stdexcept>

#include "platform/forms/form.h"
#include "platform/forms/text_metrics.h"
#include "platform/host.h"

namespace forms {

namespace {

const std::u16string kEmpty;

// The minimal editing a scripted learner needs. Returns false when the key changes nothing.
bool typeInto(std::u16string& text, int& selStart, int& selLength, int keyAscii, bool multiLine) {
    auto replaceSelection = [&](std::u16string_view with) {
        text.replace(static_cast<std::size_t>(selStart), static_cast<std::size_t>(selLength), with);
        selStart += static_cast<int>(with.size());
        selLength = 0;
    };
    if (keyAscii == kKeyBackspace) {
        if (selLength > 0) {
            replaceSelection({});
        } else if (selStart > 0) {
            const bool lineBreak = selStart >= 2 && text.compare(static_cast<std::size_t>(selStart - 2), 2, u"\r\n") == 0;
            const int n = lineBreak ? 2 : 1;
            selStart -= n;
            text.erase(static_cast<std::size_t>(selStart), static_cast<std::size_t>(n));
        } else {
            return false;
        }
        return true;
    }
    if (keyAscii == kKeyEnter) {
        if (!multiLine) return false;
        replaceSelection(u"\r\n");
        return true;
    }
    if (keyAscii < 32 || keyAscii > 0xFFFF) return false;
    const char16_t ch = static_cast<char16_t>(keyAscii);
    replaceSelection(std::u16string_view(&ch, 1));
    return true;
}

bool deleteForward(std::u16string& text, int& selStart, int& selLength) {
    if (selLength > 0) {
        text.erase(static_cast<std::size_t>(selStart), static_cast<std::size_t>(selLength));
        selLength = 0;
        return true;
    }
    if (selStart >= static_cast<int>(text.size())) return false;
    const bool lineBreak = text.compare(static_cast<std::size_t>(selStart), 2, u"\r\n") == 0;
    text.erase(static_cast<std::size_t>(selStart), lineBreak ? 2u : 1u);
    return true;
}

int clampTo(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

}  // namespace

// --- Label ---

Label::Label() : Control(Kind::Label) { setDefaultLook(sys::ButtonText, sys::ButtonFace); }

std::unique_ptr<Control> Label::clone() const { return std::unique_ptr<Control>(new Label(*this)); }

void Label::setAutoSize(bool on) {
    if (!on) settleSize();  // captions assigned from now on must not reach a size still waiting
    assign(autoSize_, on);
    if (on) remeasure();
}

void Label::setWordWrap(bool on) { assign(wordWrap_, on); }

void Label::captionOrFontSet() {
    if (autoSize_) remeasure();
}

void Label::remeasure() {
    if (form()) sizeToContentOnRead();
}

Extent Label::measureContent() const { return form()->host().textMetrics().measure(font(), caption()); }

// --- Image, PictureBox, Frame ---

Image::Image() : Control(Kind::Image) { setDefaultLook(sys::ButtonText, sys::ButtonFace, BackStyle::Transparent); }
std::unique_ptr<Control> Image::clone() const { return std::unique_ptr<Control>(new Image(*this)); }

PictureBox::PictureBox() : Control(Kind::PictureBox) { setDefaultLook(sys::ButtonText, sys::ButtonFace); }
std::unique_ptr<Control> PictureBox::clone() const { return std::unique_ptr<Control>(new PictureBox(*this)); }

Frame::Frame() : Control(Kind::Frame) { setDefaultLook(sys::ButtonText, sys::ButtonFace); }
std::unique_ptr<Control> Frame::clone() const { return std::unique_ptr<Control>(new Frame(*this)); }

// --- Shape, Line ---

Shape::Shape() : Control(Kind::Shape) {
    setDefaultLook(sys::WindowText, sys::Window, BackStyle::Transparent);
    borderColor_ = sys::WindowText;
}
void Shape::setShape(ShapeType s) { assign(shape_, s); }
void Shape::setBorderColor(Color c) { assign(borderColor_, c); }
std::unique_ptr<Control> Shape::clone() const { return std::unique_ptr<Control>(new Shape(*this)); }

Line::Line() : Control(Kind::Line) { borderColor_ = sys::WindowText; }
void Line::setX1(Twips v) { assign(x1_, v); }
void Line::setY1(Twips v) { assign(y1_, v); }
void Line::setX2(Twips v) { assign(x2_, v); }
void Line::setY2(Twips v) { assign(y2_, v); }
void Line::setBorderColor(Color c) { assign(borderColor_, c); }
std::unique_ptr<Control> Line::clone() const { return std::unique_ptr<Control>(new Line(*this)); }

// --- Button ---

Button::Button() : Control(Kind::Button) { setDefaultLook(sys::ButtonText, sys::ButtonFace); }
void Button::setDownPicture(std::string picture) { assign(downPicture_, std::move(picture)); }
void Button::setHoverPicture(std::string picture) { assign(hoverPicture_, std::move(picture)); }
void Button::setDisabledForeColor(Color c) { assign(disabledForeColor_, c); }
std::unique_ptr<Control> Button::clone() const { return std::unique_ptr<Control>(new Button(*this)); }

// --- TextBox ---

TextBox::TextBox() : Control(Kind::TextBox) { setDefaultLook(sys::WindowText, sys::Window); }
std::unique_ptr<Control> TextBox::clone() const { return std::unique_ptr<Control>(new TextBox(*this)); }

void TextBox::setText(std::u16string text) {
    if (text == text_) return;
    text_ = std::move(text);
    selStart_ = 0;
    selLength_ = 0;
    markChanged();
    raise(Change);
}

void TextBox::setSelStart(int pos) {
    assign(selStart_, clampTo(pos, 0, static_cast<int>(text_.size())));
    assign(selLength_, 0);
}

void TextBox::setSelLength(int length) {
    assign(selLength_, clampTo(length, 0, static_cast<int>(text_.size()) - selStart_));
}

std::u16string TextBox::selText() const {
    return text_.substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
}

void TextBox::setMultiLine(bool on) { assign(multiLine_, on); }

void TextBox::edited(std::u16string before) {
    markChanged();
    if (text_ != before) raise(Change);
}

void TextBox::keyDownDefault(int keyCode, int) {
    if (keyCode != kKeyDelete) return;
    std::u16string before = text_;
    if (deleteForward(text_, selStart_, selLength_)) edited(std::move(before));
}

void TextBox::keyPressDefault(int keyAscii) {
    std::u16string before = text_;
    if (typeInto(text_, selStart_, selLength_, keyAscii, multiLine_)) edited(std::move(before));
}

// --- CheckBox, OptionButton ---

CheckBox::CheckBox() : Control(Kind::CheckBox) { setDefaultLook(sys::ButtonText, sys::ButtonFace); }
std::unique_ptr<Control> CheckBox::clone() const { return std::unique_ptr<Control>(new CheckBox(*this)); }

void CheckBox::setValue(int value) {
    if (value == value_) return;
    value_ = value;
    markChanged();
    raise(Click);
}

void CheckBox::clickDefault(int, int, Twips, Twips) { setValue(value_ == 1 ? 0 : 1); }

OptionButton::OptionButton() : Control(Kind::OptionButton) { setDefaultLook(sys::ButtonText, sys::ButtonFace); }
std::unique_ptr<Control> OptionButton::clone() const { return std::unique_ptr<Control>(new OptionButton(*this)); }

void OptionButton::select() {
    assign(value_, true);
    if (!container()) return;
    for (Control* c : container()->windowedChildren())
        if (auto* other = dynamic_cast<OptionButton*>(c); other && other != this) other->assign(other->value_, false);
}

void OptionButton::setValue(bool on) {
    if (!on) {
        assign(value_, false);
        return;
    }
    if (value_) return;
    select();
    raise(Click);
}

void OptionButton::clickDefault(int, int, Twips, Twips) {
    select();
    raise(Click);
}

// --- ListControl, ListBox, ComboBox ---

ListControl::ListControl(Kind kind) : Control(kind) { setDefaultLook(sys::WindowText, sys::Window); }

void ListControl::addItem(std::u16string item) {
    items_.push_back(std::move(item));
    markChanged();
}

void ListControl::clear() {
    if (items_.empty() && listIndex_ == -1) return;
    items_.clear();
    listIndex_ = -1;
    markChanged();
    selectionSet();
}

const std::u16string& ListControl::list(int index) const {
    if (index < 0 || index >= listCount()) return kEmpty;
    return items_[static_cast<std::size_t>(index)];
}

void ListControl::setListIndex(int index) {
    if (index < -1 || index >= listCount()) return;
    assign(listIndex_, index);
    selectionSet();
    if (index >= 0) raise(Click);
}

ListBox::ListBox() : ListControl(Kind::ListBox) {}
std::unique_ptr<Control> ListBox::clone() const { return std::unique_ptr<Control>(new ListBox(*this)); }

ComboBox::ComboBox() : ListControl(Kind::ComboBox) {}
std::unique_ptr<Control> ComboBox::clone() const { return std::unique_ptr<Control>(new ComboBox(*this)); }

void ComboBox::selectionSet() {
    assign(text_, std::u16string(list(listIndex_)));
    selStart_ = static_cast<int>(text_.size());
    selLength_ = 0;
}

void ComboBox::setText(std::u16string text) {
    if (text == text_) return;
    std::u16string before = text_;
    text_ = std::move(text);
    selStart_ = 0;
    selLength_ = 0;
    edited(std::move(before));
}

void ComboBox::edited(std::u16string before) {
    auto match = std::find(items_.begin(), items_.end(), text_);
    listIndex_ = match == items_.end() ? -1 : static_cast<int>(match - items_.begin());
    markChanged();
    if (text_ != before) raise(Change);
}

void ComboBox::keyDownDefault(int keyCode, int) {
    if (keyCode != kKeyDelete) return;
    std::u16string before = text_;
    if (deleteForward(text_, selStart_, selLength_)) edited(std::move(before));
}

void ComboBox::keyPressDefault(int keyAscii) {
    std::u16string before = text_;
    if (typeInto(text_, selStart_, selLength_, keyAscii, false)) edited(std::move(before));
}

// --- MediaView, ImageList ---

MediaView::MediaView() : Control(Kind::MediaView) { setDefaultLook(Color{0x00FFFFFFu}, Color{0x00000000u}); }

std::unique_ptr<Control> MediaView::clone() const {
    throw std::logic_error("the player view " + name() + " cannot be copied");
}

void MediaView::clickDefault(int button, int shift, Twips x, Twips y) { raise(Click, button, shift, x, y); }

ImageList::ImageList() : Control(Kind::ImageList) {}
std::unique_ptr<Control> ImageList::clone() const { return std::unique_ptr<Control>(new ImageList(*this)); }

void ImageList::addImage(std::string picture) {
    images_.push_back(std::move(picture));
    markChanged();
}

const std::string& ImageList::image(int index) const {
    static const std::string none;
    if (index < 1 || index > imageCount()) return none;
    return images_[static_cast<std::size_t>(index - 1)];
}

}  // namespace forms
