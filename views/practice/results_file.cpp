/*
 * Splits the results text into entries, sorts them by mark and changes marks in a copy. Entries
 * are views into the caller's text, so that text must outlive them. Positions are 1-based, as in
 * the text helpers, where 0 means not found. Edits swap one character for another, so the length
 * and every position stay valid.
 */
#include "views/practice/results_file.h"

#include <algorithm>

#include "content/lesson_text.h"
#include "platform/text/substr.h"

namespace practice {

namespace {
constexpr char16_t kEntrySeparator = u'^';

bool IsLayoutBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\u3000'; }

// The entry without the blanks and line breaks an editor put around it, its position moved to
// its first character.
ResultEntry Trimmed(ResultEntry entry) {
    // Only trimming at the front moves the position: an entry at 2 with two line-break characters
    // before its mark moves to 4.
    while (!entry.text.empty() && IsLayoutBlank(entry.text.front())) {
        entry.text.remove_prefix(1);
        ++entry.pos;
    }
    while (!entry.text.empty() && IsLayoutBlank(entry.text.back())) entry.text.remove_suffix(1);
    return entry;
}

// The position 1 is a filler, as only the text is used.
std::u16string_view TrimmedText(std::u16string_view text) { return Trimmed({1, text}).text; }

// Marks are removed wherever they stand, not just at the front.
std::u16string WithoutMarks(std::u16string_view entry) {
    std::u16string out(entry);
    std::erase_if(out, [](char16_t c) { return c == kLessonDoneMark || c == kLessonNotDoneMark; });
    return out;
}
}  // namespace

// In "^★A^☆B^" the separators stand at 1, 4 and 7, giving "★A" at 2 and "☆B" at 5; the loop then
// ends because 7 is the size. Two adjacent separators give an empty entry.
std::vector<ResultEntry> ResultEntries(std::u16string_view results_text) {
    std::vector<ResultEntry> entries;
    std::size_t open = 1;
    while (open < results_text.size()) {
        const std::size_t close = text::Find(results_text, kEntrySeparator, open + 1);
        if (close == 0) {
            const std::u16string_view last = content::WithoutTrailingLineBreaks(text::From(results_text, open + 1));
            if (!last.empty()) entries.push_back({open + 1, last});
            break;
        }
        entries.push_back({open + 1, text::Range(results_text, open + 1, close - 1)});
        open = close;
    }
    return entries;
}

BookResults ListBookResults(std::u16string_view results_text) {
    BookResults results;
    for (const ResultEntry& raw : ResultEntries(results_text)) {
        const ResultEntry entry = Trimmed(raw);
        if (entry.text.empty()) continue;
        if (entry.text.front() == kLessonDoneMark) results.completed.push_back(WithoutMarks(entry.text));
        else if (entry.text.front() == kLessonNotDoneMark) results.open.push_back(WithoutMarks(entry.text));
        else continue;
        ++results.marked_entries;
    }
    return results;
}

// A lesson that already carries `to` is left alone, and entries sharing the title all change. The
// views look into the input, so writing to the copy during the loop does not disturb them.
std::u16string MarkLessonEntry(std::u16string_view results_text, std::u16string_view title, char16_t from,
                               char16_t to) {
    title = TrimmedText(title);
    std::u16string out(results_text);
    for (const ResultEntry& raw : ResultEntries(results_text)) {
        const ResultEntry entry = Trimmed(raw);
        if (entry.text.size() == title.size() + 1 && entry.text.front() == from && entry.text.substr(1) == title)
            out[entry.pos - 1] = to;
    }
    return out;
}

std::u16string UnmarkAllLessons(std::u16string_view results_text) {
    std::u16string out(results_text);
    std::replace(out.begin(), out.end(), kLessonDoneMark, kLessonNotDoneMark);
    return out;
}

}  // namespace practice
