// What is measured is what is painted: a label sized by the real host's text measure shows all
// its words in the real window, in every design font, auto-sized or given its measured width to
// break its text within (as the follow-read page's lines are).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <ostream>
#include <string>

#include "platform/forms/controls.h"
#include "platform/forms/design.h"
#include "platform/forms/form.h"
#include "platform/qt/font_map.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/text_layout.h"
#include "qt_test_support.h"

namespace {

using forms::Kind;

struct SentenceCase {
    const char* name;
    std::u16string_view font;
    double size_pt;
    std::u16string_view text;
    friend void PrintTo(const SentenceCase& c, std::ostream* os) { *os << c.name; }
};

// Dark ink on white: a pixel the text painted.
bool isInk(QRgb px) { return qGray(px) < 160; }

// The ink pixels of `area` in `image`.
int inkIn(const QImage& image, const QRect& area) {
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.rect().contains(x, y) && isInk(image.pixel(x, y))) ++ink;
    return ink;
}

class MeasurePaintTest : public ::testing::TestWithParam<SentenceCase> {
protected:
    MeasurePaintTest() {
        form.setBorderless(true);
        form.setWidth(12000);
        form.setHeight(1500);
        form.setBackColor(forms::Color{0x00FFFFFF});
    }

    // The label's painted ink in the window, and the ink of its text painted alone, unclipped.
    void expectWholeText(bool autoSize) {
        const SentenceCase& c = GetParam();
        const forms::Design design[] = {
            {.kind = Kind::Label, .name = "Line", .left = 157.5, .top = 300, .caption = c.text,
             .font = {c.font, c.size_pt}, .foreColor = forms::Color{0}, .autoSize = true,
             .backStyle = forms::BackStyle::Transparent},
        };
        form.build(design);
        auto& label = form.get<forms::Label>("Line");
        if (!autoSize) {
            // As the sentence hub gives the follow-read line the study line's size.
            const forms::Twips w = label.width(), h = label.height();
            label.setAutoSize(false);
            label.setWordWrap(true);
            label.setWidth(w);
            label.setHeight(h);
        }
        qthost::FormView* view = host.view(form);
        host.dispatch([this] { form.show(); });
        const QImage shown = view->window()->grab().toImage();
        const QRect box(qRound(label.left() / 15), qRound(label.top() / 15), qRound(label.width() / 15),
                        qRound(label.height() / 15));

        const QFont font = qthost::toQFont(label.font());
        const qthost::TextLines alone(font, qthost::withQtLineBreaks(c.text), -1);
        QImage reference(alone.size() + QSize(40, 40), QImage::Format_RGB32);
        reference.fill(Qt::white);
        QPainter painter(&reference);
        painter.setPen(Qt::black);
        alone.draw(painter, QPoint(20, 20));
        painter.end();

        EXPECT_EQ(alone.lineCount(), 1);
        EXPECT_EQ(box.size(), alone.size()) << "measured box";
        const int whole = inkIn(reference, reference.rect());
        ASSERT_GT(whole, 0);
        EXPECT_EQ(inkIn(shown, box), whole) << "ink inside the label's box";
        EXPECT_EQ(inkIn(shown, shown.rect()), whole) << "ink anywhere in the window";
    }

    QApplication& app = qttest::app();
    qthost::QtHost host{u"Sorvane", std::filesystem::temp_directory_path()};
    forms::Form form{host, "Form1"};
};

TEST_P(MeasurePaintTest, AutoSizedLabelPaintsEveryWordOnItsOneLine) { expectWholeText(true); }

TEST_P(MeasurePaintTest, LabelGivenItsMeasuredWidthBreaksNoWordOff) { expectWholeText(false); }

INSTANTIATE_TEST_SUITE_P(
    Sentences, MeasurePaintTest,
    ::testing::Values(
        SentenceCase{"times_study_line", u"Times New Roman", 14.25, u"It was great, but I missed you all."},
        SentenceCase{"times_long_sentence", u"Times New Roman", 14.25,
                     u"Let me help you with your bag, and then we can have dinner together tonight."},
        SentenceCase{"new_song_chinese", u"新宋体", 10.5, u"很棒，不过我很想念你们大家。"},
        SentenceCase{"new_song_mixed_help_line", u"新宋体", 9, u"F7复读，F8英文提示，F9中文提示，回车检查"},
        SentenceCase{"song_quotes", u"宋体", 9, u"请在“句子浏览”中Ctrl+鼠标点击设置重点词"},
        SentenceCase{"yahei_subtitle", u"微软雅黑", 14.25, u"Welcome home, Dad!"},
        SentenceCase{"arial_word", u"Arial", 18, u"neighbour"},
        SentenceCase{"pron_phonetics", u"pron", 9.75, u"[ˈneɪbə(r)]"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
