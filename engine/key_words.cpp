// A click on a word of the sentence-study page: the word card and the word's recording, and with
// Ctrl held the word marked as a key word of the lesson, or its mark removed, in the record and the
// lesson file at once.
#include <cstddef>

#include "content/lesson_text.h"
#include "engine/lesson_engine.h"

namespace engine {

void LessonEngine::SenWordLabel_Click(int index) {
    // Only a word (the hand pointer) reacts; spaces, marks and numbers do nothing.
    if (index < 1 || !w.SenWordLabel.exists(index)) return;
    forms::Label& word = w.SenWordLabel(index);
    if (word.mousePointer() != forms::MousePointer::Custom) return;

    w.SenWordPos = index;
    LocateWordEntry();
    const auto m = static_cast<std::size_t>(w.CurrentSenIndex);
    if (w.CtrlDown && w.CurrentSenIndex >= 1 && m < w.BasicLabel.size()) {
        std::u16string& record = w.BasicLabel[m];
        const forms::Color unmarked = w.SenWordLabel(0).foreColor();
        // The colour tells a marked word; where the key-word colour is the unmarked one it cannot,
        // and the record decides.
        bool marked = word.foreColor() != unmarked;
        if (w.Label6 == unmarked) marked = content::UnmarkKeyWord(record, w.WordEntryPos).has_value();
        // A piece without "$" key "$", or a painted one whose mark is not right after its second
        // "$", has no rewrite: the record, the colours and the file stay as they are.
        const auto rewritten = marked ? content::UnmarkKeyWord(record, w.WordEntryPos)
                                      : content::MarkKeyWord(record, w.WordEntryPos);
        if (rewritten) {
            word.setForeColor(marked ? unmarked : w.Label6);
            const int full_text = w.AllWordOffset + index;
            if (w.AllWordTextLabel.exists(full_text))
                w.AllWordTextLabel(full_text).setForeColor(marked ? w.AllWordTextLabel(0).foreColor() : w.Label6);
            record = *rewritten;
            WriteLessonFile();
        }
    }

    hooks.SetupFillIn();
    w.SenWordPos = index;
    LocateWordEntry();
    w.LookupWord = w.WordKey;
    ShowWordCard();
    ReadWord();
    w.WordPicture.setVisible(true);
    hooks.UpdateFillInButtons();
}

}  // namespace engine
