#pragma once
// The dictation test (mode 4): every word of the current sentence is covered, the typing box sits
// over the next covered word, and a word is judged when a terminator follows it. Right words are
// uncovered, wrong words and hints cost points, and the finished sentence is scored against the
// pass mark: a failure restarts it, a pass writes its done mark into the lesson file and moves on,
// and the pass that completes the lesson marks it in the book's results file.
#include <optional>
#include <string>

#include "engine/hooks.h"
#include "engine/lesson_engine.h"
#include "window/form1.h"

namespace practice {

class ResultsPanel;
class WordCue;

class DictationView {
public:
    DictationView(trainer::Form1& w, engine::LessonEngine& engine, WordCue& cue, ResultsPanel& results);
    DictationView(const DictationView&) = delete;
    DictationView& operator=(const DictationView&) = delete;

    void WireEvents();

    // Uncovers the word the box leaves and moves the box to the next covered word, or ends the
    // sentence. The hub calls it for every new sentence, so it may make another sentence current.
    void NextDictationWord();
    void ArrangeDictationProgress();

    void WriteWordText_Change();
    void WriteWordText_KeyPress(int& keyAscii);
    void Command2_Click();  // F5: one progressive hint on the word being typed
    void Command3_Click();  // F6: the direct hint
    void WriteRestCommand_Click();
    void WriteBegainCommand_Click();
    void WriteBackCommand_Click();
    void WriteNextCommand_Click();
    void WriteReadCommand_Click();
    void WriteSetImage_Click();
    void Image1_Click();

    // The page's settings menu "听写测试设置" of the menu holder, popped up by WriteSetImage;
    // the frame fills it.
    engine::Hook PopupWriteSetMenu;

private:
    void FinishSentence();
    void FailSentence();
    void PassSentence();
    // A sentence with no word to type (only marks and numbers) passes as it shows.
    void PassWithoutTyping();
    // The pass that completes the lesson: told, marked in the book's results, the results shown.
    void CompleteLesson();
    std::u16string NotRecordedText(const text::FileStatus& unstored) const;
    // Writes the done mark of the current sentence into its record and the lesson file; when the
    // file cannot take it, the record is put back and the save's status returned.
    std::optional<text::FileStatus> StorePass();
    // Counts the pass stored: the sentence's done state and the lesson's progress. True when it
    // completes the lesson.
    bool CountPass();
    // The sentence has a word to type; one of only punctuation and numbers has none.
    bool HasWordToType() const;
    void ResetScore();
    void Notice(const std::u16string& text, std::u16string_view title);

    trainer::Form1& w;
    engine::LessonEngine& engine;
    WordCue& cue;
    ResultsPanel& results;
    // Set while the box's own change (the removed terminator) runs through the word check, so that
    // change is taken as typing and a word is judged once.
    bool stripping_terminator_ = false;
    // Set while a failed sentence is covered again: a sentence without a word to type ends at once
    // and must not fail again inside its own restart.
    bool restarting_failed_ = false;
    // The sentence without words whose mark the learner was last told could not be stored.
    struct UnstoredSentence {
        std::u16string book;
        int lesson = 0;
        int sentence = 0;
        friend bool operator==(const UnstoredSentence&, const UnstoredSentence&) = default;
    };
    std::optional<UnstoredSentence> unstored_told_;
};

}  // namespace practice
