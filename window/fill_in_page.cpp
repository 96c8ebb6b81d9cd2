#include "window/fill_in_page.h"

#include "window/page_design.h"

namespace trainer {

using namespace forms;

namespace {
constexpr Design kDesign[] = {
    {.kind = Kind::PictureBox, .name = "CurrentWordModePicture", .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .backColor = Color{0x00FFFFFF}, .visible = false, .borderStyle = BorderStyle::None},
};
}  // namespace

FillInPage::FillInPage(Form& form)
    : built_(BuildDesign(form, kDesign)),
      CurrentWordModePicture(form.get<PictureBox>("CurrentWordModePicture")) {}

}  // namespace trainer
