/*
 * Cuts a lesson text into records, a record into fields and the English field into pieces, and
 * builds changed copies of records. Positions are 1-based and 0 means not found, so position p is
 * index p - 1 of the view. Functions that return views give parts of their argument, which must
 * outlive them; the rewriting functions return new strings and leave saving to the caller.
 * FindHashPos is the base for splitting and for changing note and flag, while key-word marks rest
 * on SecondDollar.
 */
#include "content/lesson_text.h"

#include "platform/text/substr.h"

namespace content {

using text::Count;
using text::Find;
using text::From;
using text::Head;
using text::Range;

namespace {

// Position of the piece's second "$" when the piece opened by the "^" at `open` carries both "$"
// before its closing "^"; 0 otherwise.
std::size_t SecondDollar(std::u16string_view record, std::size_t open) {
    // In "^Hi$hi$^#" with open = 1 the closing "^" is at 8 and the "$" are at 4 and 7, so the
    // result is 7.
    const std::u16string_view english = EnglishField(record);
    if (open == 0 || open > english.size() || english[open - 1] != kPieceSeparator) return 0;
    const std::size_t close = Find(english, kPieceSeparator, open + 1);
    const std::size_t end = close != 0 ? close : english.size() + 1;
    const std::size_t q1 = Find(english, kWordKeySeparator, open + 1);
    // Without this limit the first piece of "^, ^Hi$hi$^", which has no key, would borrow the "$"
    // of the next word.
    if (q1 == 0 || q1 >= end) return 0;
    const std::size_t q2 = Find(english, kWordKeySeparator, q1 + 1);
    if (q2 == 0 || q2 >= end) return 0;
    return q2;
}

}  // namespace

std::size_t SentenceCount(std::u16string_view lesson_text) {
    const std::size_t stars = Count(lesson_text, kRecordSeparator);
    return stars == 0 ? 0 : stars - 1;
}

std::vector<std::u16string> CutRecords(std::u16string_view lesson_text) {
    std::vector<std::u16string> records;
    const std::size_t n = SentenceCount(lesson_text);
    records.reserve(n);
    // s is the "*" that opens a record and e the one that closes it and opens the next: "*A*B*"
    // gives s = 1, e = 3 for A and s = 3, e = 5 for B.
    std::size_t s = 1;
    for (std::size_t i = 1; i <= n; ++i) {
        const std::size_t e = Find(lesson_text, kRecordSeparator, s + 1);
        if (e == 0) break;
        records.emplace_back(Range(lesson_text, s + 1, e - 1));
        s = e;
    }
    return records;
}

std::u16string BuildLessonText(std::span<const std::u16string> records) {
    std::size_t size = 1;
    for (const auto& r : records) size += r.size() + 1;
    std::u16string out;
    out.reserve(size);
    out += kRecordSeparator;
    for (const auto& r : records) {
        out += r;
        out += kRecordSeparator;
    }
    return out;
}

HashPos FindHashPos(std::u16string_view record) {
    HashPos h{};
    for (std::size_t k = 1; k <= 6; ++k) {
        // HashPos[0] is 0 by definition and not a miss, hence k > 1. Going on after a real miss
        // would search from 0 + 1 and find the first "#" again.
        if (k > 1 && h[k - 1] == 0) break;
        h[k] = Find(record, kFieldSeparator, h[k - 1] + 1);
    }
    return h;
}

RecordFields SplitRecord(std::u16string_view record) {
    RecordFields f;
    f.hash_pos = FindHashPos(record);
    const HashPos& h = f.hash_pos;
    std::u16string* fields[] = {&f.english, &f.chinese, &f.start_time, &f.end_time, &f.note, &f.done_flag};
    // For "^Hi^#嗨#" the hits are 5 and 7, so English is 1 to 4 and Chinese 6 to 6; the loop stops
    // at the first 0 and leaves the other fields empty.
    for (std::size_t k = 1; k <= 6 && h[k] != 0; ++k) *fields[k - 1] = Range(record, h[k - 1] + 1, h[k] - 1);
    if (HasAllFields(h)) f.tail = From(record, h[6] + 1);
    return f;
}

std::u16string_view EnglishField(std::u16string_view record) {
    const std::size_t h1 = Find(record, kFieldSeparator);
    return h1 == 0 ? std::u16string_view{} : Head(record, h1 - 1);
}

// English is left out, so marking a key word does not change the identity, but a new note or flag
// does, since both lie behind the first "#".
std::u16string_view SentenceIdentity(std::u16string_view record) {
    const std::size_t h1 = Find(record, kFieldSeparator);
    return h1 == 0 ? std::u16string_view{} : From(record, h1);
}

bool IsDone(std::u16string_view done_flag) { return done_flag == u"1"; }

std::vector<std::u16string> CutCaretList(std::u16string_view list) {
    std::vector<std::u16string> items;
    std::size_t a = 1;
    // A closing "^" at the end makes a equal to the size and ends the loop; empty and
    // one-character texts never enter it.
    while (a < list.size()) {
        const std::size_t b = Find(list, kPieceSeparator, a + 1);
        if (b == 0) {
            // No closing "^": what follows the last one is a last item, a bare line break is not.
            const std::u16string_view rest = From(list, a + 1);
            // Trimming is for the test alone: in "^a^b" plus a line break, the item kept is "b"
            // with that line break.
            if (!WithoutTrailingLineBreaks(rest).empty()) items.emplace_back(rest);
            break;
        }
        items.emplace_back(Range(list, a + 1, b - 1));
        a = b;
    }
    return items;
}

std::u16string_view WithoutTrailingLineBreaks(std::u16string_view s) {
    while (!s.empty() && (s.back() == u'\r' || s.back() == u'\n')) s.remove_suffix(1);
    return s;
}

bool EndsWithCaret(std::u16string_view list) {
    const std::u16string_view s = WithoutTrailingLineBreaks(list);
    return !s.empty() && s.back() == kPieceSeparator;
}

std::vector<std::u16string> CutPieces(std::u16string_view record) { return CutCaretList(EnglishField(record)); }

std::u16string_view PieceDisplayText(std::u16string_view piece) {
    const std::size_t q1 = Find(piece, kWordKeySeparator);
    return q1 == 0 ? piece : Head(piece, q1 - 1);
}

std::optional<std::u16string_view> PieceWordKey(std::u16string_view piece) {
    const std::size_t q1 = Find(piece, kWordKeySeparator);
    if (q1 == 0) return std::nullopt;
    const std::size_t q2 = Find(piece, kWordKeySeparator, q1 + 1);
    if (q2 == 0) return std::nullopt;
    return Range(piece, q1 + 1, q2 - 1);
}

bool IsWordPiece(std::u16string_view piece) {
    const std::u16string_view shown = PieceDisplayText(piece);
    if (shown.empty()) return false;
    const char16_t c = shown.front();
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsKeyWordPiece(std::u16string_view piece) {
    return Find(piece, kWordKeySeparator) != 0 && Find(piece, kKeyWordMark) != 0;
}

std::u16string SentenceDisplayText(std::u16string_view record) {
    std::u16string shown;
    for (const auto& piece : CutPieces(record)) shown += PieceDisplayText(piece);
    return shown;
}

std::size_t DoneCount(std::span<const std::u16string> records) {
    std::size_t n = 0;
    for (const auto& r : records) n += IsDone(SplitRecord(r).done_flag);
    return n;
}

std::size_t KeyWordCount(std::span<const std::u16string> records) {
    std::size_t n = 0;
    for (const auto& r : records)
        for (const auto& piece : CutPieces(r)) n += IsKeyWordPiece(piece);
    return n;
}

bool HasAnyKeyWord(std::u16string_view lesson_text) { return Find(lesson_text, kKeyWordMark) != 0; }

std::u16string SafeFieldText(std::u16string_view field) {
    std::u16string out(field);
    for (char16_t& c : out) {
        if (c == kRecordSeparator) c = u'＊';
        if (c == kFieldSeparator) c = u'＃';
    }
    return out;
}

std::optional<std::u16string> SetNoteAndFlag(std::u16string_view record, std::u16string_view note,
                                              std::u16string_view done_flag) {
    const HashPos h = FindHashPos(record);
    if (!HasAllFields(h)) return std::nullopt;
    // The fourth "#" comes with the head and the sixth with the rest, so only the fifth is written
    // anew: "E#C#0#5#n##T" with note "x" and flag "1" becomes "E#C#0#5#x#1#T".
    std::u16string out(Head(record, h[4]));
    out += SafeFieldText(note);
    out += kFieldSeparator;
    out += SafeFieldText(done_flag);
    out += From(record, h[6]);
    return out;
}

std::optional<std::u16string> ClearDoneFlag(std::u16string_view record) {
    const HashPos h = FindHashPos(record);
    if (!HasAllFields(h)) return std::nullopt;
    std::u16string out(Head(record, h[5]));
    out += From(record, h[6]);
    return out;
}

std::optional<std::u16string> MarkKeyWord(std::u16string_view record, std::size_t word_entry_pos) {
    // The marked copy is one character longer, so positions of later pieces taken before the mark
    // no longer fit it.
    const std::size_t q2 = SecondDollar(record, word_entry_pos);
    if (q2 == 0) return std::nullopt;
    std::u16string out(Head(record, q2));
    out += kKeyWordMark;
    out += From(record, q2 + 1);
    return out;
}

std::optional<std::u16string> UnmarkKeyWord(std::u16string_view record, std::size_t word_entry_pos) {
    const std::size_t q2 = SecondDollar(record, word_entry_pos);
    // record[q2] is the character right after the second "$", as q2 counts from 1 and the index
    // from 0.
    if (q2 == 0 || q2 >= record.size() || record[q2] != kKeyWordMark) return std::nullopt;
    // A doubled mark "◆◆" (another editor's) goes whole, or the word would stay marked.
    std::size_t after = q2 + 1;
    while (after < record.size() && record[after] == kKeyWordMark) ++after;
    std::u16string out(Head(record, q2));
    out += From(record, after + 1);
    return out;
}

}  // namespace content
