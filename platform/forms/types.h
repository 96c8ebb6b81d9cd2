#pragma once
// The small value types of the control model: twips, colours, fonts, and the enumerations the
// controls' properties take. Plain data, no behaviour.
#include <cstdint>
#include <string>

namespace forms {

// Every place and size is in twips (15 to a pixel at 96 dpi), kept as double and never snapped:
// layouts compute halves and other fractions, and only the real host rounds to pixels.
using Twips = double;

// A colour is 0x00BBGGRR, or a reference to a system colour (0x80000000 | index) that stays a
// value of its own until the host paints it. Colours are compared by exact value: pages read
// "covered" and "key word" from colour equality, so a system colour never equals an RGB value.
struct Color {
    std::uint32_t value = 0;

    constexpr Color() = default;
    constexpr explicit Color(std::uint32_t v) : value(v) {}
    static constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return Color(std::uint32_t{r} | std::uint32_t{g} << 8 | std::uint32_t{b} << 16);
    }
    constexpr bool isSystem() const { return (value & 0x80000000u) != 0; }
    // Index of the system colour (the Windows COLOR_* number); meaningful only when isSystem().
    constexpr int systemIndex() const { return static_cast<int>(value & 0xFFu); }

    friend constexpr bool operator==(Color, Color) = default;
};

// The system colours the designs use, as the original runtime numbers them.
namespace sys {
inline constexpr Color Window{0x80000005u};
inline constexpr Color WindowText{0x80000008u};
inline constexpr Color ButtonFace{0x8000000Fu};
inline constexpr Color GrayText{0x80000011u};
inline constexpr Color ButtonText{0x80000012u};
inline constexpr Color InfoText{0x80000017u};
inline constexpr Color InfoBackground{0x80000018u};
}  // namespace sys

inline constexpr int kCharsetAnsi = 0;
inline constexpr int kCharsetGb2312 = 134;

// A font as the designs name it. The family is the design's name ("新宋体", "Times New Roman",
// "pron"); the host maps it to an installed face, the test metric never looks at installed fonts.
struct Font {
    std::u16string name = u"宋体";
    double size_pt = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int charset = kCharsetGb2312;

    friend bool operator==(const Font&, const Font&) = default;
};

// What the model is made of. Lightweight kinds (Label, Image, Line, Shape) paint below every
// windowed kind of their container and never take the focus. Menu, ImageList and Timer are not
// painted; Timer names design rows only (the control is forms::Timer, not a Control).
enum class Kind {
    Form,
    Label,
    Image,
    Line,
    Shape,
    PictureBox,
    Frame,
    Button,
    TextBox,
    CheckBox,
    OptionButton,
    ListBox,
    ComboBox,
    TreeView,
    MediaView,
    Menu,
    ImageList,
    Timer,
};

const char* kindName(Kind kind);

// Pointer shown over a control. Custom shows its mouse icon, and pages read it as a flag
// ("this label holds a word"), so it is kept apart from the icon picture.
enum class MousePointer { Default = 0, Arrow = 1, Custom = 99 };

enum class BackStyle { Transparent = 0, Opaque = 1 };
enum class BorderStyle { None = 0, Single = 1 };
enum class ShapeType { Rectangle = 0, RoundedRectangle = 4 };
enum class WindowState { Normal = 0, Minimized = 1 };
enum class StartUpPosition { Manual = 0, CenterScreen = 2 };

// Mouse buttons (a press names one; a move carries the mask of those held) and the shift mask.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// The virtual-key and character codes the model itself acts on.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyInsert = 45;
inline constexpr int kKeyDelete = 46;

// Whether a KeyPress code is a character that goes into a text, rather than a control code:
// Backspace, Enter, Escape, and Ctrl with a letter (the editing commands Ctrl+C, Ctrl+V and so on).
constexpr bool isTextCharacter(int keyAscii) { return keyAscii >= 32 && keyAscii != 127 && keyAscii <= 0xFFFF; }

}  // namespace forms
