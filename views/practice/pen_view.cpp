/*
 * Runs the spelling page as a thin layer between its controls and the engine: key presses and
 * clicks either change what the two hint lines show or hand a step to the engine. Whether a line
 * is open is not stored; it is read back by comparing the line's caption with the engine's label
 * for the current sentence. The two switches on the window hold the lasting choice, while hint
 * keys and clicks on a line change only the caption. Most handlers end by giving the focus back to
 * the box so that typing can go on.
 */
#include "views/practice/pen_view.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "content/settings_text.h"
#include "platform/host.h"
#include "platform/text/content_path.h"
#include "platform/text/typed_text.h"
#include "views/practice/page_sounds.h"

namespace practice {

namespace {

constexpr std::u16string_view kClosedChinese = u"已关闭";
constexpr char16_t kMaskMark = u'_';
constexpr int kEnglishHintPenalty = 10;

// A counter kept as decimal text: read as a number, changed, written back.
void AddToDecimal(std::u16string& counter, int amount) {
    // ReadLeadingNumber takes the number at the start of the text, so "90" with an amount of -10
    // is written back as "80".
    const content::LeadingNumber n = content::ReadLeadingNumber(counter, content::Program::Trainer);
    counter = content::WriteNumber(n.value + amount);
}

}  // namespace

PenView::PenView(trainer::Form1& window, engine::LessonEngine& lesson_engine) : w(window), engine(lesson_engine) {}

// The handlers capture this object, so it must stay alive and in place for as long as the controls
// can raise events.
void PenView::WireEvents() {
    w.WriteText.KeyPress = [this](int& keyAscii) { WriteText_KeyPress(keyAscii); };
    w.CueEnglishCommand.Click = [this] { CueEnglishCommand_Click(); };
    w.CueChineseCommand.Click = [this] { CueChineseCommand_Click(); };
    w.EnglishCheckImage.Click = [this] { EnglishCheckImage_Click(); };
    w.ChineseCheckImage.Click = [this] { ChineseCheckImage_Click(); };
    w.WriteSenEnglishLabel.Click = [this] { WriteSenEnglishLabel_Click(); };
    w.WriteSenChineseLabel.Click = [this] { WriteSenChineseLabel_Click(); };
    w.WriteSenBegainCommand.Click = [this] { WriteSenBegainCommand_Click(); };
    w.WriteSenBackCommand.Click = [this] { WriteSenBackCommand_Click(); };
    w.WriteSenNextCommand.Click = [this] { WriteSenNextCommand_Click(); };
    w.WriteSenPlayCommand.Click = [this] { WriteSenPlayCommand_Click(); };
    w.PrintSetImage.Click = [this] { PrintSetImage_Click(); };
}

void PenView::MaskEnglishSentence() {
    std::u16string mask;
    for (char16_t c : w.SenEnglishTextLabel.caption()) mask += text::LowerLetter(c) ? kMaskMark : c;
    w.WriteSenEnglishLabel.setCaption(std::move(mask));
}

// A sentence without letters equals its own mask and therefore counts as shown.
bool PenView::ShowsWholeSentence() const { return w.WriteSenEnglishLabel.caption() == w.SenEnglishTextLabel.caption(); }

void PenView::ShowWholeSentence() { w.WriteSenEnglishLabel.setCaption(w.SenEnglishTextLabel.caption()); }

void PenView::ShowChinese() { w.WriteSenChineseLabel.setCaption(w.SenChineseLabel.caption()); }

void PenView::CloseChinese() { w.WriteSenChineseLabel.setCaption(std::u16string(kClosedChinese)); }

// When the lookup fails the plain path is returned all the same, so the caller gets a file name in
// either case.
std::string PenView::CheckPicture(bool on) const {
    const std::u16string_view name = on ? u"check_1.jpg" : u"check_0.jpg";
    const std::filesystem::path app = w.host().appFolder();
    const text::ContentPath found = text::JoinContentPath(app, {u"Bitmap", name}, text::PathUse::Read);
    return (found.ok() ? found.path : app / "Bitmap" / std::filesystem::path(std::u16string(name))).string();
}

void PenView::WriteText_KeyPress(int& keyAscii) {
    // A hint shown with the switch off lasts until the next key.
    if (w.WriteEnglishCheck == 0 && ShowsWholeSentence()) MaskEnglishSentence();
    if (keyAscii != forms::kKeyEnter) {
        PlayPageSound(w, u"type.wav");
        return;
    }
    // Clearing the code swallows Enter, which would otherwise go on to the box as typed input.
    keyAscii = 0;
    CheckAnswer();
}

// The comparison uses the engine's label, not the line above the box, so it does not matter that
// the key handler may just have masked that line. With "helo" typed for "Hello", the selection
// starts at offset 3 and covers the "o".
void PenView::CheckAnswer() {
    const text::LetterCheck check = text::CheckLetters(w.WriteText.text(), w.SenEnglishTextLabel.caption());
    // At the end of the text the selection is cut to nothing, which leaves the caret there.
    w.WriteText.setSelStart(static_cast<int>(check.first_wrong));
    w.WriteText.setSelLength(1);

    // A wrong answer leaves the typed text in place to be corrected; a right one goes through the
    // next button's handler, which also empties the box.
    if (!check.right) PlayPageSound(w, u"wrong.wav");
    else WriteSenNextCommand_Click();
}

// Each press is charged, even when the sentence is already open: two presses add 2 to the hint
// count and take 20 from the score.
void PenView::CueEnglishCommand_Click() {
    ShowWholeSentence();
    AddToDecimal(w.WordCueCountLabel, 1);
    AddToDecimal(w.SenFractionLabel, -kEnglishHintPenalty);
    w.WriteText.setFocus();
}

void PenView::CueChineseCommand_Click() {
    ShowChinese();
    w.WriteText.setFocus();
}

void PenView::EnglishCheckImage_Click() {
    // A value other than 1 counts as off here. The new value also decides whether the next key
    // press masks the sentence again.
    if (w.WriteEnglishCheck == 1) {
        w.WriteEnglishCheck = 0;
        w.EnglishCheckImage.setPicture(CheckPicture(false));
        MaskEnglishSentence();
    } else {
        w.WriteEnglishCheck = 1;
        w.EnglishCheckImage.setPicture(CheckPicture(true));
        ShowWholeSentence();
    }
}

void PenView::ChineseCheckImage_Click() {
    if (w.WriteChineseCheck == 1) {
        w.WriteChineseCheck = 0;
        w.ChineseCheckImage.setPicture(CheckPicture(false));
        CloseChinese();
    } else {
        w.WriteChineseCheck = 1;
        w.ChineseCheckImage.setPicture(CheckPicture(true));
        // The text comes from the lesson's label for the current index; an index without a label
        // gives an empty line.
        const int m = w.CurrentSenIndex;
        w.WriteSenChineseLabel.setCaption(w.ChineseTextLabel.exists(m) ? w.ChineseTextLabel(m).caption() : u"");
    }
}

// This toggle leaves the switch, the hint count and the score alone, unlike the hint key. Only
// opening the line moves the focus to the box.
void PenView::WriteSenEnglishLabel_Click() {
    if (ShowsWholeSentence()) {
        MaskEnglishSentence();
        return;
    }
    ShowWholeSentence();
    w.WriteText.setFocus();
}

void PenView::WriteSenChineseLabel_Click() {
    if (w.WriteSenChineseLabel.caption() == w.SenChineseLabel.caption()) {
        CloseChinese();
        return;
    }
    ShowChinese();
    w.WriteText.setFocus();
}

// The first-sentence and back buttons keep what the learner typed; the next button empties it.
void PenView::WriteSenBegainCommand_Click() {
    engine.SenBegainCommand_Click();
    w.WriteText.setFocus();
}

void PenView::WriteSenBackCommand_Click() {
    // The handler checks the engine's own back button, so a disabled one means no step, yet the
    // focus still returns to the box.
    if (w.SenBackCommand.enabled()) engine.SenBackCommand_Click();
    w.WriteText.setFocus();
}

void PenView::WriteSenNextCommand_Click() {
    if (w.SenNextCommand.enabled()) engine.SenNextCommand_Click();
    // The box is emptied even when no step was taken, so a right answer to the last sentence also
    // clears it.
    w.WriteText.setText(u"");
    w.WriteText.setFocus();
}

void PenView::WriteSenPlayCommand_Click() {
    engine.SenPlayCommand_Click();
    w.WriteText.setFocus();
}

void PenView::PrintSetImage_Click() { PopupPenModeSet(); }

}  // namespace practice
