/*
 * Puts the word fill-in page's controls on the main form from one constant table and hands out
 * typed references to them. Control passes once through the constructor: the table goes to
 * BuildDesign, then the controls are looked up on the form by name, so the lookups depend on the
 * build having run. Words, underlines and hint labels are bound as control arrays, the rest as
 * single controls. Nothing here reacts to input; code that holds the references fills, moves and
 * shows the controls.
 */
#include "window/fill_in_page.h"

#include "window/page_design.h"

namespace trainer {

using namespace forms;

namespace {
// A row names its container as text, and the container's own row stands earlier: Picture7 precedes
// its frame and message label. Keep that order, and keep the fields of a row in the order Design
// declares them, as designated initializers require. CurrentWordSenLabel 0 and
// CurrentWordWriteText share the corner 135, 675 and 18 pt type, so typed text lines up with the
// word it covers. Picture7 and Shape2 both start at 2700 by 330; when the box's width changes, the
// frame needs the same width.
constexpr Design kDesign[] = {
    {.kind = Kind::PictureBox, .name = "CurrentWordModePicture", .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .backColor = Color{0x00FFF7F0}, .visible = false, .borderStyle = BorderStyle::None},
    SentenceArea("ModeShape", 0, "CurrentWordModePicture"),
    TopRowButton("Command6", "CurrentWordModePicture", 0, u"首词", u"快捷键：Home"),
    TopRowButton("Command5", "CurrentWordModePicture", 1, u"上一词", u"快捷键：PageUp"),
    TopRowButton("Command1", "CurrentWordModePicture", 2, u"下一词", u"快捷键：PageDown"),
    TopRowButton("Command9", "CurrentWordModePicture", 3, u"填写", u"快捷键：F10"),
    TopRowButton("Command7", "CurrentWordModePicture", 4, u"读词", u"快捷键：F2"),
    TopRowButton("Command8", "CurrentWordModePicture", 5, u"读句", u"快捷键：F7"),
    // Templates of the sentence's words and of the underline shown under the word being filled in;
    // start-up sets the font name.
    {.kind = Kind::Label, .name = "CurrentWordSenLabel", .index = 0, .container = "CurrentWordModePicture",
     .left = 135, .top = 675, .caption = u"w", .font = {u"新宋体", 18}, .foreColor = Color{0x00000000},
     .visible = false, .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Line, .name = "CurrentWordSenLine", .index = 0, .container = "CurrentWordModePicture",
     .visible = false},
    // The hint labels: spelling, meaning, phonetics; the hint row places them.
    {.kind = Kind::Label, .name = "CurrentWordTextLabel", .index = 0, .container = "CurrentWordModePicture",
     .left = 450, .top = 2100, .font = {u"新宋体", 10.5}, .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "CurrentWordTextLabel", .index = 1, .container = "CurrentWordModePicture",
     .left = 450, .top = 2400, .font = {u"新宋体", 9}, .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "CurrentWordTextLabel", .index = 2, .container = "CurrentWordModePicture",
     .left = 1500, .top = 2100, .font = {u"pron", 9.75, true}, .autoSize = true, .backStyle = BackStyle::Transparent},
    // The typing box, put over the word being filled in.
    {.kind = Kind::TextBox, .name = "CurrentWordWriteText", .container = "CurrentWordModePicture", .left = 135,
     .top = 675, .width = 1000, .height = 435, .font = {u"新宋体", 18}, .backColor = Color{0x00FFFFFF},
     .borderStyle = BorderStyle::None},
    // The notice box: a right answer, or a sentence without a key word. Its width follows its text.
    {.kind = Kind::PictureBox, .name = "Picture7", .container = "CurrentWordModePicture", .left = 450, .top = 2700,
     .width = 2700, .height = 330, .backColor = Color{0x00FFFFFF}, .visible = false,
     .borderStyle = BorderStyle::None},
    {.kind = Kind::Shape, .name = "Shape2", .container = "Picture7", .width = 2700, .height = 330,
     .borderColor = Color{0x00808080}},
    {.kind = Kind::Label, .name = "Label1", .index = 46, .container = "Picture7", .left = 90, .top = 75,
     .caption = u"拼写正确！请按空格进入下一词", .font = {u"新宋体", 9}, .foreColor = Color{0x00404040}, .autoSize = true,
     .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "Label1", .index = 48, .container = "CurrentWordModePicture", .left = 480,
     .top = 6380, .caption = u"F1词义提示，F2读音提示，F3音标提示，F4单词提示", .font = {u"新宋体", 9},
     .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "Label1", .index = 49, .container = "CurrentWordModePicture", .left = 8265,
     .top = 6380, .font = {u"新宋体", 9}, .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Image, .name = "Image3", .container = "CurrentWordModePicture", .left = 8375, .top = 135,
     .width = 390, .height = 225, .pointer = MousePointer::Custom, .mouseIcon = "hand.cur",
     .picture = "Bitmap\\set.png"},
    // The help line's icon; it drags the window (the array is the main frame's).
    {.kind = Kind::Image, .name = "IconImage", .index = 6, .container = "CurrentWordModePicture", .left = 195, .top = 6335,
     .width = 240, .height = 240, .picture = "Bitmap\\help.png"},
};
}  // namespace

// C++ initializes members in declaration order, whatever this list says. built_ is declared ahead
// of the references, so the build runs before the first lookup; moving it down in the class would
// look up controls that do not exist yet. Each lookup repeats a row's name and the type that fits
// its kind, so a renamed row needs a change here too. Label1 46, 48 and 49 and IconImage 6 get no
// reference, as they belong to arrays the main frame holds.
FillInPage::FillInPage(Form& form)
    : built_(BuildDesign(form, kDesign)),
      CurrentWordModePicture(form.get<PictureBox>("CurrentWordModePicture")),
      CurrentWordSenLabel(form.array<Label>("CurrentWordSenLabel")),
      CurrentWordSenLine(form.array<Line>("CurrentWordSenLine")),
      CurrentWordTextLabel(form.array<Label>("CurrentWordTextLabel")),
      CurrentWordWriteText(form.get<TextBox>("CurrentWordWriteText")),
      Command6(form.get<Button>("Command6")),
      Command5(form.get<Button>("Command5")),
      Command1(form.get<Button>("Command1")),
      Command9(form.get<Button>("Command9")),
      Command7(form.get<Button>("Command7")),
      Command8(form.get<Button>("Command8")),
      Picture7(form.get<PictureBox>("Picture7")),
      Shape2(form.get<Shape>("Shape2")),
      Image3(form.get<Image>("Image3")) {}

}  // namespace trainer
