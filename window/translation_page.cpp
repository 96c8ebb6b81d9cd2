/*
 * Creates the translation page as a scrolling list inside a fixed frame and gives the rest of the
 * program named access to its parts. The constructor first builds the controls from the table and
 * then looks each one up by name. The design holds no sentence rows, only one hidden template for
 * each kind of row control; the rows are added to the same arrays when a lesson supplies
 * sentences. Scrolling moves the canvas MainPicture inside the window TextPicture, so its Top
 * serves as the scroll state and no separate offset is kept here.
 */
#include "window/translation_page.h"

#include "window/page_design.h"

namespace trainer {

using namespace forms;

namespace {
// Coordinates count from the container, so rows placed in MainPicture move with it while the
// scroll bar parts, children of TextPicture, stay put. The canvas is 8535 wide and the bar starts
// at 8565, which leaves a gap of 30; the bar's 270 then ends at 8835, exactly the window's width.
// The thumb starts at 255, right under the up button. Down to the down button at 5435 it has 5435
// - 255 - 555 = 4625 twips of free travel. Changing a button's height or the window's height
// changes these sums too.
constexpr Design kDesign[] = {
    {.kind = Kind::PictureBox, .name = "TextModePicture", .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .backColor = Color{0x00FFF7F0}, .visible = false, .borderStyle = BorderStyle::None},
    // The frame around the text window.
    {.kind = Kind::Shape, .name = "TextModeShape", .container = "TextModePicture", .left = 75, .top = 360,
     .width = 8870, .height = 5735},
    {.kind = Kind::Label, .name = "Label1", .index = 13, .container = "TextModePicture", .left = 195, .top = 105,
     .font = {u"新宋体", 10.5, true}, .autoSize = true, .backStyle = BackStyle::Transparent},
    // The window onto the rows, the canvas that scrolls inside it and the canvas's scroll bar.
    {.kind = Kind::PictureBox, .name = "TextPicture", .container = "TextModePicture", .left = 90, .top = 375,
     .width = 8835, .height = 5705, .backColor = Color{0x00FFFFFF}, .borderStyle = BorderStyle::None},
    {.kind = Kind::PictureBox, .name = "MainPicture", .container = "TextPicture", .top = 750, .width = 8535,
     .height = 5705, .backColor = Color{0x00FFFFFF}, .borderStyle = BorderStyle::None},
    {.kind = Kind::Image, .name = "VScrollImage", .container = "TextPicture", .left = 8565, .top = -75, .width = 270,
     .height = 21000, .picture = "Bitmap\\vscroll.png"},
    {.kind = Kind::Image, .name = "MoveImage", .container = "TextPicture", .left = 8580, .top = 255, .width = 240,
     .height = 555, .picture = "Bitmap\\thumb.png"},
    {.kind = Kind::Button, .name = "UpCommand", .container = "TextPicture", .left = 8580, .width = 240, .height = 255,
     .picture = "Bitmap\\up.png"},
    {.kind = Kind::Button, .name = "DownCommand", .container = "TextPicture", .left = 8580, .top = 5435, .width = 240,
     .height = 255, .picture = "Bitmap\\down.png"},
    // Templates of the per-sentence rows; every row copies them.
    {.kind = Kind::Label, .name = "EnglishTextLabel", .index = 0, .container = "MainPicture", .left = 500, .top = -345,
     .width = 525, .height = 315, .font = {u"Times New Roman", 14.25, false, false, false, kCharsetAnsi},
     .foreColor = sys::ButtonText, .backColor = Color{0x00F1F1F1}, .pointer = MousePointer::Custom,
     .mouseIcon = "hand.cur", .visible = false, .autoSize = true},
    {.kind = Kind::Label, .name = "ChineseTextLabel", .index = 0, .container = "MainPicture", .left = 500, .top = -90,
     .width = 105, .height = 210, .font = {u"宋体", 10.5}, .foreColor = Color{0x00000000},
     .backColor = Color{0x00F1F1F1}, .mouseIcon = "hand.cur", .visible = false, .autoSize = true},
    {.kind = Kind::Label, .name = "ChinesePointLabel", .index = 0, .container = "MainPicture", .left = 500,
     .top = -135, .width = 105, .height = 300, .foreColor = Color{0x00000000}, .backColor = Color{0x00F1F1F1},
     .mouseIcon = "hand.cur", .visible = false},
    {.kind = Kind::Line, .name = "SenLine", .index = 0, .container = "MainPicture", .borderColor = Color{0x00C0C0C0},
     .visible = false},
    {.kind = Kind::Image, .name = "HornImage", .index = 0, .container = "MainPicture", .left = 15, .top = -330,
     .width = 945, .height = 270, .pointer = MousePointer::Custom, .picture = "Bitmap\\horn.png", .visible = false},
    // The page's key sink: it only receives keys, from the holder above the window's top.
    {.kind = Kind::ComboBox, .name = "Combo1", .container = "SoftPicture", .width = 1590, .height = 300},
    // The toolbar: the cover-mode menu, covering everything again, and the cover mode's hint.
    {.kind = Kind::Button, .name = "OptionCommand", .container = "TextModePicture", .left = 5730, .top = 6185,
     .width = 1290, .height = 435, .caption = u"设置"},
    {.kind = Kind::Button, .name = "ResetCommand", .container = "TextModePicture", .left = 7245, .top = 6185,
     .width = 1290, .height = 435, .caption = u"恢复"},
    {.kind = Kind::Label, .name = "Label1", .index = 8, .container = "TextModePicture", .left = 480, .top = 6275,
     .width = 8445, .height = 180, .font = {u"新宋体", 9}, .backStyle = BackStyle::Transparent},
    // The help line's icon; it drags the window (the array is the main frame's).
    {.kind = Kind::Image, .name = "IconImage", .index = 4, .container = "TextModePicture", .left = 195, .top = 6245,
     .width = 240, .height = 240, .picture = "Bitmap\\help.png"},
};
}  // namespace

// The reference members depend on built_ being initialised before them, which its place at the top
// of the class ensures; the order of this list has no say in it. The five members bound with array
// match the five rows that have index 0 and serve as templates, so turning one into a single
// control means changing its row, its member type and this lookup together. Combo1 sits in
// SoftPicture, a container this table does not create, so that holder has to be provided
// separately. The Label1 and IconImage elements get no member here, because their arrays are
// shared with other pages.
TranslationPage::TranslationPage(Form& form)
    : built_(BuildDesign(form, kDesign)),
      TextModePicture(form.get<PictureBox>("TextModePicture")),
      TextModeShape(form.get<Shape>("TextModeShape")),
      TextPicture(form.get<PictureBox>("TextPicture")),
      MainPicture(form.get<PictureBox>("MainPicture")),
      VScrollImage(form.get<Image>("VScrollImage")),
      MoveImage(form.get<Image>("MoveImage")),
      UpCommand(form.get<Button>("UpCommand")),
      DownCommand(form.get<Button>("DownCommand")),
      EnglishTextLabel(form.array<Label>("EnglishTextLabel")),
      ChineseTextLabel(form.array<Label>("ChineseTextLabel")),
      ChinesePointLabel(form.array<Label>("ChinesePointLabel")),
      SenLine(form.array<Line>("SenLine")),
      HornImage(form.array<Image>("HornImage")),
      Combo1(form.get<ComboBox>("Combo1")),
      OptionCommand(form.get<Button>("OptionCommand")),
      ResetCommand(form.get<Button>("ResetCommand")) {}

}  // namespace trainer
