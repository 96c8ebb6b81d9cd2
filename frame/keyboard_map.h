#pragma once
// The main window's keyboard map. With key preview on, the window sees every key before the
// focused control: a fixed set of keys moves between sentences, plays the sentence and calls the
// current page's commands, and Ctrl keeps the held flags that let a click mark key words. The map
// never changes or swallows a key (the focused control still gets it) and never changes the mode.
#include "engine/lesson_engine.h"
#include "frame/frame_hooks.h"
#include "window/form1.h"

namespace frame {

// The Windows virtual-key codes the map acts on.
namespace vk {
inline constexpr int Backspace = 8;
inline constexpr int Ctrl = 17;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int Home = 36;
inline constexpr int F1 = 112;
inline constexpr int F2 = 113;
inline constexpr int F3 = 114;
inline constexpr int F4 = 115;
inline constexpr int F5 = 116;
inline constexpr int F6 = 117;
inline constexpr int F7 = 118;
inline constexpr int F8 = 119;
inline constexpr int F9 = 120;
inline constexpr int F10 = 121;
inline constexpr int F12 = 123;
}  // namespace vk

class KeyboardMap {
public:
    KeyboardMap(trainer::Form1& window, engine::LessonEngine& lesson_engine, FrameHooks& frame_hooks)
        : w(window), engine(lesson_engine), hooks(frame_hooks) {}

    // The shift state is not looked at: a key acts the same with Shift, Ctrl or Alt.
    void Form_KeyDown(int& keyCode, int shift);
    // The release of any key ends the Ctrl-held state.
    void Form_KeyUp(int& keyCode, int shift);
    // So does leaving the window: a key released in another window or in a notice never reaches
    // Form_KeyUp, and a plain click on coming back must not mark a key word.
    void Form_Deactivate();

private:
    // --- the actions of the key table ---
    void EmptyFillInInputOnNotice();
    void HoldCtrl();
    void ReleaseCtrl();
    void PreviousSentence();
    void NextSentence();
    void FirstSentence();
    void PreviousKeyWord();
    void NextKeyWord();
    void FirstKeyWord();
    void FillInKeyWord();
    void HintMeaning();
    void HintReadWord();
    void HintPhonetics();
    void HintSpelling();
    void PlaySentence();
    void ReadSentenceOnce();
    void ProgressiveHint();
    void DirectHint();
    void EnglishHint();
    void ChineseHint();
    void RedoDictation();
    void ResetRecall();

    // Looks up the current fill-in word and fills the word card without showing it; false when the
    // sentence has no key word to look up.
    bool LookUpFillInWord();

    trainer::Form1& w;
    engine::LessonEngine& engine;
    FrameHooks& hooks;
};

}  // namespace frame
