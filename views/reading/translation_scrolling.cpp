// The translation page's scrolling: the canvas MainPicture moves inside the window TextPicture in
// steps (buttons and arrow keys), by a thumb drag, or so that the current sentence stands in the
// middle. The canvas's Top is the offset: 0 at the top, TH - MH at the bottom.
#include "views/reading/translation_view.h"

namespace reading {

namespace {
constexpr int kKeyUp = 38;
constexpr int kKeyDown = 40;
}  // namespace

PageScroller TranslationView::Scroller() {
    return {w.TextPicture, w.MainPicture, w.MoveImage, w.UpCommand, w.DownCommand};
}

void TranslationView::UpCommand_Click() {
    PageScroller bar = Scroller();
    bar.StepUp();
    bar.PlaceThumb();
    w.Combo1.setFocus();
}

void TranslationView::DownCommand_Click() {
    PageScroller bar = Scroller();
    bar.StepDown();
    bar.PlaceThumb();
    w.Combo1.setFocus();
}

void TranslationView::Combo1_KeyDown(int& keyCode, int /*shift*/) {
    if (!w.MoveImage.visible()) return;
    PageScroller bar = Scroller();
    if (keyCode == kKeyUp) bar.StepUp();
    else if (keyCode == kKeyDown) bar.StepDown();
    // Every key ends with the thumb rule; none is consumed.
    bar.PlaceThumb();
}

void TranslationView::MoveImage_MouseDown(int /*button*/, int /*shift*/, forms::Twips x, forms::Twips y) {
    w.MouseDownX = x;
    w.MouseDownY = y;
}

void TranslationView::MoveImage_MouseMove(int button, int /*shift*/, forms::Twips /*x*/, forms::Twips y) {
    // The left button alone drags; the focus stays where it is.
    if (button == forms::kLeftButton) Scroller().DragThumb(w.MouseDownY, y);
}

void TranslationView::ScrollTextToSentence() {
    const forms::Twips window_height = w.TextPicture.height();
    const forms::Twips bottom = window_height - w.MainPicture.height();
    if (bottom >= 0 || w.CurrentSenIndex < 1 || !w.EnglishTextLabel.exists(w.CurrentSenIndex)) return;
    PageScroller bar = Scroller();
    w.MainPicture.setTop(window_height / 2 - w.EnglishTextLabel(w.CurrentSenIndex).top());
    bar.PlaceThumb();
    if (w.MainPicture.top() < bottom) {
        w.MainPicture.setTop(bottom);
        bar.PlaceThumb();
    }
    if (w.MainPicture.top() > 0) {
        w.MainPicture.setTop(0);
        bar.PlaceThumb();
    }
}

void TranslationView::MainPicture_Click() { w.Combo1.setFocus(); }

void TranslationView::TextPicture_Click() { w.Combo1.setFocus(); }

}  // namespace reading
