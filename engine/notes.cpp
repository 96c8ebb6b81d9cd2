// The learner's note on a sentence: the empty-note placeholder opens the note box, and whatever
// the box holds is written into field 5 of the current record, and the lesson file saved, each
// time the box loses the focus.
#include <cstddef>

#include "content/lesson_text.h"
#include "engine/lesson_engine.h"

namespace engine {

void LessonEngine::NoneNoteLabel_Click() {
    // Hidden until the next sentence is shown, whatever the box then holds.
    w.NoneNotePicture.setVisible(false);
    w.SenNoteText.setFocus();
}

void LessonEngine::SenNoteText_GotFocus() {
    // A click on the box beside the placeholder: what is typed must not stand under it.
    w.NoneNotePicture.setVisible(false);
}

void LessonEngine::SenNoteText_LostFocus() {
    // The box holds the note of the sentence it was filled for, whatever is current now.
    const int sentence = note_box_fill_ ? note_box_fill_->sentence : w.CurrentSenIndex;
    const auto m = static_cast<std::size_t>(sentence);
    if (sentence < 1 || m >= w.BasicLabel.size()) return;
    std::u16string& record = w.BasicLabel[m];
    // The note is stored as typed, spaces and line breaks included, except that a "*" or "#" in it
    // would cut the lesson or the record apart: they go into the file as the full-width "＊" and
    // "＃". The box keeps what was typed. The record's own done flag stays.
    const std::u16string done_flag = content::SplitRecord(record).done_flag;
    const auto rewritten = content::SetNoteAndFlag(record, w.SenNoteText.text(), done_flag);
    if (!rewritten) return;
    record = *rewritten;
    if (note_box_fill_) note_box_fill_->text = w.SenNoteText.text();
    WriteLessonFile();
}

void LessonEngine::SaveTypedNote() {
    if (!note_box_fill_ || w.SenNoteText.text() == note_box_fill_->text) return;
    SenNoteText_LostFocus();
}

}  // namespace engine
