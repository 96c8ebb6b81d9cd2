#pragma once
// The word hints that sentence recall and the dictation test share: the cue box WordCuePicture with
// its five rows, and the three procedures that act on the recall label CueWordIndex. The recall page
// calls them from its label events, the dictation test from F5 and F6 on the word being typed.
// A word is a label whose study twin shows the hand pointer, as the word-label builder marks it.
// The row clicks and the recall page's reset are the recall page's own handlers.
#include "engine/lesson_engine.h"
#include "window/form1.h"

namespace practice {

class WordCue {
public:
    WordCue(trainer::Form1& w, engine::LessonEngine& engine);

    // One progressive hint on label CueWordIndex: meaning, first letter, sound, phonetics, the
    // word uncovered, then covered again from the meaning on.
    void StepWordCue();
    // The direct hint: uncovers label CueWordIndex with every row filled, or covers it again.
    void ToggleCueWord();
    // Shows the cue box while the mouse is over the hinted word, hides it over any other word.
    void ShowCueOnHover();

    // The looks of recall label k: covered is an empty light-grey box over a shown line, uncovered
    // black text on the sentence area. A label counts as covered when its text and back colours agree.
    void Cover(int k);
    void Uncover(int k);
    bool IsCovered(int k) const;

    // Level 0, the meaning row empty, the other rows "[提示]" in the plain row font.
    void ResetCueRows();
    // Rows filled from the word card as it stands: row 2 the headword's first character, row 4
    // the phonetics in their own font. The hint level stays.
    void ShowFirstLetter();
    void ShowPhonetics();

private:
    bool HasLabel(int k) const;
    bool IsWord(int k) const;
    // The dictionary's entry for the word of label CueWordIndex onto the word card's labels.
    void LookUpCueWord();
    void ClearHintRows();  // rows 2 to 5 back to "[提示]"
    void ShowWordAsWritten(int k);
    // Puts the box under label k, inside the window; true when it had to be moved back inside.
    bool PlaceCueBox(int k);
    void ShowCueBox();

    trainer::Form1& w;
    engine::LessonEngine& engine;
};

// Recall labels: the colour of a covered word's text and box, and a plain word's text.
inline constexpr forms::Color kCueMaskColor{0x00F0F0F0};
inline constexpr forms::Color kCueTextColor{0x00000000};

}  // namespace practice
