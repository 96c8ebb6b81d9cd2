#include "window/fill_in_page.h"

#include "window/page_design.h"

namespace trainer {

using namespace forms;

namespace {
constexpr Design kDesign[] = {
    {.kind = Kind::PictureBox, .name = "CurrentWordModePicture", .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .backColor = Color{0x00FFF7F0}, .visible = false, .borderStyle = BorderStyle::None},
    SentenceArea("ModeShape", 0, "CurrentWordModePicture"),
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
    // The help line's icon; it drags the window (the array is the main frame's).
    {.kind = Kind::Image, .name = "IconImage", .index = 6, .container = "CurrentWordModePicture", .left = 195, .top = 6335,
     .width = 240, .height = 240},
};
}  // namespace

FillInPage::FillInPage(Form& form)
    : built_(BuildDesign(form, kDesign)),
      CurrentWordModePicture(form.get<PictureBox>("CurrentWordModePicture")),
      CurrentWordSenLabel(form.array<Label>("CurrentWordSenLabel")),
      CurrentWordSenLine(form.array<Line>("CurrentWordSenLine")),
      CurrentWordTextLabel(form.array<Label>("CurrentWordTextLabel")),
      CurrentWordWriteText(form.get<TextBox>("CurrentWordWriteText")) {}

}  // namespace trainer
