#pragma once
// The lesson engine: the main window's procedures that hold the book library and lesson tree,
// load a lesson, build the pages' per-sentence rows, make one sentence current on every page,
// build its word labels, move between sentences, play the current sentence with repeats and
// pauses, look words up and write notes and key-word marks back into the lesson file.
//
// Every operation takes no argument and works on the window's shared state, as the system names
// them: set `w.CurrentSenIndex`, call ShowCurrentSentence(). Calls into later subsystems go
// through the hooks. Each group of operations is implemented in its own file, named below.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/hooks.h"
#include "platform/text/file_status.h"
#include "window/form1.h"

namespace engine {

class LessonEngine {
public:
    LessonEngine(trainer::Form1& w, EngineHooks& hooks);
    LessonEngine(const LessonEngine&) = delete;
    LessonEngine& operator=(const LessonEngine&) = delete;

    // Connects the events of the controls the engine handles (tree, timers, buttons, labels of
    // the sentence-study page, note box, word card) to the handlers below.
    void WireEvents();

    // --- book_library.cpp: the 23 books and the lesson tree ---
    // Start-up: gives the tree its pictures and loads every book's list in table order, so node
    // numbers match the fixed ranges; names the lists it could not read in one notice.
    void BuildLessonTree();
    void LoadBookList();
    void GetBookAndLesson();
    void TreeView1_NodeClick(int node_index);

    // --- lesson_loading.cpp, page_rows.cpp, wrap_rule.cpp ---
    void LoadLesson();
    void WrapLabelToWidth(forms::Label& label, forms::Twips limit, forms::Twips line_height);

    // --- sentence_hub.cpp, word_labels.cpp, word_entry.cpp ---
    void ShowCurrentSentence();
    void BuildSentenceWords();
    void LocateWordEntry();
    // The sentence count that SenCountLabel holds as text, read as a number; 0 when it holds none.
    int SentenceCount() const;

    // --- navigation.cpp ---
    void SenBackCommand_Click();
    void SenNextCommand_Click();
    void SenBegainCommand_Click();

    // --- playback.cpp ---
    void PlayCurrentSentence();
    void SenPlayCommand_Click();
    // Starts a reading: seeks both lesson players to the sentence's start, the stretch ending at
    // its end time, plays them and starts the watcher. The read count is not touched.
    void StartReading();
    // Switches off a pending pause timer: its repeat or move on belongs to the reading before and
    // would start the sentence again over the one now sounding, or move on a second time. Runs where
    // a reading starts and where the learner moves to another sentence or lesson.
    void DisarmPauseTimers();
    void ReadTimer_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer6_Timer();
    void Timer7_Timer();
    // The main player has no media (no recording given, the file failed to open, or it broke while
    // playing): the reading under way ends, every reading button goes back to rest, and the
    // learner is told which recording it is, once per lesson.
    void EndReadingWithoutRecording();
    void TellRecordingUnplayable();

    // --- word_card.cpp (dictionary, word card, word recordings) ---
    // Start-up: reads lib.dll into WordLibText; one notice names a dictionary it could not read.
    void LoadWordLibrary();
    void ShowWordCard();
    void LookupWordCaption();
    void ReadWord();
    void Timer1_Timer();
    // The card's link "<词典>": pressed in by 15 twips, and on release the word's page opened.
    void WebWordFindLabel_MouseDown();
    void WebWordFindLabel_MouseUp();

    // --- key_words.cpp, notes.cpp, lesson_file.cpp ---
    void SenWordLabel_Click(int index);
    void NoneNoteLabel_Click();
    void SenNoteText_GotFocus();
    void SenNoteText_LostFocus();
    // A note typed in the box and not written yet goes to the sentence the box was filled for. Runs
    // before anything makes another sentence current or opens another lesson, and at shut-down;
    // a box that holds what it was filled with writes nothing.
    void SaveTypedNote();
    // Rebuilds LessonText from BasicLabel and saves it to the current lesson's file; tells nothing.
    text::FileStatus SaveLessonFile();
    // "无法保存课文（<book> 第 <n> 课）：<why>" for a save that failed.
    std::u16string LessonFileProblemText(const text::FileStatus& status) const;
    // SaveLessonFile, with a failure told to the learner; the records keep the change either way.
    // Returns whether the file now holds it (false, and nothing told, without an open lesson).
    bool WriteLessonFile();
    bool LessonOpen() const { return w.BasicLabel.size() >= 2; }

private:
    // --- book_library.cpp ---
    void WireLibraryEvents();

    // --- lesson_loading.cpp ---
    // The load proper; false when the lesson was refused and the open one kept.
    bool OpenLesson();
    void RefuseLesson(std::u16string_view reason);
    void ApplyLessonRecording();
    void ListBookResults();
    std::u16string LessonTitle() const;

    // --- page_rows.cpp ---
    void RemoveLessonRows();
    void BuildSentenceRows(int sentence, std::u16string_view record);
    void WrapRowLabel(forms::Label& label, forms::Twips line_height);

    // --- sentence_hub.cpp, navigation.cpp, playback.cpp ---
    // The Back (or Next) buttons of the five pages that keep them in step, together.
    void EnableBackButtons(bool on);
    void EnableNextButtons(bool on);

    trainer::Form1& w;
    EngineHooks& hooks;

    // The lesson open now, so a refused load can leave the window pointing at it.
    struct OpenLessonMark {
        int node_index = 0;
        std::u16string book;
        int lesson_number = 0;
    };
    std::optional<OpenLessonMark> open_lesson_;
    // The recording the lesson plays, "Sound\<book>\<n>.mp3", for the notice when it cannot play,
    // and whether that notice was given for the lesson open now.
    std::u16string recording_name_;
    bool recording_told_ = false;
    // Book lists that could not be read while the tree was built.
    std::vector<std::u16string> unread_book_lists_;
    // The sentence whose note the box was last filled with, and that text as filled or last written.
    struct NoteBoxFill {
        int sentence = 0;
        std::u16string text;
    };
    std::optional<NoteBoxFill> note_box_fill_;
};

}  // namespace engine
