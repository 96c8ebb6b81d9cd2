// Colours handed between the model and Qt, and the screen as the host reads it.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/qt/qt_color.h"
#include "platform/qt/qt_screen.h"
#include "qt_test_support.h"

namespace {

// One colour as the model holds it and as Qt should show it; the name becomes the test's suffix.
struct ColorRow {
    const char* name;
    forms::Color model;
    QColor qt;
    friend void PrintTo(const ColorRow& row, std::ostream* os) { *os << row.name; }
};

class QtColorTest : public ::testing::TestWithParam<ColorRow> {};

TEST_P(QtColorTest, ModelColourMapsToQt) { EXPECT_EQ(qthost::toQColor(GetParam().model), GetParam().qt); }

// Model colours keep red in the low byte, then green, then blue: 0x00B64C01 splits into B6, 4C, 01
// and so becomes QColor(0x01, 0x4C, 0xB6). The system colours are expected as fixed RGB values.
INSTANTIATE_TEST_SUITE_P(
    Colours, QtColorTest,
    ::testing::Values(ColorRow{"red_in_the_low_byte", forms::Color(0x000000FFu), QColor(255, 0, 0)},
                      ColorRow{"key_word_blue", forms::Color(0x00B64C01u), QColor(0x01, 0x4C, 0xB6)},
                      ColorRow{"window", forms::sys::Window, QColor(255, 255, 255)},
                      ColorRow{"tooltip_background", forms::sys::InfoBackground, QColor(0xFF, 0xFF, 0xE1)},
                      ColorRow{"button_text", forms::sys::ButtonText, QColor(0, 0, 0)}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(QtColor, RgbColoursRoundTrip) {
    for (const forms::Color color : {forms::Color(0x00B64C01u), forms::Color(0x00DFC1ACu), forms::Color(0)}) {
        // Names the colour in a failure, since the loop shares one expectation.
        SCOPED_TRACE(color.value);
        EXPECT_EQ(qthost::fromQColor(qthost::toQColor(color)), color);
    }
}

TEST(QtScreen, WorkAreaLiesOnTheScreen) {
    // Qt knows its screens only once the application object exists.
    qttest::app();
    const platform::ScreenInfo screen = qthost::primaryScreenInfo();
    EXPECT_GT(screen.dpi_x, 0);
    // Stops here on an empty screen, against which the bounds below would mean nothing.
    ASSERT_GT(screen.width_px, 0);
    ASSERT_GT(screen.height_px, 0);
    EXPECT_GE(screen.work_area_px.left, 0);
    EXPECT_GE(screen.work_area_px.top, 0);
    // Equality is allowed, so a work area filling the screen passes: right 1920 on a width of
    // 1920.
    EXPECT_LE(screen.work_area_px.right, screen.width_px);
    EXPECT_LE(screen.work_area_px.bottom, screen.height_px);
    EXPECT_LT(screen.work_area_px.left, screen.work_area_px.right);
}

}  // namespace
