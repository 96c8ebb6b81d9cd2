#pragma once
// The lesson text and its records as plain text: counting, cutting and every form in which a record
// is rewritten. Pure functions; reading, saving and the refusal of malformed lessons live elsewhere
// (lesson_validation.h checks the invariants these functions rely on).
//
// Every count and cut stays bounded by its text on any input: a missing separator ends the scan,
// it never loops and never reads outside the text.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr char16_t kRecordSeparator = u'*';
inline constexpr char16_t kFieldSeparator = u'#';
inline constexpr char16_t kPieceSeparator = u'^';
inline constexpr char16_t kWordKeySeparator = u'$';
inline constexpr char16_t kKeyWordMark = u'◆';
inline constexpr char16_t kParagraphMark = u'|';

// ---- LessonText: "*" R1 "*" R2 "*" ... "*" Rn "*"

// Number of "*" less one; 0 for an empty text or a single "*".
std::size_t SentenceCount(std::u16string_view lesson_text);

// Records 1..n (index 0 holds record 1). The first character is taken to be the opening "*";
// the scan stops early when a "*" is missing, so a malformed text gives fewer records.
std::vector<std::u16string> CutRecords(std::u16string_view lesson_text);

// "*", then every record followed by "*".
std::u16string BuildLessonText(std::span<const std::u16string> records);

// ---- LessonRecord: English "#" Chinese "#" StartTime "#" EndTime "#" Note "#" DoneFlag "#" Tail

// HashPos[k], k = 1..6: 1-based position of the k-th "#" of the record, each searched from one past
// the previous; 0 from the first missing one on. HashPos[0] is 0, the "0-th #" fields count from.
using HashPos = std::array<std::size_t, 7>;
HashPos FindHashPos(std::u16string_view record);
inline bool HasAllFields(const HashPos& hash_pos) { return hash_pos[6] != 0; }

// The seven fields. A field whose closing "#" is missing is empty, and so is every field after it.
struct RecordFields {
    HashPos hash_pos{};
    std::u16string english;
    std::u16string chinese;
    std::u16string start_time;
    std::u16string end_time;
    std::u16string note;
    std::u16string done_flag;
    std::u16string tail;
};
RecordFields SplitRecord(std::u16string_view record);

// Field 1: the text before the first "#"; empty when the record has none.
std::u16string_view EnglishField(std::u16string_view record);

// The record from its first "#" to its end: the caption of the sentence's end marker on the
// full-text page, and what tells two sentences of a lesson apart. Empty when there is no "#".
std::u16string_view SentenceIdentity(std::u16string_view record);

// DoneFlag exactly "1".
bool IsDone(std::u16string_view done_flag);

// ---- "^"-delimited lists: the English field, the book list, the results list

// The runs between successive "^". The first character is taken to be the opening "^" and is not
// examined; the list ends at a "^" that is the text's last character. A list that does not end so
// keeps the text after its last "^" as a last item, unless that text is only line breaks.
std::vector<std::u16string> CutCaretList(std::u16string_view text);

// The text without the CR and LF at its end.
std::u16string_view WithoutTrailingLineBreaks(std::u16string_view text);

// True when the last character other than a trailing CR or LF is "^".
bool EndsWithCaret(std::u16string_view text);

// The pieces of a record's English field.
std::vector<std::u16string> CutPieces(std::u16string_view record);

// ---- WordPiece: DisplayText [ "$" WordKey "$" [ KeyWordMark ] ]

// The piece up to its first "$", or the whole piece.
std::u16string_view PieceDisplayText(std::u16string_view piece);
// The text between the piece's first and second "$"; nullopt when it has fewer than two "$".
std::optional<std::u16string_view> PieceWordKey(std::u16string_view piece);
// A word: DisplayText not empty and its first character, lower-cased, from "a" to "z".
bool IsWordPiece(std::u16string_view piece);
// Painted in the key-word colour: the whole piece holds both a "$" and a "◆", wherever they stand.
bool IsKeyWordPiece(std::u16string_view piece);

// The sentence as shown: the pieces' DisplayTexts joined with nothing between them.
std::u16string SentenceDisplayText(std::u16string_view record);

// ---- Counts over a lesson

std::size_t DoneCount(std::span<const std::u16string> records);
// Pieces painted in the key-word colour, over every record.
std::size_t KeyWordCount(std::span<const std::u16string> records);
// The lesson text holds a "◆" anywhere.
bool HasAnyKeyWord(std::u16string_view lesson_text);

// ---- Rewriting a record. Positions are taken in the record being rewritten; every field the
// rewrite does not change, the Tail with any further "#" included, is kept as it stands.
// nullopt: the record lacks what the rewrite needs; nothing should be written then.

// "*" and "#" would cut the lesson or the record apart; free text written into a field gets the
// full-width "＊" and "＃" in their place.
std::u16string SafeFieldText(std::u16string_view text);

// First HashPos4 characters, note, "#", flag, then the record from HashPos6 on.
// Needs six "#". Note and flag pass through SafeFieldText.
std::optional<std::u16string> SetNoteAndFlag(std::u16string_view record, std::u16string_view note,
                                              std::u16string_view done_flag);
// First HashPos5 characters, then the record from HashPos6 on. Needs six "#".
std::optional<std::u16string> ClearDoneFlag(std::u16string_view record);

// word_entry_pos: the 1-based position of the "^" that opens the piece (WordEntryPos). q2 is the
// piece's second "$"; both "$" must lie inside that piece of the English field.
// Mark: first q2 characters, "◆", then the record from q2 + 1 on.
std::optional<std::u16string> MarkKeyWord(std::u16string_view record, std::size_t word_entry_pos);
// Unmark: first q2 characters, then the record after the "◆" at q2 + 1 and any further "◆" right
// behind it; without a "◆" at q2 + 1 there is nothing to unmark (nullopt).
std::optional<std::u16string> UnmarkKeyWord(std::u16string_view record, std::size_t word_entry_pos);

}  // namespace content
