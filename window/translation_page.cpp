#include "window/translation_page.h"

#include "window/page_design.h"

namespace trainer {

using namespace forms;

namespace {
constexpr Design kDesign[] = {
    {.kind = Kind::PictureBox, .name = "TextModePicture", .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .backColor = Color{0x00FFFFFF}, .visible = false, .borderStyle = BorderStyle::None},
    {.kind = Kind::Shape, .name = "TextModeShape", .container = "TextModePicture", .width = kPageWidth, .height = kPageHeight},
};
}  // namespace

TranslationPage::TranslationPage(Form& form)
    : built_(BuildDesign(form, kDesign)),
      TextModePicture(form.get<PictureBox>("TextModePicture")),
      TextModeShape(form.get<Shape>("TextModeShape")) {}

}  // namespace trainer
