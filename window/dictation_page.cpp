#include "window/dictation_page.h"

#include "window/page_design.h"

namespace trainer {

using namespace forms;

namespace {
constexpr Design kDesign[] = {
    {.kind = Kind::PictureBox, .name = "WriteWordModePicture", .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .backColor = Color{0x00FFFFFF}, .visible = false, .borderStyle = BorderStyle::None},
    {.kind = Kind::Shape, .name = "WriteWordModeShape", .container = "WriteWordModePicture", .width = kPageWidth, .height = kPageHeight},
};
}  // namespace

DictationPage::DictationPage(Form& form)
    : built_(BuildDesign(form, kDesign)),
      WriteWordModePicture(form.get<PictureBox>("WriteWordModePicture")),
      WriteWordModeShape(form.get<Shape>("WriteWordModeShape")) {}

}  // namespace trainer
