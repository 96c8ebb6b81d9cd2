/*
 * Lays a text out as one QTextLayout for each part between "\n" characters and stacks the lines of
 * all of them at one fixed height. The constructor does the whole layout; size() and draw() read
 * what it left, so measure and paint cannot disagree. paintedTextSize takes the same path for a
 * label, with labelWraps deciding whether the box width counts.
 */
#include "platform/qt/text_layout.h"

#include <QFontMetrics>
#include <QTextOption>
#include <cmath>

#include "platform/qt/font_map.h"
#include "platform/qt/qt_text.h"

namespace qthost {
namespace {
// Wide enough that an unwrapped line gets no limit in practice; the measure takes each line's
// natural width, so this value does not reach size_.
constexpr int kUnbounded = 1 << 20;
}

TextLines::TextLines(const QFont& font, const QString& text, int wrapWidth) {
    const QFontMetrics metrics(font);
    lineHeight_ = metrics.height();
    ascent_ = metrics.ascent();
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(wrapWidth < 0 ? QTextOption::NoWrap : QTextOption::WordWrap);
    double widest = 0;
    int y = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QTextLayout& layout = *paragraphs_.emplace_back(std::make_unique<QTextLayout>());
        layout.setText(line);
        layout.setFont(font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(wrapWidth >= 0 ? wrapWidth : kUnbounded);
            // Each baseline one line height below the one before, at the primary font's ascent.
            l.setPosition(QPointF(0, y + ascent_ - l.ascent()));
            widest = std::max(widest, l.naturalTextWidth());
            y += lineHeight_;
            ++lineCount_;
        }
        layout.endLayout();
    }
    if (text.isEmpty()) widest = 0;
    // The small subtraction keeps rounding noise from adding a pixel: 120.0000001 gives 120, while
    // 120.2 still gives 121.
    size_ = QSize(static_cast<int>(std::ceil(widest - 1e-6)), lineCount_ * lineHeight_);
}

void TextLines::draw(QPainter& painter, QPoint topLeft) const {
    for (const auto& layout : paragraphs_) layout->draw(&painter, topLeft);
}

bool labelWraps(const forms::Label& label) { return !label.autoSize() || label.wordWrap(); }

QSize paintedTextSize(const forms::Label& label, int boxWidth) {
    return TextLines(toQFont(label.font()), withQtLineBreaks(label.caption()), labelWraps(label) ? boxWidth : -1)
        .size();
}

}  // namespace qthost
