/*
 * Builds the full text page and binds its controls: a text window with its own scroll bar, the
 * Chinese switch, the reading buttons and a tip. The text sits on AllWordMainPicture, which lies
 * inside AllWordTextPicture; moving the inner picture's Top scrolls the text while the outer one
 * clips it. The lesson's labels, lines and icons are not in the table, which holds one hidden
 * template of each as element 0 of its array. The constructor runs the table through BuildDesign
 * first and then looks the controls up by name, so the references are ready once it returns.
 */
#include "window/full_text_page.h"

#include "window/page_design.h"

namespace trainer {

using namespace forms;

namespace {
// Positions count from the container's corner, and the numbers depend on each other.
// AllWordTextPicture at 90, 375 lies 15 inside the frame at 75, 360. Within it the page is 8535
// wide and the scroll strip starts at 8565, ending at 8565 + 270 = 8835, the window's full width.
// The thumb's first Top, 255, is the up button's height; above the down button its lowest Top is
// 5435 - 555 = 4880. The strip is 21000 high and gets clipped, so it still fills a taller window.
// Change one of these and the others must follow.
constexpr Design kDesign[] = {
    {.kind = Kind::PictureBox, .name = "AllWordModePicture", .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .backColor = Color{0x00FFF7F0}, .visible = false, .borderStyle = BorderStyle::None},
    // The frame around the text window.
    {.kind = Kind::Shape, .name = "AllWordModeShape", .container = "AllWordModePicture", .left = 75, .top = 360,
     .width = 8870, .height = 5735},
    {.kind = Kind::Label, .name = "Label1", .index = 1, .container = "AllWordModePicture", .left = 195, .top = 105,
     .font = {u"新宋体", 10.5, true}, .autoSize = true, .backStyle = BackStyle::Transparent},
    // The key sink lies behind the text window: it only receives keys.
    {.kind = Kind::ComboBox, .name = "Combo2", .container = "AllWordModePicture", .left = 5460, .top = 1635,
     .width = 1590, .height = 300},
    // The frame the text is seen through, the page that scrolls inside it and the page's scroll bar.
    {.kind = Kind::PictureBox, .name = "AllWordTextPicture", .container = "AllWordModePicture", .left = 90,
     .top = 375, .width = 8835, .height = 5705, .backColor = Color{0x00FFFFFF}, .borderStyle = BorderStyle::None},
    {.kind = Kind::PictureBox, .name = "AllWordMainPicture", .container = "AllWordTextPicture", .width = 8535,
     .height = 5705, .backColor = Color{0x00FFFFFF}, .borderStyle = BorderStyle::None},
    {.kind = Kind::Image, .name = "AllWordVScrollImage", .container = "AllWordTextPicture", .left = 8565,
     .width = 270, .height = 21000, .picture = "Bitmap\\vscroll.png"},
    {.kind = Kind::Image, .name = "AllWordMoveImage", .container = "AllWordTextPicture", .left = 8580, .top = 255,
     .width = 240, .height = 555, .picture = "Bitmap\\thumb.png"},
    {.kind = Kind::Button, .name = "AllWordUpCommand", .container = "AllWordTextPicture", .left = 8580, .width = 240,
     .height = 255, .picture = "Bitmap\\up.png"},
    {.kind = Kind::Button, .name = "AllWordDownCommand", .container = "AllWordTextPicture", .left = 8580,
     .top = 5435, .width = 240, .height = 255, .picture = "Bitmap\\down.png"},
    // Templates of the lesson's labels; every piece, end marker, Chinese line and icon copies them.
    {.kind = Kind::Label, .name = "AllWordTextLabel", .index = 0, .container = "AllWordMainPicture", .left = 405,
     .top = 185, .width = 150, .height = 285, .caption = u"r", .font = {u"新宋体", 14.25},
     .foreColor = Color{0x00000000}, .pointer = MousePointer::Custom, .visible = false, .autoSize = true,
     .backStyle = BackStyle::Transparent},
    {.kind = Kind::Line, .name = "AllWordLine", .index = 0, .container = "AllWordMainPicture",
     .borderColor = Color{0x00808080}, .visible = false},
    {.kind = Kind::Label, .name = "AllChineseLabel", .index = 0, .container = "AllWordMainPicture", .left = 405,
     .top = 1110, .width = 7875, .height = 390, .font = {u"新宋体", 10.5}, .foreColor = Color{0x00000000},
     .visible = false, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Image, .name = "AllVoiceImage", .index = 0, .container = "AllWordMainPicture", .left = 15,
     .top = 200, .width = 945, .height = 270, .pointer = MousePointer::Custom, .picture = "Bitmap\\horn.png",
     .visible = false},
    // The Chinese switch: the check picture stands on the caption's leading blanks.
    {.kind = Kind::Label, .name = "AllChineseCheckLabel", .container = "AllWordModePicture", .left = 180,
     .top = 6275, .caption = u"   显示中文句子", .font = {u"新宋体", 9}, .pointer = MousePointer::Custom,
     .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Image, .name = "AllChineseCheckImage", .container = "AllWordModePicture", .left = 180,
     .top = 6260, .width = 240, .height = 240, .pointer = MousePointer::Custom},
    // Whole-text reading: its caption is the record of whether a reading runs; pausing only while one does.
    {.kind = Kind::Button, .name = "AllReadCommand", .container = "AllWordModePicture", .left = 5870, .top = 6185,
     .width = 1290, .height = 435, .caption = u"全文朗读"},
    {.kind = Kind::Button, .name = "PauseReadCommand", .container = "AllWordModePicture", .left = 7390, .top = 6185,
     .width = 1290, .height = 435, .caption = u"暂停朗读", .enabled = false},
    {.kind = Kind::Image, .name = "AllSetImage", .container = "AllWordModePicture", .left = 8070, .top = 75,
     .width = 390, .height = 225, .pointer = MousePointer::Custom, .mouseIcon = "hand.cur",
     .picture = "Bitmap\\set.png"},
    {.kind = Kind::Button, .name = "ShowEnglishChineseCommand", .container = "AllWordModePicture",
     .caption = u"英汉对照", .visible = false},
    {.kind = Kind::Button, .name = "OnlyShowEnglishCommand", .container = "AllWordModePicture",
     .caption = u"仅显示英文", .visible = false},
    {.kind = Kind::Button, .name = "ShowTextModeCommand", .container = "AllWordModePicture", .caption = u"原文模式",
     .visible = false},
    // The tip shown while the full text hides its Chinese; last, so it stands in front of the text
    // window and the reading button that it overlaps.
    {.kind = Kind::PictureBox, .name = "TipPicture", .container = "AllWordModePicture", .left = 5040, .top = 6030,
     .width = 2505, .height = 300, .backColor = sys::InfoBackground, .visible = false,
     .borderStyle = BorderStyle::Single},
    {.kind = Kind::Label, .name = "Label1", .index = 39, .container = "TipPicture", .left = 90, .top = 45,
     .caption = u"双击英语句子查看译文", .font = {u"新宋体", 9}, .foreColor = sys::InfoText, .autoSize = true,
     .backStyle = BackStyle::Transparent},
};
}  // namespace

// built_ comes first in the class, so the table is built before the lookups, which then do not
// depend on each other's order. The four array references include the hidden element 0; code that
// walks a lesson's labels has to start at 1 and leave the template alone, since new elements copy
// it. Label1 1 and 39 are built by this page but reached through the main frame's Label1. The
// three hidden layout buttons have no position or size in the table, yet they are bound because
// their click handlers are used. Removing their rows would leave these lookups without a control.
FullTextPage::FullTextPage(Form& form)
    : built_(BuildDesign(form, kDesign)),
      AllWordModePicture(form.get<PictureBox>("AllWordModePicture")),
      AllWordModeShape(form.get<Shape>("AllWordModeShape")),
      AllWordTextPicture(form.get<PictureBox>("AllWordTextPicture")),
      AllWordMainPicture(form.get<PictureBox>("AllWordMainPicture")),
      AllWordVScrollImage(form.get<Image>("AllWordVScrollImage")),
      AllWordMoveImage(form.get<Image>("AllWordMoveImage")),
      AllWordUpCommand(form.get<Button>("AllWordUpCommand")),
      AllWordDownCommand(form.get<Button>("AllWordDownCommand")),
      AllWordTextLabel(form.array<Label>("AllWordTextLabel")),
      AllWordLine(form.array<Line>("AllWordLine")),
      AllChineseLabel(form.array<Label>("AllChineseLabel")),
      AllVoiceImage(form.array<Image>("AllVoiceImage")),
      TipPicture(form.get<PictureBox>("TipPicture")),
      Combo2(form.get<ComboBox>("Combo2")),
      AllChineseCheckLabel(form.get<Label>("AllChineseCheckLabel")),
      AllChineseCheckImage(form.get<Image>("AllChineseCheckImage")),
      AllReadCommand(form.get<Button>("AllReadCommand")),
      PauseReadCommand(form.get<Button>("PauseReadCommand")),
      AllSetImage(form.get<Image>("AllSetImage")),
      ShowEnglishChineseCommand(form.get<Button>("ShowEnglishChineseCommand")),
      OnlyShowEnglishCommand(form.get<Button>("OnlyShowEnglishCommand")),
      ShowTextModeCommand(form.get<Button>("ShowTextModeCommand")) {}

}  // namespace trainer
