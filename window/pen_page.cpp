/*
 * Builds the free spelling page from one constant table and then binds references to the controls
 * that other code works with. The constructor passes the table to the form, which creates the
 * controls, and afterwards looks each one up by the name its row gave it. A name therefore has to
 * agree in the table and in the constructor. The page starts hidden, and nothing here shows it or
 * reacts to input. Rows named Label1 and IconImage join arrays shared with other pages, so their
 * indexes must stay unique across all the page tables.
 */
#include "window/pen_page.h"

#include "window/page_design.h"

namespace trainer {

using namespace forms;

namespace {
// Shared by the English sentence label and the answer box, so typed text has the same face and
// size as the sentence it is compared with by eye. It must stay constexpr and above the table,
// because the table is itself a constant expression that copies it.
constexpr DesignFont kEnglishFont{u"Times New Roman", 14.25, false, false, false, kCharsetAnsi};
// Used by the captions, the counter and help lines, and also by the Chinese sentence label, so a
// change of size here alters lesson text as well as captions. The members after the size keep
// their defaults; the English font spells them out because it has to reach the charset at the end.
constexpr DesignFont kCaptionFont{u"新宋体", 9};

// The hub sets the tops of the lines and of everything under them for each sentence.
constexpr Design kDesign[] = {
    {.kind = Kind::PictureBox, .name = "WriteModePicture", .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .backColor = Color{0x00FFF7F0}, .visible = false, .borderStyle = BorderStyle::None},
    SentenceArea("WriteModeShape", -1, "WriteModePicture"),
    TopRowButton("WriteSenBegainCommand", "WriteModePicture", 0, u"首句", u"快捷键：Home"),
    TopRowButton("WriteSenBackCommand", "WriteModePicture", 1, u"上一句", u"快捷键：PageUp"),
    TopRowButton("WriteSenNextCommand", "WriteModePicture", 2, u"下一句", u"快捷键：PageDown"),
    TopRowButton("WriteSenPlayCommand", "WriteModePicture", 3, u"朗读", u"快捷键：F7"),
    // The two hints lie above the page's top edge: the learner reaches them through F8 and F9.
    {.kind = Kind::Button, .name = "CueEnglishCommand", .container = "WriteModePicture", .left = 4995, .top = -400,
     .width = 1200, .height = 375, .caption = u"F8提示英文", .toolTip = u"快捷键：F8"},
    {.kind = Kind::Button, .name = "CueChineseCommand", .container = "WriteModePicture", .left = 6225, .top = -400,
     .width = 1200, .height = 375, .caption = u"F9提示中文", .toolTip = u"快捷键：F9"},
    {.kind = Kind::Image, .name = "EnglishCheckImage", .container = "WriteModePicture", .left = 240, .top = 885,
     .width = 195, .height = 195, .pointer = MousePointer::Custom, .mouseIcon = "hand.cur"},
    {.kind = Kind::Label, .name = "Label1", .index = 3, .container = "WriteModePicture", .left = 480, .top = 900,
     .caption = u"英文：", .font = kCaptionFont, .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "WriteSenEnglishLabel", .container = "WriteModePicture", .left = 1080, .top = 840,
     .font = kEnglishFont, .foreColor = Color{0x00000000}, .pointer = MousePointer::Custom, .mouseIcon = "hand.cur",
     .autoSize = true, .wordWrap = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Image, .name = "ChineseCheckImage", .container = "WriteModePicture", .left = 240, .top = 1335,
     .width = 195, .height = 195, .pointer = MousePointer::Custom, .mouseIcon = "hand.cur"},
    {.kind = Kind::Label, .name = "Label1", .index = 4, .container = "WriteModePicture", .left = 480, .top = 1335,
     .caption = u"中文：", .font = kCaptionFont, .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "WriteSenChineseLabel", .container = "WriteModePicture", .left = 1080, .top = 1335,
     .font = kCaptionFont, .foreColor = Color{0x00000000}, .pointer = MousePointer::Custom, .mouseIcon = "hand.cur",
     .autoSize = true, .wordWrap = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "Label1", .index = 6, .container = "WriteModePicture", .left = 240, .top = 1695,
     .caption = u"A", .font = {u"Arial", 10.5, true, false, false, kCharsetAnsi}, .autoSize = true,
     .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "Label1", .index = 5, .container = "WriteModePicture", .left = 480, .top = 1755,
     .caption = u"拼写：", .font = kCaptionFont, .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::TextBox, .name = "WriteText", .container = "WriteModePicture", .left = 1080, .top = 1695,
     .width = 7275, .height = 375, .font = kEnglishFont, .foreColor = Color{0x00000000},
     .backColor = Color{0x00FFFFFF}},
    {.kind = Kind::Label, .name = "Label1", .index = 10, .container = "WriteModePicture", .left = 8265, .top = 6380,
     .font = kCaptionFont, .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "Label1", .index = 14, .container = "WriteModePicture", .left = 480, .top = 6380,
     .caption = u"F7复读，F8英文提示，F9中文提示，回车检查", .font = kCaptionFont, .autoSize = true,
     .backStyle = BackStyle::Transparent},
    // A blank strip in the page colour right of the frame; the window layout keeps it there.
    {.kind = Kind::Label, .name = "Label1", .index = 24, .container = "WriteModePicture", .left = 8955, .top = 465,
     .width = 130, .height = 5750, .backColor = Color{0x00FFF7F0}, .backStyle = BackStyle::Opaque},
    {.kind = Kind::Image, .name = "PrintSetImage", .container = "WriteModePicture", .left = 8375, .top = 135,
     .width = 390, .height = 225, .pointer = MousePointer::Custom, .mouseIcon = "hand.cur",
     .picture = "Bitmap\\set.png"},
    // The help line's icon; it drags the window (the array is the main frame's).
    {.kind = Kind::Image, .name = "IconImage", .index = 5, .container = "WriteModePicture", .left = 195, .top = 6335,
     .width = 240, .height = 240, .picture = "Bitmap\\help.png"},
};
}  // namespace

// Members are initialised in the order the struct declares them, whatever the order written here.
// built_ is declared first, so the table is built before the first lookup; declared below a
// reference, it would leave that lookup searching for a control not yet created. The two hint
// buttons continue the top row's spacing: columns 4 and 5 give 75 + 1230 × 4 = 4995 and 6225.
// Their Top of -400 plus a height of 375 ends at -25, just outside the page. The blank strip ends
// at 8955 + 130 = 9085, exactly the page width, so changing kPageWidth means changing its row too.
PenPage::PenPage(Form& form)
    : built_(BuildDesign(form, kDesign)),
      WriteModePicture(form.get<PictureBox>("WriteModePicture")),
      WriteModeShape(form.get<Shape>("WriteModeShape")),
      WriteSenEnglishLabel(form.get<Label>("WriteSenEnglishLabel")),
      WriteSenChineseLabel(form.get<Label>("WriteSenChineseLabel")),
      EnglishCheckImage(form.get<Image>("EnglishCheckImage")),
      ChineseCheckImage(form.get<Image>("ChineseCheckImage")),
      WriteText(form.get<TextBox>("WriteText")),
      WriteSenBegainCommand(form.get<Button>("WriteSenBegainCommand")),
      WriteSenBackCommand(form.get<Button>("WriteSenBackCommand")),
      WriteSenNextCommand(form.get<Button>("WriteSenNextCommand")),
      WriteSenPlayCommand(form.get<Button>("WriteSenPlayCommand")),
      CueEnglishCommand(form.get<Button>("CueEnglishCommand")),
      CueChineseCommand(form.get<Button>("CueChineseCommand")),
      PrintSetImage(form.get<Image>("PrintSetImage")) {}

}  // namespace trainer
