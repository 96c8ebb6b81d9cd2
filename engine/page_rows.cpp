// The rows a lesson gets on three pages, one sentence at a time: the translation page's English and
// Chinese lines with their cover band, underline and speaker icon; the full-text page's piece
// labels, end marker, Chinese line and icon; the video page's timeline marker. Each is a copy of
// its array's template. The full-text and video pages place their own elements later.
#include <initializer_list>
#include <string>
#include <vector>

#include "content/lesson_text.h"
#include "engine/lesson_engine.h"
#include "platform/text/substr.h"

namespace engine {

namespace {
constexpr forms::Twips kRowGap = 60;          // between an English line and its Chinese, and between rows
constexpr forms::Twips kBandOverhang = 45;    // the cover band reaches this far above and below the Chinese
constexpr forms::Twips kCanvasMargin = 90;    // canvas end below the last row
constexpr forms::Twips kHornDrop = 15;        // speaker icon below the top of its English line
constexpr forms::Twips kEndMarkerWidth = 15;

void UnloadCopies(forms::ControlArrayBase& array) {
    const std::vector<int> indices = array.indices();
    for (auto it = indices.rbegin(); it != indices.rend(); ++it)
        if (*it > 0) array.unload(*it);
}
}  // namespace

void LessonEngine::RemoveLessonRows() {
    for (forms::ControlArrayBase* array :
         std::initializer_list<forms::ControlArrayBase*>{&w.EnglishTextLabel, &w.ChineseTextLabel, &w.ChinesePointLabel,
                                                         &w.SenLine, &w.HornImage, &w.AllChineseLabel, &w.AllVoiceImage,
                                                         &w.Label3, &w.AllWordTextLabel, &w.AllWordLine})
        UnloadCopies(*array);
    w.BasicLabel.assign(1, std::u16string());
    w.AllWordSentenceIndex.assign(1, 0);
}

void LessonEngine::BuildSentenceRows(int sentence, std::u16string_view record) {
    const int i = sentence;

    forms::Label& english = w.EnglishTextLabel.load(i);
    english.setBackStyle(forms::BackStyle::Transparent);
    english.setCaption(content::SentenceDisplayText(record));
    w.Label3.load(i);
    const forms::Label& above = w.ChineseTextLabel(i - 1);
    english.setTop(above.top() + above.height() + kRowGap);
    english.setVisible(true);
    WrapRowLabel(english, w.EnglishTextLabel(0).height());

    // Full-text labels: one per piece, empty pieces included, so word k of a sentence is always the
    // k-th label after the previous sentence's end marker.
    for (const std::u16string& piece : content::CutPieces(record)) {
        const int k = w.AllWordTextLabel.ubound() + 1;
        forms::Label& label = w.AllWordTextLabel.load(k);
        if (text::Find(piece, content::kWordKeySeparator) != 0) {
            if (content::IsKeyWordPiece(piece)) label.setForeColor(w.Label6);
            label.setCaption(std::u16string(content::PieceDisplayText(piece)));
        } else {
            label.setCaption(piece);
        }
        label.bringToFront();
        w.AllWordLine.load(k).bringToFront();
        w.AllWordSentenceIndex.push_back(i);
    }
    // The end marker: the record from its first "#", never shown.
    const int marker_index = w.AllWordTextLabel.ubound() + 1;
    forms::Label& marker = w.AllWordTextLabel.load(marker_index);
    marker.setAutoSize(false);
    marker.setCaption(std::u16string(content::SentenceIdentity(record)));
    marker.setWidth(kEndMarkerWidth);
    marker.setHeight(w.AllWordTextLabel(0).height());
    w.AllWordLine.load(marker_index);
    w.AllWordSentenceIndex.push_back(i);

    forms::Line& underline = w.SenLine.load(i);
    underline.setX1(english.left());
    underline.setX2(english.left() + english.width());
    underline.setY1(english.top() + english.height());
    underline.setY2(english.top() + english.height());

    forms::Label& chinese = w.ChineseTextLabel.load(i);
    chinese.setCaption(content::SplitRecord(record).chinese);
    chinese.setTop(english.top() + english.height() + kRowGap);
    chinese.setVisible(true);
    WrapRowLabel(chinese, w.ChineseTextLabel(0).height());

    forms::Label& full_text_chinese = w.AllChineseLabel.load(i);
    full_text_chinese.setCaption(chinese.caption());
    full_text_chinese.setHeight(chinese.height());
    full_text_chinese.setWidth(chinese.width());

    forms::Label& band = w.ChinesePointLabel.load(i);
    band.setTop(chinese.top() - kBandOverhang);
    band.setHeight(chinese.height() + 2 * kBandOverhang);
    band.setWidth(chinese.width());
    band.setVisible(true);

    w.MainPicture.setHeight(chinese.top() + chinese.height() + kCanvasMargin);

    forms::Image& horn = w.HornImage.load(i);
    horn.setTop(english.top() + kHornDrop);
    horn.setVisible(true);

    english.setLeft(w.EnglishTextLabel(0).left());
    w.AllVoiceImage.load(i);
}

void LessonEngine::WrapRowLabel(forms::Label& label, forms::Twips line_height) {
    WrapLabelToWidth(label, w.RowWrapWidth, line_height);
    if (!label.autoSize()) label.bringToFront();
}

}  // namespace engine
