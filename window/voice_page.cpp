#include "window/voice_page.h"

#include "window/page_design.h"

namespace trainer {

using namespace forms;

namespace {
constexpr Design kDesign[] = {
    {.kind = Kind::PictureBox, .name = "VoiceModePicture", .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .backColor = Color{0x00FFFFFF}, .visible = false, .borderStyle = BorderStyle::None},
    {.kind = Kind::Shape, .name = "VoiceModeShape", .container = "VoiceModePicture", .width = kPageWidth, .height = kPageHeight},
};
}  // namespace

VoicePage::VoicePage(Form& form)
    : built_(BuildDesign(form, kDesign)),
      VoiceModePicture(form.get<PictureBox>("VoiceModePicture")),
      VoiceModeShape(form.get<Shape>("VoiceModeShape")) {}

}  // namespace trainer
