/*
 * Lays words out in rows. FlowWord puts a label right of the one before it or starts a new row,
 * while PlaceFillInWords takes its rows from the study page's labels. PracticeWordRow carries the
 * extra width of typing boxes along a row, so the words after a short key word move right.
 */
#include "engine/word_flow.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {
constexpr int kLettersShownAtLeast = 3;

// Only a caption ending in a lowercase a-z may start a row; punctuation or a capital such as "I"
// stays beside the previous label, even past the limit.
bool MayWrap(const std::u16string& caption) { return !caption.empty() && caption.back() >= u'a' && caption.back() <= u'z'; }
}  // namespace

forms::Twips TypingBoxMinWidth(const forms::Label& wide_letter) { return kLettersShownAtLeast * wide_letter.width(); }

void UnderlineWord(forms::Line& line, const forms::Label& under) {
    const forms::Twips bottom = under.top() + under.height();
    line.setX1(under.left());
    line.setX2(under.left() + under.width());
    line.setY1(bottom);
    line.setY2(bottom);
}

void FlowWord(forms::Label& label, const forms::Label& previous, forms::Twips limit, forms::Twips gap,
              const forms::Label* first, forms::Twips reach_twips) {
    label.setTop(previous.top());
    label.setLeft(previous.left() + previous.width());
    if (MayWrap(label.caption()) && label.left() + reach_twips > limit) {
        label.setTop(previous.top() + previous.height() + gap);
        label.setLeft(first ? first->left() : label.left());
    }
}

forms::Twips PracticeWordRow::Slot(const forms::Label& study, bool to_type) const {
    return to_type ? std::max(study.width(), box_min_width_) : study.width();
}

forms::Twips PracticeWordRow::Reach(const forms::Label& study, bool to_type) const {
    return shift_twips_ + Slot(study, to_type);
}

// Call in word order: the shift builds up along a row and restarts when the top changes. With a
// minimum of 300, a 200-wide word to type keeps its own left but moves the next one 100 further
// right.
forms::Twips PracticeWordRow::Place(const forms::Label& study, const forms::Label& previous, bool to_type) {
    if (study.top() != previous.top()) shift_twips_ = 0;
    const forms::Twips left = study.left() + shift_twips_;
    shift_twips_ += Slot(study, to_type) - study.width();
    return left;
}

void PlaceFillInWords(trainer::Form1& w) {
    const forms::Label& plain = w.SenWordLabel(0);
    PracticeWordRow row(TypingBoxMinWidth(w.CurrentWordSenLabel(0)));
    for (int k = 1; k <= w.SenWordLabel.ubound(); ++k) {
        if (!w.SenWordLabel.exists(k) || !w.CurrentWordSenLabel.exists(k) || !w.CurrentWordSenLine.exists(k)) continue;
        const forms::Label& study = w.SenWordLabel(k);
        // A key word is known only by a colour unlike element 0's.
        const bool key_word = study.foreColor() != plain.foreColor();
        forms::Label& word = w.CurrentWordSenLabel(k);
        word.setTop(study.top());
        word.setLeft(row.Place(study, w.SenWordLabel(k - 1), key_word));
        // Comes last because the line takes its ends from the label's new position.
        UnderlineWord(w.CurrentWordSenLine(k), word);
    }
}

}  // namespace engine
