/*
 * Gives hints for the word at CueWordIndex, one row per step or all at once, by copying the word
 * card's captions into the cue box. The lookup has to come before the rows are filled from the
 * card. CueLevel holds the step reached and CueWordCaption the word last stepped on; together they
 * decide whether a step continues or starts over.
 */
#include "views/practice/word_cue.h"

#include <string>
#include <string_view>

namespace practice {

namespace {

constexpr std::u16string_view kNoHint = u"[提示]";
constexpr std::u16string_view kReplay = u"点击复读";
// Space left between the word and the box under it, and between the box and the window's right edge.
constexpr forms::Twips kGapUnderWord = 35;
constexpr forms::Twips kRightMargin = 90;

// StepWordCue adds 1 to CueLevel and switches on the result, so the numeric order here is the
// order of the hints.
enum Level : int { None = 0, Meaning = 1, FirstLetter = 2, Sound = 3, Phonetics = 4, WordShown = 5, CoverAgain = 6 };

// The first character of the headword; a character outside the basic plane keeps both halves.
std::u16string FirstCharacter(const std::u16string& word) {
    if (word.empty()) return {};
    // A first unit from 0xD800 to 0xDBFF opens a surrogate pair, so two units are taken; cutting
    // after one would leave half a character.
    const bool pair = word.size() >= 2 && word[0] >= 0xD800 && word[0] <= 0xDBFF;
    return word.substr(0, pair ? 2 : 1);
}

void PlainRowFont(forms::Label& row) {
    row.setFontName(u"新宋体");
    row.setFontSize(9);
}

}  // namespace

WordCue::WordCue(trainer::Form1& window, engine::LessonEngine& lesson_engine) : w(window), engine(lesson_engine) {}

bool WordCue::HasLabel(int k) const { return k >= 1 && w.ClickWordLabel.exists(k); }

bool WordCue::IsWord(int k) const {
    return HasLabel(k) && w.SenWordLabel.exists(k) && w.SenWordLabel(k).mousePointer() == forms::MousePointer::Custom;
}

void WordCue::Cover(int k) {
    if (!HasLabel(k)) return;
    w.ClickWordLabel(k).setForeColor(kCueMaskColor);
    w.ClickWordLabel(k).setBackColor(kCueMaskColor);
    if (w.ClickWordLine.exists(k)) w.ClickWordLine(k).setVisible(true);
}

void WordCue::Uncover(int k) {
    if (!HasLabel(k)) return;
    w.ClickWordLabel(k).setForeColor(kCueTextColor);
    // The back colour must differ from kCueTextColor, or IsCovered would take an uncovered word
    // for a covered one.
    w.ClickWordLabel(k).setBackColor(w.ModeShape(8).backColor());
    if (w.ClickWordLine.exists(k)) w.ClickWordLine(k).setVisible(false);
}

bool WordCue::IsCovered(int k) const {
    return HasLabel(k) && w.ClickWordLabel(k).foreColor() == w.ClickWordLabel(k).backColor();
}

void WordCue::ClearHintRows() {
    for (forms::Label* row : {&w.CueFristLabel, &w.WordReadLabel, &w.CuePronLabel, &w.CueWordTextLabel})
        row->setCaption(std::u16string(kNoHint));
    // The phonetics and the written word put their own fonts on these two rows, which the
    // placeholder would otherwise inherit.
    PlainRowFont(w.CuePronLabel);
    w.CuePronLabel.setFontBold(false);
    PlainRowFont(w.CueWordTextLabel);
}

void WordCue::ResetCueRows() {
    w.CueLevel = None;
    w.CueChineseLabel.setCaption(u"");
    ClearHintRows();
}

void WordCue::LookUpCueWord() {
    // Overwrites the sentence position with the cue's index and does not put it back here.
    w.SenWordPos = w.CueWordIndex;
    engine.LocateWordEntry();
    w.LookupWord = w.WordKey;
    engine.ShowWordCard();
}

void WordCue::ShowFirstLetter() { w.CueFristLabel.setCaption(FirstCharacter(w.WordEnglishTextLabel.caption())); }

void WordCue::ShowPhonetics() {
    w.CuePronLabel.setCaption(w.WordPronTextLabel.caption());
    w.CuePronLabel.setFontName(u"pron");
    w.CuePronLabel.setFontSize(9.75);
    w.CuePronLabel.setFontBold(true);
}

void WordCue::ShowWordAsWritten(int k) {
    w.CueWordTextLabel.setCaption(w.ClickWordLabel(k).caption());
    w.CueWordTextLabel.setFontName(u"Arial");
    w.CueWordTextLabel.setFontSize(10.5);
}

bool WordCue::PlaceCueBox(int k) {
    const forms::Label& label = w.ClickWordLabel(k);
    forms::PictureBox& box = w.WordCuePicture;
    // The label's place is inside the recall page; the box is the window's own.
    forms::Twips left = label.left() + w.ClickWordModePicture.left();
    box.setTop(label.top() + label.height() + w.ClickWordModePicture.top() + kGapUnderWord);
    // In a window 9000 wide, a box 3000 wide at left 6500 would end at 9500, so it moves to 9000 -
    // 3000 - 90 = 5910. At left 6000 it ends exactly on the edge and stays.
    const bool moved_inside = left + box.width() > w.width();
    if (moved_inside) left = w.width() - box.width() - kRightMargin;
    box.setLeft(left);
    return moved_inside;
}

void WordCue::ShowCueBox() {
    w.WordCuePicture.setVisible(true);
    // It stands over whatever page is shown.
    w.WordCuePicture.bringToFront();
}

void WordCue::StepWordCue() {
    const int k = w.CueWordIndex;
    if (!HasLabel(k)) return;
    const std::u16string caption = w.ClickWordLabel(k).caption();
    // Compares captions, not indices: the same word at another place in the sentence carries on at
    // the level already reached.
    if (caption != w.CueWordCaption) ResetCueRows();

    if (IsWord(k)) {
        LookUpCueWord();
        ShowCueBox();
        // With the caption unchanged, a step after a direct reveal goes from 6 to 7 and lands in
        // the default case, leaving the filled rows alone.
        w.CueLevel += 1;
        switch (w.CueLevel) {
            case Meaning: w.CueChineseLabel.setCaption(w.WordChineseTextLabel.caption()); break;
            case FirstLetter: ShowFirstLetter(); break;
            case Sound:
                w.WordReadLabel.setCaption(std::u16string(kReplay));
                engine.ReadWord();
                break;
            case Phonetics: ShowPhonetics(); break;
            case WordShown:
                Uncover(k);
                ShowWordAsWritten(k);
                break;
            case CoverAgain:
                Cover(k);
                // Back to 1, not 0, because the meaning is shown along with the cover; the next
                // step gives 2, the first letter.
                w.CueLevel = Meaning;
                w.CueChineseLabel.setCaption(w.WordChineseTextLabel.caption());
                ClearHintRows();
                break;
            default: break;  // past a direct reveal: nothing more to give
        }
        PlaceCueBox(k);
        ShowCueBox();
    }
    // Stored for a label that is no word too, so stepping next on the earlier word sees a changed
    // caption and begins again at the meaning.
    w.CueWordCaption = caption;
}

void WordCue::ToggleCueWord() {
    const int k = w.CueWordIndex;
    if (!HasLabel(k)) return;
    if (IsWord(k)) {
        // Stands when the word gets covered, so the next step begins at the meaning; the reveal
        // branch replaces it with CoverAgain.
        w.CueLevel = None;
        if (IsCovered(k)) {
            Uncover(k);
            LookUpCueWord();
            ShowCueBox();
            w.CueChineseLabel.setCaption(w.WordChineseTextLabel.caption());
            ShowFirstLetter();
            w.WordReadLabel.setCaption(std::u16string(kReplay));
            engine.ReadWord();
            ShowPhonetics();
            ShowWordAsWritten(k);
            w.CueLevel = CoverAgain;
        } else {
            Cover(k);
            // The meaning the card holds now: no new lookup.
            w.CueChineseLabel.setCaption(w.WordChineseTextLabel.caption());
            ClearHintRows();
        }
    }
    if (PlaceCueBox(k)) ShowCueBox();
}

void WordCue::ShowCueOnHover() {
    const int k = w.CueWordIndex;
    // Reads the recall label's own pointer, whereas IsWord reads that of its study twin.
    if (!HasLabel(k) || w.ClickWordLabel(k).mousePointer() != forms::MousePointer::Custom) return;
    w.WordCuePicture.setVisible(w.ClickWordLabel(k).caption() == w.CueWordCaption);
}

}  // namespace practice
