#pragma once
// The text of an edit field with its caret, its selection and a single-level undo, and the edits a
// learner makes on it, as the system's edit control makes them. It knows nothing of keys,
// clipboards or events: the text box and the combo box map those to these edits, and raise Change
// when an edit says the text changed.
//
// Positions and lengths count UTF-16 units from 0; a line break of a multi-line box is CR LF.
//
// Undo is one level deep, as the edit control's: it puts back what the last edit replaced and
// selects it, and undoing again redoes. Characters typed one after another at the caret are one
// edit, and so are Backspaces or Deletes pressed one after another; every other edit (a paste, a
// cut, a typed character after the caret moved) starts a new one. Text set by code empties the
// undo, so the learner can never undo into a text the program has already judged and replaced.
#include <string>
#include <string_view>

namespace forms {

// The most a box holds from typing and pasting when its MaxLength is 0, as the desktop's boxes cap
// a box nobody limited. Text set by code is not cut.
inline constexpr int kTextBoxCapacity = 32767;

// Clipboard text as a box takes it: it ends at its first NUL, as clipboard text does; a one-line box
// takes its first line only; a multi-line box takes every line break as CR LF.
std::u16string PastableText(std::u16string_view clip, bool multiLine);

class EditBuffer {
public:
    const std::u16string& text() const { return text_; }
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    std::u16string selText() const;

    // As code sets a text: caret at 0, nothing selected, nothing to undo.
    void reset(std::u16string text);
    void forgetUndo();
    // Both clamp to the text; setting the start empties the selection.
    void setSelStart(int pos);
    void setSelLength(int length);
    void selectAll();

    // --- the learner's edits; each returns whether the text changed ---
    // `chars` (one character, or CR LF) replaces the selection, unless the text would then be
    // longer than `limit`: then nothing changes, as a full box refuses a key.
    bool type(std::u16string_view chars, int limit);
    // `with` replaces the selection, cut to what fits in `limit` (a paste).
    bool insert(std::u16string_view with, int limit);
    // The selection, or the character before the caret (a CR LF as one).
    bool backspace();
    // The selection, or the character after the caret (a CR LF as one).
    bool deleteForward();
    bool deleteSelection();
    bool undo();
    bool canUndo() const { return undoable_; }

private:
    // Which kind of edit the last one was, for joining the next to it.
    enum class Run { None, Typing, Backspacing, Deleting };
    // Replaces [at, at + length) with `with`, puts the caret after it and keeps what undoes it,
    // joined to the last edit when `run` continues it.
    bool replace(int at, int length, std::u16string_view with, Run run);
    bool continues(Run run, int at, int length) const;

    std::u16string text_;
    int selStart_ = 0;
    int selLength_ = 0;
    // The last edit: at `undoAt_` it put `inserted_` where `removed_` stood.
    bool undoable_ = false;
    Run run_ = Run::None;
    int undoAt_ = 0;
    std::u16string removed_;
    std::u16string inserted_;
};

}  // namespace forms
