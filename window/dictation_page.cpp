/*
 * Creates the dictation page's controls, together with the progress area and the results panel,
 * from one constant table and then binds references to them. BuildDesign turns the table's entries
 * into controls on the form, after which the constructor finds them by name, so table and
 * constructor have to agree on each name they share. Entries nest through their container field,
 * while the page and the results panel name no container. The code sets only starting places,
 * texts, looks and visibility; it connects no events and keeps no dictation state of its own.
 */
#include "window/dictation_page.h"

#include "window/page_design.h"

namespace trainer {

using namespace forms;

namespace {
// Each container stands before the entries that name it, an order to keep when adding controls.
// Positions count from the container: WidthPicture starts at left -1080 with width 1080, so its
// right edge is at 0 and none of the bar shows in ProgressPicture; at -540 half the frame would be
// filled. ProgressPicture sits 30 twips inside ProgressImage on each side, as 1140 - 1080 = 60.
// Some hidden entries also lie outside their container: Command2 ends at -400 + 375 = -25, above
// the page, and Label1 element 7 starts at 7600 in a panel 7500 high.
constexpr Design kDesign[] = {
    {.kind = Kind::PictureBox, .name = "WriteWordModePicture", .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .backColor = Color{0x00FFF7F0}, .visible = false, .borderStyle = BorderStyle::None},
    SentenceArea("WriteWordModeShape", -1, "WriteWordModePicture"),
    TopRowButton("WriteBegainCommand", "WriteWordModePicture", 0, u"首句", u"快捷键：Home"),
    TopRowButton("WriteBackCommand", "WriteWordModePicture", 1, u"上一句", u"快捷键：PageUp"),
    TopRowButton("WriteNextCommand", "WriteWordModePicture", 2, u"下一句", u"快捷键：PageDown"),
    TopRowButton("WriteReadCommand", "WriteWordModePicture", 3, u"朗读", u"快捷键：F7"),
    TopRowButton("WriteRestCommand", "WriteWordModePicture", 4, u"重做", u"快捷键：F12"),
    // The progressive and the direct hint: never shown, reached through F5 and F6.
    {.kind = Kind::Button, .name = "Command2", .container = "WriteWordModePicture", .left = 75, .top = -400,
     .width = 1200, .height = 375, .visible = false},
    {.kind = Kind::Button, .name = "Command3", .container = "WriteWordModePicture", .left = 1305, .top = -400,
     .width = 1200, .height = 375, .visible = false},
    // Templates of the sentence's words and their underlines; start-up sets the font name.
    {.kind = Kind::Label, .name = "WriteWordLabel", .index = 0, .container = "WriteWordModePicture", .left = 345,
     .top = 1125, .caption = u"w", .font = {u"新宋体", 18}, .foreColor = Color{0x00000000}, .visible = false,
     .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Line, .name = "WriteWordLine", .index = 0, .container = "WriteWordModePicture",
     .borderColor = Color{0x00808080}, .visible = false},
    {.kind = Kind::Label, .name = "WriteWordChineseLabel", .container = "WriteWordModePicture", .left = 450,
     .top = 2055, .width = 2160, .height = 1245, .font = {u"新宋体", 10.5}, .foreColor = Color{0x00000000},
     .wordWrap = true, .backStyle = BackStyle::Transparent},
    // The typing box, moved over the word being typed.
    {.kind = Kind::TextBox, .name = "WriteWordText", .container = "WriteWordModePicture", .left = 345, .top = 1125,
     .width = 1215, .height = 405, .font = {u"新宋体", 18}, .foreColor = Color{0x00000000},
     .backColor = Color{0x00FFFFFF}, .visible = false, .borderStyle = BorderStyle::None},
    {.kind = Kind::PictureBox, .name = "WriteDoneCuePicture", .container = "WriteWordModePicture", .left = 195,
     .top = 5690, .width = 7830, .height = 405, .backColor = Color{0x00FFFFFF}, .visible = false,
     .borderStyle = BorderStyle::None},
    // The lesson's progress: done " / " total, the bar sliding in its frame, and the results icon.
    {.kind = Kind::PictureBox, .name = "ShowResultsPicture", .container = "WriteWordModePicture", .left = 5670,
     .top = 6215, .width = 3225, .height = 480, .backColor = Color{0x00FFFFFF}, .borderStyle = BorderStyle::None},
    {.kind = Kind::Label, .name = "Label1", .index = 27, .container = "ShowResultsPicture", .left = 600, .top = 150,
     .caption = u"0 / 0", .font = {u"新宋体", 9}, .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Image, .name = "ProgressImage", .container = "ShowResultsPicture", .left = 1275, .top = 135,
     .width = 1140, .height = 195, .picture = "Bitmap\\progress.jpg"},
    {.kind = Kind::PictureBox, .name = "ProgressPicture", .container = "ShowResultsPicture", .left = 1305,
     .top = 165, .width = 1080, .height = 135, .backColor = Color{0x00FBFBFB}, .borderStyle = BorderStyle::None},
    {.kind = Kind::PictureBox, .name = "WidthPicture", .container = "ProgressPicture", .left = -1080, .width = 1080,
     .height = 135, .backColor = Color{0x00C00000}, .borderStyle = BorderStyle::None},
    {.kind = Kind::Image, .name = "Image1", .container = "ShowResultsPicture", .left = 2505, .top = 105,
     .width = 285, .height = 270, .pointer = MousePointer::Custom, .picture = "Bitmap\\results.jpg"},
    // The results panel over the pages, hidden until the results are shown; its book page lists the
    // book's results entries.
    {.kind = Kind::PictureBox, .name = "ResultsPicture", .left = 420, .top = 525, .width = 11145, .height = 7500,
     .backColor = Color{0x00FFF7F0}, .visible = false, .borderStyle = BorderStyle::None},
    // The open lesson's title, the key of its results entry; never shown.
    {.kind = Kind::Label, .name = "Label1", .index = 7, .container = "ResultsPicture", .left = 150, .top = 7600,
     .visible = false},
    {.kind = Kind::PictureBox, .name = "BookPicture", .container = "ResultsPicture", .left = 180, .top = 870,
     .width = 10770, .height = 6510, .backColor = Color{0x00FEFCFB}, .borderStyle = BorderStyle::None},
    {.kind = Kind::Label, .name = "Label1", .index = 36, .container = "BookPicture", .left = 90, .top = 75,
     .caption = u"本册已听写完成的课程：", .font = {u"新宋体", 9}, .autoSize = true,
     .backStyle = BackStyle::Transparent},
    {.kind = Kind::ListBox, .name = "List3", .container = "BookPicture", .left = 30, .top = 345, .width = 4800,
     .height = 4830, .font = {u"新宋体", 9}, .foreColor = Color{0x00000000}},
    {.kind = Kind::Label, .name = "Label1", .index = 42, .container = "WriteWordModePicture", .left = 480,
     .top = 6380, .caption = u"F5渐进提示，F6直接提示，F7复读", .font = {u"新宋体", 9}, .autoSize = true,
     .backStyle = BackStyle::Transparent},
    {.kind = Kind::Image, .name = "WriteSetImage", .container = "WriteWordModePicture", .left = 8375, .top = 135,
     .width = 390, .height = 225, .pointer = MousePointer::Custom, .mouseIcon = "hand.cur",
     .picture = "Bitmap\\set.jpg"},
    // Parked left of the page until the window is laid out.
    {.kind = Kind::Label, .name = "WriteSetLabel", .container = "WriteWordModePicture", .left = -875, .top = 150,
     .caption = u"设置", .font = {u"新宋体", 9}, .visible = false, .autoSize = true,
     .backStyle = BackStyle::Transparent},
    // The help line's icon; it drags the window (the array is the main frame's).
    {.kind = Kind::Image, .name = "IconImage", .index = 3, .container = "WriteWordModePicture", .left = 195, .top = 6335,
     .width = 240, .height = 240},
};
}  // namespace

// Members are initialised in the order the class declares them, whatever the order of this list,
// so built_ must be declared ahead of the references: their lookups need the controls BuildDesign
// creates. The names are plain strings, and the compiler cannot notice one that differs from the
// table. WriteWordLabel and WriteWordLine are bound as whole arrays because the table holds just
// their element 0, the template. The Label1 and IconImage elements get no reference here. The
// references point into the form, which therefore has to outlive this object.
DictationPage::DictationPage(Form& form)
    : built_(BuildDesign(form, kDesign)),
      WriteWordModePicture(form.get<PictureBox>("WriteWordModePicture")),
      WriteWordModeShape(form.get<Shape>("WriteWordModeShape")),
      WriteBegainCommand(form.get<Button>("WriteBegainCommand")),
      WriteBackCommand(form.get<Button>("WriteBackCommand")),
      WriteNextCommand(form.get<Button>("WriteNextCommand")),
      WriteReadCommand(form.get<Button>("WriteReadCommand")),
      WriteRestCommand(form.get<Button>("WriteRestCommand")),
      Command2(form.get<Button>("Command2")),
      Command3(form.get<Button>("Command3")),
      WriteWordLabel(form.array<Label>("WriteWordLabel")),
      WriteWordLine(form.array<Line>("WriteWordLine")),
      WriteWordChineseLabel(form.get<Label>("WriteWordChineseLabel")),
      WriteWordText(form.get<TextBox>("WriteWordText")),
      WriteDoneCuePicture(form.get<PictureBox>("WriteDoneCuePicture")),
      ShowResultsPicture(form.get<PictureBox>("ShowResultsPicture")),
      ProgressImage(form.get<Image>("ProgressImage")),
      ProgressPicture(form.get<PictureBox>("ProgressPicture")),
      WidthPicture(form.get<PictureBox>("WidthPicture")),
      Image1(form.get<Image>("Image1")),
      ResultsPicture(form.get<PictureBox>("ResultsPicture")),
      BookPicture(form.get<PictureBox>("BookPicture")),
      List3(form.get<ListBox>("List3")),
      WriteSetImage(form.get<Image>("WriteSetImage")),
      WriteSetLabel(form.get<Label>("WriteSetLabel")) {}

}  // namespace trainer
