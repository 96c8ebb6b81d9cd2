#pragma once
// The kinds of control, each with what it adds to Control. Tree view: tree_view.h; menus:
// menu.h; the window itself: form.h.
//
// Events each kind raises (all with the signatures of Control):
// - Label, Image: Click and DblClick for any mouse button; MouseDown, MouseUp, MouseMove.
// - Line, Shape: nothing (they only paint).
// - PictureBox, Frame, Button: Click and DblClick for the left button; MouseDown/Up/Move.
// - TextBox: Change on every change of its text that makes it differ, from typing or from code;
//   KeyDown, KeyPress, KeyUp, GotFocus, LostFocus, and the mouse events.
// - CheckBox, OptionButton: Click (also when code changes the value), the mouse and focus events.
// - ListBox, ComboBox: Click when the selection is set, by the learner or by code, and never for
//   a mouse release; DblClick, keys, focus, mouse; a combo box raises Change when its edit text
//   changes.
// - MediaView: Click(button, shift, x, y) for any button, MouseMove.
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/edit_buffer.h"
#include "platform/host.h"

namespace forms {

// A caption. With AutoSize on it takes its caption's one-line size from the text metric whenever
// its caption, font or AutoSize is assigned (changed or not), so layout code reads the new Width
// and Height on its next line. The metric is asked at the first read of the size after the
// assignment, with the caption and font of the last one: a label nobody reads (on a page not shown
// yet) is not measured, and captions assigned in a row are measured once. A Width or Height set
// while AutoSize is on stays until the next such assignment. With AutoSize off the label keeps the size it is given and the host
// breaks its text into lines within that width, clipping what does not fit. WordWrap is kept for
// the host; it changes no measure.
class Label : public Control {
public:
    Label();
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    std::unique_ptr<Control> clone() const override;

protected:
    Label(const Label&) = default;
    void captionOrFontSet() override;
    Extent measureContent() const override;

private:
    void remeasure();
    bool autoSize_ = false;
    bool wordWrap_ = false;
};

// A picture (Picture) drawn at its top left, clipped to the control.
class Image : public Control {
public:
    Image();
    std::unique_ptr<Control> clone() const override;

protected:
    Image(const Image&) = default;
};

// A rectangle or rounded rectangle: BackColor fills it when BackStyle is opaque, BorderColor
// outlines it.
class Shape : public Control {
public:
    Shape();
    ShapeType shape() const { return shape_; }
    void setShape(ShapeType s);
    Color borderColor() const { return borderColor_; }
    void setBorderColor(Color c);
    std::unique_ptr<Control> clone() const override;

protected:
    Shape(const Shape&) = default;

private:
    ShapeType shape_ = ShapeType::Rectangle;
    Color borderColor_{0x00000000u};
};

// A line from (X1, Y1) to (X2, Y2), twips in its container. Left/Top/Width/Height are unused.
class Line : public Control {
public:
    Line();
    Twips x1() const { return x1_; }
    Twips y1() const { return y1_; }
    Twips x2() const { return x2_; }
    Twips y2() const { return y2_; }
    void setX1(Twips v);
    void setY1(Twips v);
    void setX2(Twips v);
    void setY2(Twips v);
    Color borderColor() const { return borderColor_; }
    void setBorderColor(Color c);
    std::unique_ptr<Control> clone() const override;

protected:
    Line(const Line&) = default;

private:
    Twips x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color borderColor_{0x00000000u};
};

// A container that clips its children; Width is its inner width (no border is drawn).
class PictureBox : public Control {
public:
    PictureBox();
    std::unique_ptr<Control> clone() const override;

protected:
    PictureBox(const PictureBox&) = default;
};

// A captioned container.
class Frame : public Control {
public:
    Frame();
    std::unique_ptr<Control> clone() const override;

protected:
    Frame(const Frame&) = default;
};

// A command button. Picture buttons show Picture, DownPicture while pressed and HoverPicture under
// the pointer; DisabledForeColor paints the caption of a disabled button.
class Button : public Control {
public:
    Button();
    const std::string& downPicture() const { return downPicture_; }
    void setDownPicture(std::string picture);
    const std::string& hoverPicture() const { return hoverPicture_; }
    void setHoverPicture(std::string picture);
    Color disabledForeColor() const { return disabledForeColor_; }
    void setDisabledForeColor(Color c);
    std::unique_ptr<Control> clone() const override;

protected:
    Button(const Button&) = default;

private:
    std::string downPicture_;
    std::string hoverPicture_;
    Color disabledForeColor_ = sys::GrayText;
};

// Editable text with a selection, edited as the system's text box is. SelStart and SelLength count
// UTF-16 units from 0; setting SelStart empties the selection, SelLength is cut to what follows
// SelStart. Setting Text empties the undo, and when the text differs puts the caret at 0 and raises
// Change. Every edit raises Change once when it changed the text: a paste of a whole sentence is
// one Change.
//
// Keys, as the focused control receives them (a KeyPress handler that sets the character to 0
// cancels what the character does):
// - a character replaces the selection (or goes in at the caret) and the caret follows it;
//   Backspace deletes the selection or the character before the caret; Delete the selection or the
//   character after it; Enter inserts CR LF in a multi-line box and nothing in a single-line one;
// - Ctrl+X (character 24) and Shift+Delete cut, Ctrl+C (3) and Ctrl+Insert copy, Ctrl+V (22) and
//   Shift+Insert paste, Ctrl+Z (26) undoes (edit_buffer.h), Ctrl+A (1) selects all.
// Mouse: the right button's release opens the context menu (showEditMenu); the middle button's
// pastes the X selection at the caret, where the host put it on the press.
// Typing and pasting stop at MaxLength (0: kTextBoxCapacity); a paste keeps what fits. The
// clipboards are the host's (platform::Host::clipboardText).
class TextBox : public Control {
public:
    TextBox();
    const std::u16string& text() const { return edit_.text(); }
    void setText(std::u16string text);
    int selStart() const { return edit_.selStart(); }
    void setSelStart(int pos);
    int selLength() const { return edit_.selLength(); }
    void setSelLength(int length);
    std::u16string selText() const { return edit_.selText(); }
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool on);
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length);

    // --- the editing commands, as the keys, the context menu and the mouse give them ---
    void cut();
    void copy();
    void paste();
    void pasteSelection();  // the X selection: the middle button's paste
    void deleteSelection();
    void undo();
    bool canUndo() const { return edit_.canUndo(); }
    void selectAll();
    // Shows the context menu (撤销 剪切 复制 粘贴 删除 全选, each greyed when it has nothing to do)
    // and carries out the command picked.
    void showEditMenu();

    std::unique_ptr<Control> clone() const override;

