/*
 * Builds the covered-word page and binds its controls, in two places at once: most rows lie in the
 * page's own picture box, while the hint rows lie in WordCuePicture, which belongs to the main
 * frame. The main frame must therefore be constructed on the same form before this page. Hiding or
 * moving the page's picture box does not carry the hint rows along, since they follow the other
 * container. The constructor builds the table first and then resolves names, taking single
 * controls and control arrays through different calls.
 */
#include "window/recall_page.h"

#include "window/page_design.h"

namespace trainer {

using namespace forms;

namespace {
// The template label is opaque with background 0x00FFFFFF, the same value SentenceArea gives the
// working area, so a word's box does not stand out; change both together. The hint captions step
// by 442 from 255 to 697, 1139 and 1581, but the fifth lies at 1980, only 399 lower, so its place
// can't be computed from the row number. The value labels repeat the first four tops at Left 960,
// and moving a caption means moving its value as well. The first value wraps within a fixed 1995 ×
// 420; the other three size themselves to their text.
constexpr Design kDesign[] = {
    {.kind = Kind::PictureBox, .name = "ClickWordModePicture", .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .backColor = Color{0x00FFF7F0}, .visible = false, .borderStyle = BorderStyle::None},
    // The sentence area; its colour is also the colour that hides a dictation word.
    SentenceArea("ModeShape", 8, "ClickWordModePicture"),
    TopRowButton("WordBegainCommand", "ClickWordModePicture", 0, u"首句", u"快捷键：Home"),
    TopRowButton("WordBackCommand", "ClickWordModePicture", 1, u"上一句", u"快捷键：PageUp"),
    TopRowButton("WordNextCommand", "ClickWordModePicture", 2, u"下一句", u"快捷键：PageDown"),
    TopRowButton("WordReadCommand", "ClickWordModePicture", 3, u"朗读", u"快捷键：F7"),
    TopRowButton("WordRestCommand", "ClickWordModePicture", 4, u"重置", u"快捷键：F12"),
    // Templates of the covered words and their underlines; start-up sets the font name.
    {.kind = Kind::Label, .name = "ClickWordLabel", .index = 0, .container = "ClickWordModePicture", .left = 345,
     .top = 1125, .caption = u"w", .font = {u"新宋体", 18}, .foreColor = Color{0x00000000},
     .backColor = Color{0x00FFFFFF}, .mouseIcon = "hand.cur", .visible = false, .autoSize = true,
     .backStyle = BackStyle::Opaque},
    {.kind = Kind::Line, .name = "ClickWordLine", .index = 0, .container = "ClickWordModePicture",
     .borderColor = Color{0x00808080}, .visible = false},
    {.kind = Kind::Label, .name = "ClickWordChineseLabel", .container = "ClickWordModePicture", .left = 450,
     .top = 2055, .width = 2160, .height = 1245, .font = {u"新宋体", 10.5}, .foreColor = Color{0x00000000},
     .wordWrap = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "Label1", .index = 43, .container = "ClickWordModePicture", .left = 8265,
     .top = 6380, .font = {u"新宋体", 9}, .autoSize = true, .backStyle = BackStyle::Transparent},
    // The captions of the hint box's five rows, left of their values.
    {.kind = Kind::Label, .name = "CueWordLabel", .index = 0, .container = "WordCuePicture", .left = 300, .top = 255,
     .caption = u"词义：", .font = {u"新宋体", 9, true}, .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "CueWordLabel", .index = 1, .container = "WordCuePicture", .left = 300, .top = 697,
     .caption = u"字母：", .font = {u"新宋体", 9, true}, .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "CueWordLabel", .index = 2, .container = "WordCuePicture", .left = 300, .top = 1139,
     .caption = u"读音：", .font = {u"新宋体", 9, true}, .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "CueWordLabel", .index = 3, .container = "WordCuePicture", .left = 300, .top = 1581,
     .caption = u"音标：", .font = {u"新宋体", 9, true}, .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "CueWordLabel", .index = 4, .container = "WordCuePicture", .left = 300, .top = 1980,
     .caption = u"单词：", .font = {u"新宋体", 9, true}, .autoSize = true, .backStyle = BackStyle::Transparent},
    // The value labels of the hint box's rows; the hub empties them for every sentence.
    {.kind = Kind::Label, .name = "CueChineseLabel", .container = "WordCuePicture", .left = 960, .top = 255,
     .width = 1995, .height = 420, .font = {u"新宋体", 9}, .wordWrap = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "CueFristLabel", .container = "WordCuePicture", .left = 960, .top = 697,
     .caption = u"[提示]", .font = {u"新宋体", 9}, .pointer = MousePointer::Custom, .mouseIcon = "hand.cur",
     .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "WordReadLabel", .container = "WordCuePicture", .left = 960, .top = 1139,
     .caption = u"[提示]", .font = {u"新宋体", 9}, .pointer = MousePointer::Custom, .mouseIcon = "hand.cur",
     .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "CuePronLabel", .container = "WordCuePicture", .left = 960, .top = 1581,
     .caption = u"[提示]", .font = {u"新宋体", 9}, .pointer = MousePointer::Custom, .mouseIcon = "hand.cur",
     .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "Label1", .index = 41, .container = "ClickWordModePicture", .left = 480,
     .top = 6380, .caption = u"双击显示单词，连续单击渐进提示", .font = {u"新宋体", 9}, .autoSize = true,
     .backStyle = BackStyle::Transparent},
    {.kind = Kind::Image, .name = "ClickWordSetImage", .container = "ClickWordModePicture", .left = 8375, .top = 135,
     .width = 390, .height = 225, .pointer = MousePointer::Custom, .mouseIcon = "hand.cur",
     .picture = "Bitmap\\set.png"},
    // The help line's icon; it drags the window (the array is the main frame's).
    {.kind = Kind::Image, .name = "IconImage", .index = 0, .container = "ClickWordModePicture", .left = 195, .top = 6335,
     .width = 240, .height = 240, .picture = "Bitmap\\help.png"},
};
}  // namespace

// As built_ is the first member declared, the rows exist before any name is looked up; keep it
// ahead of the references. A row with an index is bound through array, one without through get, so
// giving a row an index means changing its line here and its type in the struct. ModeShape is the
// whole array, and this page's area is item 8 of it, not item 0. ClickWordLabel and ClickWordLine
// hold just their hidden item 0 after this constructor. CueWordLabel, Label1 and IconImage rows
// get no reference here. The struct stores references only, so it must not outlive the controls.
RecallPage::RecallPage(Form& form)
    : built_(BuildDesign(form, kDesign)),
      ClickWordModePicture(form.get<PictureBox>("ClickWordModePicture")),
      ModeShape(form.array<Shape>("ModeShape")),
      WordBegainCommand(form.get<Button>("WordBegainCommand")),
      WordBackCommand(form.get<Button>("WordBackCommand")),
      WordNextCommand(form.get<Button>("WordNextCommand")),
      WordReadCommand(form.get<Button>("WordReadCommand")),
      WordRestCommand(form.get<Button>("WordRestCommand")),
      ClickWordLabel(form.array<Label>("ClickWordLabel")),
      ClickWordLine(form.array<Line>("ClickWordLine")),
      ClickWordChineseLabel(form.get<Label>("ClickWordChineseLabel")),
      CueChineseLabel(form.get<Label>("CueChineseLabel")),
      CueFristLabel(form.get<Label>("CueFristLabel")),
      WordReadLabel(form.get<Label>("WordReadLabel")),
      CuePronLabel(form.get<Label>("CuePronLabel")),
      ClickWordSetImage(form.get<Image>("ClickWordSetImage")) {}

}  // namespace trainer
