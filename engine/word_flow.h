#pragma once
// How the current sentence's word labels flow into lines, shared by the sentence's build and its
// re-flow for new page widths: the study page's lines, and the places of the practice pages'
// copies (dictation and fill-in), where a typing box stands over a word to type.
#include "platform/forms/controls.h"
#include "window/form1.h"

namespace engine {

// The narrowest a typing box over a word may be: three of `wide_letter` (a page's "w" template).
// A box as wide as "I" or "a" would show nothing of what is typed.
forms::Twips TypingBoxMinWidth(const forms::Label& wide_letter);

// Lays `line` along the bottom of `under`.
void UnderlineWord(forms::Line& line, const forms::Label& under);

// Places `label` after `previous` on its line, or `gap` under it at the left of `first` (the
// sentence's first word; none keeps the label's left) when it would end past `limit`.
// `reach_twips` is how far right of the label's left the line must have room; only a piece
// ending in a lowercase letter starts a new line.
void FlowWord(forms::Label& label, const forms::Label& previous, forms::Twips limit, forms::Twips gap,
              const forms::Label* first, forms::Twips reach_twips);
inline void FlowWord(forms::Label& label, const forms::Label& previous, forms::Twips limit, forms::Twips gap,
                     const forms::Label* first) {
    FlowWord(label, previous, limit, gap, first, label.width());
}

// The practice pages keep the study page's lines, but a word to type there takes at least a
// typing box's width, so the box over it never covers the words and marks after it: those sit
// further right on its line than on the study page. The dictation test's room is the most a line
// needs, so the study page breaks its lines for it. Sentences whose words are all that wide keep
// the study page's places exactly. Feed the study words in order.
class PracticeWordRow {
public:
    explicit PracticeWordRow(forms::Twips box_min_width) : box_min_width_(box_min_width) {}

    // How far right of `study`'s left (not yet flowed) its practice copy needs room: the study
    // line's line break must leave it that room too.
    forms::Twips Reach(const forms::Label& study, bool to_type) const;
    // The practice left of `study`, just flowed after `previous`.
    forms::Twips Place(const forms::Label& study, const forms::Label& previous, bool to_type);

private:
    forms::Twips Slot(const forms::Label& study, bool to_type) const;

    forms::Twips box_min_width_;
    forms::Twips shift_twips_ = 0;  // how much further right the practice line's next word sits
};

// Puts the fill-in page's words and their underlines on the study words' lines, each key word
// with a typing box's room. Key words change with a mark, so the page places them again then.
void PlaceFillInWords(trainer::Form1& w);

}  // namespace engine
