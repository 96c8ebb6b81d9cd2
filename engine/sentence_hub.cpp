// The current-sentence hub: makes sentence CurrentSenIndex the one every mode page shows.
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "content/lesson_text.h"
#include "content/settings_text.h"
#include "engine/lesson_engine.h"
#include "platform/text/substr.h"

namespace engine {

namespace {

constexpr forms::Color kMarkerReached{0x00B64C01};

std::u16string Decimal(int n) { return text::FromUtf8(std::to_string(n)); }

std::u16string_view TrimSpaces(std::u16string_view s) {
    const std::size_t first = s.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(u' ') - first + 1);
}

// The caption of element `index`, or empty when the element is not loaded.
const std::u16string& CaptionOf(const forms::ControlArray<forms::Label>& labels, int index) {
    static const std::u16string kNone;
    return labels.exists(index) ? labels(index).caption() : kNone;
}

// A full-text end marker: the hidden label after a sentence's pieces, captioned from the record's first "#".
bool IsEndMarker(const forms::Label& label) { return !label.caption().empty() && label.caption().front() == u'#'; }

// Paints the video timeline up to and including marker `number`; every marker when none has it.
void PaintTimeline(trainer::Form1& w, int number) {
    const forms::Color not_reached = w.Label3(0).backColor();
    const std::vector<int> markers = w.Label3.indices();
    for (int i : markers)
        if (i >= 1) w.Label3(i).setBackColor(not_reached);
    for (int i : markers) {
        if (i < 1) continue;
        w.Label3(i).setBackColor(kMarkerReached);
        if (i == number) break;
    }
}

// Underlines the sentence's pieces on the full-text page and returns the index of the end marker
// just before them (0 for sentence 1): word k of the sentence is AllWordTextLabel(offset + k).
int UnderlineFullText(trainer::Form1& w, int sentence) {
    for (int k : w.AllWordLine.indices())
        if (k >= 1) w.AllWordLine(k).setVisible(false);
    int markers = 0;
    for (int e = 1; e <= w.AllWordTextLabel.ubound(); ++e) {
        if (!w.AllWordTextLabel.exists(e) || !IsEndMarker(w.AllWordTextLabel(e))) continue;
        if (++markers != sentence) continue;
        // Back from the sentence's own marker to the previous sentence's, whose short stroke shows too.
        for (int k = e - 1; k >= 1; --k) {
            if (w.AllWordLine.exists(k)) w.AllWordLine(k).setVisible(true);
            if (w.AllWordTextLabel.exists(k) && IsEndMarker(w.AllWordTextLabel(k))) return k;
        }
        return 0;
    }
    return 0;
}

// Gives a label another label's caption and size; it breaks its text within that size.
void CopyLine(forms::Label& to, const forms::Label& from) {
    to.setCaption(from.caption());
    to.setWidth(from.width());
    to.setHeight(from.height());
}

}  // namespace

int LessonEngine::SentenceCount() const {
    const content::LeadingNumber n = content::ReadLeadingNumber(w.SenCountLabel, content::Program::Trainer);
    if (!n.found || !(n.value >= 0)) return 0;
    return static_cast<int>(std::min(n.value, static_cast<double>(std::numeric_limits<int>::max())));
}

