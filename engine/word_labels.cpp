// The current sentence's words as labels on the study, recall, fill-in, dictation and video pages.
#include <algorithm>
#include <string>
#include <string_view>

#include "content/lesson_text.h"
#include "engine/lesson_engine.h"
#include "platform/text/substr.h"

namespace engine {

namespace {

// Text and background of a covered recall word, and its underline.
constexpr forms::Color kRecallMask{0x00F0F0F0};
constexpr forms::Color kBlack{0x00000000};

// Only a piece that ends in a lowercase letter may start a new line: a capital, a digit, a mark or
// an empty caption stays at the end of its line however far it reaches.
bool MayWrap(const std::u16string& caption) {
    return !caption.empty() && caption.back() >= u'a' && caption.back() <= u'z';
}

// Places `label` after `previous` on its line, or at the start of the next line when it would
// reach past `limit`; a new line begins `gap` under the previous label, at `first_left`.
void Flow(forms::Label& label, const forms::Label& previous, forms::Twips limit, forms::Twips gap,
          const forms::Label* first) {
    label.setTop(previous.top());
    label.setLeft(previous.left() + previous.width());
    if (MayWrap(label.caption()) && label.left() + label.width() > limit) {
        label.setTop(previous.top() + previous.height() + gap);
        label.setLeft(first ? first->left() : label.left());
    }
}

// A copy of the study label's caption, place and size.
void CopyWord(forms::Label& to, const forms::Label& from) {
    to.setCaption(from.caption());
    to.setWidth(from.width());
    to.setHeight(from.height());
    to.setLeft(from.left());
    to.setTop(from.top());
    to.setVisible(true);
    to.bringToFront();
}

// A line along the bottom of `under`.
void Underline(forms::Line& line, const forms::Label& under) {
    const forms::Twips bottom = under.top() + under.height();
    line.setX1(under.left());
    line.setX2(under.left() + under.width());
    line.setY1(bottom);
    line.setY2(bottom);
}

void UnloadIfLoaded(forms::ControlArrayBase& array, int index) {
    if (array.exists(index)) array.unload(index);
}

// Builds item k of the eight arrays for `piece`.
void BuildWord(trainer::Form1& w, int k, std::u16string_view piece) {
    forms::Label& word = w.SenWordLabel.load(k);
    word.setCaption(std::u16string(piece));
    if (piece.find(content::kWordKeySeparator) != std::u16string_view::npos) {
        if (content::IsKeyWordPiece(piece)) word.setForeColor(w.Label6);
        word.setCaption(std::u16string(content::PieceDisplayText(piece)));
    }
    const forms::Label* first = k == 1 ? nullptr : &w.SenWordLabel(1);
    Flow(word, w.SenWordLabel(k - 1), w.SenModePicture.width() - 300, 60, first);
    word.setVisible(true);
    word.bringToFront();

    forms::Label& recall = w.ClickWordLabel.load(k);
    CopyWord(recall, word);
    forms::Label& fill_in = w.CurrentWordSenLabel.load(k);
    CopyWord(fill_in, word);
    forms::Label& dictation = w.WriteWordLabel.load(k);
    CopyWord(dictation, word);

    // The subtitle strip flows on its own width, its lines without a gap.
    forms::Label& subtitle = w.VideoWordLabel.load(k);
    subtitle.setCaption(word.caption());
    Flow(subtitle, w.VideoWordLabel(k - 1), w.Picture2.width() - 300, 0, k == 1 ? nullptr : &w.VideoWordLabel(1));
    subtitle.setVisible(true);
    subtitle.bringToFront();
    if (w.VideoEnglishCheck == 1) {
        w.Image12.setPicture("Bitmap\\EnglishCheck_1.jpg");
        w.Picture2.setHeight(subtitle.top() + subtitle.height() + 30);
    } else {
        w.Image12.setPicture("Bitmap\\EnglishCheck_0.jpg");
        w.Picture2.setHeight(15);
    }

    forms::Line& recall_line = w.ClickWordLine.load(k);
    recall_line.setBorderColor(kRecallMask);
    Underline(recall_line, recall);
    recall_line.setVisible(true);
    recall_line.bringToFront();
    forms::Line& dictation_line = w.WriteWordLine.load(k);
    Underline(dictation_line, recall);
    dictation_line.setVisible(true);
    dictation_line.bringToFront();
    forms::Line& fill_in_line = w.CurrentWordSenLine.load(k);
    Underline(fill_in_line, recall);
    fill_in_line.bringToFront();

    // The pointer is the pages' record of a word: clicks, hints and resets act only on the hand.
    const forms::Color panel = w.ModeShape(8).backColor();
    const bool is_word = content::IsWordPiece(word.caption());
    const forms::MousePointer pointer = is_word ? forms::MousePointer::Custom : forms::MousePointer::Arrow;
    for (forms::Label* label : {&word, &recall, &dictation, &subtitle}) label->setMousePointer(pointer);
    if (is_word) {
        recall.setForeColor(kRecallMask);
        recall.setBackColor(kRecallMask);
        dictation.setForeColor(panel);
    } else {
        recall.setForeColor(kBlack);
        recall.setBackColor(panel);
        recall_line.setVisible(false);
        dictation.setForeColor(kBlack);
        dictation_line.setVisible(false);
    }
}

}  // namespace

void LessonEngine::BuildSentenceWords() {
    w.LastWordLabelIndex = 0;
    forms::ControlArrayBase* const arrays[] = {&w.SenWordLabel,   &w.ClickWordLabel, &w.ClickWordLine,
                                               &w.WriteWordLabel, &w.WriteWordLine,  &w.VideoWordLabel,
                                               &w.CurrentWordSenLabel, &w.CurrentWordSenLine};
    int last = 0;
    for (const forms::ControlArrayBase* array : arrays) last = std::max(last, array->ubound());
    for (int i = 1; i <= last; ++i)
        for (forms::ControlArrayBase* array : arrays) UnloadIfLoaded(*array, i);

    const std::size_t m = static_cast<std::size_t>(std::max(w.CurrentSenIndex, 0));
    const std::u16string record = m < w.BasicLabel.size() ? w.BasicLabel[m] : std::u16string();
    const std::size_t english_length = w.HashPos[1] == 0 ? record.size() : w.HashPos[1] - 1;
    const std::u16string_view field = text::Head(record, english_length);

    // The opening "^" is not examined; each piece runs to the next "^", and the field's last
    // character closes the last one. A field without its closing "^" keeps the pieces before it.
    std::size_t cursor = 1;
    for (int k = 1;; ++k) {
        const std::size_t previous = cursor;
        cursor = text::Find(field, content::kPieceSeparator, previous + 1);
        if (cursor == 0) break;
        w.LastWordLabelIndex = k;
        BuildWord(w, k, text::Range(field, previous + 1, cursor - 1));
        if (cursor == field.size()) break;
    }
}

}  // namespace engine
