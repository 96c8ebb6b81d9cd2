/*
 * Owns the parts by value and hands them references to one another, so they live and die with one
 * window object. Where a part has to call a partner built after it, the call goes through a hook
 * table that the constructor body fills. The accessors lend out the same parts without giving up
 * ownership. The order of the private fields matters: it fixes the order of construction and,
 * reversed, of destruction.
 */
#pragma once
// The trainer's main window with everything that works on it: the composition root of Sorvane. It
// builds the window (Form1), the lesson engine, the menu holder (Form2) and the frame's own parts
// (tabs, settings, start-up and shut-down), fills the hooks the frame owns and wires each partner's
// events in a function of its own. It computes nothing; showing it runs start-up.
#include "engine/hooks.h"
#include "engine/lesson_engine.h"
#include "frame/frame_hooks.h"
#include "frame/keyboard_map.h"
#include "frame/mode_tabs.h"
#include "frame/page_reflow.h"
#include "frame/settings_stages.h"
#include "frame/startup.h"
#include "frame/window_handling.h"
#include "frame/window_layout.h"
#include "menus/form2.h"
#include "menus/settings_menus.h"
#include "views/practice/dictation_view.h"
#include "views/practice/fill_in_view.h"
#include "views/practice/pen_view.h"
#include "views/practice/recall_view.h"
#include "views/practice/results_panel.h"
#include "views/practice/voice_view.h"
#include "views/practice/word_cue.h"
#include "views/reading/full_text_view.h"
#include "views/reading/hover_focus.h"
#include "views/reading/sentence_study_view.h"
#include "views/reading/translation_view.h"
#include "views/reading/video_view.h"
#include "window/form1.h"

namespace platform {
// A declaration is enough, since this header uses Host only as a reference parameter.
class Host;
}

namespace frame {

// Must stay at one address for its whole life: the stored lambdas capture this, and parts such as
// KeyboardMap keep references to their siblings. makeMainWindow therefore creates it on the heap
// and passes on only the pointer.
class MainWindow final : public trainer::Form1 {
public:
    // The host goes to both forms, the Form1 base and holder_.
    explicit MainWindow(platform::Host& host);

    // The reference is good only as long as the window. engine() can share its name with the
    // namespace, as menus() does, because lookup of a name before :: ignores functions.
    engine::LessonEngine& engine() { return engine_; }
    engine::EngineHooks& engineHooks() { return engineHooks_; }
    FrameHooks& frameHooks() { return frameHooks_; }
    menus::Form2& menuHolder() { return holder_; }
    menus::SettingsMenus& menus() { return menus_; }
    ModeTabs& tabs() { return tabs_; }
    SettingsStages& settings() { return settings_; }
    StartUpShutDown& startUp() { return startUp_; }
    KeyboardMap& keyboardMap() { return keyboardMap_; }
    WindowHandling& windowHandling() { return windowHandling_; }
    PageReflow& reflow() { return reflow_; }
    WindowLayout& layout() { return layout_; }
    practice::WordCue& wordCue() { return wordCue_; }
    practice::ResultsPanel& results() { return results_; }
    practice::DictationView& dictation() { return dictation_; }
    reading::FullTextView& fullText() { return fullText_; }
    reading::TranslationView& translation() { return translation_; }
    reading::SentenceStudyView& sentenceStudy() { return sentenceStudy_; }
    reading::VideoView& video() { return video_; }
    reading::HoverFocus& hoverFocus() { return hoverFocus_; }
    practice::PenView& penView() { return penView_; }
    practice::RecallView& recallView() { return recallView_; }
    practice::FillInView& fillInView() { return fillInView_; }
    practice::VoiceView& voiceView() { return voiceView_; }

private:
    void WireEngine();
    void WireModeTabs();
    void WireStartUpAndShutDown();
    void WireKeyboardMap();
    void WireWindowHandling();
    void WireWindowLayout();
    void WireDictation();
    void WireFullText();
    void WireTranslationStudyAndVideoPages();
    void WireSpellingRecallFillInFollowRead();
    void WireMenus();

    // Both hook tables stand above the parts that are given them, so they exist first and are
    // destroyed last. They start out unfilled, and the Wire functions fill them once the parts
    // exist.
    engine::EngineHooks engineHooks_;
    FrameHooks frameHooks_;
    menus::Form2 holder_;
    engine::LessonEngine engine_;
    menus::MenuHooks menuHooks_;
    menus::SettingsMenus menus_;
    ModeTabs tabs_;
    SettingsStages settings_;
    StartUpShutDown startUp_;
    KeyboardMap keyboardMap_;
    WindowHandling windowHandling_;
    // Takes tabs_ and is itself handed to layout_, so it stays between the two.
    PageReflow reflow_;
    WindowLayout layout_;
    // wordCue_ and results_ stay above dictation_, which is given both. recallView_ is given the
    // same wordCue_, so the two pages share one instance.
    practice::WordCue wordCue_;
    practice::ResultsPanel results_;
    practice::DictationView dictation_;
    reading::FullTextView fullText_;
    reading::TranslationView translation_;
    reading::SentenceStudyView sentenceStudy_;
    reading::VideoView video_;
    reading::HoverFocus hoverFocus_;
    practice::PenView penView_;
    practice::RecallView recallView_;
    practice::FillInView fillInView_;
    practice::VoiceView voiceView_;
};

}  // namespace frame
