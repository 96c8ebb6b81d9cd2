// The one font table: the designs' font names reach installed faces that can show their text,
// at the pixel sizes of 96 dpi, and auto-size labels are measured in those faces.
#include "platform/qt/font_map.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPixmap>
#include <cmath>
#include <filesystem>
#include <ostream>

#include "platform/qt/picture_store.h"
#include "platform/qt/pixels.h"
#include "platform/qt/qt_text_metrics.h"
#include "qt_test_support.h"

namespace {

struct FontRow {
    const char* name;
    std::u16string_view design;
    const char* family;  // the face Qt really uses
    char32_t sample;     // a character the face must have
    friend void PrintTo(const FontRow& row, std::ostream* os) { *os << row.name; }
};

class FontMapTest : public ::testing::TestWithParam<FontRow> {
protected:
    FontMapTest() { qttest::app(); }
};

TEST_P(FontMapTest, DesignFontResolvesToAnInstalledFaceWithItsCharacters) {
    const FontRow& row = GetParam();
    const QFont font = qthost::toQFont(forms::Font{std::u16string(row.design), 10.5});
    EXPECT_EQ(QFontInfo(font).family(), QString::fromUtf8(row.family));
    EXPECT_TRUE(QFontMetrics(font).inFontUcs4(row.sample));
}

INSTANTIATE_TEST_SUITE_P(
    Designs, FontMapTest,
    ::testing::Values(FontRow{"new_song_is_uming", u"新宋体", "AR PL UMing CN", U'练'},
                      FontRow{"song_is_uming", u"宋体", "AR PL UMing CN", U'句'},
                      FontRow{"yahei_is_sans_cjk", u"微软雅黑", "Noto Sans CJK SC", U'英'},
                      FontRow{"arial_is_liberation_sans", u"Arial", "Liberation Sans", U'W'},
                      FontRow{"times_is_liberation_serif", u"Times New Roman", "Liberation Serif", U'W'},
                      FontRow{"pron_has_ipa", u"pron", "DejaVu Sans", U'ə'}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FontPixelSize, PointsBecomePixelsAt96Dpi) {
    EXPECT_EQ(qthost::fontPixelSize(9), 12);
    EXPECT_EQ(qthost::fontPixelSize(10.5), 14);
    EXPECT_EQ(qthost::fontPixelSize(14.25), 19);
    EXPECT_EQ(qthost::fontPixelSize(18), 24);
}

// At 120 dpi a pixel is 12 twips: fonts, geometry and pictures keep their size in twips, so a window
// sized to the screen in twips fills it in pixels.
TEST(ScreenDpi, At120DpiFontsPlacesAndPicturesKeepTheirSizeInTwips) {
    qttest::app();
    qthost::setScreenDpi(120);
    EXPECT_EQ(qthost::fontPixelSize(9), 15);
    EXPECT_EQ(qthost::pixelRect(3600, 0, 19200, 12000), QRect(300, 0, 1600, 1000));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "sorvane-dpi-picture";
    std::filesystem::create_directories(folder / "Bitmap");
    QPixmap drawn(16, 16);
    drawn.fill(Qt::blue);
    drawn.save(QString::fromStdU16String((folder / "Bitmap" / "x.png").u16string()));
    qthost::PictureStore pictures(folder);
    EXPECT_EQ(pictures.picture("Bitmap\\x.png").size(), QSize(20, 20));
    qthost::setScreenDpi(96);
    std::filesystem::remove_all(folder);
}

// The design's label heights: one line of 宋体 is 180 twips at 9 pt and 210 at 10.5 pt, one line
// of Times New Roman 315 at 14.25 pt.
TEST(QtTextMetrics, SongAndTimesLinesHaveTheDesignHeights) {
    qttest::app();
    const qthost::QtTextMetrics metrics;
    EXPECT_EQ(metrics.measure({u"新宋体", 9}, u"点击单词可查词并朗读").height, 180);
    EXPECT_EQ(metrics.measure({u"宋体", 10.5}, u"欢迎回家，爸爸！").height, 210);
    EXPECT_EQ(metrics.measure({u"Times New Roman", 14.25}, u"Welcome home, Dad!").height, 315);
}

TEST(QtTextMetrics, MeasuresTheWidestLineAndWholeLinesInWholePixels) {
    qttest::app();
    const qthost::QtTextMetrics metrics;
    const forms::Font font{u"Times New Roman", 14.25};
    const QFontMetricsF qt(qthost::toQFont(font));
    const forms::Extent two = metrics.measure(font, u"ab\r\nlonger");
    EXPECT_EQ(two.width, metrics.measure(font, u"longer").width);
    EXPECT_EQ(std::fmod(two.width, 15), 0);
    EXPECT_GE(two.width, qt.horizontalAdvance(QStringLiteral("longer")) * 15);
    EXPECT_DOUBLE_EQ(two.height, 2 * metrics.lineHeight(font));
    const forms::Extent empty = metrics.measure(font, u"");
    EXPECT_EQ(empty.width, 0);
    EXPECT_DOUBLE_EQ(empty.height, metrics.lineHeight(font));
}

}  // namespace
