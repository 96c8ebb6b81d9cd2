#include "window/full_text_page.h"

#include "window/page_design.h"

namespace trainer {

using namespace forms;

namespace {
constexpr Design kDesign[] = {
    {.kind = Kind::PictureBox, .name = "AllWordModePicture", .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .backColor = Color{0x00FFFFFF}, .visible = false, .borderStyle = BorderStyle::None},
    {.kind = Kind::Shape, .name = "AllWordModeShape", .container = "AllWordModePicture", .width = kPageWidth, .height = kPageHeight},
};
}  // namespace

FullTextPage::FullTextPage(Form& form)
    : built_(BuildDesign(form, kDesign)),
      AllWordModePicture(form.get<PictureBox>("AllWordModePicture")),
      AllWordModeShape(form.get<Shape>("AllWordModeShape")) {}

}  // namespace trainer
