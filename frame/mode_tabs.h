#pragma once
// The switch between the mode pages: the tab click, showing the page of ModeIndex (with the
// video mode's fall-back for books without video and the resets of the dictation and recall
// pages), the preview panel above the lesson tree, the keyboard focus of the page's input and the
// one-shot focus timer. Works on the main window's state; computes nothing else.
#include "frame/frame_hooks.h"
#include "window/form1.h"

namespace frame {

class ModeTabs {
public:
    ModeTabs(trainer::Form1& window, FrameHooks& frame_hooks) : w(window), hooks(frame_hooks) {}

    void TabImage_Click(int index);
    // A click on a tab's caption label Label1(index) clicks its tab; other Label1 items do nothing.
    // (The captions are labels of their own over the tabs: without this the words a learner
    // clicks would be dead.) The dictation caption belongs to whichever dictation tab is shown.
    void TabCaption_Click(int index);
    void ShowModePage();
    void PlaceLessonTree();
    void SetModeFocus();
    void SetFocusTimer_Timer();

    // Start-up's placement: the marker exactly over the saved mode's tab (a click places it 30
    // twips further left).
    void PlaceMarkerAtStart();

private:
    trainer::Form1& w;
    FrameHooks& hooks;
};

}  // namespace frame
