/*
 * Turns constant tables of design rows into live controls with form.build and checks the outcome.
 * The shared table lists a container ahead of the rows that name it, and the tests find the
 * finished controls again by name, by array index, or as a timer or menu. One test reads
 * properties back, one supplies its own class for the player row, and one feeds single bad rows to
 * a form that already holds the names they clash with.
 */
#include "fixture.h"

namespace {

using forms::Color;
using forms::Design;
using forms::Kind;
using forms::MousePointer;

// A small window as a page would store it: a page picture holding a caption, an auto-size word
// template, a typing box, a button with its tooltip, a line and a player view; a timer; a menu.
constexpr Design kExampleDesign[] = {
    {.kind = Kind::PictureBox, .name = "ExampleModePicture", .left = 2895, .top = 1425, .width = 9085,
     .height = 6720, .backColor = Color{0x00F1F1F1u}},
    {.kind = Kind::Label, .name = "Label1", .index = 3, .container = "ExampleModePicture", .left = 300,
     .top = 120, .width = 8445, .height = 180, .caption = u"点击单词可查词并朗读", .font = {u"新宋体", 9},
     .foreColor = Color{0x00808080u}, .backStyle = forms::BackStyle::Transparent},
    {.kind = Kind::Label, .name = "SenWordLabel", .index = 0, .container = "ExampleModePicture", .left = 180,
     .top = 705, .caption = u"w", .font = {u"新宋体", 18}, .pointer = MousePointer::Custom,
     .mouseIcon = "hand.cur", .visible = false, .autoSize = true},
    {.kind = Kind::TextBox, .name = "WriteWordText", .container = "ExampleModePicture", .left = 180, .top = 705,
     .width = 1200, .height = 405, .font = {u"Arial", 18}, .borderStyle = forms::BorderStyle::None},
    {.kind = Kind::Button, .name = "SenNextCommand", .container = "ExampleModePicture", .left = 6000,
     .top = 6000, .width = 1200, .height = 400, .caption = u"下一句", .toolTip = u"快捷键：PageDown",
     .enabled = false},
    {.kind = Kind::Line, .name = "Line1", .borderColor = Color{0x0099A8ACu}, .x1 = 30, .y1 = 1390, .x2 = 17250,
     .y2 = 1390},
    {.kind = Kind::MediaView, .name = "WindowsMediaPlayer1", .container = "ExampleModePicture", .left = 75,
     .top = 100, .width = 8965, .height = 5000},
    {.kind = Kind::Timer, .name = "ReadTimer", .interval_ms = 10},
    {.kind = Kind::Menu, .name = "AR1", .caption = u"AR1", .visible = false},
    {.kind = Kind::Menu, .name = "AR2", .container = "AR1", .caption = u"上一句(&B)", .enabled = false},
    {.kind = Kind::Menu, .name = "AR9", .container = "AR1", .caption = u"显示中文", .checked = true},
};

using DesignTable = FormTest;

// No player maker is set here, so the MediaView row has to become a control of that kind without
// one. Some properties that a row leaves out are checked as well, since those must keep the
// control's defaults.
TEST_F(DesignTable, ExampleWindowIsBuiltFromItsTable) {
    form.build(kExampleDesign);

    auto& page = form.get<forms::PictureBox>("ExampleModePicture");
    EXPECT_EQ(page.backColor(), Color{0x00F1F1F1u});
    EXPECT_DOUBLE_EQ(page.width(), 9085);

    // Index 3 is the lone element of this array: a table need not start at 0.
    auto& hint = form.array<forms::Label>("Label1")(3);
    EXPECT_EQ(hint.container(), &page);
    EXPECT_EQ(hint.caption(), u"点击单词可查词并朗读");
    EXPECT_EQ(hint.font(), (forms::Font{u"新宋体", 9}));
    EXPECT_DOUBLE_EQ(hint.width(), 8445);  // not auto-size: the design's size
    EXPECT_EQ(hint.backStyle(), forms::BackStyle::Transparent);

    auto& word0 = form.array<forms::Label>("SenWordLabel")(0);
    EXPECT_FALSE(word0.visible());
    EXPECT_EQ(word0.mousePointer(), MousePointer::Custom);
    EXPECT_EQ(word0.mouseIcon(), "hand.cur");
    // The row gives neither width nor height, so auto-size supplies both. A Latin letter counts as
    // half the font size, at 20 twips a point: 18 × 20 / 2 = 180.
    EXPECT_DOUBLE_EQ(word0.width(), 180);   // measured: "w" in a size-18 font
    EXPECT_DOUBLE_EQ(word0.height(), 396);  // 新宋体 18 is not in the design table: 18 × 22
    EXPECT_EQ(word0.foreColor(), forms::sys::ButtonText);  // a label's default text colour

    auto& box = form.get<forms::TextBox>("WriteWordText");
    EXPECT_EQ(box.borderStyle(), forms::BorderStyle::None);
    EXPECT_EQ(box.text(), u"");

    auto& next = form.get<forms::Button>("SenNextCommand");
    EXPECT_EQ(next.toolTipText(), u"快捷键：PageDown");
    EXPECT_FALSE(next.enabled());

    // A row that names no container goes straight onto the form.
    auto& line = form.get<forms::Line>("Line1");
    EXPECT_EQ(line.container(), &form);
    EXPECT_DOUBLE_EQ(line.x2(), 17250);
    EXPECT_EQ(line.borderColor(), Color{0x0099A8ACu});

    EXPECT_EQ(form.get("WindowsMediaPlayer1").kind(), Kind::MediaView);
    EXPECT_EQ(form.timer("ReadTimer").interval(), 10);
    EXPECT_FALSE(form.timer("ReadTimer").enabled());  // every timer starts off

    auto& ar1 = form.menu("AR1");
    EXPECT_FALSE(ar1.visible());
    EXPECT_EQ(ar1.items(), (std::vector<forms::Menu*>{&form.menu("AR2"), &form.menu("AR9")}));
    EXPECT_FALSE(form.menu("AR2").enabled());
    EXPECT_TRUE(form.menu("AR9").checked());

    // The typing box stands over the word labels whatever the order of the rows.
    EXPECT_EQ(page.windowedChildren().front(), &box);
    // Children are listed from back to front, here in the order of their rows. Labels and windowed
    // controls are kept in separate lists, so the two labels ahead of the typing box in the table
    // don't come before it in the windowed list.
    EXPECT_EQ(page.lightweightChildren(), (std::vector<forms::Control*>{&hint, &word0}));
}

TEST_F(DesignTable, PlayerRowsAreMadeByTheHostsMaker) {
    struct Player : forms::MediaView {};
    Player* made = nullptr;
    std::string madeFor;
    // The maker gives up ownership through the unique_ptr, so the raw pointer is noted first to
    // recognise the object later. The name arrives as a view and is copied, because a view need
    // not outlive the call.
    form.setMediaViewMaker([&](std::string_view name) {
        madeFor = name;
        auto p = std::make_unique<Player>();
        made = p.get();
        return p;
    });
    form.build(kExampleDesign);
    EXPECT_EQ(&form.get<Player>("WindowsMediaPlayer1"), made);
    EXPECT_EQ(madeFor, "WindowsMediaPlayer1");  // so the host can name the player's backend
    // The maker sets no size: this width comes from the row, applied to the object the maker
    // returned.
    EXPECT_DOUBLE_EQ(made->width(), 8965);
}

TEST_F(DesignTable, FaultyTablesAreRefusedNamingTheRow) {
    const struct {
        const char* name;
        Design row;
        const char* message;
    } cases[] = {
        {"unknown container", {.kind = Kind::Label, .name = "A", .container = "Nowhere"}, "A: no container Nowhere"},
        {"not a container", {.kind = Kind::Label, .name = "B", .container = "Taken"}, "B: Taken is not a container"},
        {"name taken", {.kind = Kind::Button, .name = "Taken"}, "Taken: the name is taken"},
        {"array element of another kind", {.kind = Kind::Image, .name = "Arr", .index = 2}, "the array holds another kind"},
    };
    // These two give the bad rows something to collide with. Taken is a label, so it is both an
    // occupied name and a parent that can't hold children. Arr has a label element, so an Image at
    // index 2 doesn't match it.
    form.add<forms::Label>("Taken");
    form.addElement<forms::Label>("Arr", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The table is a span of one row, so a refusal can come from that row alone.
            form.build(std::span(&c.row, 1));
            ADD_FAILURE() << "built";
        } catch (const std::logic_error& e) {
            // A substring match lets the message carry more text around the expected part.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
