/*
 * Computes text sizes by arithmetic from font size and character codes, so a layout can be checked
 * by hand. measure splits the text into lines, takes the widest sum of advances and multiplies the
 * line count by lineHeight, after which a pinned entry may replace the result. lineHeight tries
 * the overrides first, then the constant table, then a multiple of the size. Family names are
 * lowered both when stored and when looked up, so the setters and the queries meet on the same
 * key.
 */
#include "platform/testing/fake_text_metrics.h"

#include <algorithm>
#include <vector>

namespace testing {

namespace {

std::u16string lowered(std::u16string_view family) {
    std::u16string out(family);
    for (char16_t& c : out)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return out;
}

struct DesignLineHeight {
    std::u16string_view family;  // lower case
    double size_pt;
    forms::Twips height;
};

// Families must be written in lower case here, because lineHeight compares them with a lowered
// name. Sizes are compared exactly, so 14.3 does not find the 14.25 row.
constexpr DesignLineHeight kDesignLineHeights[] = {
    {u"times new roman", 14.25, 315}, {u"宋体", 10.5, 210}, {u"新宋体", 10.5, 210}, {u"宋体", 9, 180},
    {u"新宋体", 9, 180},              {u"新宋体", 14.25, 285}, {u"arial", 18, 405}, {u"arial", 14.25, 330},
    {u"arial", 10.5, 240},            {u"pron", 9.75, 255},
};

// The views point into `text`, which must outlive them. There is one more line than breaks:
// "a\r\nb" gives "a" and "b", "a\n" gives "a" and an empty line, and an empty text gives one empty
// line.
std::vector<std::u16string_view> splitLines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

FakeTextMetrics::FontKey FakeTextMetrics::keyOf(const forms::Font& font) {
    return {lowered(font.name), font.size_pt, font.bold};
}

forms::Twips FakeTextMetrics::advance(const forms::Font& font, char16_t ch) {
    if (ch == u' ') return font.size_pt * 5;
    if (ch < 0x2E80) return font.size_pt * 10;
    return font.size_pt * 20;
}

forms::Twips FakeTextMetrics::lineHeight(const forms::Font& font) const {
    const std::u16string family = lowered(font.name);
    if (auto it = lineHeights_.find({family, font.size_pt}); it != lineHeights_.end()) return it->second;
    for (const auto& row : kDesignLineHeights)
        if (row.family == family && row.size_pt == font.size_pt) return row.height;
    return font.size_pt * 22;
}

forms::Extent FakeTextMetrics::measure(const forms::Font& font, std::u16string_view text) const {
    ++measureCount_;
    const std::vector<std::u16string_view> lines = splitLines(text);
    forms::Extent e;
    e.height = static_cast<double>(lines.size()) * lineHeight(font);
    for (std::u16string_view line : lines) {
        forms::Twips w = 0;
        for (char16_t ch : line) w += advance(font, ch);
        e.width = std::max(e.width, w);
    }
    // The pin matches the whole text, line breaks included, and the bold flag. Without a pinned
    // height the computed one stays.
    if (auto it = pinned_.find({keyOf(font), std::u16string(text)}); it != pinned_.end()) {
        e.width = it->second.width;
        if (it->second.height) e.height = *it->second.height;
    }
    return e;
}

void FakeTextMetrics::setExtent(const forms::Font& font, std::u16string text, forms::Twips width,
                                std::optional<forms::Twips> height) {
    pinned_[{keyOf(font), std::move(text)}] = {width, height};
}

void FakeTextMetrics::setLineHeight(std::u16string family, double size_pt, forms::Twips height) {
    lineHeights_[{lowered(family), size_pt}] = height;
}

}  // namespace testing
