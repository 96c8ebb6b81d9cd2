#pragma once
// The sentence-recall page: the current sentence with every word covered. The learner uncovers
// the words one at a time, step by step through the cue box (a release on a word) or at once
// (a double-click); "重置" covers them all again. The hint procedures are the cue box's
// (word_cue.h), shared with the dictation test; this page adds its label events, the clicks on the
// cue box's rows and the reset.
#include "engine/hooks.h"
#include "engine/lesson_engine.h"
#include "views/practice/word_cue.h"
#include "window/form1.h"

namespace practice {

class RecallView {
public:
    RecallView(trainer::Form1& w, engine::LessonEngine& engine, WordCue& cue);

    void WireEvents();

    void ClickWordLabel_MouseUp(int index);
    void ClickWordLabel_DblClick(int index);
    void ClickWordLabel_MouseMove(int index);
    void ClickWordModePicture_Click();
    // The cue box's rows 2 to 5 fill in from the word card as it stands; the hint level stays.
    void CueFristLabel_Click();
    void WordReadLabel_Click();
    void CuePronLabel_Click();
    void CueWordTextLabel_Click();
    // Every word covered again, every other label plain; hint level 0, the cue box hidden. Also F12
    // and every showing of the page.
    void WordRestCommand_Click();
    void WordReadCommand_Click();
    void ClickWordSetImage_Click();

    // Pops up the menu holder's "句子回想设置" menu at the mouse.
    engine::Hook PopupClickSet;

private:
    trainer::Form1& w;
    engine::LessonEngine& engine;
    WordCue& cue;
};

}  // namespace practice
