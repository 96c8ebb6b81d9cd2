#include "views/practice/typing_box.h"

#include <algorithm>

namespace practice {

namespace {
constexpr int kLettersShownAtLeast = 3;

// The focus is nowhere, or on a control that takes no typing: a click on a button gives it the
// focus without the learner meaning to type there.
bool FocusIsFree(const trainer::Form1& w, const forms::TextBox& box) {
    const forms::Control* focused = w.activeControl();
    return !focused || focused == &box || focused->kind() == forms::Kind::Button;
}
}  // namespace

void PlaceTypingBox(forms::TextBox& box, const forms::Label& word, forms::Twips width, const forms::Label& wide_letter) {
    const forms::Twips shown_width = std::max(width, kLettersShownAtLeast * wide_letter.width());
    forms::Twips left = word.left();
    if (const forms::Control* page = box.container()) left = std::max<forms::Twips>(0, std::min(left, page->width() - shown_width));
    box.setLeft(left);
    box.setTop(word.top());
    box.setWidth(shown_width);
    box.setHeight(word.height());
}

void TakeFocusBack(trainer::Form1& w, forms::TextBox& box, int mode) {
    if (w.ModeIndex == mode && box.visible() && FocusIsFree(w, box)) box.setFocus();
}

void FocusTypingBox(trainer::Form1& w) {
    if (w.WriteWordText.visible() && w.ModeIndex == trainer::WriteWordMode) w.WriteWordText.setFocus();
}

}  // namespace practice
