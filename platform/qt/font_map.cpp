#include "platform/qt/font_map.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/qt/pixels.h"
#include "platform/qt/qt_text.h"

namespace qthost {
namespace {

struct FontRow {
    std::u16string_view design;
    std::array<const char*, 2> families;
};

// The Song faces: AR PL UMing is one em high, as the designs' label heights expect of 宋体 (12
// pixels a line at 9 pt, 14 at 10.5 pt); Noto Serif CJK is half as high again and stays the fall-back.
constexpr char kSongCjk[] = "AR PL UMing CN";
constexpr char kSerifCjk[] = "Noto Serif CJK SC";
constexpr char kSansCjk[] = "Noto Sans CJK SC";

constexpr std::array<FontRow, 6> kFonts{{
    {u"新宋体", {kSongCjk, kSerifCjk}},
    {u"宋体", {kSongCjk, kSerifCjk}},
    {u"微软雅黑", {kSansCjk, kSerifCjk}},
    {u"Arial", {"Liberation Sans", kSansCjk}},
    {u"Times New Roman", {"Liberation Serif", kSerifCjk}},
    {u"pron", {"DejaVu Sans", kSansCjk}},  // IPA symbols
}};

}  // namespace

QStringList fontFamilies(std::u16string_view designName) {
    for (const FontRow& row : kFonts)
        if (row.design == designName) return {QString::fromUtf8(row.families[0]), QString::fromUtf8(row.families[1])};
    return {toQString(designName), QString::fromUtf8(kSansCjk)};
}

// A point is 20 twips.
int fontPixelSize(double size_pt) { return static_cast<int>(std::lround(size_pt * 20.0 / twipsPerPixel())); }

QFont toQFont(const forms::Font& font) {
    QFont f;
    f.setFamilies(fontFamilies(font.name));
    f.setPixelSize(std::max(1, fontPixelSize(font.size_pt)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

}  // namespace qthost
