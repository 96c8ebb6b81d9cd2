/*
 * Reads the caret and selection back from the two kinds of text editor. A line edit's positions
 * are used as they are, while a plain text edit's pass through modelPosition() with the model's
 * text.
 */
#include "platform/qt/editor_selection.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/qt/text_positions.h"

namespace qthost {

Selection shownSelection(QWidget* w, const std::u16string& modelText) {
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        // Without a selection QLineEdit reports a start of -1, so the caret position is used
        // instead.
        if (line->hasSelectedText()) return {line->selectionStart(), line->selectionLength()};
        return {line->cursorPosition(), 0};
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        const QTextCursor cursor = edit->textCursor();
        const int start = modelPosition(modelText, cursor.selectionStart());
        const int end = modelPosition(modelText, cursor.selectionEnd());
        // Both ends are converted before subtracting, so the length is in the model's units too.
        return {start, end - start};
    }
    return {};
}

int caretAt(QWidget* w, QPointF global, const std::u16string& modelText) {
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->cursorPositionAt(line->mapFromGlobal(global).toPoint());
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        const QPoint at = edit->viewport()->mapFromGlobal(global).toPoint();
        return modelPosition(modelText, edit->cursorForPosition(at).position());
    }
    return 0;
}

}  // namespace qthost
