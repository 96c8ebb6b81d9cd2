#pragma once
// One text layout for measuring and painting. Lines are laid out by QTextLayout and stacked at the
// primary font's own height (ascent + descent in whole pixels), as the design's label heights
// assume, whatever fall-back face a character takes; the measure and the painter both go through
// here, with the same font, wrapping and whole pixels. So an auto-size label measured on one line
// paints on one line with all its words, and a label's text can be checked against its box.
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <vector>

#include "platform/forms/controls.h"

namespace qthost {

// The lines of a text in a font. `wrapWidth` < 0: only the text's own line breaks ("\n");
// otherwise lines also break between words to keep within that many pixels (a word longer than
// the width keeps its line and overflows).
class TextLines {
public:
    TextLines(const QFont& font, const QString& text, int wrapWidth);

    // The widest line's width, rounded up, by the number of lines times the line height; an
    // empty text is one line high and 0 wide.
    QSize size() const { return size_; }
    int lineCount() const { return lineCount_; }
    int lineHeight() const { return lineHeight_; }
    // Draws the lines from `topLeft` down; the painter's pen gives the colour.
    void draw(QPainter& painter, QPoint topLeft) const;

private:
    std::vector<std::unique_ptr<QTextLayout>> paragraphs_;
    int lineHeight_ = 0;
    int ascent_ = 0;
    int lineCount_ = 0;
    QSize size_;
};

// Whether a label's lines break within its width: fixed labels and word-wrapping ones do, an
// auto-size label keeps the lines it was measured with.
bool labelWraps(const forms::Label& label);

// The pixel size of a label's caption laid out as it is painted in a box `boxWidth` wide.
QSize paintedTextSize(const forms::Label& label, int boxWidth);

}  // namespace qthost
