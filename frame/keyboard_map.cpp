#include "frame/keyboard_map.h"

namespace frame {

namespace {
// Which modes a row of the key table acts in.
enum class Modes { Any, Only, AllBut };
}  // namespace

void KeyboardMap::Form_KeyDown(int& keyCode, int /*shift*/) {
    struct Row {
        int key_code;
        Modes modes;
        int mode;
        void (KeyboardMap::*action)();
    };
    // Every row whose key and mode match acts, in table order; the mode is read again for each row.
    static constexpr Row kKeyTable[] = {
        {vk::Backspace, Modes::Any, 0, &KeyboardMap::EmptyFillInInputOnNotice},
        {vk::Ctrl, Modes::Any, 0, &KeyboardMap::HoldCtrl},
        {vk::PageUp, Modes::Only, trainer::CurrentWordMode, &KeyboardMap::PreviousKeyWord},
        {vk::PageUp, Modes::AllBut, trainer::CurrentWordMode, &KeyboardMap::PreviousSentence},
        {vk::PageDown, Modes::Only, trainer::CurrentWordMode, &KeyboardMap::NextKeyWord},
        {vk::PageDown, Modes::AllBut, trainer::CurrentWordMode, &KeyboardMap::NextSentence},
        {vk::Home, Modes::Only, trainer::CurrentWordMode, &KeyboardMap::FirstKeyWord},
        {vk::Home, Modes::AllBut, trainer::CurrentWordMode, &KeyboardMap::FirstSentence},
        {vk::F1, Modes::Only, trainer::CurrentWordMode, &KeyboardMap::HintMeaning},
        {vk::F2, Modes::Only, trainer::CurrentWordMode, &KeyboardMap::HintReadWord},
        {vk::F3, Modes::Only, trainer::CurrentWordMode, &KeyboardMap::HintPhonetics},
        {vk::F4, Modes::Only, trainer::CurrentWordMode, &KeyboardMap::HintSpelling},
        {vk::F5, Modes::Only, trainer::WriteWordMode, &KeyboardMap::ProgressiveHint},
        {vk::F6, Modes::Only, trainer::WriteWordMode, &KeyboardMap::DirectHint},
        {vk::F6, Modes::Only, trainer::CurrentWordMode, &KeyboardMap::HintSpelling},
        {vk::F7, Modes::Only, trainer::CurrentWordMode, &KeyboardMap::ReadSentenceOnce},
        {vk::F7, Modes::AllBut, trainer::CurrentWordMode, &KeyboardMap::PlaySentence},
        {vk::F8, Modes::Only, trainer::PenMode, &KeyboardMap::EnglishHint},
        {vk::F9, Modes::Only, trainer::PenMode, &KeyboardMap::ChineseHint},
        {vk::F10, Modes::Only, trainer::CurrentWordMode, &KeyboardMap::FillInKeyWord},
        {vk::F12, Modes::Only, trainer::WriteWordMode, &KeyboardMap::RedoDictation},
        {vk::F12, Modes::Only, trainer::ClickWordMode, &KeyboardMap::ResetRecall},
    };
    // Read once: the key goes on to the focused control unchanged whatever an action does.
    const int key_code = keyCode;
    for (const Row& row : kKeyTable) {
        if (row.key_code != key_code) continue;
        const bool in_mode = row.modes == Modes::Any || (row.modes == Modes::Only) == (w.ModeIndex == row.mode);
        if (in_mode) (this->*row.action)();
    }
}

void KeyboardMap::Form_KeyUp(int& /*keyCode*/, int /*shift*/) { ReleaseCtrl(); }

void KeyboardMap::Form_Deactivate() { ReleaseCtrl(); }

void KeyboardMap::EmptyFillInInputOnNotice() {
    // The notice's own flag counts, whichever page is shown.
    if (w.Picture7.visible()) w.CurrentWordWriteText.setText(u"");
}

void KeyboardMap::HoldCtrl() {
    w.CtrlDown = true;
    w.CtrlDownFlag = -1;
}

void KeyboardMap::ReleaseCtrl() {
    w.CtrlDown = false;
    w.CtrlDownFlag = 0;
}

// The Back and Next buttons of sentence study are the record of whether such a sentence exists.
void KeyboardMap::PreviousSentence() {
    if (!w.SenBackCommand.enabled()) return;
    engine.SenBackCommand_Click();
    if (w.ModeIndex == trainer::PenMode) w.WriteText.setText(u"");
}

void KeyboardMap::NextSentence() {
    if (!w.SenNextCommand.enabled()) return;
    engine.SenNextCommand_Click();
    if (w.ModeIndex == trainer::PenMode) w.WriteText.setText(u"");
}

// The first sentence always exists.
void KeyboardMap::FirstSentence() { engine.SenBegainCommand_Click(); }

// The fill-in page enables its step buttons exactly when the step is possible.
void KeyboardMap::PreviousKeyWord() {
    if (w.Command5.enabled()) hooks.Command5_Click();
}

void KeyboardMap::NextKeyWord() {
    if (w.Command1.enabled()) hooks.Command1_Click();
}

void KeyboardMap::FirstKeyWord() {
    if (w.Command6.enabled()) hooks.Command6_Click();
}

void KeyboardMap::FillInKeyWord() {
    if (w.Command9.enabled()) hooks.Command9_Click();
}

bool KeyboardMap::LookUpFillInWord() {
    // Without a key word in the sentence the fill-in page hides its input and leaves the word index
    // past the sentence's end: there is nothing to look up, and no stale card to copy from.
    if (!w.CurrentWordWriteText.visible()) return false;
    w.SenWordPos = w.CurrentWordAllIndex - w.AllWordOffset;
    engine.LocateWordEntry();
    w.LookupWord = w.WordKey;
    engine.ShowWordCard();
    return true;
}

void KeyboardMap::HintMeaning() {
    if (!LookUpFillInWord()) return;
    w.CurrentWordTextLabel(1).setCaption(w.WordChineseTextLabel.caption());
    hooks.SetCue();
}

void KeyboardMap::HintReadWord() {
    if (LookUpFillInWord()) engine.ReadWord();
}

void KeyboardMap::HintPhonetics() {
    if (!LookUpFillInWord()) return;
    w.CurrentWordTextLabel(2).setCaption(w.WordPronTextLabel.caption());
    hooks.SetCue();
}

void KeyboardMap::HintSpelling() {
    if (LookUpFillInWord()) w.CurrentWordTextLabel(0).setCaption(w.WordEnglishTextLabel.caption());
}

// Reads only where the mode reads by itself.
void KeyboardMap::PlaySentence() { engine.PlayCurrentSentence(); }

// The fill-in page reads only on request: once, whatever any count says.
void KeyboardMap::ReadSentenceOnce() { engine.SenPlayCommand_Click(); }

void KeyboardMap::ProgressiveHint() { hooks.Command2_Click(); }
void KeyboardMap::DirectHint() { hooks.Command3_Click(); }
void KeyboardMap::EnglishHint() { hooks.CueEnglishCommand_Click(); }
void KeyboardMap::ChineseHint() { hooks.CueChineseCommand_Click(); }
void KeyboardMap::RedoDictation() { hooks.WriteRestCommand_Click(); }
void KeyboardMap::ResetRecall() { hooks.WordRestCommand_Click(); }

}  // namespace frame
