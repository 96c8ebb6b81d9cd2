#include "window/pen_page.h"

#include "window/page_design.h"

namespace trainer {

using namespace forms;

namespace {
constexpr Design kDesign[] = {
    {.kind = Kind::PictureBox, .name = "WriteModePicture", .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .backColor = Color{0x00FFFFFF}, .visible = false, .borderStyle = BorderStyle::None},
    {.kind = Kind::Shape, .name = "WriteModeShape", .container = "WriteModePicture", .width = kPageWidth, .height = kPageHeight},
};
}  // namespace

PenPage::PenPage(Form& form)
    : built_(BuildDesign(form, kDesign)),
      WriteModePicture(form.get<PictureBox>("WriteModePicture")),
      WriteModeShape(form.get<Shape>("WriteModeShape")) {}

}  // namespace trainer
