#pragma once
// Form1: the trainer's main window as designed. It holds the controls of every page, built from
// one design table per page, the window's timers, players and recorder, and its public variables.
// It has no behaviour: the lesson engine, the views, the menus and the frame hold the procedures
// and work on this state, so each subsystem reads and writes it by the names the system uses
// (`w.SenChineseLabel`, `w.CurrentSenIndex`).
#include <array>

#include "platform/forms/clock.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/media/media_player.h"
#include "platform/media/sound_effects.h"
#include "platform/media/wave_recorder.h"
#include "window/dictation_page.h"
#include "window/fill_in_page.h"
#include "window/full_text_page.h"
#include "window/main_frame.h"
#include "window/pen_page.h"
#include "window/recall_page.h"
#include "window/sentence_page.h"
#include "window/shared_state.h"
#include "window/translation_page.h"
#include "window/video_page.h"
#include "window/voice_page.h"

namespace platform {
class Host;
}

namespace trainer {

// Base order is build order: the frame's containers first, then the pages.
class Form1 : public forms::Form,
              public MainFrameControls,
              public TranslationPage,
              public FullTextPage,
              public SentencePage,
              public DictationPage,
              public VideoPage,
              public VoicePage,
              public PenPage,
              public RecallPage,
              public FillInPage,
              public SharedState {
public:
    explicit Form1(platform::Host& host);

    // The page of a mode (1 to 9); nullptr for any other number.
    forms::PictureBox* ModePage(int mode) const;

    // --- timers; every one starts disabled ---
    forms::Timer& ReadTimer;      // 10 ms end-of-sentence watcher
    forms::Timer& Timer3;         // pause of sentence study
    forms::Timer& Timer4;         // pause of the dictation test
    forms::Timer& Timer5;         // pause of the full text
    forms::Timer& Timer6;         // pause of sentence recall
    forms::Timer& Timer7;         // pause of free spelling
    forms::Timer& AllReadTimer;   // 10 ms continuous reading of the video page
    forms::Timer& Timer1;         // 10 ms one-shot: plays a word recording
    forms::Timer& SetFocusTimer;  // 100 ms one-shot focus
    forms::Timer& WinTimer;       // 10 ms one-shot maximise at start

    // The five one-shot pause timers that repeat a sentence after a reading, Timer3 to Timer7.
    std::array<forms::Timer*, 5> PauseTimers() { return {&Timer3, &Timer4, &Timer5, &Timer6, &Timer7}; }

    // The wave recorder on the scratch recording, and the sound effects.
    media::WaveRecorder MMControl1;
    media::SoundEffects Sounds;
};

}  // namespace trainer
