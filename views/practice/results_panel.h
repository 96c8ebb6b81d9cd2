#pragma once
// The dictation results panel: the passed and open sentences of the lesson, the completed and open
// lessons of the book with the book's bar, a jump to a sentence, and the clearing of a lesson's or a
// whole book's results. It also keeps the book's results file (results_file.h) up to date.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/hooks.h"
#include "engine/lesson_engine.h"
#include "platform/text/file_status.h"
#include "window/form1.h"

namespace practice {

class ResultsPanel {
public:
    ResultsPanel(trainer::Form1& w, engine::LessonEngine& engine, engine::EngineHooks& hooks);
    ResultsPanel(const ResultsPanel&) = delete;
    ResultsPanel& operator=(const ResultsPanel&) = delete;

    void WireEvents();

    // Fills the panel anew, centres it in the window and shows it on the page last chosen.
    void ShowResults();
    // The open lesson's results entry marked completed, the file rewritten; a file that cannot be
    // read or written is reported.
    void MarkLessonCompleted();

    void Option1_Click();
    void Option2_Click();
    void List1_MouseUp();
    void List2_MouseUp();
    void CloseResultsCommand_Click();
    void Command4_Click();
    void ExitResultsCommand_Click();

    // results_clearing.cpp
    void ClearResultsCommand_Click();
    void ClearBookResultsCommand_Click();

private:
    void FillLessonLists();
    void FillBookLists();
    void JumpToSentence(const forms::ListBox& list, std::u16string_view placeholder);
    void ClosePanel();

    // Reads the book's results file, rewrites its text by `edit` and saves it back whole. The
    // program never creates a results file: a missing one is a failure.
    text::FileStatus RewriteResultsFile(const std::function<std::u16string(std::u16string_view)>& edit);
    void ReportResultsFileProblem(const text::FileStatus& status);

    // results_clearing.cpp
    // Clears the open lesson and its results entry; the status of the results file's rewrite. A
    // lesson file that cannot be written leaves the lesson, its entry and the panel as they were.
    text::FileStatus ClearCurrentLesson();
    // The progress of the lesson shown at 0 done, the done note hidden, the panel closed.
    void ShowClearedProgress();
    // Empties the done mark of every record of a lesson file of the book and writes it back; the
    // reason for the learner when the file could not be cleared, untouched.
    std::optional<std::u16string> ClearLessonFile(const std::filesystem::path& file);

    trainer::Form1& w;
    engine::LessonEngine& engine;
    engine::EngineHooks& hooks;
};

}  // namespace practice
