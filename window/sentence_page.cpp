/*
 * Builds the controls of the sentence study page from one constant table, then binds the page's
 * references to them. Constructing SentencePage hands the table to BuildDesign, and the lookups
 * that follow find the controls on the form by name. The name is the link between a table row and
 * a member, so it has to be spelled the same in both places. After construction the page does no
 * work of its own: the controls carry the state, such as the Enabled values of SenBackCommand and
 * SenNextCommand, and other code reads and changes it through these references.
 */
#include "window/sentence_page.h"

#include "window/page_design.h"

namespace trainer {

using namespace forms;

namespace {
// Background of the page's picture box. The labels placed directly on the page have a transparent
// back style, so whatever lies behind them, this colour or the sentence area, shows around their
// text.
constexpr Color kPageColor{0x00FFF7F0};
// Shared by the note caption, the note text and the placeholder's prompt, so the placeholder keeps
// the look of the note it stands in for.
constexpr Color kNoteGrey{0x00808080};

// Positions are in twips and relative to the row's container: NoneNoteLabel at left 15 inside
// NoneNotePicture at 780 appears at 795 on the page. The placeholder and the note box share the
// corner 780, 1680 and a white background, so moving one means moving the other. The parked
// Chinese switch picture ends at -875 + 240 = -635, wholly outside the page. Label1 and IconImage
// are arrays whose elements are spread over several pages, so a new row needs an index that no
// other page uses.
constexpr Design kDesign[] = {
    {.kind = Kind::PictureBox, .name = "SenModePicture", .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .backColor = kPageColor, .visible = false, .borderStyle = BorderStyle::None},
    SentenceArea("SenModeShape", -1, "SenModePicture"),
    TopRowButton("SenBegainCommand", "SenModePicture", 0, u"首句", u"快捷键：Home"),
    TopRowButton("SenBackCommand", "SenModePicture", 1, u"上一句", u"快捷键：PageUp"),
    TopRowButton("SenNextCommand", "SenModePicture", 2, u"下一句", u"快捷键：PageDown"),
    TopRowButton("SenPlayCommand", "SenModePicture", 3, u"朗读", u"快捷键：F7"),
    // Start-up gives the word templates of every page the font name "Arial".
    {.kind = Kind::Label, .name = "SenWordLabel", .index = 0, .container = "SenModePicture", .left = 180, .top = 705,
     .caption = u"w", .font = {u"新宋体", 18}, .foreColor = Color{0x00000000}, .mouseIcon = "hand.cur",
     .visible = false, .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "SenEnglishTextLabel", .container = "SenModePicture", .left = 360, .top = 705,
     .font = {u"Times New Roman", 14.25, false, false, false, kCharsetAnsi}, .visible = false, .autoSize = true,
     .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "SenChineseLabel", .container = "SenModePicture", .left = 360, .top = 1245,
     .font = {u"新宋体", 10.5}, .foreColor = Color{0x00000000}, .autoSize = true, .wordWrap = true,
     .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "Label1", .index = 2, .container = "SenModePicture", .left = 240, .top = 1680,
     .caption = u"注释：", .font = {u"新宋体", 9}, .foreColor = kNoteGrey, .autoSize = true,
     .backStyle = BackStyle::Transparent},
    {.kind = Kind::Image, .name = "SenNoteCheckImage", .container = "SenModePicture", .left = 60, .top = 1680,
     .width = 150, .height = 150, .picture = "Bitmap\\note.png"},
    {.kind = Kind::TextBox, .name = "SenNoteText", .container = "SenModePicture", .left = 780, .top = 1680,
     .width = 8115, .height = 1500, .font = {u"新宋体", 9}, .foreColor = kNoteGrey, .backColor = Color{0x00FFFFFF},
     .multiLine = true, .borderStyle = BorderStyle::None},
    // The placeholder lies over the top left of the note box: a click anywhere on it opens the box.
    {.kind = Kind::PictureBox, .name = "NoneNotePicture", .container = "SenModePicture", .left = 780, .top = 1680,
     .width = 4125, .height = 1080, .backColor = Color{0x00FFFFFF}, .visible = false,
     .borderStyle = BorderStyle::None},
    {.kind = Kind::Label, .name = "NoneNoteLabel", .container = "NoneNotePicture", .left = 15, .caption = u"[点此添加注释]",
     .font = {u"新宋体", 9}, .foreColor = kNoteGrey, .pointer = MousePointer::Custom, .mouseIcon = "hand.cur",
     .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "Label1", .index = 9, .container = "SenModePicture", .left = 8265, .top = 6380,
     .font = {u"新宋体", 9}, .autoSize = true, .backStyle = BackStyle::Transparent},
    // The Chinese switch's picture and caption lie parked left of the page until the window is laid out.
    {.kind = Kind::Image, .name = "SenChineseCheckImage", .container = "SenModePicture", .left = -875, .top = 6350,
     .width = 240, .height = 240, .visible = false},
    {.kind = Kind::Label, .name = "SenShowChineseLabel", .container = "SenModePicture", .left = -875, .top = 6350,
     .caption = u"中文", .font = {u"新宋体", 9}, .visible = false, .autoSize = true,
     .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "Label1", .index = 38, .container = "SenModePicture", .left = 480, .top = 6380,
     .caption = u"点击单词可查词并朗读，Ctrl+鼠标点击设置重点词", .font = {u"新宋体", 9}, .autoSize = true,
     .backStyle = BackStyle::Transparent},
    {.kind = Kind::Image, .name = "SenModeSetImage", .container = "SenModePicture", .left = 8375, .top = 135,
     .width = 390, .height = 225, .pointer = MousePointer::Custom, .mouseIcon = "hand.cur",
     .picture = "Bitmap\\set.png"},
    // The help line's icon; it drags the window (the array is the main frame's).
    {.kind = Kind::Image, .name = "IconImage", .index = 1, .container = "SenModePicture", .left = 195, .top = 6335,
     .width = 240, .height = 240, .picture = "Bitmap\\help.png"},
};
}  // namespace

// C++ initialises members in the order the class declares them, and built_ is declared first, so
// BuildDesign has run before the first lookup. Moving built_ below a reference would search for a
// control that does not exist yet. SenWordLabel is bound with array because its row is only
// element 0, the template for the word labels that follow; the others are single controls and use
// get. The type argument has to agree with the row's Kind.
SentencePage::SentencePage(Form& form)
    : built_(BuildDesign(form, kDesign)),
      SenModePicture(form.get<PictureBox>("SenModePicture")),
      SenModeShape(form.get<Shape>("SenModeShape")),
      SenBegainCommand(form.get<Button>("SenBegainCommand")),
      SenBackCommand(form.get<Button>("SenBackCommand")),
      SenNextCommand(form.get<Button>("SenNextCommand")),
      SenPlayCommand(form.get<Button>("SenPlayCommand")),
      SenWordLabel(form.array<Label>("SenWordLabel")),
      SenEnglishTextLabel(form.get<Label>("SenEnglishTextLabel")),
      SenChineseLabel(form.get<Label>("SenChineseLabel")),
      SenNoteText(form.get<TextBox>("SenNoteText")),
      NoneNotePicture(form.get<PictureBox>("NoneNotePicture")),
      NoneNoteLabel(form.get<Label>("NoneNoteLabel")),
      SenNoteCheckImage(form.get<Image>("SenNoteCheckImage")),
      SenChineseCheckImage(form.get<Image>("SenChineseCheckImage")),
      SenShowChineseLabel(form.get<Label>("SenShowChineseLabel")),
      SenModeSetImage(form.get<Image>("SenModeSetImage")) {}

}  // namespace trainer
