/*
 * Sets up the follow-read page, where a learner records a sentence and compares it with the
 * lesson's reading, by building its controls from a table and binding references to them by name.
 * The table fixes the state before any recording: stop and playback of the learner's voice start
 * disabled, while recording and the standard reading are not turned off. Code that handles
 * recording has to enable and disable these buttons through the references, as nothing here
 * changes them after construction.
 */
#include "window/voice_page.h"

#include "window/page_design.h"

namespace trainer {

using namespace forms;

namespace {
// Text colour of the three sentence buttons along the bottom; the recorder's buttons in the top
// row do not use it.
constexpr Color kButtonText{0x00997352};

// The two middle recorder buttons are written out in full because they carry enabled = false. They
// are 1230 apart (1305 to 2535) and 1200 wide, which leaves a gap of 30, and they stand between
// places 0 and 3 set by TopRowButton, so a change to that helper's spacing has to be repeated
// here. All of them end where the frame starts: 45 + 375 = 420.
constexpr Design kDesign[] = {
    {.kind = Kind::PictureBox, .name = "VoiceModePicture", .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .backColor = Color{0x00FFF7EF}, .visible = false, .borderStyle = BorderStyle::None},
    {.kind = Kind::Shape, .name = "VoiceModeShape", .container = "VoiceModePicture", .left = 50, .top = 420,
     .width = 8885, .height = 5630, .backColor = Color{0x00FFFFFF}, .borderColor = Color{0x00D2BAA3},
     .backStyle = BackStyle::Opaque},
    // The recorder's commands; "停止" and "您的读音" wait for a recording.
    TopRowButton("RecordCommand", "VoiceModePicture", 0, u"录音", u""),
    {.kind = Kind::Button, .name = "RecordStopCommand", .container = "VoiceModePicture", .left = 1305, .top = 45,
     .width = 1200, .height = 375, .caption = u"停止", .enabled = false},
    {.kind = Kind::Button, .name = "UserVoiceCommand", .container = "VoiceModePicture", .left = 2535, .top = 45,
     .width = 1200, .height = 375, .caption = u"您的读音", .enabled = false},
    TopRowButton("SoftwareVoiceCommand", "VoiceModePicture", 3, u"标准读音", u""),
    // The hub gives both lines their size; they break their text within it.
    {.kind = Kind::Label, .name = "VoiceEnglishTextLabel", .container = "VoiceModePicture", .left = 480, .top = 900,
     .width = 8035, .height = 315, .font = {u"Times New Roman", 14.25, false, false, false, kCharsetAnsi},
     .foreColor = Color{0x00000000}, .wordWrap = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "VoiceChineseTextLabel", .container = "VoiceModePicture", .left = 480, .top = 1335,
     .width = 8035, .height = 630, .font = {u"新宋体", 10.5}, .foreColor = Color{0x00000000}, .wordWrap = true,
     .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "Label1", .index = 11, .container = "VoiceModePicture", .left = 480, .top = 6290,
     .font = {u"新宋体", 9}, .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Button, .name = "VoiceBegainCommand", .container = "VoiceModePicture", .left = 4725, .top = 6195,
     .width = 1200, .height = 375, .caption = u"首句", .foreColor = kButtonText},
    {.kind = Kind::Button, .name = "VoiceBackCommand1", .container = "VoiceModePicture", .left = 6165, .top = 6195,
     .width = 1200, .height = 375, .caption = u"上一句", .foreColor = kButtonText},
    {.kind = Kind::Button, .name = "VoiceNextCommand", .container = "VoiceModePicture", .left = 7605, .top = 6195,
     .width = 1200, .height = 375, .caption = u"下一句", .foreColor = kButtonText},
    // The help line's icon; it drags the window (the array is the main frame's).
    {.kind = Kind::Image, .name = "IconImage", .index = 2, .container = "VoiceModePicture", .left = 195, .top = 6245,
     .width = 240, .height = 240, .picture = "Bitmap\\help.png"},
};
}  // namespace

// BuildDesign runs first because built_ heads the class, and the lookups rely on that. No control
// of this page is an array element with a member, so get serves throughout. Each string must equal
// the table's name exactly, including the final 1 of VoiceBackCommand1; the compiler checks the
// member but not the text, so renaming a control means editing both.
VoicePage::VoicePage(Form& form)
    : built_(BuildDesign(form, kDesign)),
      VoiceModePicture(form.get<PictureBox>("VoiceModePicture")),
      VoiceModeShape(form.get<Shape>("VoiceModeShape")),
      VoiceEnglishTextLabel(form.get<Label>("VoiceEnglishTextLabel")),
      VoiceChineseTextLabel(form.get<Label>("VoiceChineseTextLabel")),
      RecordCommand(form.get<Button>("RecordCommand")),
      RecordStopCommand(form.get<Button>("RecordStopCommand")),
      UserVoiceCommand(form.get<Button>("UserVoiceCommand")),
      SoftwareVoiceCommand(form.get<Button>("SoftwareVoiceCommand")),
      VoiceBegainCommand(form.get<Button>("VoiceBegainCommand")),
      VoiceBackCommand1(form.get<Button>("VoiceBackCommand1")),
      VoiceNextCommand(form.get<Button>("VoiceNextCommand")) {}

}  // namespace trainer
