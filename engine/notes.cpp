// The learner's note on a sentence: the empty-note placeholder opens the note box, and whatever
// the box holds is written into field 5 of the current record, and the lesson file saved, each
// time the box loses the focus.
#include <cstddef>

#include "engine/content/lesson_text.h"
#include "engine/lesson_engine.h"

namespace engine {

void LessonEngine::NoneNoteLabel_Click() {
    // Hidden until the next sentence is shown, whatever the box then holds.
    w.NoneNotePicture.setVisible(false);
    w.SenNoteText.setFocus();
}

void LessonEngine::SenNoteText_LostFocus() {
    const auto m = static_cast<std::size_t>(w.CurrentSenIndex);
    if (w.CurrentSenIndex < 1 || m >= w.BasicLabel.size()) return;
    std::u16string& record = w.BasicLabel[m];
    // The note is stored as typed, spaces and line breaks included, except that a "*" or "#" in it
    // would cut the lesson or the record apart: they go into the file as the full-width "＊" and
    // "＃". The box keeps what was typed. The record's own done flag stays.
    const std::u16string done_flag = content::SplitRecord(record).done_flag;
    const auto rewritten = content::SetNoteAndFlag(record, w.SenNoteText.text(), done_flag);
    if (!rewritten) return;
    record = *rewritten;
    WriteLessonFile();
}

}  // namespace engine
