/*
 * Checks that the fake measures text by plain arithmetic, so expected twips can be worked out by
 * hand. Height is the font's line height times the number of lines; width is a sum over characters
 * at a rate set by the font size. The last test overrides single results, which must leave other
 * lookups on the arithmetic.
 */
#include "platform/testing/fake_text_metrics.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace {

using forms::Font;

Font font(std::u16string name, double size, bool bold = false) { return Font{std::move(name), size, bold}; }

TEST(FakeTextMetrics, LineHeightsFollowTheDesignsTable) {
    const struct {
        const char* name;
        Font font;
        double height;
    } cases[] = {
        {"Times New Roman 14.25", font(u"Times New Roman", 14.25), 315},
        {"family case is ignored", font(u"times new roman", 14.25), 315},
        {"宋体 10.5", font(u"宋体", 10.5), 210},
        {"新宋体 10.5", font(u"新宋体", 10.5), 210},
        {"新宋体 9", font(u"新宋体", 9), 180},
        {"新宋体 9 bold", font(u"新宋体", 9, true), 180},
        {"新宋体 14.25", font(u"新宋体", 14.25), 285},
        {"Arial 18", font(u"Arial", 18), 405},
        {"Arial 14.25", font(u"Arial", 14.25), 330},
        {"Arial 10.5", font(u"Arial", 10.5), 240},
        {"pron 9.75 bold", font(u"pron", 9.75, true), 255},
        {"another font: 22 twips a point", font(u"微软雅黑", 9), 198},
    };
    testing::FakeTextMetrics m;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(m.lineHeight(c.font), c.height);
        // Text without a break is one line high, so measure and lineHeight must agree.
        EXPECT_DOUBLE_EQ(m.measure(c.font, u"x").height, c.height);
    }
}

// A narrow character takes 10 twips a point, a space 5 and a CJK character 20: at 9 points "<词典>"
// is 90 + 180 + 180 + 90 = 540.
TEST(FakeTextMetrics, WidthsAddUpPerCharacterClassAndSize) {
    const struct {
        const char* name;
        Font font;
        std::u16string text;
        double width;
    } cases[] = {
        {"template w, Arial 18", font(u"Arial", 18), u"w", 180},
        {"template r, Times 14.25", font(u"Times New Roman", 14.25), u"r", 142.5},
        {"a space is half a narrow character", font(u"Arial", 18), u" ", 90},
        {"CJK is twice as wide", font(u"新宋体", 9), u"词典", 360},
        {"mixed", font(u"新宋体", 9), u"<词典>", 360 + 180},
        {"bold changes nothing", font(u"pron", 9.75, true), u"ab", 195},
        {"empty", font(u"Arial", 18), u"", 0},
    };
    testing::FakeTextMetrics m;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(m.measure(c.font, c.text).width, c.width);
    }
}

// CR LF counts as one break, a lone CR or LF as one each, and a trailing break opens another line.
// So the first text has three lines, 4 * 105 wide and 3 * 210 high.
TEST(FakeTextMetrics, LineBreaksCountLinesAndTheWidestLineWins) {
    testing::FakeTextMetrics m;
    const Font f = font(u"宋体", 10.5);
    EXPECT_EQ(m.measure(f, u"ab\r\nabcd\r\n"), (forms::Extent{420, 630}));
    EXPECT_EQ(m.measure(f, u"a\nb\rc"), (forms::Extent{105, 630}));
    EXPECT_EQ(m.measure(f, u""), (forms::Extent{0, 210}));
}

TEST(FakeTextMetrics, PinnedExtentsApplyToThatFontAndTextOnly) {
    testing::FakeTextMetrics m;
    const Font times = font(u"Times New Roman", 14.25);
    m.setExtent(times, u"edge", 8035);
    // Without the fourth argument the height stays the font's own 315.
    m.setExtent(times, u"tall", 8036, 945);
    m.setLineHeight(u"Arial", 9, 200);

    EXPECT_EQ(m.measure(times, u"edge"), (forms::Extent{8035, 315}));
    EXPECT_EQ(m.measure(times, u"tall"), (forms::Extent{8036, 945}));
    // Bold is part of what a pin matches, so this falls back to 4 * 142.5.
    EXPECT_DOUBLE_EQ(m.measure(font(u"Times New Roman", 14.25, true), u"edge").width, 570);
    EXPECT_DOUBLE_EQ(m.measure(times, u"edges").width, 712.5);
    // A line height set for Arial is found as arial too.
    EXPECT_DOUBLE_EQ(m.lineHeight(font(u"arial", 9)), 200);
}

}  // namespace