protected:
    TextBox(const TextBox&) = default;
    void keyDownDefault(int keyCode, int shift) override;
    void keyPressDefault(int keyAscii) override;
    void releaseDefault(int button) override;

private:
    // Runs an edit of the buffer; marks the control changed and raises Change when the text changed.
    template <class Edit>
    void edit(Edit change);
    void pasteFrom(platform::ClipboardMode mode);
    void runEditCommand(platform::EditCommand command);
    int limit() const { return maxLength_ > 0 ? maxLength_ : kTextBoxCapacity; }

    EditBuffer edit_;
    bool multiLine_ = false;
    int maxLength_ = 0;
};

// A check box: Value 0 unchecked, 1 checked, 2 grayed. Changing the value, by a click or by code,
// raises Click; a click turns 1 into 0 and anything else into 1.
class CheckBox : public Control {
public:
    CheckBox();
    int value() const { return value_; }
    void setValue(int value);
    std::unique_ptr<Control> clone() const override;

protected:
    CheckBox(const CheckBox&) = default;
    void clickDefault(int button, int shift, Twips x, Twips y) override;

private:
    friend class Form;
    int value_ = 0;
};

// An option button. The option buttons of one container form a group: setting one clears the
// others (they raise nothing). Setting it from code raises Click when it was not set; a mouse
// click sets it and raises Click every time.
class OptionButton : public Control {
public:
    OptionButton();
    bool value() const { return value_; }
    void setValue(bool on);
    std::unique_ptr<Control> clone() const override;

protected:
    OptionButton(const OptionButton&) = default;
    void clickDefault(int button, int shift, Twips x, Twips y) override;

private:
    friend class Form;
    void select();  // sets it and clears the group, raising nothing
    bool value_ = false;
};

// What a list box and a combo box share: the items, counted from 0, and the selection ListIndex
// (-1 for none). Setting ListIndex to an item's position raises Click, even when it is already
// selected (pages rely on "setting the selection makes the list react"); setting -1 clears it and
// raises nothing; any other value is ignored.
class ListControl : public Control {
public:
    void addItem(std::u16string item);
    void clear();  // no items, no selection
    int listCount() const { return static_cast<int>(items_.size()); }
    // The item at `index`; empty outside the list.
    const std::u16string& list(int index) const;
    int listIndex() const { return listIndex_; }
    void setListIndex(int index);

protected:
    explicit ListControl(Kind kind);
    ListControl(const ListControl&) = default;
    virtual void selectionSet() {}
    // A release picks nothing by itself: the pick's Click comes from setListIndex.
    void clickDefault(int, int, Twips, Twips) override {}

    std::vector<std::u16string> items_;
    int listIndex_ = -1;
};

class ListBox : public ListControl {
public:
    ListBox();
    // The selected item, empty when none is selected.
    const std::u16string& text() const { return list(listIndex_); }
    std::unique_ptr<Control> clone() const override;

protected:
    ListBox(const ListBox&) = default;
};

// A drop-down combo box whose edit field also takes typed text. Selecting an item puts it into
// the edit field (no Change). Setting Text raises no Click: it selects the first item equal to the
// text, or none, and raises Change when the text differs. Typing edits the field as in a text box.
class ComboBox : public ListControl {
public:
    ComboBox();
    const std::u16string& text() const { return edit_.text(); }
    void setText(std::u16string text);
    int selStart() const { return edit_.selStart(); }
    int selLength() const { return edit_.selLength(); }
    std::unique_ptr<Control> clone() const override;

protected:
    ComboBox(const ComboBox&) = default;
    void selectionSet() override;
    void keyDownDefault(int keyCode, int shift) override;
    void keyPressDefault(int keyAscii) override;

private:
    void edited(const std::u16string& before);
    EditBuffer edit_;
};

// The windowed place of a media player: geometry, Visible, and the player's own Click, which
// carries the button, shift and position. The media player model derives from it.
class MediaView : public Control {
public:
    MediaView();
    // Hides Control::Click: a player view raises this one, for any button.
    std::function<void(int button, int shift, Twips x, Twips y)> Click;
    std::unique_ptr<Control> clone() const override;  // throws: a player has no copies

protected:
    void clickDefault(int button, int shift, Twips x, Twips y) override;
};

// Pictures numbered from 1 for a tree view's nodes. Not painted.
class ImageList : public Control {
public:
    ImageList();
    void addImage(std::string picture);
    int imageCount() const { return static_cast<int>(images_.size()); }
    // Picture `index` (from 1); empty outside the list.
    const std::string& image(int index) const;
    std::unique_ptr<Control> clone() const override;

protected:
    ImageList(const ImageList&) = default;

private:
    std::vector<std::string> images_;
};

}  // namespace forms
