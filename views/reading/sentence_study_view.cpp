/*
 * Connects two clicks of the sentence-study page: the settings image runs the PopupSenModeSetMenu
 * hook, and the page picture hides WordPicture.
 */
#include "views/reading/sentence_study_view.h"

namespace reading {

SentenceStudyView::SentenceStudyView(trainer::Form1& w_) : w(w_) {}

void SentenceStudyView::WireEvents() {
    w.SenModeSetImage.Click = [this] { SenModeSetImage_Click(); };
    w.SenModePicture.Click = [this] { SenModePicture_Click(); };
}

void SentenceStudyView::SenModeSetImage_Click() { PopupSenModeSetMenu(); }

void SentenceStudyView::SenModePicture_Click() { w.WordPicture.setVisible(false); }

}  // namespace reading
