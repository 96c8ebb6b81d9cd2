#pragma once
// The caret and selection a text box's editor shows, read back in the model's units: what the
// learner moved with the caret keys or the mouse, and what the sync compares before it moves them.
#include <QWidget>
#include <string>

namespace qthost {

struct Selection {
    int start = 0;
    int length = 0;
};

// The selection shown by a QLineEdit or QPlainTextEdit; none for another widget.
Selection shownSelection(QWidget* w, const std::u16string& modelText);

}  // namespace qthost
