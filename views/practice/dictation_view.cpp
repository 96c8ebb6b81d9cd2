#include "views/practice/dictation_view.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "content/lesson_text.h"
#include "content/settings_text.h"
#include "platform/host.h"
#include "platform/text/typed_text.h"
#include "views/practice/dictation_progress.h"
#include "views/practice/page_sounds.h"
#include "views/practice/results_panel.h"
#include "views/practice/typing_box.h"
#include "views/practice/word_cue.h"

namespace practice {

namespace {

constexpr std::u16string_view kTypeSound = u"type.wav";
constexpr std::u16string_view kWrongSound = u"wrong.wav";
constexpr std::u16string_view kTerminators = u" ,.?!";
constexpr forms::Twips kBoxExtraWidth = 15;
constexpr forms::Twips kResultsIconGap = 120;
constexpr forms::Color kUncoveredText{0x00000000};

constexpr double kWrongWordPenalty = 3;
constexpr double kProgressiveHintPenalty = 1;
constexpr double kDirectHintPenalty = 5;

bool IsTerminator(char16_t c) { return kTerminators.find(c) != std::u16string_view::npos; }

// A word to type, as the word labels are built: the hand pointer.
bool IsWordLabel(const forms::Label& label) { return label.mousePointer() == forms::MousePointer::Custom; }

char16_t LowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool SameIgnoringCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

// A word is judged once a terminator follows text at least as long as the word.
bool EndsWord(std::u16string_view typed, std::u16string_view word) {
    return !typed.empty() && IsTerminator(typed.back()) && typed.size() - 1 >= word.size();
}

}  // namespace

DictationView::DictationView(trainer::Form1& window, engine::LessonEngine& lesson_engine, WordCue& word_cue,
                             ResultsPanel& results_panel)
    : w(window), engine(lesson_engine), cue(word_cue), results(results_panel) {}

void DictationView::WireEvents() {
    w.WriteWordText.Change = [this] { WriteWordText_Change(); };
    w.WriteWordText.KeyPress = [this](int& key) { WriteWordText_KeyPress(key); };
    w.Command2.Click = [this] { Command2_Click(); };
    w.Command3.Click = [this] { Command3_Click(); };
    w.WriteRestCommand.Click = [this] { WriteRestCommand_Click(); };
    w.WriteBegainCommand.Click = [this] { WriteBegainCommand_Click(); };
    w.WriteBackCommand.Click = [this] { WriteBackCommand_Click(); };
    w.WriteNextCommand.Click = [this] { WriteNextCommand_Click(); };
    w.WriteReadCommand.Click = [this] { WriteReadCommand_Click(); };
    w.WriteSetImage.Click = [this] { WriteSetImage_Click(); };
    w.Image1.Click = [this] { Image1_Click(); };
}

void DictationView::ArrangeDictationProgress() { practice::ArrangeDictationProgress(w); }

void DictationView::Notice(const std::u16string& text, std::u16string_view title) {
    w.host().messageBox(text, title, platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

void DictationView::ResetScore() {
    w.WrongCountLabel = u"0";
    w.NextCueCountLabel = u"0";
    w.WordCueCountLabel = u"0";
    w.SenFractionLabel = u"100";
}

void DictationView::WriteWordText_Change() {
    const std::u16string typed = w.WriteWordText.text();
    if (typed.empty()) return;
    const bool on_word = w.WriteWordIndex >= 1 && w.WriteWordLabel.exists(w.WriteWordIndex);
    const std::u16string word = on_word ? w.WriteWordLabel(w.WriteWordIndex).caption() : std::u16string();
    // Judged as read: full-width forms as their ASCII, and the blanks before the word left out (the
    // pass notice asks for a space that may land in this box).
    const std::u16string folded = text::FoldTyped(typed);
    const std::u16string_view judged = text::WithoutLeadingBlanks(folded);

    if (stripping_terminator_) {
        // The text left after the terminator is judged by the change that removed it; here it
        // only counts as typing.
        if (!EndsWord(judged, word)) PlayPageSound(w, kTypeSound);
        return;
    }
    if (!on_word || !EndsWord(judged, word)) {
        PlayPageSound(w, kTypeSound);
        return;
    }

    const std::u16string_view attempt = judged.substr(0, judged.size() - 1);
    const bool right = SameIgnoringCase(attempt, word);
    stripping_terminator_ = true;
    w.WriteWordText.setText(typed.substr(0, typed.size() - 1));
    stripping_terminator_ = false;
    w.WordCuePicture.setVisible(false);
    w.WordPicture.setVisible(false);

    if (right) {
        NextDictationWord();
        w.WriteWordText.setText(u"");
        return;
    }
    // Wrong: the whole text selected, so the next key starts the word again.
    w.WriteWordText.setSelStart(0);
    w.WriteWordText.setSelLength(static_cast<int>(w.WriteWordText.text().size()));
    AddToCount(w.WrongCountLabel, 1);
    AddToCount(w.SenFractionLabel, -kWrongWordPenalty);
    PlayPageSound(w, kWrongSound);
}

void DictationView::WriteWordText_KeyPress(int& keyAscii) {
    forms::TextBox& box = w.WriteWordText;
    // Only a character starts the word again: Ctrl+C, Enter or Escape leave the wrong word as it is.
    if (!forms::isTextCharacter(keyAscii)) return;
    if (box.text().empty() || box.selLength() != static_cast<int>(box.text().size())) return;
    box.setText(u"");
    box.setSelStart(0);
}

void DictationView::NextDictationWord() {
    const int left_word = w.WriteWordIndex;
    if (left_word >= 1) {
        if (w.WriteWordLabel.exists(left_word)) w.WriteWordLabel(left_word).setForeColor(kUncoveredText);
        if (w.WriteWordLine.exists(left_word)) w.WriteWordLine(left_word).setVisible(false);
    }
    // The shown underline marks a word still to type.
    for (int i = left_word + 1; i <= w.WriteWordLabel.ubound(); ++i) {
        if (!w.WriteWordLabel.exists(i) || !w.WriteWordLine.exists(i) || !w.WriteWordLine(i).visible()) continue;
        const forms::Label& label = w.WriteWordLabel(i);
        PlaceTypingBox(w.WriteWordText, label, label.width() + kBoxExtraWidth, w.WriteWordLabel(0));
        w.WriteWordIndex = i;
        // Every way to a new sentence (keys, buttons, lists, tabs, after a notice) passes here.
        TakeFocusBack(w, w.WriteWordText, trainer::WriteWordMode);
        return;
    }
    FinishSentence();
}

void DictationView::FinishSentence() {
    w.WriteWordText.setVisible(false);
    // Only the dictation test scores: the hub places the box for every sentence in every mode, and a
    // sentence without a word to type would otherwise be passed, written and left while the learner
    // reads on another page.
    if (w.ModeIndex != trainer::WriteWordMode || restarting_failed_) return;
    // Nothing typed, nothing to judge: such a sentence counts as done and stays, so that Back and
    // Next reach it like any other.
    if (!HasWordToType()) {
        if (!content::IsDone(w.SenDoneFlag)) PassWithoutTyping();
        return;
    }
    // A done flag other than "1" counts as not done: the sentence is dictated and scored.
    if (content::IsDone(w.SenDoneFlag)) {
        WriteNextCommand_Click();
        return;
    }
    if (CountValue(w.SenFractionLabel) < CountValue(w.SetFraction)) FailSentence();
    else PassSentence();
}

void DictationView::FailSentence() {
    Notice(u"您的本句得分为" + w.SenFractionLabel + u"分，低于设定的过关分数" +
               content::WriteNumber(CountValue(w.SetFraction)) + u"分，您未能过关，请按空格键重做当前句子",
           u"未过关");
    w.WriteWordText.setText(u"");
    ResetScore();
    restarting_failed_ = true;
    WriteRestCommand_Click();
    restarting_failed_ = false;
    engine.PlayCurrentSentence();
}

void DictationView::PassSentence() {
    // A pass counts only once its mark is in the lesson file: otherwise it is not counted, nothing
    // claims the lesson complete, and the learner is told.
    if (const std::optional<text::FileStatus> unstored = StorePass()) {
        Notice(u"您的得分为" + w.SenFractionLabel + u"分，但" + NotRecordedText(*unstored), u"提示");
        WriteNextCommand_Click();
        ResetScore();
        return;
    }
    if (!CountPass()) {
        Notice(u"您的得分为" + w.SenFractionLabel + u"分，恭喜您已完成本句听写，请按空格键进入下一句", u"已过关");
        WriteNextCommand_Click();
        ResetScore();
        return;
    }
    CompleteLesson();
}

void DictationView::PassWithoutTyping() {
    // Quietly, unless the learner must know: the lesson completed, or a mark that cannot be kept.
    // The hub and the page's redo both end such a sentence as it shows, so a failure is told once
    // for the sentence, not at each of its endings.
    if (const std::optional<text::FileStatus> unstored = StorePass()) {
        const UnstoredSentence sentence{w.BookName, w.LessonNumber, w.CurrentSenIndex};
        if (unstored_told_ != sentence) Notice(NotRecordedText(*unstored), u"提示");
        unstored_told_ = sentence;
        return;
    }
    unstored_told_.reset();
    if (CountPass()) CompleteLesson();
}

std::u16string DictationView::NotRecordedText(const text::FileStatus& unstored) const {
    return u"本句的过关未能记录，不计入完成数。\r\n" + engine.LessonFileProblemText(unstored);
}

void DictationView::CompleteLesson() {
    Notice(u"本课已听写完成！", u"提示");
    results.MarkLessonCompleted();
    results.ShowResults();
}

bool DictationView::CountPass() {
    w.SenDoneFlag = u"1";
    w.WriteDoneCuePicture.setVisible(true);
    RecountDictationProgress(w);
    w.Image1.setLeft(w.ProgressPicture.left() + w.ProgressPicture.width() + kResultsIconGap);
    return CountValue(w.WriteCountLabel) == CountValue(w.SenCountLabel);
}

bool DictationView::HasWordToType() const {
    for (int i = 1; i <= w.WriteWordLabel.ubound(); ++i)
        if (w.WriteWordLabel.exists(i) && IsWordLabel(w.WriteWordLabel(i))) return true;
    return false;
}

std::optional<text::FileStatus> DictationView::StorePass() {
    const std::size_t m = static_cast<std::size_t>(w.CurrentSenIndex);
    // A record without all its fields has no place for the mark; it stays as it is.
    const std::optional<std::u16string> marked =
        m >= 1 && m < w.BasicLabel.size() ? content::SetNoteAndFlag(w.BasicLabel[m], w.SenNoteText.text(), u"1")
                                          : std::nullopt;
    if (!marked) return text::FileStatus::Failed(text::FileErrorKind::WriteFailed, "the record has no done flag");
    std::u16string before = std::exchange(w.BasicLabel[m], *marked);
    text::FileStatus saved = engine.SaveLessonFile();
    if (saved.ok()) return std::nullopt;
    w.BasicLabel[m] = std::move(before);
    return saved;
}

void DictationView::WriteRestCommand_Click() {
    const forms::Color covered = w.ModeShape(8).backColor();
    for (int i = 1; i <= w.SenWordLabel.ubound(); ++i) {
        if (!w.WriteWordLabel.exists(i)) continue;
        const bool is_word = IsWordLabel(w.WriteWordLabel(i));
        w.WriteWordLabel(i).setForeColor(is_word ? covered : kUncoveredText);
        if (w.WriteWordLine.exists(i)) w.WriteWordLine(i).setVisible(is_word);
    }
    w.CueLevel = 0;
    w.WriteWordIndex = 0;
    w.CueWordCaption.clear();
    w.WriteWordText.setVisible(true);
    w.SetFocusTimer.setEnabled(true);
    NextDictationWord();
    w.WordCuePicture.setVisible(false);
    w.WordPicture.setVisible(false);
    w.WriteWordText.setText(u"");
}

void DictationView::Command2_Click() {
    if (!HasWordToType()) return;  // no word, no hint, no cost
    w.CueWordIndex = w.WriteWordIndex;
    cue.StepWordCue();
    AddToCount(w.NextCueCountLabel, 1);
    AddToCount(w.SenFractionLabel, -kProgressiveHintPenalty);
}

void DictationView::Command3_Click() {
    if (!HasWordToType()) return;
    w.CueWordIndex = w.WriteWordIndex;
    // Covered first, so the toggle always reveals.
    cue.Cover(w.CueWordIndex);
    cue.ToggleCueWord();
    AddToCount(w.WordCueCountLabel, 1);
    AddToCount(w.SenFractionLabel, -kDirectHintPenalty);
}

void DictationView::WriteBegainCommand_Click() {
    engine.SenBegainCommand_Click();
    FocusTypingBox(w);
}

void DictationView::WriteBackCommand_Click() {
    if (w.SenBackCommand.enabled()) engine.SenBackCommand_Click();
    FocusTypingBox(w);
}

void DictationView::WriteNextCommand_Click() {
    if (w.SenNextCommand.enabled()) engine.SenNextCommand_Click();
    FocusTypingBox(w);
}

void DictationView::WriteReadCommand_Click() { engine.SenPlayCommand_Click(); }

void DictationView::WriteSetImage_Click() { PopupWriteSetMenu(); }

void DictationView::Image1_Click() { results.ShowResults(); }

}  // namespace practice
