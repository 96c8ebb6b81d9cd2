/*
 * Implements the concrete control kinds on top of Control: default colours, property setters,
 * reactions to keys and mouse, and copying. Most simple properties go through assign, while
 * changes with wider effects store the new state, call markChanged and raise the event last, so a
 * handler reads finished values. Text box and combo box both hold an EditBuffer and share typeKey;
 * the text box sends its changes through the edit wrapper, the combo box through edited, which
 * also keeps the selected item in step with the text. Measuring, clipboards and the context menu
 * need the form's host, so they are reached only once the control has a form.
 */
#include "platform/forms/controls.h"

#include <algorithm>
#include <stdexcept>

#include "platform/forms/form.h"
#include "platform/forms/text_metrics.h"
#include "platform/host.h"

namespace forms {

namespace {

// list returns a reference, so an index outside the list needs a string that outlives the call.
const std::u16string kEmpty;

// The Ctrl+letter characters of the editing commands.
constexpr int kCtrlA = 1;
constexpr int kCtrlC = 3;
constexpr int kCtrlV = 22;
constexpr int kCtrlX = 24;
constexpr int kCtrlZ = 26;

// A KeyPress that types: a character, Backspace, or Enter in a multi-line box. False for any other
// code, which types nothing.
bool typeKey(EditBuffer& edit, int keyAscii, bool multiLine, int limit) {
    if (keyAscii == kKeyBackspace) return edit.backspace();
    // In a single-line box the test stops before the buffer is touched, so Enter reports no change
    // and no Change follows.
    if (keyAscii == kKeyEnter) return multiLine && edit.type(u"\r\n", limit);
    if (!isTextCharacter(keyAscii)) return false;
    const char16_t ch = static_cast<char16_t>(keyAscii);
    // The view points at the local ch and is good only for the length of this call.
    return edit.type(std::u16string_view(&ch, 1), limit);
}

}  // namespace

// --- Label ---

Label::Label() : Control(Kind::Label) { setDefaultLook(sys::ButtonText, sys::ButtonFace); }

// Uses new directly because the copy constructor is protected, which std::make_unique could not
// reach. The other clone methods do the same.
std::unique_ptr<Control> Label::clone() const { return std::unique_ptr<Control>(new Label(*this)); }

void Label::setAutoSize(bool on) {
    if (!on) settleSize();  // captions assigned from now on must not reach a size still waiting
    assign(autoSize_, on);
    // Runs even when AutoSize was already on, so assigning it again replaces a size set by hand in
    // the meantime.
    if (on) remeasure();
}

void Label::setWordWrap(bool on) { assign(wordWrap_, on); }

void Label::captionOrFontSet() {
    if (autoSize_) remeasure();
}

void Label::remeasure() {
    // Only asks for a measurement; measureContent does it later. A label without a form has no
    // host to measure with, so nothing is asked for.
    if (form()) sizeToContentOnRead();
}

// Dereferences form() unchecked and relies on remeasure, which asks for a measurement only when
// there is a form.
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

// The one path for changes to the buffer, except setText. The callable returns whether the text
// changed; a moved selection is found by comparing it before and after. Moving the caret from 0 to
// 3 therefore marks the control changed but raises no Change.
template <class Edit>
void TextBox::edit(Edit change) {
    const int start = edit_.selStart(), length = edit_.selLength();
    const bool textChanged = change();
    if (textChanged || edit_.selStart() != start || edit_.selLength() != length) markChanged();
    // Comes last: the handler sees the final text and selection, and no member is used after it
    // returns.
    if (textChanged) raise(Change);
}

void TextBox::setText(std::u16string text) {
    // Equal text raises no Change, so a handler that writes back the text it finds does not call
    // itself without end.
    if (text == edit_.text()) {
        edit_.forgetUndo();  // the same text set again is still the program's, not the learner's
        return;
    }
    edit_.reset(std::move(text));
    markChanged();
    raise(Change);
}

void TextBox::setSelStart(int pos) {
    // The false says that the text is untouched; edit notices the moved selection by itself.
    edit([&] {
        edit_.setSelStart(pos);
        return false;
    });
}

void TextBox::setSelLength(int length) {
    edit([&] {
        edit_.setSelLength(length);
        return false;
    });
}

void TextBox::selectAll() {
    edit([&] {
        edit_.selectAll();
        return false;
    });
    // As a selection made with the mouse, for a middle-button paste elsewhere.
    if (form() && selLength() > 0) form()->host().setClipboardText(platform::ClipboardMode::Selection, selText());
}

void TextBox::setMultiLine(bool on) { assign(multiLine_, on); }

// A negative length becomes 0, which limit() turns into kTextBoxCapacity. Text already longer than
// a new limit is not cut here.
void TextBox::setMaxLength(int length) { assign(maxLength_, std::max(0, length)); }

void TextBox::copy() {
    if (form() && selLength() > 0) form()->host().setClipboardText(platform::ClipboardMode::Clipboard, selText());
}

void TextBox::cut() {
    // Checks the form before deleting: copy does nothing without one, and the selected text would
    // be lost.
    if (!form() || selLength() == 0) return;
    copy();
    deleteSelection();
}

void TextBox::deleteSelection() {
    edit([&] { return edit_.deleteSelection(); });
}

void TextBox::paste() { pasteFrom(platform::ClipboardMode::Clipboard); }

void TextBox::pasteSelection() { pasteFrom(platform::ClipboardMode::Selection); }

void TextBox::pasteFrom(platform::ClipboardMode mode) {
    if (!form()) return;
    const std::u16string pasted = PastableText(form()->host().clipboardText(mode), multiLine_);
    // With nothing to paste the selection stays as it is, instead of being replaced by an empty
    // string.
    if (pasted.empty()) return;
    edit([&] { return edit_.insert(pasted, limit()); });
}

void TextBox::undo() {
    edit([&] { return edit_.undo(); });
}

void TextBox::showEditMenu() {
    if (!form()) return;
    platform::Host& host = form()->host();
    const bool selected = selLength() > 0;
    // An empty box counts as wholly selected (start 0, length 0, size 0), which greys Select All
    // there too.
    const bool wholeTextSelected = selStart() == 0 && selLength() == static_cast<int>(text().size());
    using platform::EditCommand;
    const platform::EditMenuItem items[] = {
        {EditCommand::Undo, u"撤销(&U)", canUndo()},
        {EditCommand::Cut, u"剪切(&T)", selected, true},
        {EditCommand::Copy, u"复制(&C)", selected},
        {EditCommand::Paste, u"粘贴(&P)", !host.clipboardText(platform::ClipboardMode::Clipboard).empty()},
        {EditCommand::Delete, u"删除(&D)", selected},
        {EditCommand::SelectAll, u"全选(&A)", !wholeTextSelected, true},
    };
    // Taken before the menu opens, because the box may be destroyed before the choice comes back.
    // The token can then be tested without touching a member.
    const auto life = lifeToken();
    const std::optional<EditCommand> picked = host.chooseEditCommand(items);
    if (picked && !life.expired()) runEditCommand(*picked);
}

void TextBox::runEditCommand(platform::EditCommand command) {
    switch (command) {
        case platform::EditCommand::Undo: undo(); break;
        case platform::EditCommand::Cut: cut(); break;
        case platform::EditCommand::Copy: copy(); break;
        case platform::EditCommand::Paste: paste(); break;
        case platform::EditCommand::Delete: deleteSelection(); break;
        case platform::EditCommand::SelectAll: selectAll(); break;
    }
}

void TextBox::keyDownDefault(int keyCode, int shift) {
    const bool shifted = (shift & kShiftMask) != 0, ctrl = (shift & kCtrlMask) != 0;
    // Shift+Delete has to be tested before plain Delete, which would otherwise take it and delete
    // without copying.
    if (keyCode == kKeyDelete && shifted) cut();
    else if (keyCode == kKeyDelete) edit([&] { return edit_.deleteForward(); });
    else if (keyCode == kKeyInsert && shifted) paste();
    else if (keyCode == kKeyInsert && ctrl) copy();
}

void TextBox::keyPressDefault(int keyAscii) {
    switch (keyAscii) {
        case kCtrlA: selectAll(); break;
        case kCtrlC: copy(); break;
        case kCtrlV: paste(); break;
        case kCtrlX: cut(); break;
        case kCtrlZ: undo(); break;
        // Codes that type nothing make typeKey return false, so they raise no Change.
        default: edit([&] { return typeKey(edit_, keyAscii, multiLine_, limit()); }); break;
    }
}

void TextBox::releaseDefault(int button) {
    if (button == kRightButton) showEditMenu();
    else if (button == kMiddleButton) pasteSelection();
}

// --- CheckBox, OptionButton ---

CheckBox::CheckBox() : Control(Kind::CheckBox) { setDefaultLook(sys::ButtonText, sys::ButtonFace); }
std::unique_ptr<Control> CheckBox::clone() const { return std::unique_ptr<Control>(new CheckBox(*this)); }

void CheckBox::setValue(int value) {
    if (value == value_) return;
    value_ = value;
    // The value is stored before Click is raised, so a handler reads the new one, and setting the
    // same value again inside it ends at the first test.
    markChanged();
    raise(Click);
}

// Raises nothing itself: setValue raises the Click, so one mouse click gives one event.
void CheckBox::clickDefault(int, int, Twips, Twips) { setValue(value_ == 1 ? 0 : 1); }

OptionButton::OptionButton() : Control(Kind::OptionButton) { setDefaultLook(sys::ButtonText, sys::ButtonFace); }
std::unique_ptr<Control> OptionButton::clone() const { return std::unique_ptr<Control>(new OptionButton(*this)); }

void OptionButton::select() {
    assign(value_, true);
    if (!container()) return;
    // Writes value_ of the other buttons directly; going through their setValue is not needed, and
    // only the button being set has a Click raised by the callers.
    for (Control* c : container()->windowedChildren())
        if (auto* other = dynamic_cast<OptionButton*>(c); other && other != this) other->assign(other->value_, false);
}

void OptionButton::setValue(bool on) {
    if (!on) {
        // Clearing a button selects no other, so a group can be left with none set.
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
    // With no items and no selection this returns before selectionSet, so text typed into a combo
    // box with an empty list survives.
    if (items_.empty() && listIndex_ == -1) return;
    items_.clear();
    listIndex_ = -1;
    markChanged();
    // With listIndex_ at -1, the combo box's override empties its edit field.
    selectionSet();
}

const std::u16string& ListControl::list(int index) const {
    if (index < 0 || index >= listCount()) return kEmpty;
    return items_[static_cast<std::size_t>(index)];
}

void ListControl::setListIndex(int index) {
    // With three items, -1 to 2 are accepted; 3 and -2 leave the selection alone.
    if (index < -1 || index >= listCount()) return;
    assign(listIndex_, index);
    // Must precede Click, so that a combo box's handler already finds the item in the edit field.
    selectionSet();
    if (index >= 0) raise(Click);
}

ListBox::ListBox() : ListControl(Kind::ListBox) {}
std::unique_ptr<Control> ListBox::clone() const { return std::unique_ptr<Control>(new ListBox(*this)); }

ComboBox::ComboBox() : ListControl(Kind::ComboBox) {}
std::unique_ptr<Control> ComboBox::clone() const { return std::unique_ptr<Control>(new ComboBox(*this)); }

void ComboBox::selectionSet() {
    // For -1, list gives the empty string, so clearing the selection also clears the edit field.
    const std::u16string& item = list(listIndex_);
    if (item != edit_.text()) markChanged();
    edit_.reset(item);
    edit_.setSelStart(static_cast<int>(item.size()));
}

void ComboBox::setText(std::u16string text) {
    if (text == edit_.text()) return;
    const std::u16string before = edit_.text();
    edit_.reset(std::move(text));
    edited(before);
}

// Brings the selection in line with the edited text. With items a, b, a the text a selects 0, and
// c selects none (-1). listIndex_ is written directly because setListIndex would raise Click and
// reset the edit field.
void ComboBox::edited(const std::u16string& before) {
    auto match = std::find(items_.begin(), items_.end(), edit_.text());
    listIndex_ = match == items_.end() ? -1 : static_cast<int>(match - items_.begin());
    markChanged();
    if (edit_.text() != before) raise(Change);
}

void ComboBox::keyDownDefault(int keyCode, int) {
    const std::u16string before = edit_.text();
    if (keyCode == kKeyDelete && edit_.deleteForward()) edited(before);
}

void ComboBox::keyPressDefault(int keyAscii) {
    const std::u16string before = edit_.text();
    // The false makes this a single-line field, so Enter types nothing.
    if (typeKey(edit_, keyAscii, false, kTextBoxCapacity)) edited(before);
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
    // Numbers start at 1 while the vector starts at 0: image 1 is images_[0], and index 0 was
    // turned away above.
    return images_[static_cast<std::size_t>(index - 1)];
}

}  // namespace forms
