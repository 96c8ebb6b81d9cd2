// RelayoutSentenceWords: the current sentence's word labels flowed again for new page widths. It
// only moves labels and underlines: captions, colours, visibility and the order front to back of the
// study, recall, dictation and fill-in labels stay as the learner's work left them.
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

// Only a word ending in a lowercase letter starts a new line; marks, digits and capitals stay put.
bool MayWrap(const std::u16string& caption) {
    return !caption.empty() && caption.back() >= u'a' && caption.back() <= u'z';
}

// Places `label` after `previous` on its line, or `gap` under it at the left of `first` (the line's
// first word) when it would reach past `limit`.
void FlowAfter(forms::Label& label, const forms::Label& previous, const forms::Label& first, Twips limit, Twips gap) {
    label.setTop(previous.top());
    label.setLeft(previous.left() + previous.width());
    if (MayWrap(label.caption()) && label.left() + label.width() > limit) {
        label.setTop(previous.top() + previous.height() + gap);
        label.setLeft(first.left());
    }
}

// A practice page's word onto the study word's place, with its underline along its own width.
void FollowStudyWord(forms::Label& label, forms::Line& underline, const forms::Label& study) {
    label.setTop(study.top());
    label.setLeft(study.left());
    const Twips bottom = label.top() + label.height();
    underline.setX1(label.left());
    underline.setX2(label.left() + label.width());
    underline.setY1(bottom);
    underline.setY2(bottom);
}

}  // namespace

void PageReflow::RelayoutSentenceWords() {
    const int n = w.SenWordLabel.count() - 1;
    const Twips study_limit = w.SenModePicture.width() - kWrapMargin;
    const Twips strip_limit = w.Picture2.width() - kWrapMargin;
    const std::filesystem::path app = w.host().appFolder();
    w.LastWordLabelIndex = 0;
    for (int k = 1; k <= n; ++k) {
        w.LastWordLabelIndex = k;
        forms::Label& word = w.SenWordLabel(k);
        FlowAfter(word, w.SenWordLabel(k - 1), w.SenWordLabel(1), study_limit, kStudyLineGap);
        FollowStudyWord(w.ClickWordLabel(k), w.ClickWordLine(k), word);
        FollowStudyWord(w.WriteWordLabel(k), w.WriteWordLine(k), word);
        FollowStudyWord(w.CurrentWordSenLabel(k), w.CurrentWordSenLine(k), word);

        // The subtitle strip flows on its own width, its lines without a gap.
        forms::Label& subtitle = w.VideoWordLabel(k);
        FlowAfter(subtitle, w.VideoWordLabel(k - 1), w.VideoWordLabel(1), strip_limit, 0);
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
}

}  // namespace frame