void LessonEngine::ShowCurrentSentence() {
    // The note box is refilled below: a note typed for the sentence it showed is written first.
    SaveTypedNote();
    // The timeline takes the number as given, before the check below.
    PaintTimeline(w, w.CurrentSenIndex);
    w.CueWordCaption.clear();

    const int n = SentenceCount();
    if (w.CurrentSenIndex < 1 || w.CurrentSenIndex > n) w.CurrentSenIndex = 1;
    const int m = w.CurrentSenIndex;

    for (int i : w.SenLine.indices())
        if (i >= 1) w.SenLine(i).setVisible(false);
    if (w.SenLine.exists(m)) w.SenLine(m).setVisible(true);

    // A copy: the dictation step below may rewrite the record in place.
    const std::u16string record =
        static_cast<std::size_t>(m) < w.BasicLabel.size() ? w.BasicLabel[static_cast<std::size_t>(m)] : std::u16string();
    content::RecordFields fields = content::SplitRecord(record);
    w.HashPos = fields.hash_pos;
    w.SenStartTime = std::move(fields.start_time);
    w.SenEndTime = std::move(fields.end_time);
    w.SenNote = std::move(fields.note);
    w.SenDoneFlag = std::move(fields.done_flag);

    // Sentence texts.
    w.SenEnglishTextLabel.setCaption(CaptionOf(w.EnglishTextLabel, m));
    BuildSentenceWords();
    w.SenChineseLabel.setCaption(CaptionOf(w.ChineseTextLabel, m));
    w.VoiceEnglishTextLabel.setCaption(w.SenEnglishTextLabel.caption());
    w.VoiceChineseTextLabel.setCaption(w.SenChineseLabel.caption());
    if (w.WriteEnglishCheck == 0) hooks.MaskEnglishSentence();
    else w.WriteSenEnglishLabel.setCaption(w.SenEnglishTextLabel.caption());
    w.WriteSenChineseLabel.setCaption(w.WriteChineseCheck == 0 ? std::u16string(u"已关闭") : w.SenChineseLabel.caption());

    // Note.
    w.SenNoteText.setText(std::u16string(TrimSpaces(w.SenNote)));
    note_box_fill_ = NoteBoxFill{m, w.SenNoteText.text()};
    w.NoneNotePicture.setVisible(w.SenChineseCheck == 1 && w.SenNoteText.text().empty());

    // The sentence's practice starts afresh.
    w.CurrentReadCount = 0;
    w.WriteWordText.setText(u"");
    w.WordCuePicture.setVisible(false);
    w.CueLevel = 0;
    for (forms::Label* cue : {&w.CueFristLabel, &w.CueChineseLabel, &w.WordReadLabel, &w.CuePronLabel, &w.CueWordTextLabel})
        cue->setCaption(u"");
    w.StartSenIndex = m;
    w.WriteDoneCuePicture.setVisible(w.SenDoneFlag == u"1");

    // English wraps.
    const forms::Twips english_line = w.EnglishTextLabel(0).height();
    const forms::Twips chinese_line = w.ChineseTextLabel(0).height();
    w.SenWrapWidth = w.TextPicture.width() - 800;
    WrapLabelToWidth(w.SenEnglishTextLabel, w.SenWrapWidth, english_line);
    w.VoiceEnglishTextLabel.setAutoSize(false);
    w.VoiceEnglishTextLabel.setWidth(w.SenEnglishTextLabel.width());
    w.VoiceEnglishTextLabel.setHeight(w.SenEnglishTextLabel.height());
    w.WriteSenWrapWidth = w.TextPicture.width() - 1500;
    WrapLabelToWidth(w.WriteSenEnglishLabel, w.WriteSenWrapWidth, english_line);

    // Sentence study, top to bottom: the Chinese line under the last word, then the note box.
    const forms::Label& last_word =
        w.SenWordLabel.exists(w.LastWordLabelIndex) ? w.SenWordLabel(w.LastWordLabelIndex) : w.SenWordLabel(0);
    w.SenChineseLabel.setTop(last_word.top() + last_word.height() + 135);
    WrapLabelToWidth(w.SenChineseLabel, w.SenWrapWidth, chinese_line);
    w.SenNoteText.setTop(w.SenChineseLabel.top() + w.SenChineseLabel.height() + 185);
    // A Chinese line too long for the page leaves the note box no room, never a negative height.
    w.SenNoteText.setHeight(std::max<forms::Twips>(0, w.SenModePicture.height() - w.SenNoteText.top() - 690));
    w.NoneNotePicture.setTop(w.SenNoteText.top());
    w.Label1(2).setTop(w.SenNoteText.top());
    w.SenNoteCheckImage.setTop(w.SenNoteText.top());

    // Follow-read.
    w.VoiceChineseTextLabel.setTop(w.VoiceEnglishTextLabel.top() + w.VoiceEnglishTextLabel.height() + 110);
    w.VoiceChineseTextLabel.setWidth(w.SenWrapWidth);

    // Free spelling, top to bottom.
    w.WriteSenChineseLabel.setTop(w.WriteSenEnglishLabel.top() + w.WriteSenEnglishLabel.height() + 180);
    WrapLabelToWidth(w.WriteSenChineseLabel, w.WriteSenWrapWidth, chinese_line);
    w.Label1(4).setTop(w.WriteSenChineseLabel.top());
    w.ChineseCheckImage.setTop(w.WriteSenChineseLabel.top());
    w.WriteText.setTop(w.WriteSenChineseLabel.top() + w.WriteSenChineseLabel.height() + 180);
    w.Label1(5).setTop(w.WriteText.top() + 60);
    w.Label1(6).setTop(w.WriteText.top());

    // Counters.
    const int rows = std::max(0, w.EnglishTextLabel.count() - 1);
    const std::u16string position = Decimal(m) + u" / " + Decimal(rows);
    w.Label1(9).setCaption(position);
    w.Label1(10).setCaption(position);
    w.Label1(43).setCaption(position);
    w.Label1(11).setCaption(u"本课共有" + Decimal(rows) + u"句，当前是第" + Decimal(m) + u"句");

    w.SenChineseLabel.setVisible(w.SenChineseCheck != 0);
    w.WriteSenEnglishLabel.setWidth(w.WriteSenWrapWidth);
    w.WrongCountLabel = u"0";
    w.NextCueCountLabel = u"0";
    w.WordCueCountLabel = u"0";
    w.SenFractionLabel = u"100";
    w.WordPicture.setVisible(false);

    // The practice pages' Chinese lines copy the study page's, shown there or not.
    CopyLine(w.WriteWordChineseLabel, w.SenChineseLabel);
    w.WriteWordChineseLabel.setTop(w.SenChineseLabel.top() + 60);
    CopyLine(w.ClickWordChineseLabel, w.SenChineseLabel);
    w.ClickWordChineseLabel.setTop(w.SenChineseLabel.top());

    w.AllWordOffset = UnderlineFullText(w, m);

    // The typing box onto the first word to type. With no word left, this step finishes the
    // sentence at once and may make the next one current through this hub, inside this call; the
    // steps below then work on the sentence it left current.
    w.WriteWordIndex = 0;
    w.WriteWordText.setVisible(true);
    hooks.NextDictationWord();
    const int current = w.CurrentSenIndex;

    if (w.ModeIndex != trainer::TextMode) hooks.ScrollTextToSentence();
    if (w.ModeIndex != trainer::AllWordMode) hooks.ScrollFullTextToSentence();

    // Video page: the Chinese strip, then the strips stacked 880 above the page's bottom.
    CopyLine(w.VideoChineseLabel, w.SenChineseLabel);
    if (w.VideoChineseCheck == 0) {
        w.Image13.setPicture("Bitmap\\ChineseCheck_0.jpg");
        w.Picture3.setHeight(15);
    } else {
        w.Image13.setPicture("Bitmap\\ChineseCheck_1.jpg");
        w.Picture3.setHeight(w.VideoChineseLabel.top() + w.VideoChineseLabel.height() + 90);
    }
    const forms::Twips page_height = w.VideoModePicture.height();
    w.Picture2.setTop(page_height - 880 - w.Picture2.height() - w.Picture3.height());
    w.Picture3.setTop(w.Picture2.top() + w.Picture2.height());
    w.WindowsMediaPlayer1.setHeight(std::max<forms::Twips>(
        0, page_height - 880 - w.Picture2.height() - w.Picture3.height() - w.WindowsMediaPlayer1.top()));

    EnableBackButtons(current > 1);
    EnableNextButtons(current != SentenceCount());
    w.VideoBackCommand.setEnabled(w.SenBackCommand.enabled());
    w.VideoNextCommand.setEnabled(w.SenNextCommand.enabled());

    const forms::Twips counter_left = w.SenModePicture.width() - w.Label1(9).width() - 300;
    w.Label1(9).setLeft(counter_left);
    w.Label1(43).setLeft(counter_left);
    w.Label1(10).setLeft(counter_left);
}

}  // namespace engine
