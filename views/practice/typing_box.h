#pragma once
// The typing boxes that stand in for a covered word (the dictation test's and the fill-in page's):
// where the box goes over its word, and who has the keyboard when it shows on a new word.
#include "window/form1.h"

namespace practice {

// Puts `box` over `word`: the word's place and height and `width`, but never narrower than a few
// typed characters, the width of three of `wide_letter` (the page's word template, a "w"): a box
// as wide as "I" or "a" would show nothing of what is typed. The extra width reaches to the right,
// over the words still to type, and stays inside the box's page.
void PlaceTypingBox(forms::TextBox& box, const forms::Label& word, forms::Twips width, const forms::Label& wide_letter);

// The box of the page of `mode`, just shown on a new word or sentence, takes the keyboard focus
// while that page is shown, unless the learner keeps it in another control that takes typing. A
// box that hides (a sentence with nothing to type, the last sentence done) takes the focus along
// with it, and a button keeps the focus of its click; neither may leave the learner typing into
// nothing once the box is back.
void TakeFocusBack(trainer::Form1& w, forms::TextBox& box, int mode);

// The dictation test's focus step: the typing box takes the focus while the dictation test is
// shown and the box is visible.
void FocusTypingBox(trainer::Form1& w);

}  // namespace practice
