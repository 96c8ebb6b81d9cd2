#pragma once
// What the items of the menu holder do, and the marks and captions start-up gives them.
//
// Every item has one operation, run when the learner picks the item from its page's pop-up (the
// item's Click), named after the item with "_Click" behind it. It runs completely before the page's
// pop-up call returns. The items of the ten read-count and pause groups share two operations by
// page and place: SenModeRead3_Click is ModeRead_Click(SenMode, 3), AllReadTime8_Click is
// ReadTime_Click(AllWordMode, 8); the pass marks share one: WriteSet2_Click is WriteSet_Click(2).
// "WordMode2" and "PenMode1", which name the variant already in force in their menu, have none.
//
// The items write the main window's variables, timers and controls and call its operations; the
// operations of pages built after the engine come through the hooks. The holder keeps nothing but
// its marks and captions.
#include <cstddef>
#include <optional>
#include <span>

#include "engine/hooks.h"
#include "engine/lesson_engine.h"
#include "menus/form2.h"
#include "window/form1.h"

namespace menus {

// The operations of later pages that the items call; the frame fills them.
struct MenuHooks {
    engine::Hook SetCue;       // fill-in: lays out the hint row
    engine::Hook ShowResults;  // dictation test: opens the results panel
};

// Marks item `k` of a group and clears the others; nullopt clears them all.
void MarkOnly(std::span<forms::Menu* const> group, std::optional<std::size_t> k);

class SettingsMenus {
public:
    SettingsMenus(trainer::Form1& w, Form2& m, engine::LessonEngine& engine, engine::EngineHooks& engine_hooks,
                  MenuHooks& hooks);
    SettingsMenus(const SettingsMenus&) = delete;
    SettingsMenus& operator=(const SettingsMenus&) = delete;

    // Connects each item's Click to its operation.
    void WireEvents();

    // --- repeat_items.cpp: how often and with which pause the five reading pages repeat ---
    // The page's count takes item k's value; the next comparison uses it, the reading under way goes on.
    void ModeRead_Click(int mode, std::size_t k);
    // The page's pause timer takes item k's interval. A wait already running starts again with the
    // new interval (a window timer restarts when its interval changes); every later wait uses it.
    void ReadTime_Click(int mode, std::size_t k);

    // --- page_items.cpp: the pages' switches ---
    void SenModeChinese_Click();   // tests for 1: any other value switches the line on
    void ClickSetChinese_Click();  // tests for 0: any other value switches the line off
    void SenSetChinese_Click();    // tests for 0, as ClickSetChinese
    void SetPlayMode1_Click();
    void SetPlayMode2_Click();
    // The dictation variant: the shared tab and its page change without a tab change (the tab marker
    // stays), and what a tab change stops is stopped, so a pending repeat cannot run on under the
    // other variant's count.
    void WordMode1_Click();  // to free spelling
    void PenMode2_Click();   // to the dictation test
    void WriteSet_Click(int n);  // WriteSet1_Click to WriteSet5_Click: the pass mark, 100 down to 60
    void WriteSet6_Click();      // the scoring rules; pauses the lesson player first
    void LookResults_Click();
    void SetKeyWord_Click();     // how key words are marked

    // --- word_items.cpp: key words, fill-in hints, cover modes ---
    void KeyWordColor_Click();
    void CurrentWordChinese_Click();
    void CurrentWordPron_Click();
    void CurrentWordEnglish_Click();
    void CurrentWordRead_Click();
    void RS1_Click();
    void RS2_Click();
    void RS3_Click();

    // --- start-up: the marks and captions of the values in the window ---
    // Clears the marks of the read-count, pause, play-mode, dictation-variant and fill-in hint items.
    void ClearStartUpMarks();
    // Marks, in each of the ten groups, the item of the page's count or pause interval.
    void MarkRepeats();
    // The three Chinese lines, each shown for any value but 0, with their items' captions.
    void ShowChineseSwitches();
    void MarkPlayMode();  // SetPlayMode1 for 0, SetPlayMode2 for any other value
    void MarkPassMark();
    void MarkCoverMode();
    // The tab of WriteMode's variant shown and the other's hidden (they lie in one place), and both
    // variant menus marking it. A WriteMode other than 1 and 2 changes nothing.
    void ShowWriteModeTab();

private:
    void ShowSenChinese(bool shown);
    void ShowClickChinese(bool shown);
    void ShowWordChinese(bool shown);
    // The variant's page and tab shown, the other's hidden, the marks set; the watcher, the pause
    // timers and both lesson players stopped, the hint box and the word card hidden.
    void SwitchVariant(int write_mode);
    void ToggleHint(forms::Menu& item, forms::Label& hint, const forms::Label& card_text);
    void Notice(std::u16string_view text, std::u16string_view title);

    trainer::Form1& w;
    Form2& m;
    engine::LessonEngine& engine;
    engine::EngineHooks& engineHooks;
    MenuHooks& hooks;
};

}  // namespace menus
