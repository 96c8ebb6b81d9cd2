/*
 * Lends keyboard focus to the area under the mouse, but only for a few moves, so focus moved
 * elsewhere later is left alone. The page handlers zero the tree's count and the tree's handler
 * zeroes both page counts; each then passes its own count to Count, which decides on the focus.
 * The two areas of a page share one count, so crossing between them does not start the focusing
 * again.
 */
#include "views/reading/hover_focus.h"

namespace reading {

namespace {
constexpr int kFocusingMoves = 4;  // the moves after a reset that take the focus
}  // namespace

HoverFocus::HoverFocus(trainer::Form1& w_) : w(w_) {}

void HoverFocus::WireEvents() {
    w.MainPicture.MouseMove = [this](int, int, forms::Twips, forms::Twips) { MainPicture_MouseMove(); };
    w.TextModePicture.MouseMove = [this](int, int, forms::Twips, forms::Twips) { TextModePicture_MouseMove(); };
    w.AllWordMainPicture.MouseMove = [this](int, int, forms::Twips, forms::Twips) { AllWordMainPicture_MouseMove(); };
    w.AllWordModePicture.MouseMove = [this](int, int, forms::Twips, forms::Twips) { AllWordModePicture_MouseMove(); };
    w.TreeView1.MouseMove = [this](int, int, forms::Twips, forms::Twips) { TreeView1_MouseMove(); };
}

// Moves 1 to 4 set the focus; the fifth raises the count to 5, where it rests until a handler
// zeroes it.
void HoverFocus::Count(int& count, forms::Control& target) {
    if (count > kFocusingMoves) return;  // counting on would change nothing, and could overflow
    ++count;
    if (count <= kFocusingMoves) target.setFocus();
}

void HoverFocus::HideTip() {
    if (w.TipPicture.visible()) w.TipPicture.setVisible(false);
}

void HoverFocus::MainPicture_MouseMove() {
    TreeMoveCount = 0;
    Count(TextMoveCount, w.Combo1);
}

void HoverFocus::TextModePicture_MouseMove() {
    TreeMoveCount = 0;
    Count(TextMoveCount, w.Combo1);
    HideTip();
}

void HoverFocus::AllWordMainPicture_MouseMove() {
    HideTip();
    TreeMoveCount = 0;
    Count(AllWordMoveCount, w.Combo2);
}

void HoverFocus::AllWordModePicture_MouseMove() {
    TreeMoveCount = 0;
    Count(AllWordMoveCount, w.Combo2);
}

void HoverFocus::TreeView1_MouseMove() {
    TextMoveCount = 0;
    AllWordMoveCount = 0;
    Count(TreeMoveCount, w.TreeView1);
}

}  // namespace reading
