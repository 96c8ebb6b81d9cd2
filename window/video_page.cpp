#include "window/video_page.h"

#include "window/page_design.h"

namespace trainer {

using namespace forms;

namespace {
constexpr Design kDesign[] = {
    {.kind = Kind::PictureBox, .name = "VideoModePicture", .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .backColor = Color{0x00FFFFFF}, .visible = false, .borderStyle = BorderStyle::None},
};
}  // namespace

VideoPage::VideoPage(Form& form)
    : built_(BuildDesign(form, kDesign)),
      VideoModePicture(form.get<PictureBox>("VideoModePicture")) {}

}  // namespace trainer
