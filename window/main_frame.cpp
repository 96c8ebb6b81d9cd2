/*
 * Builds what surrounds the pages: the header with its tabs and window buttons, the lesson tree,
 * the word card, the hint box and two media players. Two small helpers compute the tab and caption
 * rows, so the table is complete at compile time. The constructor builds the table first, then
 * looks the controls up by name, then creates the players, which are not table rows and need
 * containers that already exist. Several arrays, such as Label1 and IconImage, are shared with the
 * pages, which add elements of their own under other index numbers.
 */
#include "window/main_frame.h"

#include <memory>

#include "platform/host.h"
#include "platform/media/backend.h"
#include "window/page_design.h"

namespace trainer {

using namespace forms;

namespace {
// The tabs start where the title buttons end, 0 + 330, and finish at 330 + 1095 = 1425, which is
// also the Top of the tree and of the pictures over it. Moving the tabs means moving those too.
constexpr Twips kTabTop = 330;
constexpr Twips kTabWidth = 1005;
constexpr Twips kTabHeight = 1095;
constexpr Twips kTabCaptionTop = 1125;
// Four characters of 9 pt take about 4 x 180 = 720 twips, which leaves 285 of a 1005 wide tab; 135
// is a little under half of that. A caption of another length needs its own indent.
constexpr Twips kTabCaptionIndent = 135;  // four characters of 9 pt centred on a tab
constexpr DesignFont kTabCaptionFont{u"新宋体", 9};
constexpr Twips kTitleButtonTop = 0;
constexpr Twips kTitleButtonHeight = 330;

// A tab picture, and its caption over the tab's lower part.
constexpr std::string_view kTabPictures[] = {"",
                                              "Bitmap\\tab1.png",
                                              "Bitmap\\tab2.png",
                                              "Bitmap\\tab3.png",
                                              "Bitmap\\tab4.png",
                                              "Bitmap\\tab5.png",
                                              "Bitmap\\tab6.png",
                                              "Bitmap\\tab7.png",
                                              "Bitmap\\tab8.png",
                                              "Bitmap\\tab9.png"};
// The index serves both as the TabImage element and as the position in kTabPictures, whose entry 0
// is blank so that numbering starts at 1. It must lie in 1 to 9; a larger one in the constant
// table does not compile.
constexpr Design Tab(int index, Twips left, Twips width = kTabWidth) {
    return {.kind = Kind::Image, .name = "TabImage", .index = index, .left = left, .top = kTabTop, .width = width,
            .height = kTabHeight, .pointer = MousePointer::Custom, .picture = kTabPictures[index]};
}
// Here index is the Label1 element, unrelated to the tab's number, and must differ from the Label1
// numbers used by the pages. tab_left has to repeat the tab's own left: for the tab at 1262 the
// caption stands at 1262 + 135 = 1397.
constexpr Design TabCaption(int index, Twips tab_left, std::u16string_view text) {
    return {.kind = Kind::Label, .name = "Label1", .index = index, .left = tab_left + kTabCaptionIndent,
            .top = kTabCaptionTop, .caption = text, .font = kTabCaptionFont, .autoSize = true,
            .backStyle = BackStyle::Transparent};
}

// Row order matters twice: a container comes before its children, and a later row stands in front
// of an earlier one, which is why the captions follow the tabs. Neighbouring tabs leave a gap of
// 122, as in 135 + 1005 = 1140 to 1262, and tab 1 is 1020 wide, so the tab after it starts at
// 2404. Tabs 4 and 7 share one place, and so do MaxCommand and NormalCommand; showing one of a
// pair calls for hiding the other. The title buttons adjoin: 10305, 10800, 11295, ending at 12000.
constexpr Design kDesign[] = {
    {.kind = Kind::PictureBox, .name = "SoftPicture", .left = 0, .top = -700, .width = 2000, .height = 600},
    {.kind = Kind::ImageList, .name = "ImageList1", .container = "SoftPicture"},
    {.kind = Kind::TreeView, .name = "TreeView1", .left = 15, .top = 1425, .width = 2865, .height = 6725},
    {.kind = Kind::PictureBox, .name = "Picture8", .left = 15, .top = 1425, .width = 2880, .height = 2325,
     .backColor = Color{0x00D0D0D0}, .borderStyle = BorderStyle::None},
    {.kind = Kind::PictureBox, .name = "Picture6", .left = 15, .top = 1425, .width = 2865, .height = 2310,
     .borderStyle = BorderStyle::None},
    // Decoration pieces: the right end of the header band, a piece of a vertical strip and a piece of
    // the bottom band. The first maximise tiles copies of each along the larger window's edges.
    {.kind = Kind::Image, .name = "FaceImage", .index = 0, .left = 11160, .top = 0, .width = 840, .height = 1425,
     .picture = "Bitmap\\face.png"},
    {.kind = Kind::Image, .name = "Image6", .index = 0, .left = 2475, .top = 7100, .width = 330, .height = 1035,
     .picture = "Bitmap\\strip.png"},
    {.kind = Kind::Image, .name = "Image5", .index = 0, .left = 0, .top = 8115, .width = 2400, .height = 435,
     .picture = "Bitmap\\band.png", .visible = false},
    // The marker lies behind the tabs, so a click on the current tab still reaches the tab.
    {.kind = Kind::Image, .name = "CurrentSelectImage", .left = 135, .top = kTabTop, .width = 1110, .height = 1050,
     .picture = "Bitmap\\tabmark.png"},
    {.kind = Kind::Shape, .name = "TabShape", .left = 135, .top = kTabTop, .width = 1005, .height = 1065,
     .borderColor = Color{0x00FFC0C0}, .visible = false, .shape = ShapeType::RoundedRectangle},
    // On screen, left to right: 2, 1, 3, 8, 6, 9, 4 or 7, 5.
    Tab(1, 1262, 1020),
    Tab(2, 135),
    Tab(3, 2404),
    Tab(4, 6912),
    Tab(5, 8040),
    Tab(6, 4658),
    Tab(7, 6912),
    Tab(8, 3531),
    Tab(9, 5785),
    TabCaption(17, 1262, u"全文浏览"),
    TabCaption(21, 135, u"句子学习"),
    TabCaption(18, 2404, u"英汉互译"),
    TabCaption(15, 6912, u"听写练习"),  // shared by the two dictation tabs
    TabCaption(44, 8040, u"视频播放"),
    TabCaption(22, 4658, u"跟读对比"),
    TabCaption(40, 3531, u"句子回想"),
    TabCaption(47, 5785, u"单词填空"),
    // Covers the video tab for books without video; the lesson load shows and hides it.
    {.kind = Kind::Image, .name = "IconImage", .index = 7, .left = 7980, .top = 0, .width = 1215, .height = 1425,
     .picture = "Bitmap\\novideo.png"},
    // The window's own buttons on the header's title strip, each with a lighter picture under the
    // pointer.
    {.kind = Kind::Button, .name = "MiniCommand", .left = 10305, .top = kTitleButtonTop, .width = 495,
     .height = kTitleButtonHeight, .toolTip = u"最小化", .picture = "Bitmap\\min.png",
     .hoverPicture = "Bitmap\\min_hover.png"},
    {.kind = Kind::Button, .name = "MaxCommand", .left = 10800, .top = kTitleButtonTop, .width = 495,
     .height = kTitleButtonHeight, .toolTip = u"最大化", .picture = "Bitmap\\max.png",
     .hoverPicture = "Bitmap\\max_hover.png"},
    {.kind = Kind::Button, .name = "NormalCommand", .left = 10800, .top = kTitleButtonTop, .width = 495,
     .height = kTitleButtonHeight, .toolTip = u"还原", .picture = "Bitmap\\restore.png", .visible = false,
     .hoverPicture = "Bitmap\\restore_hover.png"},
    {.kind = Kind::Button, .name = "ExitCommand", .left = 11295, .top = kTitleButtonTop, .width = 705,
     .height = kTitleButtonHeight, .toolTip = u"退出", .picture = "Bitmap\\exit.png",
     .hoverPicture = "Bitmap\\exit_hover.png"},
    // The strip left of the window buttons with the label that starts the sentence bar.
    {.kind = Kind::PictureBox, .name = "Picture1", .left = 8955, .top = 45, .width = 1080, .height = 240,
     .backColor = Color{0x00B48246}, .borderStyle = BorderStyle::None},
    {.kind = Kind::Label, .name = "MiniLabel", .container = "Picture1", .left = 360, .top = 30, .caption = u"迷你",
     .font = {u"新宋体", 9}, .foreColor = Color{0x00FFFFFF}, .pointer = MousePointer::Custom,
     .mouseIcon = "hand.cur", .autoSize = true, .backStyle = BackStyle::Transparent},
    // The support e-mail link on the bottom line, beside the version line.
    {.kind = Kind::Label, .name = "mailLabel", .left = 2550, .top = 8265, .width = 90, .height = 180,
     .pointer = MousePointer::Custom, .mouseIcon = "hand.cur", .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "Label2", .left = 240, .top = 8265, .caption = u"版本 1.0", .font = {u"新宋体", 9},
     .autoSize = true, .backStyle = BackStyle::Transparent},
    // The word card, hidden; start-up brings it in front of the pages.
    {.kind = Kind::PictureBox, .name = "WordPicture", .width = 2295, .height = 1350, .backColor = sys::Window,
     .visible = false, .borderStyle = BorderStyle::None},
    {.kind = Kind::Shape, .name = "Shape1", .container = "WordPicture", .width = 2295, .height = 1350},
    {.kind = Kind::Label, .name = "WordEnglishTextLabel", .container = "WordPicture", .left = 195, .top = 120,
     .font = {u"新宋体", 14.25}, .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "WordPronTextLabel", .container = "WordPicture", .left = 195, .top = 510,
     .font = {u"pron", 9.75, true}, .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "WordChineseTextLabel", .container = "WordPicture", .left = 210, .top = 870,
     .width = 1980, .height = 435, .font = {u"新宋体", 9}, .wordWrap = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "WebWordFindLabel", .container = "WordPicture", .left = 1620, .top = 195,
     .caption = u"<词典>", .font = {u"新宋体", 9}, .foreColor = Color{0x00400000}, .pointer = MousePointer::Custom,
     .mouseIcon = "hand.cur", .autoSize = true, .backStyle = BackStyle::Transparent},
    // The hint box of the dictation and recall pages: a child of the window, so it can stand over any page.
    {.kind = Kind::PictureBox, .name = "WordCuePicture", .width = 3045, .height = 2400, .backColor = sys::Window,
     .visible = false, .borderStyle = BorderStyle::None},
    {.kind = Kind::Label, .name = "CueWordTextLabel", .container = "WordCuePicture", .left = 960, .top = 1980,
     .font = {u"新宋体", 9}, .autoSize = true, .backStyle = BackStyle::Transparent},
};
}  // namespace

// Creates a player, gives it to the form and places it; left and top count from the container's
// corner.
media::MediaPlayer& AddPlayer(Form& form, std::string name, Control& container, Twips left, Twips top, Twips width,
                              Twips height) {
    // The backend needs the name here, before the next statement moves it away.
    auto player = std::make_unique<media::MediaPlayer>(form.host().media().createPlayer(name));
    // The form takes ownership, so player is empty from here on and the control must be used
    // through added. The cast is valid because the adopted object is the MediaPlayer made just
    // above.
    auto& added = static_cast<media::MediaPlayer&>(form.adopt(std::move(player), std::move(name), &container));
    added.setLeft(left);
    added.setTop(top);
    added.setWidth(width);
    added.setHeight(height);
    return added;
}

// As built_ is initialized first, the table's controls exist when they are looked up. The two
// players come last because their containers, Picture6 and SoftPicture, are themselves references
// bound here, so the class must declare those ahead of the players. WindowsMediaPlayer3 is larger
// than Picture6 on purpose of position: from -150 it reaches 3065 against a width of 2865, and
// from -90 it reaches 2390 against 2310, so its edges fall outside the container on all four
// sides.
MainFrameControls::MainFrameControls(Form& form)
    : built_(BuildDesign(form, kDesign)),
      SoftPicture(form.get<PictureBox>("SoftPicture")),
      TreeView1(form.get<TreeView>("TreeView1")),
      Picture8(form.get<PictureBox>("Picture8")),
      Picture6(form.get<PictureBox>("Picture6")),
      ImageList1(form.get<ImageList>("ImageList1")),
      CurrentSelectImage(form.get<Image>("CurrentSelectImage")),
      TabShape(form.get<Shape>("TabShape")),
      TabImage(form.array<Image>("TabImage")),
      IconImage(form.array<Image>("IconImage")),
      Label1(form.array<Label>("Label1")),
      MiniCommand(form.get<Button>("MiniCommand")),
      MaxCommand(form.get<Button>("MaxCommand")),
      NormalCommand(form.get<Button>("NormalCommand")),
      ExitCommand(form.get<Button>("ExitCommand")),
      Picture1(form.get<PictureBox>("Picture1")),
      MiniLabel(form.get<Label>("MiniLabel")),
      mailLabel(form.get<Label>("mailLabel")),
      Label2(form.get<Label>("Label2")),
      FaceImage(form.array<Image>("FaceImage")),
      Image6(form.array<Image>("Image6")),
      Image5(form.array<Image>("Image5")),
      WordPicture(form.get<PictureBox>("WordPicture")),
      Shape1(form.get<Shape>("Shape1")),
      WordEnglishTextLabel(form.get<Label>("WordEnglishTextLabel")),
      WordPronTextLabel(form.get<Label>("WordPronTextLabel")),
      WordChineseTextLabel(form.get<Label>("WordChineseTextLabel")),
      WebWordFindLabel(form.get<Label>("WebWordFindLabel")),
      WordCuePicture(form.get<PictureBox>("WordCuePicture")),
      CueWordTextLabel(form.get<Label>("CueWordTextLabel")),
      WindowsMediaPlayer3(AddPlayer(form, "WindowsMediaPlayer3", Picture6, -150, -90, 3215, 2480)),
      WindowsMediaPlayer2(AddPlayer(form, "WindowsMediaPlayer2", SoftPicture, 0, 0, 15, 15)) {
    // Its container SoftPicture already lies above the window, ending at -700 + 600 = -100; hiding
    // the player keeps it out of sight even if that picture is moved.
    WindowsMediaPlayer2.setVisible(false);
    // The tree's pictures: 1 for a lesson node, 2 for a book node.
    ImageList1.addImage("Bitmap\\lesson.png");
    // Images are numbered in the order they are added, so swapping these two calls would swap the
    // icons of lessons and books in the tree.
    ImageList1.addImage("Bitmap\\book.png");
}

}  // namespace trainer
