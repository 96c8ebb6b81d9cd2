#pragma once
// Start-up and shut-down of the trainer. Form_Load runs the start-up steps in their fixed order,
// each later step relying on what the earlier ones left (the settings before the tree position is
// mapped, the lesson before the pages take their switches); two one-shot timers it arms finish
// once the window shows. Shut-down saves the settings and unloads the menu holder.
//
// Mended: a missing word dictionary, lesson file or recorder gives one notice (title "提示") and the
// trainer starts without that part; start-up never ends the program. Every way of closing the main
// window (the exit button, the window manager's close, the end of the desktop session, which Qt
// delivers as a close) runs the same shut-down, so nothing stays loaded holding the recorder.
#include "engine/hooks.h"
#include "engine/lesson_engine.h"
#include "frame/frame_hooks.h"
#include "frame/mode_tabs.h"
#include "frame/settings_stages.h"
#include "menus/form2.h"
#include "menus/settings_menus.h"
#include "window/form1.h"

namespace frame {

// The notice shown when the screen is not at 96 dots per inch: five parts joined by CR LF.
extern const std::u16string_view kScreenNotice;

class StartUpShutDown {
public:
    struct Partners {
        trainer::Form1& w;
        engine::LessonEngine& engine;
        engine::EngineHooks& engineHooks;
        FrameHooks& frameHooks;
        menus::Form2& holder;
        menus::SettingsMenus& menus;
        ModeTabs& tabs;
        SettingsStages& settings;
    };
    explicit StartUpShutDown(const Partners& partners) : p(partners), w(partners.w) {}

    void Form_Load();
    void WinTimer_Timer();
    // The main window's unload, however it was closed: the settings, then the menu holder.
    void Form_Unload();
    void ExitCommand_Click();

private:
    void WarnAboutScreen();
    void LoadWordDictionary();
    void LoadMenuHolder();
    void SetTemplateFonts();
    void SizeWindow();
    void OpenRecorder();
    void ColourTranslationCanvas();
    void SelectSavedNode();
    void ColourLessonTree();
    void OpenSavedLesson();
    void PrepareFreeSpelling();
    void LayOutFullText();
    void UnloadMenuHolder();
    void Notice(std::u16string_view text);

    Partners p;
    trainer::Form1& w;
};

}  // namespace frame
