#pragma once
// The main window's public variables that every subsystem of the trainer reads or writes, with the
// names the system gives them. Values a control used to hold as data (records, counters, the
// key-word colour) are plain data here with the same contents.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "content/word_library.h"
#include "platform/forms/types.h"

namespace trainer {

// The nine modes; ModeIndex holds one of them.
enum Mode : int {
    AllWordMode = 1,      // full text
    SenMode = 2,          // sentence study
    TextMode = 3,         // translation
    WriteWordMode = 4,    // dictation test
    VideoMode = 5,        // video, only for the video books
    VoiceMode = 6,        // follow-read
    PenMode = 7,          // free spelling
    ClickWordMode = 8,    // sentence recall
    CurrentWordMode = 9,  // word fill-in
};

struct SharedState {
    // --- mode and settings ---
    int ModeIndex = SenMode;
    int WriteMode = 2;  // 1 free spelling holds the dictation tab, 2 the dictation test
    int PlayMode = 0;   // sentence study: 1 moves on by itself after the readings
    // Read counts of the five modes that repeat; 0 reads nothing by itself.
    int SenReadCount = 1;
    int AllReadCount = 1;
    int WriteReadCount = 1;
    int ClickReadCount = 1;
    int PenReadCount = 1;
    // Readings of the current sentence done so far.
    int CurrentReadCount = 0;
    // Show switches: 1 shown, 0 hidden.
    int SenChineseCheck = 1;
    int AllChineseCheck = 1;
    int ClickChineseCheck = 1;
    int WordChineseCheck = 1;
    int WriteEnglishCheck = 0;
    int WriteChineseCheck = 1;
    int VideoEnglishCheck = 1;
    int VideoChineseCheck = 1;
    // Text fields of the settings file, kept as read: compared as numbers where a number is meant.
    std::u16string SetFraction = u"100";  // pass mark of the dictation test
    std::u16string PointMode = u"1";      // cover mode of the translation page: 1, 2 or 3

    // --- the open lesson ---
    int LessonNodeIndex = 2;
    std::u16string BookName;
    int LessonNumber = 1;
    std::u16string BookListName;
    int CurrentSenIndex = 1;
    int StartSenIndex = 1;
    std::u16string LessonText;
    // One raw record per element from 1 on; element 0 is the template and stays empty.
    std::vector<std::u16string> BasicLabel{std::u16string()};
    // The sentence of each full-text label (pieces and end markers), by label index; element 0 is the
    // template's. Kept from the load, so a label's sentence never depends on its record's text.
    std::vector<int> AllWordSentenceIndex{0};
    // Counters the system held as label captions: decimal texts.
    std::u16string SenCountLabel = u"0";    // sentence count
    std::u16string WriteCountLabel = u"0";  // done count
    std::u16string WordCountLabel = u"0";   // key words of the lesson
    std::u16string CurrentWordIndex = u"0"; // key words up to the current one
    // The results panel's book counts: lessons with a results entry, completed lessons.
    std::u16string BookLessonCountLabel = u"0";
    std::u16string WriteLessonCountLabel = u"0";

    // --- the current sentence, as the hub leaves it ---
    std::array<std::size_t, 7> HashPos{};  // HashPos[1..6]: 1-based positions of the first six "#"
    std::u16string SenStartTime, SenEndTime, SenNote, SenDoneFlag;
    double LessonStartTime = 0;
    double LessonLength = 0;
    int AllWordOffset = 0;
    int LastWordLabelIndex = 0;
    forms::Twips RowWrapWidth = 0, SenWrapWidth = 0, WriteSenWrapWidth = 0;

    // --- word lookup ---
    int SenWordPos = 0;
    std::size_t WordEntryPos = 0;
    std::u16string WordKey;
    std::u16string LookupWord;
    content::WordLibrary WordLibText;
    std::size_t WordMatchPos = 0;  // 1-based place of the last dictionary match; 0 when it found nothing

    // --- practice state ---
    int WriteWordIndex = 0;
    int CueLevel = 0;
    int CueWordIndex = 0;
    std::u16string CueWordCaption;
    int CurrentWordAllIndex = 0;
    // The fill-in's current key word among the sentence's word labels; one past the last when none.
    int CurrentWordSenIndex = 1;
    // Dictation score and counters, decimal texts.
    std::u16string SenFractionLabel = u"100";
    std::u16string WrongCountLabel = u"0";
    std::u16string NextCueCountLabel = u"0";
    std::u16string WordCueCountLabel = u"0";

    // The key-word colour (the system kept it in a hidden label's background).
    forms::Color Label6{0x00FFC0C0};

    // --- window handling ---
    std::u16string MaxFlag = u"0";
    bool CtrlDown = false;
    int CtrlDownFlag = 0;  // -1 while Ctrl is held
    forms::Twips MouseDownX = 0, MouseDownY = 0;
};

}  // namespace trainer
