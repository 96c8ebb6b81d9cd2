#pragma once
// The key-word fill-in page: the learner types the key words of the lesson one at a time, each
// blanked out in its sentence with the typing box in its place and optional hints (meaning,
// phonetics, spelling) under the sentence. The page walks through the key words in text order and
// makes each one's sentence current by itself; it never plays the sentence unasked.
//
// Key words are told by colour: a word label not in the templates' black. The four hint switches
// are the check marks of the menu holder's items, read here and owned there.
#include <string>
#include <string_view>

#include "engine/hooks.h"
#include "engine/lesson_engine.h"
#include "window/form1.h"

namespace practice {

class FillInView {
public:
    FillInView(trainer::Form1& w, engine::LessonEngine& engine, const forms::Form& menu_holder);

    void WireEvents();

    // Points the page at the first key word of the current sentence, or shows the notice that it
    // has none; recounts the key words and sets the step buttons. Runs after every change of sentence.
    void SetupFillIn();
    // Turns the step buttons off when the lesson holds no key word, back on when it does.
    void UpdateFillInButtons();
    // Lays out the hint row under the sentence: meaning, phonetics, spelling.
    void SetCue();
    // Moves to the key word at CurrentWordAllIndex and makes its sentence current.
    void GotoFillInWord();
    // Sets up key word CurrentWordSenIndex of the current sentence, at SenWordPos among its pieces.
    void ShowFillInWord();

    void Command6_Click();  // "首词"
    void Command5_Click();  // "上一词"
    void Command1_Click();  // "下一词"
    void Command9_Click();  // "填写"
    void Command7_Click();  // "读词"
    void Command8_Click();  // "读句"
    void CurrentWordWriteText_Change();
    void CurrentWordWriteText_KeyPress(int& keyAscii);
    void Image3_Click();

    // Pops up the menu holder's "单词填空设置" menu at the mouse.
    engine::Hook PopupCurrentWordModeSet;

private:
    // A word label of a key word: any colour but its template's black.
    bool IsKeyWord(const forms::Label& label, const forms::Label& template_label) const;
    int KeyWordsUpTo(int last_label) const;
    // The first key word among the sentence's labels from `from` on; one past the last when none.
    int FirstKeyWordFrom(int from) const;
    int SentenceLabelCount() const;
    bool HasCurrentKeyWord() const;
    // Steps CurrentWordAllIndex to the next full-text label in the key-word colour, one way or the other.
    void StepToKeyWord(int direction);
    void ShowCounter();
    void EnableSteps();
    void ShowNotice(std::u16string_view text);
    void FocusTypingBox();
    // The hint switch kept as the mark of the holder's item of that name.
    bool HintOn(std::string_view item) const { return menuHolder.menu(item).checked(); }

    trainer::Form1& w;
    engine::LessonEngine& engine;
    const forms::Form& menuHolder;  // the marks of its four hint items are the hint switches
    // The lookup form of the key word being filled in, as it was set up; other pages' lookups
    // change WordKey, never which answers count here.
    std::u16string fill_in_key_;
};

}  // namespace practice
