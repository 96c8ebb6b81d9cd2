#pragma once
// The free-spelling page: the learner hears the current sentence, types all of it into one box and
// presses Enter. Only letters are compared, without regard to case; a wrong answer marks its first
// wrong letter, a right one moves on to the next sentence. Over the box stand the sentence's
// English line (the sentence or its letter mask) and its Chinese line (or "已关闭"), chosen by two
// switches, and two hint keys show either line on demand.
//
// The page shows nothing of the dictation score it lowers: the English hint counts against the
// dictation test's sentence score, which the hub resets for every sentence.
#include "engine/hooks.h"
#include "engine/lesson_engine.h"
#include "window/form1.h"

namespace practice {

class PenView {
public:
    PenView(trainer::Form1& w, engine::LessonEngine& engine);

    // Connects the page's controls; replaces the engine's plain handlers of its sentence buttons.
    void WireEvents();

    // The letter mask of the current sentence into the English line: every letter "_", the rest
    // as it stands.
    void MaskEnglishSentence();

    void WriteText_KeyPress(int& keyAscii);
    void CueEnglishCommand_Click();  // F8
    void CueChineseCommand_Click();  // F9
    void EnglishCheckImage_Click();
    void ChineseCheckImage_Click();
    void WriteSenEnglishLabel_Click();
    void WriteSenChineseLabel_Click();
    void WriteSenBegainCommand_Click();
    void WriteSenBackCommand_Click();
    void WriteSenNextCommand_Click();
    void WriteSenPlayCommand_Click();
    void PrintSetImage_Click();

    // Pops up the menu holder's "自由拼写设置" menu at the mouse.
    engine::Hook PopupPenModeSet;

private:
    // Enter: compares the box's letters with the sentence's and marks the first wrong one.
    void CheckAnswer();
    bool ShowsWholeSentence() const;
    void ShowWholeSentence();
    void ShowChinese();
    void CloseChinese();
    std::string CheckPicture(bool on) const;

    trainer::Form1& w;
    engine::LessonEngine& engine;
};

}  // namespace practice
