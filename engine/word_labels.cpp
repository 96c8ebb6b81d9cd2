// The current sentence's words as labels on the study, recall, fill-in, dictation and video pages.
#include <algorithm>
#include <string>
#include <string_view>

#include "content/lesson_text.h"
#include "engine/lesson_engine.h"
#include "engine/word_flow.h"
#include "platform/text/substr.h"

namespace engine {

namespace {

// Text and background of a covered recall word, and its underline.
constexpr forms::Color kRecallMask{0x00F0F0F0};
constexpr forms::Color kBlack{0x00000000};

// A copy of the study label's caption, size and line, at `left`.
void CopyWord(forms::Label& to, const forms::Label& from, forms::Twips left) {
    to.setCaption(from.caption());
    to.setWidth(from.width());
    to.setHeight(from.height());
    to.setLeft(left);
    to.setTop(from.top());
    to.setVisible(true);
    to.bringToFront();
}

void UnloadIfLoaded(forms::ControlArrayBase& array, int index) {
    if (array.exists(index)) array.unload(index);
}

// Builds item k of the eight arrays for `piece`; `practice` places the dictation copy.
void BuildWord(trainer::Form1& w, int k, std::u16string_view piece, PracticeWordRow& practice) {
    forms::Label& word = w.SenWordLabel.load(k);
    word.setCaption(std::u16string(piece));
    if (piece.find(content::kWordKeySeparator) != std::u16string_view::npos) {
        if (content::IsKeyWordPiece(piece)) word.setForeColor(w.Label6);
        word.setCaption(std::u16string(content::PieceDisplayText(piece)));
    }
    const bool is_word = content::IsWordPiece(word.caption());
    const forms::Label* first = k == 1 ? nullptr : &w.SenWordLabel(1);
    const forms::Label& previous = w.SenWordLabel(k - 1);
    FlowWord(word, previous, w.SenModePicture.width() - 300, 60, first, practice.Reach(word, is_word));
    word.setVisible(true);
    word.bringToFront();

    forms::Label& recall = w.ClickWordLabel.load(k);
    CopyWord(recall, word, word.left());
    const forms::Twips practice_left = practice.Place(word, previous, is_word);
    forms::Label& fill_in = w.CurrentWordSenLabel.load(k);
    CopyWord(fill_in, word, word.left());  // placed with the whole sentence
    forms::Label& dictation = w.WriteWordLabel.load(k);
    CopyWord(dictation, word, practice_left);

    // The subtitle strip flows on its own width, its lines without a gap.
    forms::Label& subtitle = w.VideoWordLabel.load(k);
    subtitle.setCaption(word.caption());
    FlowWord(subtitle, w.VideoWordLabel(k - 1), w.Picture2.width() - 300, 0, k == 1 ? nullptr : &w.VideoWordLabel(1));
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
    UnderlineWord(recall_line, recall);
    recall_line.setVisible(true);
    recall_line.bringToFront();
    forms::Line& dictation_line = w.WriteWordLine.load(k);
    UnderlineWord(dictation_line, dictation);
    dictation_line.setVisible(true);
    dictation_line.bringToFront();
    forms::Line& fill_in_line = w.CurrentWordSenLine.load(k);
    fill_in_line.bringToFront();

    // The pointer is the pages' record of a word: clicks, hints and resets act only on the hand.
    const forms::Color panel = w.ModeShape(8).backColor();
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
    PracticeWordRow practice(TypingBoxMinWidth(w.WriteWordLabel(0)));
    for (int k = 1;; ++k) {
        const std::size_t previous = cursor;
        cursor = text::Find(field, content::kPieceSeparator, previous + 1);
        if (cursor == 0) break;
        w.LastWordLabelIndex = k;
        BuildWord(w, k, text::Range(field, previous + 1, cursor - 1), practice);
        if (cursor == field.size()) break;
    }
    PlaceFillInWords(w);
}

}  // namespace engine
