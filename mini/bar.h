#pragma once
// mini::Bar: the sentence bar with its procedures. The window as designed is BarWindow; the
// operations live in files by concern: start-up and shut-down (bar_startup.cpp), lesson loading
// (bar_loading.cpp), the reading loop (bar_reading_loop.cpp), the sentence display and sizing
// (bar_display.cpp), the pop-up menu, mouse and keys (bar_menu_keys.cpp) and the typing dictation
// (bar_dictation.cpp). Operations take no arguments and work on the window's state, as the bar's
// procedures do; showing the bar runs its start-up, closing it its shut-down.
#include <memory>
#include <string>
#include <vector>

#include "mini/bar_settings_file.h"
#include "mini/bar_window.h"

namespace mini {

class SettingsDialog;

// What a lesson load did. A refused lesson changes nothing: the lesson loaded before stays.
struct LessonLoad {
    bool loaded = false;
    std::u16string problem;  // for the learner's notice; empty when all is well
};

class Bar final : public BarWindow {
public:
    explicit Bar(platform::Host& host);
    ~Bar() override;

    // --- start-up and shut-down ---
    void Form_Load();
    void Form_Unload();

    // --- lesson loading ---
    // Loads lesson List1.ListIndex + 1 of the book Combo1.Text and shows its first sentence.
    LessonLoad loadlesson();
    // The book picked in the settings dialog: the bar's book and the three lesson lists. A book
    // whose list cannot be read changes nothing and is named in a notice; returns whether it took.
    bool fwa();
    void Timer3_Timer();
    // The lesson after the current one in the reading range: after the end lesson, or after the
    // last lesson of the list, the start lesson follows. Lessons that cannot be loaded are passed
    // over; when none loads the selection stays. Returns whether a lesson loaded.
    bool LoadNextLessonOfRange();

    // --- reading loop ---
    void Command1_Click();  // Next
    void Command2_Click();  // Previous
    void Command3_Click();  // First
    void Command4_Click();  // Read
    void Timer1_Timer();    // end-of-sentence watcher
    void Timer2_Timer();    // end of the pause
    void cc();
    void setnum();
    void settime();

    // --- sentence display ---
    void ty();
    void Check1_Click();
    void Check2_Click();

    // --- window, pop-up menu and keys ---
    void Form_MouseDown(int button, int shift, forms::Twips x, forms::Twips y);
    void Form_MouseMove(int button, int shift, forms::Twips x, forms::Twips y);
    void Label27_MouseDown(int button, int shift, forms::Twips x, forms::Twips y);
    void Form_KeyDown(int& keyCode, int shift);
    void Command17_Click(int index);
    void ar2_click();
    void ar3_click();
    void ar4_click();
    void ar5_click();
    void ar6_click();
    void ar9_click();

    // --- typing dictation ---
    void Command5_Click();
    void Text2_KeyPress(int& keyAscii);

    // The settings dialog while it is built (open, or closed and not yet dropped); null otherwise.
    SettingsDialog* Form2() const { return dialog_.get(); }

    // The read count and pause in force: the leading numbers of Combo2 and Combo3.
    double ReadCount() const;
    double PauseSeconds() const;

private:
    void WireWindow();
    void WireMenu();

    // Start-up's parts.
    BarSettings ReadSettingsFile();
    void LoadBookList();
    void PlaceSavedLesson(int saved_lesson, int saved_start);
    void TellStartUpProblems();
    void SaveSettingsFile();

    // Loading's parts.
    void ApplyRecording(int lesson_number, LessonLoad& result);
    int RangeStart() const;

    // Reading's parts. Back and Next are each a hidden command's enabled state, shown by its menu item.
    void SetBack(bool on);
    void SetNext(bool on);
    void SetBackAndNextAtFirst();
    void StartReading();
    bool ReadingEnded() const;
    void SetPauseInterval();

    // Drag: the move of a press that `element` stored.
    void DragBy(int button, forms::Twips x, forms::Twips y);
    void PopUpOrStoreDragOrigin(int button, forms::Twips x, forms::Twips y);

    void PlaySound(std::u16string_view file_name);
    void Notice(const std::u16string& text);

    std::unique_ptr<SettingsDialog> dialog_;
    std::vector<std::u16string> startUpProblems_;
    bool playAsked_ = false;  // a play was asked of the recording the player holds
};

// "1" .. "n": the counters the bar keeps as label captions.
int CaptionNumber(const forms::Label& label);
void SetCaptionNumber(forms::Label& label, long long value);

}  // namespace mini
