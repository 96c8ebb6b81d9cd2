#include "platform/qt/font_map.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/qt/qt_text.h"

namespace qthost {
namespace {

struct FontRow {
    std::u16string_view design;
    std::array<const char*, 2> families;
};

constexpr char kSerifCjk[] = "Noto Serif CJK SC";
constexpr char kSansCjk[] = "Noto Sans CJK SC";

constexpr std::array<FontRow, 6> kFonts{{
    {u"新宋体", {kSerifCjk, kSansCjk}},
    {u"宋体", {kSerifCjk, kSansCjk}},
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

int fontPixelSize(double size_pt) { return static_cast<int>(std::lround(size_pt * 96.0 / 72.0)); }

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
