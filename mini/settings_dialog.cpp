/*
 * Lets the user choose the book, lesson range, read count, pause and colours of the running bar.
 * Loading the form copies the bar's present values into the lists and swatches. Picks of book,
 * count and pause call the bar at once, while the lesson range and the colours stay in the dialog
 * until OK. OK checks the book and both lessons, has the bar load the start lesson, and only then
 * writes the range and colours. The dialog works on the bar through a reference it does not own,
 * so the bar must outlive it.
 */
#include "mini/settings_dialog.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/lesson_text.h"
#include "mini/bar.h"
#include "platform/forms/design.h"
#include "platform/host.h"

namespace mini {

namespace {

using namespace forms;

constexpr Color kTitleBlue{0x00B5662E};
constexpr Color kWhite{0x00FFFFFF};
constexpr Color kFrameBack{0x00FDFCFB};
constexpr Color kLessonBoxLine{0x00ADADAD};
constexpr Color kPlayBoxLine{0x009A9A9A};
constexpr DesignFont kListFont{u"新宋体", 9};
constexpr DesignFont kLabelFont{u"宋体", 9};

// A caption beside a list or swatch.
constexpr Design Caption(int index, std::string_view frame, Twips left, Twips top, std::u16string_view text) {
    // Autosizing makes a width and height needless, and the transparent back lets the frame's
    // colour show through. The index must be unique among the Label1 captions.
    return {.kind = Kind::Label, .name = "Label1", .index = index, .container = frame, .left = left, .top = top,
            .caption = text, .font = kLabelFont, .autoSize = true, .backStyle = BackStyle::Transparent};
}

// The borderless white box that clips a list, so only its text field shows, and its thin frame.
constexpr Design ClipBox(std::string_view name, std::string_view frame, Twips left, Twips top, Twips width,
                         Twips height) {
    // The list names this box as its container, so whatever reaches past the box's edges is cut
    // off.
    return {.kind = Kind::PictureBox, .name = name, .container = frame, .left = left, .top = top, .width = width,
            .height = height, .backColor = kWhite, .borderStyle = BorderStyle::None};
}
// Takes the same position and size as the ClipBox it surrounds and grows them by 15 on every side:
// a box at 1055, 3600 wide, gets a line from 1040 to 4670. Change both rows together.
constexpr Design BoxLine(std::string_view name, std::string_view frame, Twips left, Twips top, Twips width,
                         Twips height, Color line) {
    return {.kind = Kind::Shape, .name = name, .container = frame, .left = left - 15, .top = top - 15,
            .width = width + 30, .height = height + 30, .borderColor = line, .backStyle = BackStyle::Transparent};
}
// Positions are relative to the clip box. In a box of 3600 x 240 the list runs from -30 to 3630
// across and from -45 to 285 down, so its own border falls outside on all four sides.
constexpr Design ClippedList(std::string_view name, std::string_view box, Twips width) {
    return {.kind = Kind::ComboBox, .name = name, .container = box, .left = -30, .top = -45, .width = width + 60,
            .height = 330, .font = kListFont};
}

// The colour lives only in the cell's back colour, and the mouse handlers read it from there by
// index. A new cell therefore needs just a row here with an unused index.
constexpr Design PaletteCell(int index, Twips left, Twips top, std::uint32_t color) {
    return {.kind = Kind::Label, .name = "Label2", .index = index, .container = "Picture7", .left = left, .top = top,
            .width = 315, .height = 225, .backColor = Color{color}, .backStyle = BackStyle::Opaque,
            .borderStyle = BorderStyle::Single};
}

// Each list needs three rows with matching numbers: the line, the clip box inside it and the list
// inside that. Palette indexes identify cells, not places: the third row runs 11, 10, 9, 8 from
// left to right. The bottom of the palette is at 2445 + 1320 = 3765, which is 30 above the
// swatches at 3405 + 390 = 3795, so the swatch being changed stays in sight.
constexpr Design kDesign[] = {
    // The background picture: a blue title bar with the close mark, a light body, a dark frame.
    {.kind = Kind::Shape, .name = "TitleBar", .left = 0, .top = 0, .width = 5280, .height = 480,
     .backColor = kTitleBlue, .borderColor = kTitleBlue, .backStyle = BackStyle::Opaque},
    {.kind = Kind::Shape, .name = "Border", .left = 0, .top = 0, .width = 5280, .height = 5100,
     .borderColor = Color{0x00505050}, .backStyle = BackStyle::Transparent},
    Caption(2, {}, 195, 165, u"设置"),
    {.kind = Kind::Button, .name = "Command3", .left = 4635, .top = 0, .width = 645, .height = 315, .caption = u"×",
     .font = {u"Arial", 10.5, true}, .foreColor = kWhite, .backColor = kTitleBlue},

    {.kind = Kind::Frame, .name = "Frame2", .left = 165, .top = 600, .width = 4920, .height = 1650,
     .caption = u"课程设置", .font = kLabelFont, .backColor = kFrameBack},
    Caption(0, "Frame2", 300, 375, u"书本"),
    BoxLine("Shape1", "Frame2", 1055, 350, 3600, 240, kLessonBoxLine),
    ClipBox("Picture1", "Frame2", 1055, 350, 3600, 240),
    ClippedList("Combo1", "Picture1", 3600),
    Caption(1, "Frame2", 165, 735, u"起始课文"),
    BoxLine("Shape2", "Frame2", 1055, 700, 3600, 240, kLessonBoxLine),
    ClipBox("Picture2", "Frame2", 1055, 700, 3600, 240),
    ClippedList("Combo2", "Picture2", 3600),
    Caption(3, "Frame2", 150, 1110, u"结束课文"),
    BoxLine("Shape3", "Frame2", 1055, 1085, 3600, 240, kLessonBoxLine),
    ClipBox("Picture3", "Frame2", 1055, 1085, 3600, 240),
    ClippedList("Combo5", "Picture3", 3600),

    {.kind = Kind::Frame, .name = "Frame1", .left = 165, .top = 2370, .width = 4920, .height = 975,
     .caption = u"播放设置", .font = kLabelFont, .backColor = kFrameBack},
    Caption(4, "Frame1", 330, 435, u"每句朗读"),
    BoxLine("Shape4", "Frame1", 1180, 390, 615, 225, kPlayBoxLine),
    ClipBox("Picture4", "Frame1", 1180, 390, 615, 225),
    ClippedList("Combo3", "Picture4", 615),
    Caption(5, "Frame1", 1905, 435, u"次"),
    Caption(6, "Frame1", 2415, 435, u"间隔"),
    BoxLine("Shape5", "Frame1", 2940, 390, 600, 225, kPlayBoxLine),
    ClipBox("Picture5", "Frame1", 2940, 390, 600, 225),
    ClippedList("Combo4", "Picture5", 600),
    Caption(7, "Frame1", 3690, 435, u"秒"),

    {.kind = Kind::Frame, .name = "Frame3", .left = 165, .top = 3405, .width = 4920, .height = 945,
     .caption = u"界面设置", .font = kLabelFont, .backColor = kFrameBack},
    Caption(8, "Frame3", 330, 390, u"背景颜色"),
    {.kind = Kind::PictureBox, .name = "Picture6", .container = "Frame3", .left = 1125, .top = 390, .width = 780,
     .height = 195, .borderStyle = BorderStyle::Single},
    Caption(9, "Frame3", 2280, 390, u"字体颜色"),
    {.kind = Kind::PictureBox, .name = "Picture8", .container = "Frame3", .left = 3090, .top = 390, .width = 765,
     .height = 195, .borderStyle = BorderStyle::Single},

    {.kind = Kind::Button, .name = "Command1", .left = 930, .top = 4485, .width = 1290, .height = 435,
     .caption = u"确定", .font = kLabelFont},
    {.kind = Kind::Button, .name = "Command2", .left = 2730, .top = 4500, .width = 1290, .height = 435,
     .caption = u"取消", .font = kLabelFont},

    // The palette opens over the playback frame, above the row of swatches.
    {.kind = Kind::PictureBox, .name = "Picture7", .left = 1290, .top = 2445, .width = 1680, .height = 1320,
     .backColor = Color{0x00FFF7F0}, .visible = false, .borderStyle = BorderStyle::Single},
    PaletteCell(0, 120, 120, 0x00000000),
    PaletteCell(1, 480, 120, 0x00FFFFFF),
    PaletteCell(2, 855, 120, 0x00008080),
    PaletteCell(3, 1215, 120, 0x000000C0),
    PaletteCell(4, 120, 405, 0x00800000),
    PaletteCell(5, 480, 405, 0x005B381D),
    PaletteCell(6, 855, 405, 0x00808080),
    PaletteCell(7, 1215, 405, 0x0000FFFF),
    PaletteCell(11, 120, 690, 0x00FFF7F0),
    PaletteCell(10, 480, 690, 0x00C08080),
    PaletteCell(9, 855, 690, 0x00FF00FF),
    PaletteCell(8, 1215, 690, 0x00C0C0C0),
    PaletteCell(12, 120, 975, 0x000000FF),
    PaletteCell(13, 480, 975, 0x00FF0000),
    PaletteCell(14, 855, 975, 0x00808000),
    PaletteCell(15, 1215, 975, 0x0000FF00),
    {.kind = Kind::Shape, .name = "Shape6", .container = "Picture7", .width = 360, .height = 270,
     .borderColor = Color{0x00000000}, .visible = false, .backStyle = BackStyle::Transparent},
};

// The book table's titles, in the dialog's own order.
constexpr std::u16string_view kBooks[] = {
    u"走遍美国",         u"英语900句",          u"新英语900句基础篇", u"新英语900句生活篇",  u"出国实用英语会话",
    u"常用英语会话",     u"英语口语900句",      u"新东方英语900句",   u"英语口语8000句",     u"轻松美语会话",
    u"英语会话300句",    u"英语会话入门教程",   u"办公室实用英语口语", u"Tormel疯狂英语365句", u"真实生活口语",
    u"雅思口语900句",    u"新英语900句",        u"英语会话800句",     u"商务英语口语900句",  u"新概念英语第一册",
    u"新概念英语第二册", u"新概念英语第三册",   u"新概念英语第四册",
};
// Kept as texts because the bar holds its count and pause as the texts of two combo boxes, and
// Form_Load passes them across unconverted.
constexpr std::u16string_view kCounts[] = {u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10"};
constexpr std::u16string_view kPauses[] = {u"0", u"1", u"2", u"3",  u"4",  u"5",  u"6",
                                           u"7", u"8", u"9", u"10", u"20", u"30", u"60"};

// Shape6 is 360 x 270 and a cell 315 x 225. Starting 30 before the cell leaves 15 showing past its
// right and bottom edges.
constexpr Twips kHoverMargin = 30;

// Must run in the initialiser of the member declared first, as members are set up in declaration
// order and the others look up controls that exist only after the build.
Form& Built(Form& form) {
    form.build(kDesign);
    return form;
}

// The array's length is deduced, so a table can grow without a count to maintain. Entries are
// appended and nothing is cleared, so a second call on the same list would double it.
template <std::size_t N>
void Fill(ComboBox& list, const std::u16string_view (&entries)[N]) {
    for (std::u16string_view entry : entries) list.addItem(std::u16string(entry));
}

}  // namespace

// Binds the controls and keeps the bar's reference. The bar's values are not read here but in
// Form_Load, once the handlers are in place.
SettingsDialog::SettingsDialog(platform::Host& host, Bar& bar)
    : forms::Form(host, "Form2"),
      Frame1(Built(*this).get<Frame>("Frame1")),
      Frame2(get<Frame>("Frame2")),
      Frame3(get<Frame>("Frame3")),
      Combo1(get<ComboBox>("Combo1")),
      Combo2(get<ComboBox>("Combo2")),
      Combo5(get<ComboBox>("Combo5")),
      Combo3(get<ComboBox>("Combo3")),
      Combo4(get<ComboBox>("Combo4")),
      Picture6(get<PictureBox>("Picture6")),
      Picture8(get<PictureBox>("Picture8")),
      Picture7(get<PictureBox>("Picture7")),
      Label2(array<Label>("Label2")),
      Shape6(get<Shape>("Shape6")),
      Command1(get<Button>("Command1")),
      Command2(get<Button>("Command2")),
      Command3(get<Button>("Command3")),
      bar_(bar) {
    setCaption(u"设置");
    setBorderless(true);
    setShowInTaskbar(false);
    setStartUpPosition(StartUpPosition::CenterScreen);
    // Same size as the Border shape in the table, which draws the window's edge; change both
    // together.
    setWidth(5280);
    setHeight(5100);
    setBackColor(Color{0x00F0F0F0});
    // Comes after every control reference is bound, because it sets handlers on those controls.
    Wire();
}

// Each handler captures this and is stored in the dialog or in one of its controls, so none is
// meant to be called after the dialog is gone.
void SettingsDialog::Wire() {
    Load = [this] { Form_Load(); };
    Click = [this] { HidePalette(); };
    MouseDown = [this](int b, int s, Twips x, Twips y) { Form_MouseDown(b, s, x, y); };
    MouseMove = [this](int b, int s, Twips x, Twips y) { Form_MouseMove(b, s, x, y); };
    // The frames cover most of the form and take the clicks made on them, so each needs the same
    // handler as the form for a click beside the palette to close it.
    for (Frame* frame : {&Frame1, &Frame2, &Frame3}) frame->Click = [this] { HidePalette(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Combo5.Click = [this] { Combo5_Click(); };
    Combo3.Click = [this] { Combo3_Click(); };
    Combo4.Click = [this] { Combo4_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Picture6.Click = [this] { Picture6_Click(); };
    Picture8.Click = [this] { Picture8_Click(); };
    // A control array passes the cell's index ahead of the usual mouse arguments; the index is all
    // these two handlers need.
    Label2.MouseMove = [this](int index, int, int, Twips, Twips) { Label2_MouseMove(index); };
    Label2.MouseDown = [this](int index, int, int, Twips, Twips) { Label2_MouseDown(index); };
}

void SettingsDialog::Form_Load() {
    // A swatch carries its choice as its back colour, even the one for text: Picture8's back is
    // the bar's foreground colour.
    Picture6.setBackColor(bar_.backColor());
    Picture8.setBackColor(bar_.Label1.foreColor());
    Fill(Combo1, kBooks);
    Combo1.setText(bar_.Combo1.text());
    Fill(Combo3, kCounts);
    // The numbers differ between the windows: Combo3 and Combo4 here match the bar's Combo2 and
    // Combo3.
    Combo3.setText(bar_.Combo2.text());
    Fill(Combo4, kPauses);
    Combo4.setText(bar_.Combo3.text());
    // Both lists get the same titles in the same order, so an index taken from one names the same
    // lesson in the other. Combo2 must be filled first, since the move into Combo5 may leave the
    // title empty.
    for (std::u16string& title : content::CutCaretList(bar_.RichTextBox2)) {
        Combo2.addItem(title);
        Combo5.addItem(std::move(title));
    }
    // A start lesson past the end of the list (a book changed and the change cancelled) shows the last.
    const int start = bar_.HN < Combo2.listCount() ? bar_.HN : Combo2.listCount() - 1;
    // With 24 lessons and a stored start of 30, index 23 is selected. An empty list gives -1, and
    // 0 is passed instead.
    Combo2.setListIndex(start < 0 ? 0 : start);
    // Set after the start lesson, because Combo2's click handler copies the start into Combo5. In
    // this order the stored end lesson stands even if setting the index raises a click.
    Combo5.setText(bar_.Combo6.text());
}

// A typed title raises no pick from the list; TakeTypedBook deals with that at OK. The result is
// ignored here because nothing follows that depends on it.
void SettingsDialog::Combo1_Click() { bar_.fwa(); }

// A new start shrinks the range to that one lesson. With a range of 4 to 9, picking 6 as the start
// makes the end 6 as well, and the user extends it from there.
void SettingsDialog::Combo2_Click() { Combo5.setListIndex(Combo2.listIndex()); }

void SettingsDialog::Combo5_Click() {
    // An end picked before the start is pulled up to it: start 5, end 3 becomes 5. Should setting
    // the index raise this handler again, the two are then equal and it stops.
    if (Combo5.listIndex() < Combo2.listIndex()) Combo5.setListIndex(Combo2.listIndex());
}

// Like the pause below, this does not wait for OK, and leaving by Cancel does not take it back.
void SettingsDialog::Combo3_Click() { bar_.setnum(); }

void SettingsDialog::Combo4_Click() { bar_.settime(); }

// An unchanged title skips the call to the bar. Otherwise fwa decides, and its false makes OK stop
// with the dialog still open.
bool SettingsDialog::TakeTypedBook() { return Combo1.text() == bar_.Combo1.text() || bar_.fwa(); }

// A selected entry wins. Otherwise the text is matched against the list with outer spaces and tabs
// ignored, so a title typed with a trailing blank is still found. Case and inner blanks must
// agree, and of two equal titles the first is returned. No match gives nullopt.
std::optional<int> SettingsDialog::ListedLesson(const ComboBox& list) {
    if (list.listIndex() >= 0) return list.listIndex();
    auto trimmed = [](std::u16string_view s) {
        while (!s.empty() && (s.front() == u' ' || s.front() == u'\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == u' ' || s.back() == u'\t')) s.remove_suffix(1);
        return s;
    };
    // The trimmed views are compared within one expression, so they stay valid even if list() or
    // text() returns a temporary string.
    for (int i = 0; i < list.listCount(); ++i)
        if (trimmed(list.list(i)) == trimmed(list.text())) return i;
    return std::nullopt;
}

void SettingsDialog::Refuse(const std::u16string& why) {
    host().messageBox(why, u"提示", platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

// The steps run from what can be refused to what is final. The stored end lesson, HN and the
// colours are written only after the start lesson has loaded, so an early return leaves those
// three untouched.
void SettingsDialog::Command1_Click() {
    if (!TakeTypedBook()) return;
    // Only lessons of the book's list make a range; a text typed that names none changes nothing.
    const std::optional<int> start = ListedLesson(Combo2);
    const std::optional<int> end = ListedLesson(Combo5);
    if (!start || !end) {
        // If neither text names a lesson, only the start is reported; the end is reported on the
        // next try.
        const bool bad_start = !start;
        Refuse(std::u16string(bad_start ? u"起始课文“" : u"结束课文“") + (bad_start ? Combo2 : Combo5).text() +
               u"”不是本书的课文，请从列表中选择。");
        return;
    }

    bar_.Combo1.setText(Combo1.text());
    // Remembered so that a failed load can put the selection back.
    const int before = bar_.List1.listIndex();
    // The index was found in Combo2 but is used on List1, so both must hold the book's lessons in
    // the same order. The selection is set before loadlesson because it marks the current lesson
    // and the call itself takes no argument.
    bar_.List1.setListIndex(*start);
    const LessonLoad load = bar_.loadlesson();
    if (!load.loaded) {
        // The range stays as it was, with the lesson being read.
        bar_.List1.setListIndex(before);
        Refuse(load.problem + u"\r\n阅读范围保持不变，请另选起始课文。");
        return;
    }
    // This only arms the timer; the range and colours below are set in this same handler without
    // waiting for its tick.
    bar_.Timer3.setEnabled(true);
    // The title as the list holds it, which the next start finds again.
    bar_.Combo6.setText(Combo5.list(*end));
    // HN counts from 0, as list indexes do, so no conversion is needed.
    bar_.HN = *start;
    bar_.setBackColor(Picture6.backColor());
    bar_.Label1.setForeColor(Picture8.backColor());
    // One swatch colours both lines, although Form_Load reads it from Label1 alone. The two must
    // be set together or the dialog would show a colour only half in use.
    bar_.Label2.setForeColor(Picture8.backColor());
    // A start lesson whose recording cannot play: the range goes on from the next that can be read.
    std::vector<std::u16string> told;
    // Needs the new end lesson and HN in place, as it moves within that range. What it has to
    // report is gathered in told and shown at the end.
    if (!bar_.LessonReadable()) bar_.MoveOnInRange(true, told);
    // The dialog goes before the notice appears. The next line still reads the bar_ member, so
    // unloading must not destroy this object while the handler runs.
    unload();
    bar_.Notice(told);
}

// Drops the lessons and colours chosen but not confirmed, simply by never copying them to the bar.
// The close mark below does the same.
void SettingsDialog::Command2_Click() { unload(); }

void SettingsDialog::Command3_Click() { unload(); }

void SettingsDialog::Picture6_Click() { OpenPalette(1, Picture6); }

void SettingsDialog::Picture8_Click() { OpenPalette(2, Picture8); }

// Both swatches share one palette, so the target is stored for Label2_MouseDown: 1 means Picture6,
// any other value Picture8.
void SettingsDialog::OpenPalette(int target, const PictureBox& swatch) {
    PaletteTarget = target;
    // The swatch's left is relative to Frame3 but the palette lies on the form, so the frame's
    // left is added: 165 + 1125 = 1290 for Picture6 and 165 + 3090 = 3255 for Picture8.
    Picture7.setLeft(Frame3.left() + swatch.left());
    Picture7.setVisible(true);
    // HidePalette leaves the hover mark switched on, so without this a reopened palette would show
    // it on the cell last pointed at.
    Shape6.setVisible(false);
}

void SettingsDialog::Label2_MouseMove(int index) {
    Shape6.setVisible(true);
    // The mark and the cells share the container Picture7, so no offset is needed: cell 5 at 480,
    // 405 puts the mark at 450, 375. It stays on the last cell when the pointer moves off the
    // cells.
    Shape6.setLeft(Label2(index).left() - kHoverMargin);
    Shape6.setTop(Label2(index).top() - kHoverMargin);
}

void SettingsDialog::Label2_MouseDown(int index) {
    PictureBox& swatch = PaletteTarget == 1 ? Picture6 : Picture8;
    // Only the swatch changes; the bar takes the colour from it at OK.
    swatch.setBackColor(Label2(index).backColor());
    Picture7.setVisible(false);
    Shape6.setVisible(false);
    // The cell pressed is gone with the palette: its press ends here, whatever the release does.
    endPress();
}

void SettingsDialog::HidePalette() { Picture7.setVisible(false); }

void SettingsDialog::Form_MouseDown(int button, int /*shift*/, Twips x, Twips y) {
    if (button != kLeftButton) return;
    // The point is relative to the window and serves as the grip for the whole drag.
    MouseDownX = x;
    MouseDownY = y;
}

void SettingsDialog::Form_MouseMove(int button, int /*shift*/, Twips x, Twips y) {
    if (button != kLeftButton) return;
    // The grip is never updated, because moving the window brings the pointer back to the same
    // point inside it. Pressed at x 300 and moved to 345, the window shifts by 45 and the pointer
    // is at 300 again. Storing the new x here would make the window lag behind.
    setLeft(left() + (x - MouseDownX));
    setTop(top() + (y - MouseDownY));
}

}  // namespace mini
