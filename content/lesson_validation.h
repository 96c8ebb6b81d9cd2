#pragma once
// Checks a lesson text against the invariants the readers and writers rely on, so a malformed
// lesson is refused before any state changes, and parses a lesson into a fresh value.
// It shows nothing: the caller decides what to tell the learner (DescribeLessonFault helps).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "content/program.h"

namespace content {

enum class LessonFault {
    None,
    NoSentence,          // empty, a single "*", or no record at all
    NoOpeningStar,       // the text does not begin with "*"
    NoClosingStar,       // the text does not end with "*"
    MissingFields,       // a record has fewer "#" than the reader needs (six, or four for the bar)
    BadEnglishField,     // an English field that does not begin and end with "^"
    WordWithoutKey,      // a word piece without "$" WordKey "$"
    DuplicateSentence,   // two records with the same text from their first "#" on
};

struct LessonCheck {
    LessonFault fault = LessonFault::None;
    std::size_t record = 0;  // 1-based record where the fault was found; 0 for the whole text
    bool ok() const { return fault == LessonFault::None; }
};

// The trainer needs every invariant; the bar reads only the first four fields of each record.
LessonCheck CheckLesson(std::u16string_view lesson_text, Program program = Program::Trainer);

// A short Chinese sentence naming the fault (and the sentence), for the caller's notice.
std::u16string DescribeLessonFault(const LessonCheck& check);

struct ParsedLesson {
    LessonCheck check;
    std::u16string text;                  // LessonText
    std::vector<std::u16string> records;  // record i at [i - 1]
    std::size_t done_count = 0;
    bool ok() const { return check.ok(); }
};

// Line breaks after the final "*" (a final paragraph some editors add) are dropped; then the text is
// checked and, when it passes, cut into records. On a refusal only `check` is meaningful.
ParsedLesson ParseLesson(std::u16string_view file_text, Program program = Program::Trainer);

}  // namespace content
