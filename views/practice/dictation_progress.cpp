/*
 * Counts the lesson's done records and turns the tally into a caption and a sliding bar. Both
 * counters stay in the form as decimal text, parsed for arithmetic and written back as text. A
 * recount stores its result before the display reads it, and the display then lays out the box.
 */
#include "views/practice/dictation_progress.h"

#include <algorithm>
#include <cstddef>

#include "content/lesson_text.h"
#include "content/settings_text.h"

namespace practice {

namespace {
constexpr forms::Twips kFrameGap = 150;     // caption to the bar's frame picture
constexpr forms::Twips kBarGap = 180;       // caption to the bar
constexpr forms::Twips kIconRoom = 390;     // after the bar: the results icon
constexpr forms::Twips kRightMargin = 120;  // between the box and the page's right edge
}  // namespace

double CountValue(std::u16string_view counter) {
    return content::ReadLeadingNumber(counter, content::Program::Trainer).value;
}

void AddToCount(std::u16string& counter, double delta) { counter = content::WriteNumber(CountValue(counter) + delta); }

void ArrangeDictationProgress(trainer::Form1& w) {
    const forms::Label& caption = w.Label1(27);
    const forms::Twips caption_end = caption.left() + caption.width();
    w.ProgressImage.setLeft(caption_end + kFrameGap);
    w.ProgressPicture.setLeft(caption_end + kBarGap);
    // The bar must already be placed here, and this width must be set before the right alignment
    // below subtracts it.
    w.ShowResultsPicture.setWidth(w.ProgressPicture.left() + w.ProgressPicture.width() + kIconRoom);
    w.ShowResultsPicture.setLeft(w.WriteWordModePicture.width() - w.ShowResultsPicture.width() - kRightMargin);
}

void ShowDictationProgress(trainer::Form1& w) {
    // Set before arranging, because the layout measures this caption's width.
    w.Label1(27).setCaption(w.WriteCountLabel + u" / " + w.SenCountLabel);
    ArrangeDictationProgress(w);
    const double done = CountValue(w.WriteCountLabel);
    const double total = CountValue(w.SenCountLabel);
    const double share = total > 0 ? std::clamp(done / total, 0.0, 1.0) : 0.0;
    // Puts the fill's right edge at the done share: with both widths 2000 and 3 of 12 done, left
    // is 500 - 2000 = -1500.
    w.WidthPicture.setLeft(w.ProgressPicture.width() * share - w.WidthPicture.width());
}

void RecountDictationProgress(trainer::Form1& w) {
    const double total = CountValue(w.SenCountLabel);
    long long done = 0;
    // Slot 0 is skipped, and records past the total are not counted.
    for (std::size_t i = 1; i < w.BasicLabel.size() && static_cast<double>(i) <= total; ++i)
        if (content::IsDone(content::SplitRecord(w.BasicLabel[i]).done_flag)) ++done;
    w.WriteCountLabel = content::WriteNumber(static_cast<double>(done));
    ShowDictationProgress(w);
}

}  // namespace practice
