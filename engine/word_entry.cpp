// Word entry lookup: entry SenWordPos of the current record's English field and its lookup form.
#include <string_view>

#include "content/lesson_text.h"
#include "engine/lesson_engine.h"
#include "platform/text/substr.h"

namespace engine {

void LessonEngine::LocateWordEntry() {
    w.WordEntryPos = 0;
    w.WordKey.clear();
    if (w.CurrentSenIndex < 0 || static_cast<std::size_t>(w.CurrentSenIndex) >= w.BasicLabel.size()) return;
    if (w.SenWordPos < 1) return;
    const std::u16string_view record = w.BasicLabel[static_cast<std::size_t>(w.CurrentSenIndex)];

    // Only the English field holds entries: a "^" or "$" in the note or the tail never counts,
    // whatever the record holds and whatever number is asked for.
    const std::size_t first_hash = text::Find(record, content::kFieldSeparator);
    const std::u16string_view field = first_hash == 0 ? record : text::Head(record, first_hash - 1);

    std::size_t open = 0;
    int carets = 0;
    for (std::size_t pos = 1; pos <= field.size(); ++pos) {
        if (field[pos - 1] == content::kPieceSeparator && ++carets == w.SenWordPos) {
            open = pos;
            break;
        }
    }
    if (open == 0) return;
    const std::size_t close = text::Find(field, content::kPieceSeparator, open + 1);
    if (close == 0) return;  // the field's last "^" opens no entry

    w.WordEntryPos = open;
    if (const auto key = content::PieceWordKey(text::Range(field, open + 1, close - 1))) w.WordKey = *key;
}

}  // namespace engine
