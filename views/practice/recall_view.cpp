/*
 * Turns mouse events on the word labels into calls on the shared cue box and fills that box's rows
 * from the word card. The label concerned is passed through the window's CueWordIndex, which each
 * label handler sets before calling the cue, since those calls take no index. The reset goes over
 * all the word labels and then clears the hint state kept on the window.
 */
#include "views/practice/recall_view.h"

#include <string>

namespace practice {

RecallView::RecallView(trainer::Form1& window, engine::LessonEngine& lesson_engine, WordCue& word_cue)
    : w(window), engine(lesson_engine), cue(word_cue) {}

void RecallView::WireEvents() {
    // A double-click reports a release, the double-click and a second release, and each acts.
    w.ClickWordLabel.MouseUp = [this](int index, int, int, forms::Twips, forms::Twips) {
        ClickWordLabel_MouseUp(index);
    };
    w.ClickWordLabel.DblClick = [this](int index) { ClickWordLabel_DblClick(index); };
    w.ClickWordLabel.MouseMove = [this](int index, int, int, forms::Twips, forms::Twips) {
        ClickWordLabel_MouseMove(index);
    };
    w.ClickWordModePicture.Click = [this] { ClickWordModePicture_Click(); };
    w.CueFristLabel.Click = [this] { CueFristLabel_Click(); };
    w.WordReadLabel.Click = [this] { WordReadLabel_Click(); };
    w.CuePronLabel.Click = [this] { CuePronLabel_Click(); };
    w.CueWordTextLabel.Click = [this] { CueWordTextLabel_Click(); };
    w.WordRestCommand.Click = [this] { WordRestCommand_Click(); };
    w.WordReadCommand.Click = [this] { WordReadCommand_Click(); };
    w.ClickWordSetImage.Click = [this] { ClickWordSetImage_Click(); };
}

// The index must be stored first: the step acts on the label named there, and a stale value would
// point it at the word used before.
void RecallView::ClickWordLabel_MouseUp(int index) {
    w.CueWordIndex = index;
    cue.StepWordCue();
}

void RecallView::ClickWordLabel_DblClick(int index) {
    w.CueWordIndex = index;
    cue.ToggleCueWord();
}

void RecallView::ClickWordLabel_MouseMove(int index) {
    w.CueWordIndex = index;
    cue.ShowCueOnHover();
}

// Hides the cue box only; the hint level and the covers on the words stay as they are.
void RecallView::ClickWordModePicture_Click() { w.WordCuePicture.setVisible(false); }

void RecallView::CueFristLabel_Click() {
    const std::u16string& headword = w.WordEnglishTextLabel.caption();
    // A character outside the basic plane keeps both its halves.
    const bool pair = headword.size() >= 2 && headword[0] >= 0xD800 && headword[0] <= 0xDBFF;
    // "apple" gives "a", an empty headword gives an empty row, and a leading surrogate pair gives
    // two code units.
    w.CueFristLabel.setCaption(headword.substr(0, headword.empty() ? 0 : pair ? 2 : 1));
}

void RecallView::WordReadLabel_Click() {
    w.WordReadLabel.setCaption(u"点击复读");
    engine.ReadWord();
}

// The row takes the phonetics together with the font named "pron", so caption and font have to
// change as one.
void RecallView::CuePronLabel_Click() {
    w.CuePronLabel.setCaption(w.WordPronTextLabel.caption());
    w.CuePronLabel.setFontName(u"pron");
    w.CuePronLabel.setFontSize(9.75);
    w.CuePronLabel.setFontBold(true);
}

void RecallView::CueWordTextLabel_Click() {
    w.CueWordTextLabel.setCaption(w.WordEnglishTextLabel.caption());
    w.CueWordTextLabel.setFontName(u"Arial");
    w.CueWordTextLabel.setFontSize(10.5);
}

void RecallView::WordRestCommand_Click() {
    for (int k : w.ClickWordLabel.indices()) {
        // Labels below 1 are left out of the reset.
        if (k < 1) continue;
        // The custom mouse pointer is what tells a word from other labels, so code that lays out
        // the labels must set it before this runs.
        if (w.ClickWordLabel(k).mousePointer() == forms::MousePointer::Custom) cue.Cover(k);
        else cue.Uncover(k);
    }
    // The rows keep their values: the next progressive hint starts afresh, as no label reads "".
    w.CueLevel = 0;
    // Level and caption are cleared as a pair; keeping the caption would let the old word be taken
    // for the one still being hinted.
    w.CueWordCaption.clear();
    w.WordCuePicture.setVisible(false);
}

void RecallView::WordReadCommand_Click() { engine.SenPlayCommand_Click(); }

void RecallView::ClickWordSetImage_Click() { PopupClickSet(); }

}  // namespace practice
