#pragma once
// The re-flow of the page contents after the window has been maximised or restored: the pages
// already have their new sizes, and what depends on the width of the text is wrapped and placed
// again. The current sentence's word labels are moved, never rebuilt, so masks, hints and colours
// the learner's work gave them survive; the translation rows, the single sentence lines, the note
// box, the video strips and the fill-in box follow. Calls into the reading and practice pages go
// through their hooks.
#include "engine/hooks.h"
#include "engine/lesson_engine.h"
#include "frame/frame_hooks.h"
#include "frame/mode_tabs.h"
#include "window/form1.h"

namespace frame {

class PageReflow {
public:
    PageReflow(trainer::Form1& window, engine::LessonEngine& engine, engine::EngineHooks& engine_hooks,
               FrameHooks& frame_hooks, ModeTabs& tabs)
        : w(window), engine_(engine), engineHooks_(engine_hooks), frameHooks_(frame_hooks), tabs_(tabs) {}

    void ReflowPages();
    // Moves the current sentence's word labels and underlines on the five word views for the new
    // page widths; leaves LastWordLabelIndex at the last label.
    void RelayoutSentenceWords();

private:
    void ReflowTranslationRows();
    void ReflowStudyAndSpellingLines();
    void LayOutFullText();
    void ReflowVideoStrips();
    void PlaceFillInBox();
    void ShowFullTextScrollBar();

    trainer::Form1& w;
    engine::LessonEngine& engine_;
    engine::EngineHooks& engineHooks_;
    FrameHooks& frameHooks_;
    ModeTabs& tabs_;
};

}  // namespace frame
