#pragma once
// The caret and selection a text box's editor shows, read back in the model's units: what the
// learner moved with the caret keys or the mouse, and what the sync compares before it moves them.
#include <QPointF>
#include <QWidget>
#include <string>

namespace qthost {

struct Selection {
    int start = 0;
    int length = 0;
};

// The selection shown by a QLineEdit or QPlainTextEdit; none for another widget.
Selection shownSelection(QWidget* w, const std::u16string& modelText);

// The caret position, in the model's units, of the character gap nearest to the screen point
// `global` in a QLineEdit or QPlainTextEdit; 0 for another widget.
int caretAt(QWidget* w, QPointF global, const std::u16string& modelText);

}  // namespace qthost
