// Clicks on the full-text page's labels: a left click plays the label's sentence, a right click on
// a word shows its card and plays it (with Ctrl it marks or unmarks the word as a key word and
// saves the lesson), and a double click shows the sentence's Chinese while the Chinese is hidden.
#include <cstddef>
#include <optional>
#include <string>

#include "content/lesson_text.h"
#include "platform/host.h"
#include "views/reading/full_text_view.h"
#include "views/reading/lesson_players.h"

namespace reading {

void FullTextView::AllWordTextLabel_MouseUp(int index, int button, int /*shift*/, forms::Twips /*x*/,
                                            forms::Twips /*y*/) {
    EnsureLaidOut();
    const int sentence = SentenceOfLabel(index);
    if (sentence == 0 || !w.AllWordTextLabel.exists(index)) return;
    forms::Label& label = w.AllWordTextLabel(index);

    if (button == forms::kLeftButton) {
        MakeCurrent(sentence);
        PlayCurrentSentence();
        w.WordPicture.setVisible(false);
        // During a whole-text reading the sentence plays on past its end and the reading stops moving.
        if (Reading()) w.ReadTimer.setEnabled(false);
        return;
    }
    if (button != forms::kRightButton || !content::IsWordPiece(label.caption())) return;

    w.CurrentSenIndex = sentence;
    engine_.ShowCurrentSentence();
    // The hub has put AllWordOffset on the marker before this sentence.
    const int position = index - w.AllWordOffset;
    w.SenWordPos = position;
    engine_.LocateWordEntry();
    if (w.CtrlDownFlag == -1) ToggleKeyWord(label);
    hooks_.SetupFillIn();
    w.ReadTimer.setEnabled(false);

    w.SenWordPos = position;
    engine_.LocateWordEntry();
    w.LookupWord = w.WordKey;
    engine_.ShowWordCard();
    w.WordPicture.setVisible(true);
    engine_.ReadWord();
    hooks_.UpdateFillInButtons();

    // The recording stands silent at the start of the sentence.
    PlayLessonFromSentenceStart(w);
    PauseLessonPlayers(w);
}

void FullTextView::ToggleKeyWord(forms::Label& label) {
    const auto m = static_cast<std::size_t>(w.CurrentSenIndex);
    if (w.CurrentSenIndex < 1 || m >= w.BasicLabel.size() || w.WordEntryPos == 0) return;
    std::u16string& record = w.BasicLabel[m];
    const forms::Color plain = w.AllWordTextLabel(0).foreColor();
    // The colour tells a key word; where the key-word colour is the plain one it cannot, and the
    // record decides.
    bool marked = label.foreColor() != plain;
    if (w.Label6 == plain) marked = content::UnmarkKeyWord(record, w.WordEntryPos).has_value();
    // A piece without its key between two "$", or a painted one without the mark after them, has no
    // rewrite: the record, the colours and the file stay as they are.
    const std::optional<std::u16string> rewritten =
        marked ? content::UnmarkKeyWord(record, w.WordEntryPos) : content::MarkKeyWord(record, w.WordEntryPos);
    if (!rewritten) return;

    label.setForeColor(marked ? plain : w.Label6);
    if (w.SenWordLabel.exists(w.SenWordPos))
        w.SenWordLabel(w.SenWordPos).setForeColor(marked ? w.SenWordLabel(0).foreColor() : w.Label6);
    record = *rewritten;
    // Rebuilds the lesson text and rewrites the whole file; a failed save is reported there.
    engine_.WriteLessonFile();
}

void FullTextView::AllWordTextLabel_DblClick(int index) {
    EnsureLaidOut();
    if (w.AllChineseCheck != 0) return;
    const int sentence = SentenceOfLabel(index);
    if (sentence == 0) return;
    PauseLessonPlayers(w);

    // Underlined from the label to its sentence's end marker.
    for (int k = index; k <= w.AllWordTextLabel.ubound(); ++k) {
        if (!w.AllWordTextLabel.exists(k)) break;
        if (w.AllWordLine.exists(k)) w.AllWordLine(k).setVisible(true);
        if (IsEndMarker(w.AllWordTextLabel(k))) break;
    }

    const std::u16string chinese =
        w.ChineseTextLabel.exists(sentence) ? w.ChineseTextLabel(sentence).caption() : std::u16string();
    w.host().messageBox(chinese, u"中文", platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

}  // namespace reading
