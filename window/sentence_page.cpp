#include "window/sentence_page.h"

#include "window/page_design.h"

namespace trainer {

using namespace forms;

namespace {
constexpr Design kDesign[] = {
    {.kind = Kind::PictureBox, .name = "SenModePicture", .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .backColor = Color{0x00FFFFFF}, .visible = false, .borderStyle = BorderStyle::None},
    {.kind = Kind::Shape, .name = "SenModeShape", .container = "SenModePicture", .width = kPageWidth, .height = kPageHeight},
};
}  // namespace

SentencePage::SentencePage(Form& form)
    : built_(BuildDesign(form, kDesign)),
      SenModePicture(form.get<PictureBox>("SenModePicture")),
      SenModeShape(form.get<Shape>("SenModeShape")) {}

}  // namespace trainer
