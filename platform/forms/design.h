#pragma once
// A window's design as data: one row per control with its design-time properties, as a form
// designer stores a form. Each page keeps one table; Form::build makes the controls from it in
// row order, so a container's row comes before the rows of its children. Procedures hold
// behaviour only.
//
//   inline constexpr forms::Design kExampleDesign[] = {
//       {.kind = Kind::PictureBox, .name = "PagePicture", .left = 2895, .top = 1425,
//        .width = 9085, .height = 6720, .backColor = Color{0x00F1F1F1}},
//       {.kind = Kind::Label, .name = "WordLabel", .index = 0, .container = "PagePicture",
//        .left = 180, .top = 705, .caption = u"w", .font = {u"Arial", 18},
//        .pointer = MousePointer::Custom, .visible = false, .autoSize = true},
//   };
//
// A field left out keeps the kind's default. A timer row (Kind::Timer) takes only its name and
// interval_ms, and the timer starts disabled, as every timer of these programs does.
#include <optional>
#include <string_view>

#include "platform/forms/types.h"

namespace forms {

struct DesignFont {
    std::u16string_view name{};  // empty: the kind's default font
    double size_pt = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int charset = kCharsetGb2312;
};

struct Design {
    Kind kind = Kind::Label;
    std::string_view name{};
    int index = -1;              // element of a control array; -1 for a single control
    std::string_view container{};  // a container (or, for a menu item, its menu) of an earlier row; empty: the form
    Twips left = 0, top = 0, width = 0, height = 0;
    std::u16string_view caption{};  // caption; the text of a text box or combo box
    DesignFont font{};
    std::optional<Color> foreColor{};
    std::optional<Color> backColor{};
    std::optional<Color> borderColor{};  // shapes and lines
    std::u16string_view toolTip{};
    MousePointer pointer = MousePointer::Default;
    std::string_view mouseIcon{};
    std::string_view picture{};
    bool visible = true;
    bool enabled = true;
    bool autoSize = false;
    bool wordWrap = false;
    bool multiLine = false;
    std::optional<BackStyle> backStyle{};
    std::optional<BorderStyle> borderStyle{};
    ShapeType shape = ShapeType::Rectangle;
    Twips x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // lines
    int value = 0;                         // check box 0/1/2; option button 0/1 (set without Click)
    bool checked = false;                  // menu items
    bool radioGroup = false;               // menus: their items are one group of which one is marked
    int interval_ms = 0;                   // timers
    std::string_view downPicture{};  // picture buttons
    std::string_view hoverPicture{};
    std::optional<Color> disabledForeColor{};  // buttons
};

}  // namespace forms
