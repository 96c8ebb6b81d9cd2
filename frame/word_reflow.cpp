// RelayoutSentenceWords: the current sentence's word labels flowed again for new page widths. It
// only moves labels and underlines: captions, colours, visibility and the order front to back of the
// study, recall, dictation and fill-in labels stay as the learner's work left them.
#include "engine/word_flow.h"
#include "frame/page_reflow.h"
#include "frame/switch_pictures.h"
#include "platform/host.h"

namespace frame {

namespace {

using forms::Twips;

constexpr Twips kWrapMargin = 300;    // a word may not reach closer to its container's right edge
constexpr Twips kStudyLineGap = 30;   // between re-flowed study lines (a fresh build leaves more)
constexpr Twips kStripUnderWords = 30;
constexpr Twips kClosedStrip = 15;

// A page's copy of a study word onto the study word's line at `left`, with its underline along its
// own width.
void FollowStudyWord(forms::Label& label, forms::Line& underline, const forms::Label& study, Twips left) {
    label.setTop(study.top());
    label.setLeft(left);
    engine::UnderlineWord(underline, label);
}

}  // namespace

void PageReflow::RelayoutSentenceWords() {
    const int n = w.SenWordLabel.count() - 1;
    const Twips study_limit = w.SenModePicture.width() - kWrapMargin;
    const Twips strip_limit = w.Picture2.width() - kWrapMargin;
    const std::filesystem::path app = w.host().appFolder();
    w.LastWordLabelIndex = 0;
    engine::PracticeWordRow practice(engine::TypingBoxMinWidth(w.WriteWordLabel(0)));
    for (int k = 1; k <= n; ++k) {
        w.LastWordLabelIndex = k;
        forms::Label& word = w.SenWordLabel(k);
        const forms::Label& previous = w.SenWordLabel(k - 1);
        // The dictation labels' pointer is the record of a word to type.
        const bool to_type = w.WriteWordLabel(k).mousePointer() == forms::MousePointer::Custom;
        engine::FlowWord(word, previous, study_limit, kStudyLineGap, &w.SenWordLabel(1), practice.Reach(word, to_type));
        FollowStudyWord(w.ClickWordLabel(k), w.ClickWordLine(k), word, word.left());
        const Twips practice_left = practice.Place(word, previous, to_type);
        FollowStudyWord(w.WriteWordLabel(k), w.WriteWordLine(k), word, practice_left);

        // The subtitle strip flows on its own width, its lines without a gap.
        forms::Label& subtitle = w.VideoWordLabel(k);
        engine::FlowWord(subtitle, w.VideoWordLabel(k - 1), strip_limit, 0, &w.VideoWordLabel(1));
        subtitle.setVisible(true);
        subtitle.bringToFront();
        if (w.VideoEnglishCheck == 1) {
            w.Image12.setPicture(SwitchPicture(app, u"EnglishCheck_1.jpg"));
            w.Picture2.setHeight(subtitle.top() + subtitle.height() + kStripUnderWords);
        } else {
            w.Image12.setPicture(SwitchPicture(app, u"EnglishCheck_0.jpg"));
            w.Picture2.setHeight(kClosedStrip);
        }
    }
    engine::PlaceFillInWords(w);
}

}  // namespace frame
