/*
 * Builds the bar's form from one constexpr table of control designs and binds every reference
 * member to the control it names. The base form is constructed first, the first member's
 * initialiser then builds the table, and the later initialisers look up what was built. The player
 * and the sound effects come from the host's media backend instead of the table. Controls placed
 * far below the window's height are real controls that keep the bar's state in their texts,
 * selections and enabled flags. No event handler is attached here.
 */
#include "mini/bar_window.h"

#include <memory>
#include <string>

#include "platform/forms/design.h"
#include "platform/host.h"
#include "platform/media/backend.h"

namespace mini {

namespace {

using namespace forms;

// The bytes run blue, green, red from the high end, so B5 66 2E is a blue.
constexpr Color kStripBlue{0x00B5662E};
constexpr Color kWhite{0x00FFFFFF};
constexpr Twips kHolderTop = 3000;  // below the tallest bar: never seen

// Shared by Label1 and the typing box Text2, so both show English text in the same face and size.
constexpr DesignFont kEnglishFont{u"Times New Roman", 14.25, false, false, false, kCharsetAnsi};
constexpr DesignFont kChineseFont{u"新宋体", 10.5};

// The names are the only link to the constructor's look-ups, so a renamed row needs the same
// change there. The starting values must agree with each other: Check2 is 1 and AR9 is checked,
// and Command1, Command2, AR2 and AR3 all start disabled. Mind the crossed numbers: AR2 and
// Command2 go back, AR3 and Command1 go forward. The title buttons are placed from the right edge:
// with a width of 2560, button 0 spans 1885 to 2530 and button 1 spans 1420 to 1885, so they touch
// without overlapping.
constexpr Design kDesign[] = {
    // The background picture's title strip, 1484 x 23 pixels, drawn first so everything lies on it.
    {.kind = Kind::Shape, .name = "TitleStrip", .left = 0, .top = 0, .width = 22260, .height = 345,
     .backColor = kStripBlue, .borderColor = kStripBlue, .backStyle = BackStyle::Opaque},
    {.kind = Kind::Image, .name = "Image23", .left = 60, .top = 75, .width = 240, .height = 240,
     .picture = "Bitmap\\bar.png"},
    {.kind = Kind::Label, .name = "Label27", .left = 345, .top = 90, .caption = u"Velmora", .font = {u"新宋体", 9, true},
     .foreColor = kWhite, .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "Label1", .left = kLineLeft, .top = kEnglishTopWithChinese, .font = kEnglishFont,
     .foreColor = Color{0x00000000}, .autoSize = true, .backStyle = BackStyle::Transparent},
    {.kind = Kind::Label, .name = "Label2", .left = kLineLeft, .top = 770, .font = kChineseFont,
     .foreColor = Color{0x00000000}, .autoSize = true, .backStyle = BackStyle::Transparent},
    // The title buttons: a white mark on the strip, lighter (closing: red) under the pointer.
    {.kind = Kind::Button, .name = "Command17", .index = 0, .left = kBarMinWidth - 675, .top = -15, .width = 645,
     .height = 315, .font = {u"Arial", 10.5, true}, .foreColor = kWhite, .backColor = kStripBlue,
     .toolTip = u"关闭", .picture = "Bitmap\\bar_close.png", .hoverPicture = "Bitmap\\bar_close_hover.png"},
    {.kind = Kind::Button, .name = "Command17", .index = 1, .left = kBarMinWidth - 1140, .top = -15, .width = 465,
     .height = 315, .font = {u"Arial", 10.5, true}, .foreColor = kWhite, .backColor = kStripBlue,
     .toolTip = u"最小化", .picture = "Bitmap\\bar_min.png", .hoverPicture = "Bitmap\\bar_min_hover.png"},
    {.kind = Kind::Line, .name = "Line1", .borderColor = Color{0x0099A8AC}, .x1 = 30, .y1 = 1390, .x2 = 17250,
     .y2 = 1390},

    // Data holders and the hidden commands.
    {.kind = Kind::ComboBox, .name = "Combo1", .left = 0, .top = kHolderTop, .width = 1500, .height = 300},
    {.kind = Kind::ComboBox, .name = "Combo6", .left = 1600, .top = kHolderTop, .width = 1500, .height = 300},
    {.kind = Kind::ComboBox, .name = "Combo2", .left = 3200, .top = kHolderTop, .width = 600, .height = 300,
     .caption = u"1"},
    {.kind = Kind::ComboBox, .name = "Combo3", .left = 3900, .top = kHolderTop, .width = 600, .height = 300,
     .caption = u"0"},
    {.kind = Kind::ListBox, .name = "List1", .left = 0, .top = kHolderTop + 400, .width = 1500, .height = 600},
    {.kind = Kind::CheckBox, .name = "Check1", .left = 1600, .top = kHolderTop + 400, .width = 1200, .height = 255,
     .caption = u"显示英文句子", .value = 1},
    {.kind = Kind::CheckBox, .name = "Check2", .left = 1600, .top = kHolderTop + 700, .width = 1200, .height = 255,
     .caption = u"显示中文句子", .value = 1},
    {.kind = Kind::Label, .name = "Label3", .left = 2900, .top = kHolderTop + 400, .caption = u"0", .autoSize = true},
    {.kind = Kind::Label, .name = "Label4", .left = 2900, .top = kHolderTop + 700, .caption = u"0", .autoSize = true},
    {.kind = Kind::Button, .name = "Command1", .left = 0, .top = kHolderTop + 1100, .width = 900, .height = 315,
     .caption = u"下一句", .enabled = false, .disabledForeColor = Color{0x00808080}},
    {.kind = Kind::Button, .name = "Command2", .left = 1000, .top = kHolderTop + 1100, .width = 900, .height = 315,
     .caption = u"上一句", .enabled = false, .disabledForeColor = Color{0x00808080}},
    {.kind = Kind::Button, .name = "Command3", .left = 2000, .top = kHolderTop + 1100, .width = 900, .height = 315,
     .caption = u"首句"},
    {.kind = Kind::Button, .name = "Command4", .left = 3000, .top = kHolderTop + 1100, .width = 900, .height = 315,
     .caption = u"朗读"},
    {.kind = Kind::Button, .name = "Command5", .left = 4000, .top = kHolderTop + 1100, .width = 900, .height = 315,
     .caption = u"提示"},
    {.kind = Kind::TextBox, .name = "Text2", .left = 0, .top = kHolderTop + 1500, .width = 6000, .height = 615,
     .font = kEnglishFont, .multiLine = true, .borderStyle = BorderStyle::None},

    {.kind = Kind::Menu, .name = "AR1", .caption = u"AR1", .visible = false},
    // Back and Next are off until a lesson is loaded.
    {.kind = Kind::Menu, .name = "AR2", .container = "AR1", .caption = u"上一句(&B)", .enabled = false},
    {.kind = Kind::Menu, .name = "AR3", .container = "AR1", .caption = u"下一句(&N)", .enabled = false},
    {.kind = Kind::Menu, .name = "AR6", .container = "AR1", .caption = u"朗读(&R)"},
    {.kind = Kind::Menu, .name = "AR7", .container = "AR1", .caption = u"-"},
    {.kind = Kind::Menu, .name = "AR9", .container = "AR1", .caption = u"中文(&C)", .checked = true},
    {.kind = Kind::Menu, .name = "AR5", .container = "AR1", .caption = u"选项(&S)"},
    {.kind = Kind::Menu, .name = "AR8", .container = "AR1", .caption = u"-"},
    {.kind = Kind::Menu, .name = "AR4", .container = "AR1", .caption = u"退出(&E)"},

    {.kind = Kind::Timer, .name = "Timer1", .interval_ms = 30},
    {.kind = Kind::Timer, .name = "Timer2", .interval_ms = 10},
    {.kind = Kind::Timer, .name = "Timer3", .interval_ms = 10},
};

// The form part of the window; the members below are bound to controls built on it.
Form& Built(Form& form) {
    // Returning the form lets the build sit inside a member initialiser, ahead of the first
    // look-up. Call it once per form, since each call builds the whole table.
    form.build(kDesign);
    return form;
}

// The player lies below the strip: a video lesson is heard, never seen.
media::MediaPlayer& AddPlayer(Form& form, std::string name) {
    // The name is used twice: the backend gets it here, and only the next statement moves it away.
    // Swapping the two would create the player under a moved-from name.
    auto player = std::make_unique<media::MediaPlayer>(form.host().media().createPlayer(name));
    // The form takes ownership and hands back a reference to the base type. The downcast holds
    // because the object adopted is the MediaPlayer made just above.
    auto& added = static_cast<media::MediaPlayer&>(form.adopt(std::move(player), std::move(name)));
    // Spans 5000 to 6200 across and 3000 to 3900 down, right of Combo3, which ends at 4500, and
    // above Text2, which starts at 4500.
    added.setLeft(5000);
    added.setTop(kHolderTop);
    added.setWidth(1200);
    added.setHeight(900);
    return added;
}

}  // namespace

// Members are initialised in the order the header declares them, whatever the order of this list.
// TitleStrip must therefore stay the first declared control: a reference moved ahead of it would
// be looked up before Built has made any control. Command17 binds the whole array, and its buttons
// are then reached by index.
BarWindow::BarWindow(platform::Host& host)
    : forms::Form(host, "Form1"),
      TitleStrip(Built(*this).get<Shape>("TitleStrip")),
      Image23(get<Image>("Image23")),
      Label27(get<Label>("Label27")),
      Label1(get<Label>("Label1")),
      Label2(get<Label>("Label2")),
      Command17(array<Button>("Command17")),
      Line1(get<Line>("Line1")),
      Combo1(get<ComboBox>("Combo1")),
      Combo6(get<ComboBox>("Combo6")),
      Combo2(get<ComboBox>("Combo2")),
      Combo3(get<ComboBox>("Combo3")),
      List1(get<ListBox>("List1")),
      Check1(get<CheckBox>("Check1")),
      Check2(get<CheckBox>("Check2")),
      Label3(get<Label>("Label3")),
      Label4(get<Label>("Label4")),
      Command1(get<Button>("Command1")),
      Command2(get<Button>("Command2")),
      Command3(get<Button>("Command3")),
      Command4(get<Button>("Command4")),
      Command5(get<Button>("Command5")),
      Text2(get<TextBox>("Text2")),
      AR1(menu("AR1")),
      AR2(menu("AR2")),
      AR3(menu("AR3")),
      AR6(menu("AR6")),
      AR9(menu("AR9")),
      AR5(menu("AR5")),
      AR4(menu("AR4")),
      Timer1(timer("Timer1")),
      Timer2(timer("Timer2")),
      Timer3(timer("Timer3")),
      WindowsMediaPlayer1(AddPlayer(*this, "WindowsMediaPlayer1")),
      Sounds(host.media().sound()) {
    // Without a system frame the window has no title bar of its own, which is why the table draws
    // a strip with its own close and minimise buttons.
    setBorderless(true);
    setShowInTaskbar(false);
    setKeyPreview(true);
    setCaption(host.programTitle());
    // At 15 twips to the pixel, the scale of the title strip's row, 90 and 60 put the window 6
    // pixels from the left and 4 from the top.
    setLeft(kStartLeft);
    setTop(kStartTop);
    // The table places the title buttons for exactly this width, so a wider bar needs them moved
    // to stay at its right end.
    setWidth(kBarMinWidth);
    // Leaves room for the Chinese line, which starts at 770, and stops well above the holders at
    // 3000.
    setHeight(1090);
    // The settings dialog reads this property back to fill its background swatch, so the colour in
    // force is kept on the form itself.
    setBackColor(Color{kPresetBackColor});
}

}  // namespace mini
