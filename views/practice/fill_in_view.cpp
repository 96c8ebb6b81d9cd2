#include "views/practice/fill_in_view.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "content/lesson_text.h"
#include "content/record_time.h"
#include "content/relative_path.h"
#include "platform/text/typed_text.h"
#include "views/practice/page_sounds.h"
#include "views/practice/typing_box.h"

namespace practice {

namespace {

constexpr std::u16string_view kNoKeyWordNotice =
    u"本句暂无用于填空的重点词，请在“句子浏览”中Ctrl+鼠标点击设置重点词后即可进行单词填空。";
constexpr std::u16string_view kRightNotice = u"拼写正确，请按空格进入下一词，或按删除键重做。";
constexpr std::u16string_view kLessonDoneNotice =
    u"拼写正确，本课单词拼写完成，再次拼写请点击“首词”（快捷键：Home）";

constexpr forms::Twips kNoticeMargin = 180;      // the notice box is this much wider than its text
constexpr forms::Twips kNoticeUnderHint = 165;   // the right-answer notice under the meaning hint
constexpr forms::Twips kCounterRightMargin = 300;
constexpr forms::Twips kHintIndent = 30;         // the meaning hint in from the first word, down from the Chinese line
constexpr forms::Twips kHintGap = 150;           // between the hints of the row
constexpr char16_t kSpace = u' ';

// Letters of either case compare equal: ASCII and the Latin-1 capitals.
std::u16string Lower(std::u16string_view s) {
    std::u16string out(s);
    for (char16_t& c : out)
        if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c = static_cast<char16_t>(c + 0x20);
    return out;
}

}  // namespace

FillInView::FillInView(trainer::Form1& window, engine::LessonEngine& lesson_engine, const forms::Form& menu_holder)
    : w(window), engine(lesson_engine), menuHolder(menu_holder) {}

void FillInView::WireEvents() {
    w.Command6.Click = [this] { Command6_Click(); };
    w.Command5.Click = [this] { Command5_Click(); };
    w.Command1.Click = [this] { Command1_Click(); };
    w.Command9.Click = [this] { Command9_Click(); };
    w.Command7.Click = [this] { Command7_Click(); };
    w.Command8.Click = [this] { Command8_Click(); };
    w.CurrentWordWriteText.Change = [this] { CurrentWordWriteText_Change(); };
    w.CurrentWordWriteText.KeyPress = [this](int& keyAscii) { CurrentWordWriteText_KeyPress(keyAscii); };
    w.Image3.Click = [this] { Image3_Click(); };
}

// --- key words by colour ---

bool FillInView::IsKeyWord(const forms::Label& label, const forms::Label& template_label) const {
    return label.foreColor() != template_label.foreColor();
}

int FillInView::KeyWordsUpTo(int last_label) const {
    int count = 0;
    for (int i = 1; i <= last_label; ++i)
        if (w.AllWordTextLabel.exists(i) && IsKeyWord(w.AllWordTextLabel(i), w.AllWordTextLabel(0))) ++count;
    return count;
}

int FillInView::SentenceLabelCount() const { return w.SenWordLabel.count() - 1; }

int FillInView::FirstKeyWordFrom(int from) const {
    const int n = SentenceLabelCount();
    for (int k = std::max(from, 1); k <= n; ++k)
        if (w.SenWordLabel.exists(k) && IsKeyWord(w.SenWordLabel(k), w.SenWordLabel(0))) return k;
    return n + 1;
}

bool FillInView::HasCurrentKeyWord() const {
    const int k = w.CurrentWordSenIndex;
    return k >= 1 && k <= SentenceLabelCount() && w.CurrentWordSenLabel.exists(k);
}

// --- the counter and the buttons ---

void FillInView::ShowCounter() { w.Label1(49).setCaption(w.CurrentWordIndex + u" / " + w.WordCountLabel); }

void FillInView::EnableSteps() {
    // Compared as texts, as the counter shows them.
    w.Command1.setEnabled(w.CurrentWordIndex != w.WordCountLabel);
    w.Command5.setEnabled(w.CurrentWordIndex != u"1" && w.CurrentWordIndex != u"0");
}

void FillInView::UpdateFillInButtons() {
    if (!content::HasAnyKeyWord(w.LessonText)) {
        for (forms::Button* b : {&w.Command1, &w.Command5, &w.Command6, &w.Command8, &w.Command9}) b->setEnabled(false);
        return;
    }
    w.Command6.setEnabled(true);
    w.Command8.setEnabled(true);
}

void FillInView::ShowNotice(std::u16string_view text) {
    forms::Label& notice_text = w.Label1(46);
    notice_text.setCaption(std::u16string(text));
    const forms::Twips width = notice_text.width() + kNoticeMargin;
    w.Picture7.setWidth(width);
    w.Shape2.setWidth(width);
    w.Picture7.setVisible(true);
}

void FillInView::FocusTypingBox() { w.CurrentWordWriteText.setFocus(); }

// --- setting up a key word ---

void FillInView::SetupFillIn() {
    const int n = SentenceLabelCount();
    w.CurrentWordSenIndex = FirstKeyWordFrom(1);
    const bool has_key_word = HasCurrentKeyWord();
    if (!has_key_word) {
        w.CurrentWordWriteText.setVisible(false);
        for (int hint = 0; hint <= 2; ++hint) w.CurrentWordTextLabel(hint).setCaption(u"");
        for (int k = 1; k <= n; ++k) {
            if (w.CurrentWordSenLabel.exists(k)) w.CurrentWordSenLabel(k).setVisible(true);
            if (w.CurrentWordSenLine.exists(k)) w.CurrentWordSenLine(k).setVisible(false);
        }
        w.Command7.setEnabled(false);
        // Just under the sentence; its left stays where the hint row last put it.
        ShowNotice(kNoKeyWordNotice);
        w.Picture7.setTop(w.SenChineseLabel.top());
    } else {
        w.Picture7.setVisible(false);
        w.SenWordPos = w.CurrentWordSenIndex;
        ShowFillInWord();
        w.Command7.setEnabled(true);
    }
    w.Command9.setEnabled(has_key_word);

    // Without a key word this is the sentence's end marker: the count is of the key words before it.
    w.CurrentWordAllIndex = w.AllWordOffset + w.CurrentWordSenIndex;
    w.CurrentWordIndex = content::DecimalText(KeyWordsUpTo(w.CurrentWordAllIndex));
    w.WordCountLabel = content::DecimalText(KeyWordsUpTo(w.AllWordTextLabel.ubound()));
    ShowCounter();
    forms::Label& counter = w.Label1(49);
    counter.setLeft(w.CurrentWordModePicture.width() - counter.width() - kCounterRightMargin);
    EnableSteps();
    UpdateFillInButtons();
}

void FillInView::ShowFillInWord() {
    engine.LocateWordEntry();
    fill_in_key_ = w.WordKey;
    w.CurrentWordTextLabel(0).setCaption(HintOn("CurrentWordEnglish") ? w.WordKey : u"");
    w.LookupWord = w.WordKey;
    engine.ShowWordCard();  // fills the card's labels; the card stays hidden on this page
    w.CurrentWordTextLabel(1).setCaption(HintOn("CurrentWordChinese") ? w.WordChineseTextLabel.caption() : u"");
    w.CurrentWordTextLabel(2).setCaption(HintOn("CurrentWordPron") ? w.WordPronTextLabel.caption() : u"");
    SetCue();
    w.Command7.setEnabled(true);
    // Only on this page: a change of sentence elsewhere sets the word up silently.
    if (HintOn("CurrentWordRead") && w.ModeIndex == trainer::CurrentWordMode) engine.ReadWord();

    for (int k : w.CurrentWordSenLabel.indices())
        if (k >= 1) w.CurrentWordSenLabel(k).setVisible(true);
    for (int k : w.CurrentWordSenLine.indices())
        if (k >= 1) w.CurrentWordSenLine(k).setVisible(false);
    if (!HasCurrentKeyWord()) return;
    const int k = w.CurrentWordSenIndex;
    w.CurrentWordSenLabel(k).setVisible(false);
    if (w.CurrentWordSenLine.exists(k)) w.CurrentWordSenLine(k).setVisible(true);

    // The typing box takes the hidden word's place.
    forms::TextBox& box = w.CurrentWordWriteText;
    const forms::Label& word = w.SenWordLabel(k);
    PlaceTypingBox(box, word, word.width(), w.SenWordLabel(0));
    box.setVisible(true);
    box.setText(u"");
    TakeFocusBack(w, box, trainer::CurrentWordMode);
}

void FillInView::SetCue() {
    forms::Label& meaning = w.CurrentWordTextLabel(1);
    forms::Label& phonetics = w.CurrentWordTextLabel(2);
    forms::Label& spelling = w.CurrentWordTextLabel(0);
    const forms::Label& first_word = w.SenWordLabel.exists(1) ? w.SenWordLabel(1) : w.SenWordLabel(0);
    meaning.setLeft(first_word.left() + kHintIndent);
    meaning.setTop(w.SenChineseLabel.top() + kHintIndent);
    w.Picture7.setLeft(meaning.left());
    phonetics.setLeft(meaning.left() + meaning.width() + kHintGap);
    phonetics.setTop(meaning.top() - kHintIndent);
    spelling.setLeft(phonetics.left() + phonetics.width() + kHintGap);
    spelling.setTop(meaning.top() - kHintIndent);
}

// --- moving between key words ---

void FillInView::GotoFillInWord() {
    w.Picture7.setVisible(false);
    const int i = w.CurrentWordAllIndex;
    if (i < 1 || static_cast<std::size_t>(i) >= w.AllWordSentenceIndex.size()) return;
    // The sentence of the label as the lesson load recorded it: a record rewritten since by a note
    // or a mark no longer matches its end marker's text.
    const int sentence = w.AllWordSentenceIndex[static_cast<std::size_t>(i)];
    int before = i - 1;  // the previous sentence's end marker, or 0
    while (before >= 1 && w.AllWordSentenceIndex[static_cast<std::size_t>(before)] == sentence) --before;

    w.CurrentSenIndex = sentence;
    engine.ShowCurrentSentence();
    // The page shows the sentence without reading it.
    const std::optional<double> start_s = content::ParseSeconds(w.SenStartTime);
    for (media::MediaPlayer* player : {&w.WindowsMediaPlayer1, &w.WindowsMediaPlayer3}) {
        if (start_s) player->setPosition_s(*start_s);
        player->pause();
    }
    w.ReadTimer.setEnabled(false);

    w.SenWordPos = i - before;
    w.CurrentWordSenIndex = FirstKeyWordFrom(w.SenWordPos);
    ShowFillInWord();

    w.CurrentWordIndex = content::DecimalText(KeyWordsUpTo(w.CurrentWordAllIndex));
    ShowCounter();
    EnableSteps();
}

void FillInView::StepToKeyWord(int direction) {
    const int last = w.AllWordTextLabel.ubound();
    int i = w.CurrentWordAllIndex + direction;
    while (i >= 1 && i <= last && !(w.AllWordTextLabel.exists(i) && w.AllWordTextLabel(i).foreColor() == w.Label6))
        i += direction;
    // No key word that way: the page stays where it is.
    if (i < 1 || i > last) return;
    w.CurrentWordAllIndex = i;
    GotoFillInWord();
    FocusTypingBox();
    w.Command9.setEnabled(true);
}

void FillInView::Command1_Click() { StepToKeyWord(+1); }

void FillInView::Command5_Click() { StepToKeyWord(-1); }

void FillInView::Command6_Click() {
    w.CurrentWordAllIndex = 0;
    w.CurrentWordIndex = u"0";
    StepToKeyWord(+1);
}

// --- the answer ---

void FillInView::Command9_Click() {
    if (!HasCurrentKeyWord()) return;
    forms::TextBox& box = w.CurrentWordWriteText;
    box.setText(w.CurrentWordSenLabel(w.CurrentWordSenIndex).caption());
    FocusTypingBox();
    box.setSelStart(static_cast<int>(box.text().size()));
}

void FillInView::Command7_Click() {
    engine.ReadWord();
    FocusTypingBox();
}

void FillInView::Command8_Click() {
    engine.SenPlayCommand_Click();
    FocusTypingBox();
}

void FillInView::CurrentWordWriteText_Change() {
    // Without a key word the box is hidden and there is no word to check against.
    if (!HasCurrentKeyWord()) return;
    forms::TextBox& box = w.CurrentWordWriteText;
    const std::u16string& answer = box.text();
    const std::u16string& shown = w.CurrentWordSenLabel(w.CurrentWordSenIndex).caption();
    // Full-width forms count as their ASCII, and blanks before the word are not part of it.
    const std::u16string folded = text::FoldTyped(answer);
    const std::u16string typed = Lower(text::WithoutLeadingBlanks(folded));
    // An empty box is never right, whatever an empty lookup form would say.
    const bool right = !typed.empty() && (typed == Lower(shown) || typed == Lower(fill_in_key_));
    if (right) {
        ShowNotice(w.Command1.enabled() ? kRightNotice : kLessonDoneNotice);
        const forms::Label& meaning = w.CurrentWordTextLabel(1);
        w.Picture7.setTop(meaning.top() + meaning.height() + kNoticeUnderHint);
        PlayPageSound(w, u"Wordc.wav");
    } else {
        w.Picture7.setVisible(false);
        if (!answer.empty()) PlayPageSound(w, u"type.wav");
    }
    if (typed.size() > shown.size()) {
        box.setSelStart(0);
        box.setSelLength(static_cast<int>(answer.size()));
        PlayPageSound(w, u"wrong.wav");
    }
}

void FillInView::CurrentWordWriteText_KeyPress(int& keyAscii) {
    forms::TextBox& box = w.CurrentWordWriteText;
    if (text::FoldTypedChar(static_cast<char16_t>(keyAscii)) == kSpace && w.Picture7.visible()) {
        keyAscii = 0;
        if (w.Command1.enabled()) Command1_Click();
        box.setText(u"");
    }
    // A selected answer, right or wrong, gives way to the character being typed; Ctrl+C, Enter or
    // Escape leave it.
    if (box.selLength() > 0 && forms::isTextCharacter(keyAscii)) {
        box.setSelStart(0);
        box.setText(u"");
    }
}

void FillInView::Image3_Click() { PopupCurrentWordModeSet(); }

}  // namespace practice
