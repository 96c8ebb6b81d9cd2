#pragma once
// A text metric of fixed numbers, so tests can assert layouts in twips and compute expected
// flows by hand from the same object. It never looks at installed fonts.
//
// Widths add up per character, without kerning, and depend on the font size only:
//   space               size_pt × 5   (never 0: spaces are labels of their own)
//   other below U+2E80  size_pt × 10  (narrow: ASCII, Latin, phonetic symbols)
//   from U+2E80 on      size_pt × 20  (wide: CJK and full-width forms)
// so "w" in Arial 18 is 180 wide and "r" in Times New Roman 14.25 is 142.5. Twips are not snapped.
//
// Line heights by family (case-insensitive) and size, the designs' own figures first:
//   Times New Roman 14.25 → 315     宋体 / 新宋体 10.5 → 210     宋体 / 新宋体 9 → 180
//   新宋体 14.25 → 285              Arial 18 → 405               Arial 14.25 → 330
//   Arial 10.5 → 240                pron 9.75 → 255
// Bold changes no figure. Any other font is size_pt × 22 high.
//
// An empty text is 0 wide and one line high; CR LF (or a lone CR or LF) starts a line, and n lines
// are n line heights high. setExtent pins the exact size of one text in one font.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/forms/text_metrics.h"

namespace testing {

class FakeTextMetrics : public forms::TextMetrics {
public:
    forms::Extent measure(const forms::Font& font, std::u16string_view text) const override;
    forms::Twips lineHeight(const forms::Font& font) const override;

    // Advance of one character in the font.
    static forms::Twips advance(const forms::Font& font, char16_t ch);

    // From now on `text` in `font` (family, size and bold) measures exactly `width` wide, and
    // `height` high when given (otherwise its lines × the line height).
    void setExtent(const forms::Font& font, std::u16string text, forms::Twips width,
                   std::optional<forms::Twips> height = {});
    // Overrides the line height of a family and size.
    void setLineHeight(std::u16string family, double size_pt, forms::Twips height);
    // How many texts were measured so far.
    int measureCount() const { return measureCount_; }

private:
    using FontKey = std::tuple<std::u16string, double, bool>;
    static FontKey keyOf(const forms::Font& font);

    std::map<std::pair<std::u16string, double>, forms::Twips> lineHeights_;
    struct Pinned {
        forms::Twips width = 0;
        std::optional<forms::Twips> height;
    };
    std::map<std::pair<FontKey, std::u16string>, Pinned> pinned_;
    mutable int measureCount_ = 0;
};

}  // namespace testing
