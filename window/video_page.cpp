/*
 * Lays out the video page as a stack of player, subtitle strips, timeline and control bar, and
 * binds references to the parts. Two sources feed it: the table describes the ordinary controls,
 * while the media player is added by a separate call during construction. That call needs the
 * page's picture box as its parent, so the table has to be built and VideoModePicture bound before
 * the player can be made. Playback and subtitles are driven from elsewhere through the references,
 * and the page itself keeps no playing position or current sentence.
 */
#include "window/video_page.h"

#include "window/main_frame.h"
#include "window/page_design.h"

namespace trainer {

using namespace forms;

namespace {
// The vertical places depend on each other. The rule at 345 is 15 high and ends at 360, where the
// player begins. The Chinese strip ends at 5085 + 660 = 5745, which is the top of the timeline
// markers. On the control bar the sentence buttons run on from one another: 1335 + 630 = 1965,
// 1965 + 750 = 2715, then play or pause, then 3360 + 750 = 4110. The pause button starts hidden,
// and because it has the same place as play, code that shows one must hide the other. Shifting a
// single row therefore opens a gap or an overlap.
constexpr Design kDesign[] = {
    {.kind = Kind::PictureBox, .name = "VideoModePicture", .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .backColor = Color{0x00F9F0E7}, .visible = false, .borderStyle = BorderStyle::None},
    {.kind = Kind::Label, .name = "Label1", .index = 45, .container = "VideoModePicture", .left = 195, .top = 105,
     .font = {u"新宋体", 10.5, true}, .autoSize = true, .backStyle = BackStyle::Transparent},
    // A thin rule over the player, as wide as it.
    {.kind = Kind::Label, .name = "Label1", .index = 50, .container = "VideoModePicture", .left = 75, .top = 345,
     .width = 8970, .height = 15, .backColor = Color{0x00DFC1AC}, .backStyle = BackStyle::Opaque},
    // Template of the timeline markers, one per sentence.
    {.kind = Kind::Label, .name = "Label3", .index = 0, .container = "VideoModePicture", .left = -45, .top = 5745,
     .width = 135, .height = 45, .foreColor = Color{0x00DFC1AC}, .backColor = Color{0x00DFC1AC},
     .pointer = MousePointer::Custom, .visible = false, .backStyle = BackStyle::Opaque},
    // The control bar; its play and pause buttons share one place, one of them shown.
    {.kind = Kind::PictureBox, .name = "Picture4", .container = "VideoModePicture", .left = 1515, .top = 5975,
     .width = 6015, .height = 730, .borderStyle = BorderStyle::None},
    {.kind = Kind::Button, .name = "VideoReadCommand", .container = "Picture4", .left = 2715, .width = 660,
     .height = 735, .toolTip = u"播放", .picture = "Bitmap\\play.png"},
    {.kind = Kind::Button, .name = "VideoPauseCommand", .container = "Picture4", .left = 2715, .width = 660,
     .height = 735, .toolTip = u"暂停", .picture = "Bitmap\\pause.png", .visible = false},
    // The English and Chinese subtitle strips under the player.
    {.kind = Kind::PictureBox, .name = "Picture2", .container = "VideoModePicture", .left = 75, .top = 4200,
     .width = 8970, .height = 930, .backColor = Color{0x00000000}, .borderStyle = BorderStyle::None},
    {.kind = Kind::Label, .name = "VideoWordLabel", .index = 0, .container = "Picture2", .left = 90, .top = 45,
     .caption = u"w", .font = {u"微软雅黑", 14.25}, .foreColor = Color{0x00FFFFFF}, .pointer = MousePointer::Custom,
     .visible = false, .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::PictureBox, .name = "Picture3", .container = "VideoModePicture", .left = 75, .top = 5085,
     .width = 8970, .height = 660, .backColor = Color{0x00000000}, .borderStyle = BorderStyle::None},
    {.kind = Kind::Label, .name = "VideoChineseLabel", .container = "Picture3", .left = 300, .top = 30,
     .font = {u"新宋体", 10.5}, .foreColor = Color{0x00FFFFFF}, .backColor = Color{0x00000000}, .autoSize = true},
    // The strips' switches on the control bar.
    {.kind = Kind::Image, .name = "Image12", .container = "Picture4", .left = 375, .top = 255, .width = 225,
     .height = 240, .toolTip = u"显示/隐藏英文", .pointer = MousePointer::Custom},
    {.kind = Kind::Image, .name = "Image13", .container = "Picture4", .left = 855, .top = 255, .width = 225,
     .height = 240, .toolTip = u"显示/隐藏中文", .pointer = MousePointer::Custom},
    // The bar's sentence buttons; their tooltips are their only text.
    {.kind = Kind::Button, .name = "VideoBegainCommand", .container = "Picture4", .left = 1335, .top = 120,
     .width = 630, .height = 480, .toolTip = u"停止播放并回到首句", .picture = "Bitmap\\first.png"},
    {.kind = Kind::Button, .name = "VideoBackCommand", .container = "Picture4", .left = 1965, .top = 120,
     .width = 750, .height = 480, .toolTip = u"上一句", .picture = "Bitmap\\back.png"},
    {.kind = Kind::Button, .name = "VideoNextCommand", .container = "Picture4", .left = 3360, .top = 120,
     .width = 750, .height = 480, .toolTip = u"下一句", .picture = "Bitmap\\next.png"},
    {.kind = Kind::Button, .name = "VideoPlayCommand", .container = "Picture4", .left = 4110, .top = 120,
     .width = 555, .height = 480, .toolTip = u"复读当前句子", .picture = "Bitmap\\replay.png"},
    // The timeline's tooltip: the English of the hovered marker's sentence, over the control bar.
    {.kind = Kind::PictureBox, .name = "Picture5", .container = "VideoModePicture", .left = 60, .top = 6420,
     .width = 8415, .height = 375, .backColor = sys::InfoBackground, .visible = false,
     .borderStyle = BorderStyle::Single},
    {.kind = Kind::Label, .name = "Label4", .container = "Picture5", .left = 135, .top = 75,
     .foreColor = sys::InfoText, .autoSize = true, .backStyle = BackStyle::Transparent},
};
}  // namespace

// Declaration order matters twice here. built_ precedes the references, so the controls exist when
// they are looked up, and VideoModePicture precedes WindowsMediaPlayer1, so the parent handed to
// AddPlayer is already a bound reference; reordering these members in the class would break that
// even with this list unchanged. The player's place is given as left 75, top 360, width 8970 and
// height 4275, and has to be kept in step with the table by hand, since the rule above it and both
// strips use the same left edge and width. Label3 and VideoWordLabel are arrays that start with
// their hidden template at element 0.
VideoPage::VideoPage(Form& form)
    : built_(BuildDesign(form, kDesign)),
      VideoModePicture(form.get<PictureBox>("VideoModePicture")),
      Label3(form.array<Label>("Label3")),
      Picture4(form.get<PictureBox>("Picture4")),
      VideoReadCommand(form.get<Button>("VideoReadCommand")),
      VideoPauseCommand(form.get<Button>("VideoPauseCommand")),
      WindowsMediaPlayer1(AddPlayer(form, "WindowsMediaPlayer1", VideoModePicture, 75, 360, 8970, 4275)),
      Picture2(form.get<PictureBox>("Picture2")),
      VideoWordLabel(form.array<Label>("VideoWordLabel")),
      Picture3(form.get<PictureBox>("Picture3")),
      VideoChineseLabel(form.get<Label>("VideoChineseLabel")),
      Image12(form.get<Image>("Image12")),
      Image13(form.get<Image>("Image13")),
      VideoBegainCommand(form.get<Button>("VideoBegainCommand")),
      VideoBackCommand(form.get<Button>("VideoBackCommand")),
      VideoNextCommand(form.get<Button>("VideoNextCommand")),
      VideoPlayCommand(form.get<Button>("VideoPlayCommand")),
      Picture5(form.get<PictureBox>("Picture5")),
      Label4(form.get<Label>("Label4")) {}

}  // namespace trainer
