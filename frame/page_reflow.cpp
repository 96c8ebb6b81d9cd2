#include "frame/page_reflow.h"

#include <algorithm>
#include <initializer_list>

#include "content/book_table.h"
#include "frame/switch_pictures.h"
#include "platform/host.h"

namespace frame {

namespace {

using forms::Twips;

constexpr Twips kRowGap = 60;           // between a row's English and Chinese lines, and between rows
constexpr Twips kRowWrapMargin = 60;    // the rows wrap this far inside the canvas's right edge
constexpr Twips kBandOverhang = 45;     // the cover band reaches this far above and below the Chinese
constexpr Twips kCanvasMargin = 90;     // the canvas ends this far under the last row
constexpr Twips kHornDrop = 15;         // the speaker icon below the top of its English line
constexpr Twips kSenWrapMargin = 800;   // the sentence-study lines wrap this much inside the text view
constexpr Twips kWriteSenWrapMargin = 1500;
constexpr Twips kChineseUnderWords = 135;
constexpr Twips kNoteUnderChinese = 185;
constexpr Twips kNoteBottomMargin = 690;
constexpr Twips kVoiceChineseGap = 110;
constexpr Twips kSpellingGap = 180;
constexpr Twips kDictationChineseDrop = 60;
constexpr Twips kSpellingCaptionDrop = 60;
constexpr Twips kClosedStrip = 15;      // a strip switched off keeps this height
constexpr Twips kStripUnderWords = 30;
constexpr Twips kStripUnderChinese = 90;
constexpr Twips kVideoBottomMargin = 880;  // the player and strips stand this far above the page's bottom
constexpr Twips kFillInBoxUnderHint = 165;

// A row's label wrapped to the rows' width; a wrapped one is brought in front of its neighbours.
void WrapRow(engine::LessonEngine& engine, forms::Label& label, Twips limit, Twips line_height) {
    engine.WrapLabelToWidth(label, limit, line_height);
    if (!label.autoSize()) label.bringToFront();
}

// Element `index`, or the template when the element is not loaded.
const forms::Label& ElementOrTemplate(const forms::ControlArray<forms::Label>& labels, int index) {
    return labels.exists(index) ? labels(index) : labels(0);
}

Twips Bottom(const forms::Control& c) { return c.top() + c.height(); }

}  // namespace

void PageReflow::ReflowPages() {
    RelayoutSentenceWords();
    ReflowTranslationRows();

    // The single sentence lines, wrapped for the new text width.
    const Twips english_line = w.EnglishTextLabel(0).height();
    const Twips chinese_line = w.ChineseTextLabel(0).height();
    w.SenWrapWidth = w.TextPicture.width() - kSenWrapMargin;
    engine_.WrapLabelToWidth(w.SenEnglishTextLabel, w.SenWrapWidth, english_line);
    w.VoiceEnglishTextLabel.setWidth(w.SenEnglishTextLabel.width());
    w.VoiceEnglishTextLabel.setHeight(w.SenEnglishTextLabel.height());
    w.WriteSenWrapWidth = w.TextPicture.width() - kWriteSenWrapMargin;
    engine_.WrapLabelToWidth(w.WriteSenEnglishLabel, w.WriteSenWrapWidth, english_line);
    w.SenChineseLabel.setTop(Bottom(ElementOrTemplate(w.SenWordLabel, w.LastWordLabelIndex)) + kChineseUnderWords);

    LayOutFullText();

    engine_.WrapLabelToWidth(w.SenChineseLabel, w.SenWrapWidth, chinese_line);
    w.SenNoteText.setTop(Bottom(w.SenChineseLabel) + kNoteUnderChinese);
    w.NoneNotePicture.setTop(w.SenNoteText.top());
    w.Label1(2).setTop(w.SenNoteText.top());
    w.SenNoteCheckImage.setTop(w.Label1(2).top());
    w.VoiceChineseTextLabel.setTop(Bottom(w.VoiceEnglishTextLabel) + kVoiceChineseGap);
    w.VoiceChineseTextLabel.setWidth(std::max<Twips>(0, w.SenWrapWidth));
    w.WriteSenChineseLabel.setTop(Bottom(w.WriteSenEnglishLabel) + kSpellingGap);
    // A Chinese line too long for the page leaves the note box no room, never a negative height.
    w.SenNoteText.setHeight(std::max<Twips>(0, w.SenModePicture.height() - w.SenNoteText.top() - kNoteBottomMargin));

    // The practice pages' Chinese lines copy the study page's.
    for (forms::Label* copy : {&w.WriteWordChineseLabel, &w.ClickWordChineseLabel}) {
        copy->setCaption(w.SenChineseLabel.caption());
        copy->setWidth(w.SenChineseLabel.width());
        copy->setHeight(w.SenChineseLabel.height());
    }
    w.WriteWordChineseLabel.setTop(w.SenChineseLabel.top() + kDictationChineseDrop);
    w.ClickWordChineseLabel.setTop(w.SenChineseLabel.top());

    // Free spelling, top to bottom.
    engine_.WrapLabelToWidth(w.WriteSenChineseLabel, w.WriteSenWrapWidth, chinese_line);
    w.Label1(4).setTop(w.WriteSenChineseLabel.top());
    w.ChineseCheckImage.setTop(w.WriteSenChineseLabel.top());
    w.WriteText.setTop(Bottom(w.WriteSenChineseLabel) + kSpellingGap);
    w.Label1(5).setTop(w.WriteText.top() + kSpellingCaptionDrop);
    w.Label1(6).setTop(w.WriteText.top());

    frameHooks_.ResetCommand_Click();
    engineHooks_.ArrangeDictationProgress();
    ReflowVideoStrips();
    frameHooks_.SetCue();
    PlaceFillInBox();
    ShowFullTextScrollBar();

    engineHooks_.ScrollTextToSentence();
    engineHooks_.ScrollFullTextToSentence();
    tabs_.SetModeFocus();
    engineHooks_.SetPos();
    // Last: the toolbar places its buttons by whether the full-text thumb is shown.
    engineHooks_.ArrangeTextToolbar();
}

void PageReflow::ReflowTranslationRows() {
    w.RowWrapWidth = w.MainPicture.width() - w.EnglishTextLabel(0).left() - kRowWrapMargin;
    const Twips english_line = w.EnglishTextLabel(0).height();
    const Twips chinese_line = w.ChineseTextLabel(0).height();
    const int sentences = engine_.SentenceCount();
    // Rows come from the lesson load; a count beyond them re-flows the rows there are.
    for (int i = 1; i <= sentences; ++i) {
        if (!w.EnglishTextLabel.exists(i) || !w.ChineseTextLabel.exists(i) || !w.SenLine.exists(i) ||
            !w.AllChineseLabel.exists(i) || !w.ChinesePointLabel.exists(i) || !w.HornImage.exists(i))
            break;
        forms::Label& english = w.EnglishTextLabel(i);
        english.setBackStyle(forms::BackStyle::Transparent);
        english.setTop(Bottom(w.ChineseTextLabel(i - 1)) + kRowGap);
        WrapRow(engine_, english, w.RowWrapWidth, english_line);

        forms::Line& rule = w.SenLine(i);
        rule.setX1(english.left());
        rule.setX2(english.left() + english.width());
        rule.setY1(Bottom(english));
        rule.setY2(Bottom(english));

        forms::Label& chinese = w.ChineseTextLabel(i);
        chinese.setTop(Bottom(english) + kRowGap);
        WrapRow(engine_, chinese, w.RowWrapWidth, chinese_line);

        w.AllChineseLabel(i).setWidth(chinese.width());
        w.AllChineseLabel(i).setHeight(chinese.height());

        forms::Label& band = w.ChinesePointLabel(i);
        band.setTop(chinese.top() - kBandOverhang);
        band.setHeight(chinese.height() + 2 * kBandOverhang);
        band.setWidth(chinese.width());
        band.setVisible(true);

        w.MainPicture.setHeight(Bottom(chinese) + kCanvasMargin);
        w.HornImage(i).setTop(english.top() + kHornDrop);
        if (w.AllChineseCheck == 1) w.HornImage(i).setVisible(true);
    }

    const bool taller = w.MainPicture.height() > w.TextPicture.height();
    for (forms::Control* c : std::initializer_list<forms::Control*>{&w.UpCommand, &w.DownCommand, &w.MoveImage,
                                                                    &w.VScrollImage})
        c->setVisible(taller);
}

void PageReflow::LayOutFullText() {
    if (w.AllChineseCheck == 0) {
        if (content::IsProseBook(w.BookName)) engineHooks_.ShowTextModeCommand_Click();
        else engineHooks_.OnlyShowEnglishCommand_Click();
    } else {
        w.AllChineseCheck = 1;
        engineHooks_.ShowEnglishChineseCommand_Click();
    }
}

void PageReflow::ReflowVideoStrips() {
    w.VideoChineseLabel.setWidth(w.SenChineseLabel.width());
    w.VideoChineseLabel.setHeight(w.SenChineseLabel.height());

    const std::filesystem::path app = w.host().appFolder();
    if (w.VideoEnglishCheck == 1) {
        w.Image12.setPicture(SwitchPicture(app, u"EnglishCheck_1.jpg"));
        w.Picture2.setHeight(Bottom(ElementOrTemplate(w.VideoWordLabel, w.LastWordLabelIndex)) + kStripUnderWords);
    } else {
        w.Image12.setPicture(SwitchPicture(app, u"EnglishCheck_0.jpg"));
        w.Picture2.setHeight(kClosedStrip);
    }
    if (w.VideoChineseCheck == 0) {
        w.Image13.setPicture(SwitchPicture(app, u"ChineseCheck_0.jpg"));
        w.Picture3.setHeight(kClosedStrip);
    } else {
        w.Image13.setPicture(SwitchPicture(app, u"ChineseCheck_1.jpg"));
        w.Picture3.setHeight(Bottom(w.VideoChineseLabel) + kStripUnderChinese);
    }

    // The player ends where the English strip begins, the strips stacked above the bottom margin.
    const Twips page_height = w.VideoModePicture.height();
    const Twips strips = w.Picture2.height() + w.Picture3.height();
    w.Picture2.setTop(page_height - kVideoBottomMargin - strips);
    w.Picture3.setTop(Bottom(w.Picture2));
    w.WindowsMediaPlayer1.setHeight(
        std::max<Twips>(0, page_height - kVideoBottomMargin - strips - w.WindowsMediaPlayer1.top()));
}

void PageReflow::PlaceFillInBox() {
    const int k = w.CurrentWordSenIndex;
    if (k > w.SenWordLabel.count() - 1) {
        // No key word in the sentence: the notice stands where the Chinese line starts.
        w.Picture7.setTop(w.SenChineseLabel.top());
        return;
    }
    const forms::Label& meaning = w.CurrentWordTextLabel(1);
    w.Picture7.setTop(Bottom(meaning) + kFillInBoxUnderHint);
    if (!w.SenWordLabel.exists(k) || !w.WriteWordLine.exists(k) || !w.CurrentWordSenLine.exists(k)) return;

    // The typing box covers the key word's place, and the word's underline follows it.
    const forms::Label& word = w.SenWordLabel(k);
    w.CurrentWordWriteText.setLeft(word.left());
    w.CurrentWordWriteText.setTop(word.top());
    w.CurrentWordWriteText.setWidth(word.width());
    w.CurrentWordWriteText.setHeight(word.height());
    const forms::Line& from = w.WriteWordLine(k);
    forms::Line& line = w.CurrentWordSenLine(k);
    line.setX1(from.x1());
    line.setX2(from.x2());
    line.setY1(from.y1());
    line.setY2(from.y2());
}

void PageReflow::ShowFullTextScrollBar() {
    const bool taller = w.AllWordMainPicture.height() > w.AllWordTextPicture.height();
    for (forms::Control* c : std::initializer_list<forms::Control*>{&w.AllWordDownCommand, &w.AllWordUpCommand,
                                                                    &w.AllWordMoveImage, &w.AllWordVScrollImage})
        c->setVisible(taller);
}

}  // namespace frame
