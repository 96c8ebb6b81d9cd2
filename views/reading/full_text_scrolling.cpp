// The full-text page's scroll bar: step buttons, the Up and Down arrows through the key sink and
// the thumb drag; the clicks on the empty page that give the key sink the focus back; and the
// settings picture.
#include "views/reading/full_text_view.h"

namespace reading {

namespace {
constexpr int kKeyUp = 38;
constexpr int kKeyDown = 40;
}  // namespace

PageScroller FullTextView::Scroller() {
    EnsureLaidOut();
    return {w.AllWordTextPicture, w.AllWordMainPicture, w.AllWordMoveImage, w.AllWordUpCommand, w.AllWordDownCommand};
}

void FullTextView::AllWordUpCommand_Click() {
    PageScroller bar = Scroller();
    bar.StepUp();
    bar.PlaceThumb();
    w.Combo2.setFocus();
}

void FullTextView::AllWordDownCommand_Click() {
    PageScroller bar = Scroller();
    bar.StepDown();
    bar.PlaceThumb();
    w.Combo2.setFocus();
}

void FullTextView::Combo2_KeyDown(int& keyCode, int /*shift*/) {
    // The arrows scroll only while the page has a scroll bar; the key goes on either way.
    EnsureLaidOut();
    if (!w.AllWordMoveImage.visible()) return;
    PageScroller bar = Scroller();
    if (keyCode == kKeyUp) bar.StepUp();
    else if (keyCode == kKeyDown) bar.StepDown();
    bar.PlaceThumb();
}

void FullTextView::AllWordMoveImage_MouseDown(int /*button*/, int /*shift*/, forms::Twips x, forms::Twips y) {
    w.MouseDownX = x;
    w.MouseDownY = y;
}

void FullTextView::AllWordMoveImage_MouseMove(int button, int /*shift*/, forms::Twips /*x*/, forms::Twips y) {
    // The left button alone drags; the focus stays where it is.
    if (button == forms::kLeftButton) Scroller().DragThumb(w.MouseDownY, y);
}

void FullTextView::AllWordMainPicture_Click() {
    w.WordPicture.setVisible(false);
    w.TipPicture.setVisible(false);
    w.Combo2.setFocus();
}

void FullTextView::AllWordTextPicture_Click() {
    w.WordPicture.setVisible(false);
    w.Combo2.setFocus();
}

void FullTextView::AllWordModePicture_Click() { w.Combo2.setFocus(); }

void FullTextView::AllSetImage_Click() { PopupAllModeSet(); }

}  // namespace reading
