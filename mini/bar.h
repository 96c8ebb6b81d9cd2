#pragma once
// mini::Bar: the sentence bar with its procedures. The window as designed is BarWindow; the
// operations live in files by concern: start-up and shut-down (bar_startup.cpp), lesson loading
// (bar_loading.cpp), the reading loop (bar_reading_loop.cpp), the sentence display and sizing
// (bar_display.cpp), the pop-up menu, mouse and keys (bar_menu_keys.cpp) and the typing dictation
// (bar_dictation.cpp). Operations take no arguments and work on the window's state, as the bar's
// procedures do; showing the bar runs its start-up, closing it its shut-down.
#include <memory>
#include <set>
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
    // Whether the lesson loaded can be read: its recording has not failed (a missing file fails
    // as soon as it is given; a file that cannot be played, when the player finds out).
    bool LessonReadable() const;
    // The lesson after the current one in the reading range takes its place: after the end lesson,
    // or after the last lesson of the list, the start lesson follows. Lessons whose file cannot be
    // loaded are passed over, and so are lessons whose recording cannot play, each such recording
    // named in `told` the first time it is met. `current_failed`: the current lesson's recording
    // cannot play, which is named too. Returns whether a lesson that can be read loaded, and then
    // adds it to `told` when anything was told; when none can be read the bar stops reading, says
    // so in `told`, and shows the last lesson that loaded.
    bool MoveOnInRange(bool current_failed, std::vector<std::u16string>& told);
    // One notice of the lines, nothing when there are none.
    void Notice(const std::vector<std::u16string>& lines);
    // The saved end lesson as a title of the list: the settings file cannot hold a "\\", which
    // the save drops, so a title that differs from it only by its "\\" is the lesson meant.
    std::u16string ListedEndLesson(const std::u16string& saved) const;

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
    void ApplyRecording(int lesson_number);
    int RangeStart() const;
    // Loads the next lesson of the range that can be read; false when none can, and the bar then
    // shows the lesson it came from again. `current_failed`: that lesson is not tried again.
    bool LoadNextReadableLesson(bool current_failed, std::vector<std::u16string>& told);
    // Names the recording of the lesson loaded in `told`, the first time only.
    void NoteUnplayableRecording(std::vector<std::u16string>& told);

    // Reading's parts. Back and Next are each a hidden command's enabled state, shown by its menu item.
    void SetBack(bool on);
    void SetNext(bool on);
    void SetBackAndNextAtFirst();
    void StartReading();
    bool ReadingEnded() const;
    // The watcher's answer to a player without media: the lesson is passed over.
    void PassOverUnplayableLesson();
    void SetPauseInterval();

    // Drag: the move of a press that `element` stored.
    void DragBy(int button, forms::Twips x, forms::Twips y);
    void PopUpOrStoreDragOrigin(int button, forms::Twips x, forms::Twips y);

    void PlaySound(std::u16string_view file_name);
    void Notice(const std::u16string& text);

    std::unique_ptr<SettingsDialog> dialog_;
    std::vector<std::u16string> startUpProblems_;
    bool playAsked_ = false;  // a play was asked of the recording the player holds
    std::u16string recordingName_;              // "Sound\\<book>\\<n>.mp3", of the recording the player holds
    std::set<std::u16string> toldRecordings_;  // recordings named as passed over in this run
};

// "1" .. "n": the counters the bar keeps as label captions.
int CaptionNumber(const forms::Label& label);
void SetCaptionNumber(forms::Label& label, long long value);

}  // namespace mini
