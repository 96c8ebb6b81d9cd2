#pragma once
// The calls the frame makes into subsystems that land after it: the practice pages' resets, which
// showing their page runs, and their commands, which the keyboard map calls; the maximise and restore
// commands of the window layout, which the start-up timer and the double clicks run. Each does
// nothing until its subsystem fills it; the engine's own hooks are engine::EngineHooks.
#include "engine/hooks.h"

namespace frame {

struct FrameHooks {
    // --- practice views ---
    engine::Hook WriteRestCommand_Click;  // dictation test: every word covered again, box on the first
    engine::Hook WordRestCommand_Click;   // sentence recall: every word covered again, hint level 0
    // The commands the keyboard map calls on the practice pages.
    engine::Hook Command2_Click;           // dictation test: progressive hint
    engine::Hook Command3_Click;           // dictation test: direct hint
    engine::Hook CueEnglishCommand_Click;  // free spelling: English hint
    engine::Hook CueChineseCommand_Click;  // free spelling: Chinese hint
    engine::Hook Command1_Click;           // fill-in: next key word
    engine::Hook Command5_Click;           // fill-in: previous key word
    engine::Hook Command6_Click;           // fill-in: first key word
    engine::Hook Command9_Click;           // fill-in: the word into the input
    engine::Hook SetCue;                   // fill-in: lays out the hint row

    // --- reading views ---
    engine::Hook ResetCommand_Click;  // translation page: every row covered again, text at its top
    // Full-text page: the layout that waited while it was hidden; the translation page's toolbar
    // stands by the full-text thumb, so showing either runs it.
    engine::Hook EnsureFullTextLaidOut;

    // --- maximise and restore ---
    engine::Hook MaxCommand_Click;
    engine::Hook NormalCommand_Click;
};

}  // namespace frame
