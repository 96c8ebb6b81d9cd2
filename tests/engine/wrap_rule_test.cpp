/*
 * Checks how WrapLabelToWidth sizes a label. Text no wider than the limit keeps autoSize and its
 * one-line size; wider text gets the limit as its width, autoSize off and a height of whole lines.
 * The tests set the text's one-line width in the metrics, which puts it exactly on, before or past
 * a boundary.
 */
#include <gtest/gtest.h>

#include <string>

#include "lesson_app.h"

namespace engine_test {
namespace {

struct WrapCase {
    const char* name;
    forms::Twips one_line_width;
    bool wraps;
    // Past the limit this is one more than the whole limits held by the width plus 45. 16024 + 45
    // = 16069 holds 8035 once, giving 2 lines; 16025 + 45 = 16070 holds it twice, giving 3.
    int lines;
    friend void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }
};

class WrapLabelToWidthTest : public ::testing::TestWithParam<WrapCase> {};

// L 8035 and h 315 are the sentence lines' limit and English line height in the normal window.
TEST_P(WrapLabelToWidthTest, WrapsOnlyPastTheLimitToTheFormulasHeight) {
    const WrapCase& c = GetParam();
    constexpr forms::Twips kLimit = 8035;
    constexpr forms::Twips kLineHeight = 315;
    LessonApp app;
    forms::Label& label = app.w.add<forms::Label>("Probe", &app.w.MainPicture);
    label.setFont(app.w.EnglishTextLabel(0).font());
    // The extent is set for a font and text together, so both must match the label's.
    app.host.metrics().setExtent(label.font(), u"a line", c.one_line_width);
    label.setCaption(u"a line");

    app.engine.WrapLabelToWidth(label, kLimit, kLineHeight);

    EXPECT_EQ(label.autoSize(), !c.wraps);
    EXPECT_EQ(label.width(), c.wraps ? kLimit : c.one_line_width);
    EXPECT_EQ(label.height(), c.lines * kLineHeight);
}

INSTANTIATE_TEST_SUITE_P(Widths, WrapLabelToWidthTest,
                         ::testing::Values(WrapCase{"fits", 8000, false, 1},
                                           WrapCase{"exactly_the_limit", 8035, false, 1},
                                           WrapCase{"just_past_the_limit", 8100, true, 2},
                                           WrapCase{"last_width_of_two_lines", 2 * 8035 - 46, true, 2},
                                           WrapCase{"first_width_of_three_lines", 2 * 8035 - 45, true, 3},
                                           // 16069.5 rounds to 16070, twice the limit: not cut to 16069
                                           WrapCase{"half_twip_rounds_up_to_three_lines", 2 * 8035 - 45.5, true, 3},
                                           WrapCase{"twice_the_limit_and_more", 16100, true, 3}),
                         [](const auto& test_row) { return std::string(test_row.param.name); });

TEST(WrapLabelToWidth, AWrappedLabelThatFitsAgainTakesItsOneLineSize) {
    LessonApp app;
    forms::Label& label = app.w.add<forms::Label>("Probe", &app.w.MainPicture);
    label.setFont(app.w.EnglishTextLabel(0).font());
    // 9000 lies between the two limits used below: the same caption wraps at 8035 and fits at
    // 12000.
    app.host.metrics().setExtent(label.font(), u"a line", 9000);
    label.setCaption(u"a line");
    app.engine.WrapLabelToWidth(label, 8035, 315);
    ASSERT_FALSE(label.autoSize());

    app.engine.WrapLabelToWidth(label, 12000, 315);
    EXPECT_TRUE(label.autoSize());
    EXPECT_EQ(label.width(), 9000);
    EXPECT_EQ(label.height(), 315);
}

}  // namespace
}  // namespace engine_test
