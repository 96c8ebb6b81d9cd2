/*
 * Decides whether a lesson text can be used and, if so, cuts it into records. ParseLesson strips
 * line breaks from the end, has CheckLesson go through the text and fills the rest of its result
 * only when no fault came up. Whole-text faults are looked for first and carry record number 0;
 * after them the first faulty record ends the check, numbered from 1.
 */
#include "content/lesson_validation.h"

#include <unordered_set>

#include "content/lesson_text.h"
#include "content/relative_path.h"

namespace content {

namespace {

LessonFault CheckRecord(std::u16string_view record, Program program) {
    const RecordFields f = SplitRecord(record);
    // For the bar, four "#" will do, enough to close English, Chinese and the two times, and the
    // pieces are not looked at.
    if (program == Program::Bar) return f.hash_pos[4] != 0 ? LessonFault::None : LessonFault::MissingFields;

    if (!HasAllFields(f.hash_pos)) return LessonFault::MissingFields;
    // A DoneFlag other than "" or "1" is no fault: the record counts as not done.
    if (f.english.size() < 2 || f.english.front() != kPieceSeparator || f.english.back() != kPieceSeparator)
        return LessonFault::BadEnglishField;
    for (const auto& piece : CutCaretList(f.english))
        if (IsWordPiece(piece) && !PieceWordKey(piece)) return LessonFault::WordWithoutKey;
    return LessonFault::None;
}

}  // namespace

LessonCheck CheckLesson(std::u16string_view lesson_text, Program program) {
    // front() and back() need a character, so the empty text is turned away first. A lone "*"
    // passes both star tests and is caught by the count.
    if (lesson_text.empty()) return {LessonFault::NoSentence, 0};
    if (lesson_text.front() != kRecordSeparator) return {LessonFault::NoOpeningStar, 0};
    if (lesson_text.back() != kRecordSeparator) return {LessonFault::NoClosingStar, 0};
    if (SentenceCount(lesson_text) == 0) return {LessonFault::NoSentence, 0};

    const std::vector<std::u16string> records = CutRecords(lesson_text);
    // The set holds views into the strings of records, so that vector must not change while the
    // set is in use.
    std::unordered_set<std::u16string_view> identities;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (const LessonFault fault = CheckRecord(records[i], program); fault != LessonFault::None)
            return {fault, i + 1};
        if (program == Program::Trainer && !identities.insert(SentenceIdentity(records[i])).second)
            return {LessonFault::DuplicateSentence, i + 1};
    }
    return {};
}

std::u16string DescribeLessonFault(const LessonCheck& check) {
    std::u16string what;
    switch (check.fault) {
        case LessonFault::None: return {};
        case LessonFault::NoSentence: return u"课文中没有句子。";
        case LessonFault::NoOpeningStar: return u"课文文件不以“*”开头。";
        case LessonFault::NoClosingStar: return u"课文文件不以“*”结尾。";
        case LessonFault::MissingFields: what = u"字段不完整（缺少“#”）。"; break;
        case LessonFault::BadEnglishField: what = u"的英文部分没有以“^”开头和结尾。"; break;
        case LessonFault::WordWithoutKey: what = u"有单词缺少“$”查词形式。"; break;
        case LessonFault::DuplicateSentence: what = u"与前面的句子重复。"; break;
    }
    // Only the faults of a single record get here; the others have returned without a number.
    return u"第 " + DecimalText(static_cast<long long>(check.record)) + u" 句" + what;
}

ParsedLesson ParseLesson(std::u16string_view file_text, Program program) {
    const std::u16string_view t = WithoutTrailingLineBreaks(file_text);

    ParsedLesson parsed;
    parsed.check = CheckLesson(t, program);
    if (!parsed.ok()) return parsed;
    parsed.text = t;
    parsed.records = CutRecords(t);
    parsed.done_count = DoneCount(parsed.records);
    return parsed;
}

}  // namespace content
