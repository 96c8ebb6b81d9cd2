#include "window/recall_page.h"

#include "window/page_design.h"

namespace trainer {

using namespace forms;

namespace {
constexpr Design kDesign[] = {
    {.kind = Kind::PictureBox, .name = "ClickWordModePicture", .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .backColor = Color{0x00FFFFFF}, .visible = false, .borderStyle = BorderStyle::None},
};
}  // namespace

RecallPage::RecallPage(Form& form)
    : built_(BuildDesign(form, kDesign)),
      ClickWordModePicture(form.get<PictureBox>("ClickWordModePicture")) {}

}  // namespace trainer
