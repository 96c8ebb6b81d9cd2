// The three layouts of the full-text page, the Chinese switch that chooses between them, and the
// toolbar that follows the page's scroll thumb.
#include <initializer_list>
#include <string>
#include <utility>

#include "content/book_table.h"
#include "content/lesson_text.h"
#include "views/reading/full_text_view.h"
#include "views/reading/page_files.h"

namespace reading {

namespace {

using forms::Twips;

constexpr Twips kScrollBarWidth = 300;     // the page leaves this much of the frame to the scroll bar
constexpr Twips kRowEndMargin = 300;       // a row ends this far inside the page's right edge
constexpr Twips kEndMarkerWidth = 15;
constexpr Twips kIconLeft = 15;
constexpr Twips kIconDrop = 15;            // a speaker icon below the top of its sentence's first row
constexpr Twips kChineseGap = 60;          // between a sentence's last row and its Chinese line, and below that
constexpr Twips kChinesePageEnd = 180;     // the page ends this far below the last Chinese line
constexpr Twips kParagraphGap = 135;       // between sentences in English only
constexpr Twips kProseRowGap = 60;
constexpr Twips kProseWrapLeft = 360;      // wrapped prose rows start left of the paragraph start
constexpr Twips kPageEndBelowLastRow = 880;

// The template label's place in each layout.
struct TemplatePlace {
    Twips top;
    Twips left;
};
constexpr TemplatePlace kEnglishChinesePlace{185, 405};
constexpr TemplatePlace kEnglishOnlyPlace{200, 305};
constexpr TemplatePlace kProsePlace{185, 855};

Twips Bottom(const forms::Control& c) { return c.top() + c.height(); }

// Whether a label may move to a new row in the first two layouts: its first character, lower-cased,
// is a letter from "a" to "z"; an empty caption counts as one.
bool BeginsWithLetter(const std::u16string& caption) {
    if (caption.empty()) return true;
    char16_t first = caption.front();
    if (first >= u'A' && first <= u'Z') first = static_cast<char16_t>(first - u'A' + u'a');
    return first >= u'a' && first <= u'z';
}

// The prose layout's test: the last character lies from "a" to "z", as it stands.
bool EndsWithSmallLetter(const std::u16string& caption) {
    return !caption.empty() && caption.back() >= u'a' && caption.back() <= u'z';
}

// The right edge past the row's end, compared in single precision: an edge equal to the end stays.
bool Overflows(const forms::Label& label, Twips page_width) {
    const float edge = static_cast<float>(label.left()) + static_cast<float>(label.width());
    return edge > static_cast<float>(page_width) - static_cast<float>(kRowEndMargin);
}

// Element `index`, or the template when the element is not loaded.
const forms::Label& ElementOrTemplate(const forms::ControlArray<forms::Label>& labels, int index) {
    return labels.exists(index) ? labels(index) : labels(0);
}

}  // namespace

void FullTextView::ShowEnglishChineseCommand_Click() { RequestLayout(Layout::EnglishChinese); }
void FullTextView::OnlyShowEnglishCommand_Click() { RequestLayout(Layout::EnglishOnly); }
void FullTextView::ShowTextModeCommand_Click() { RequestLayout(Layout::Prose); }

void FullTextView::RequestLayout(Layout layout) {
    if (w.AllWordModePicture.visible()) {
        EnsureLaidOut();
        LayOut(layout);
        return;
    }
    // The layout puts the page back at its top: a re-centring asked before it is void.
    waiting_.layout = layout;
    waiting_.scroll_anchor.reset();
}

bool FullTextView::LayoutWaits() const { return waiting_.layout && !w.AllWordModePicture.visible(); }

void FullTextView::EnsureLaidOut() {
    if (!waiting_.layout) return;
    const Waiting due = std::exchange(waiting_, {});
    LayOut(*due.layout);
    ShowScrollBar();
    if (due.scroll_anchor) ScrollToLabel(*due.scroll_anchor);
    if (due.toolbar) PlaceToolbar();
}

void FullTextView::LayOut(Layout layout) {
    w.AllWordMainPicture.setLeft(0);
    w.AllWordMainPicture.setTop(0);
    w.AllWordMainPicture.setWidth(w.AllWordTextPicture.width() - kScrollBarWidth);
    w.AllWordMoveImage.setTop(PageScroller::kTrackTop);

    forms::Label& pattern = w.AllWordTextLabel(0);
    const TemplatePlace place = layout == Layout::EnglishChinese ? kEnglishChinesePlace
                                : layout == Layout::EnglishOnly  ? kEnglishOnlyPlace
                                                                 : kProsePlace;
    pattern.setTop(place.top);
    pattern.setLeft(place.left);

    for (int n : w.AllChineseLabel.indices())
        if (n >= 1) w.AllChineseLabel(n).setVisible(false);
    for (int n : w.AllVoiceImage.indices())
        if (n >= 1) w.AllVoiceImage(n).setVisible(false);

    const Twips page_width = w.AllWordMainPicture.width();
    const Twips paragraph_start = pattern.left() + pattern.width();
    int chinese_lines = 0;  // Chinese lines placed
    int icons = 1;          // speaker icons placed
    if (layout == Layout::EnglishChinese && w.AllVoiceImage.exists(1)) {
        forms::Image& icon = w.AllVoiceImage(1);
        icon.setLeft(kIconLeft);
        icon.setTop(pattern.top() + kIconDrop);
        icon.setVisible(true);
    }

    forms::Label* previous = &pattern;
    for (int i : w.AllWordTextLabel.indices()) {
        if (i < 1) continue;
        forms::Label& label = w.AllWordTextLabel(i);

        if (layout == Layout::EnglishChinese && IsEndMarker(*previous)) {
            // The sentence just finished: its marker becomes the anchor at the start of the next row.
            ++icons;
            previous->setLeft(paragraph_start - kEndMarkerWidth);
            previous->setTop(Bottom(ElementOrTemplate(w.AllChineseLabel, chinese_lines)) + kChineseGap);
            if (w.AllVoiceImage.exists(icons) && w.AllVoiceImage.exists(icons - 1)) {
                forms::Image& icon = w.AllVoiceImage(icons);
                icon.setLeft(w.AllVoiceImage(icons - 1).left());
                icon.setTop(previous->top() + kIconDrop);
                icon.setVisible(true);
            }
        }

        // Flow: on the previous label's row, right after it.
        label.setTop(previous->top());
        label.setLeft(previous->left() + previous->width());
        label.setVisible(true);

        switch (layout) {
            case Layout::EnglishChinese:
                if (Overflows(label, page_width) && BeginsWithLetter(label.caption())) {
                    label.setTop(Bottom(*previous));
                    label.setLeft(paragraph_start);
                }
                if (IsEndMarker(label) && w.AllChineseLabel.exists(chinese_lines + 1)) {
                    forms::Label& chinese = w.AllChineseLabel(++chinese_lines);
                    chinese.setLeft(paragraph_start);
                    chinese.setTop(Bottom(label) + kChineseGap);
                    chinese.setVisible(true);
                }
                break;
            case Layout::EnglishOnly:
                if (Overflows(label, page_width) && BeginsWithLetter(label.caption())) {
                    label.setTop(Bottom(*previous));
                    label.setLeft(paragraph_start);
                }
                if (IsEndMarker(*previous)) {
                    label.setLeft(paragraph_start);
                    label.setTop(Bottom(*previous) + kParagraphGap);
                }
                break;
            case Layout::Prose:
                if (Overflows(label, page_width) && EndsWithSmallLetter(label.caption())) {
                    label.setTop(Bottom(*previous) + kProseRowGap);
                    label.setLeft(kProseWrapLeft);
                }
                // The marker overlaps the end of the last piece, so the next sentence runs on after it.
                if (IsEndMarker(label)) label.setLeft(previous->left() + previous->width() - kEndMarkerWidth);
                if (previous->caption().find(content::kParagraphMark) != std::u16string::npos) {
                    label.setTop(Bottom(*previous) + kProseRowGap);
                    label.setLeft(paragraph_start);
                }
                break;
        }

        if (w.AllWordLine.exists(i)) {
            forms::Line& underline = w.AllWordLine(i);
            underline.setX1(label.left());
            underline.setX2(label.left() + label.width());
            underline.setY1(Bottom(label));
            underline.setY2(Bottom(label));
        }
        if (IsEndMarker(label)) label.setVisible(false);
        w.AllWordMainPicture.setHeight(layout == Layout::EnglishChinese
                                           ? Bottom(ElementOrTemplate(w.AllChineseLabel, chinese_lines)) +
                                                 kChinesePageEnd
                                           : label.top() + kPageEndBelowLastRow);
        previous = &label;
    }
}

void FullTextView::ApplyLayoutChoice() {
    if (w.AllChineseCheck == 0) {
        if (content::IsProseBook(w.BookName)) ShowTextModeCommand_Click();
        else OnlyShowEnglishCommand_Click();
    } else {
        w.AllChineseCheck = 1;
        ShowEnglishChineseCommand_Click();
    }
}

void FullTextView::ShowScrollBar() {
    // A waiting layout shows or hides the scroll bar itself when it runs.
    if (LayoutWaits()) return;
    EnsureLaidOut();
    const bool taller = w.AllWordMainPicture.height() > w.AllWordTextPicture.height();
    for (forms::Control* c : std::initializer_list<forms::Control*>{&w.AllWordUpCommand, &w.AllWordDownCommand,
                                                                    &w.AllWordMoveImage, &w.AllWordVScrollImage})
        c->setVisible(taller);
}

void FullTextView::AllChineseCheckLabel_Click() {
    const bool show = w.AllChineseCheck != 1;
    w.AllChineseCheck = show ? 1 : 0;
    w.AllChineseCheckImage.setPicture(BitmapPath(w, show ? u"check_1.jpg" : u"check_0.jpg"));
    ApplyLayoutChoice();
    w.TipPicture.setVisible(!show);

    ShowScrollBar();
    hooks_.ScrollTextToSentence();
    ScrollFullTextToSentence();
    ArrangeTextToolbar();
}

void FullTextView::ArrangeTextToolbar() {
    // The translation page's buttons are placed here too: shown, it needs the thumb now.
    if (LayoutWaits() && !w.TextModePicture.visible()) {
        waiting_.toolbar = true;
        return;
    }
    EnsureLaidOut();
    PlaceToolbar();
}

void FullTextView::PlaceToolbar() {
    const bool thumb = w.AllWordMoveImage.visible();
    w.AllSetImage.setLeft(w.TextModeShape.left() + w.TextModeShape.width() - (thumb ? 700 : 560));
    w.AllReadCommand.setLeft(w.TextModePicture.width() - (thumb ? 3215 : 3095));
    w.PauseReadCommand.setLeft(w.TextModePicture.width() - (thumb ? 1695 : 1565));
    // The translation page's two buttons stand where the read and pause buttons do.
    w.OptionCommand.setLeft(w.AllReadCommand.left());
    w.ResetCommand.setLeft(w.PauseReadCommand.left());
}

}  // namespace reading
