#pragma once
// The results file of a book, "^" E1 "^" E2 ... "^" Ek "^": one entry per lesson, a mark and the
// lesson's title. "★" marks a lesson whose dictation is completed, "☆" one that is not; an entry
// with neither mark is kept as it stands but neither listed nor counted. Blanks and line breaks
// around an entry (a file written one entry per line) are layout: entries are read and matched
// without them, and edits keep them where they stand. Pure functions of text:
// reading, saving and the panel live in results_panel.*.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace practice {

inline constexpr char16_t kLessonDoneMark = u'★';
inline constexpr char16_t kLessonNotDoneMark = u'☆';

// An entry and the 1-based position of its first character in the results text.
struct ResultEntry {
    std::size_t pos = 0;
    std::u16string_view text;
};

// The runs between successive "^"; the first character is taken to be the opening "^". A last
// entry without its closing "^" counts, less the line breaks at its end; line breaks alone do not.
std::vector<ResultEntry> ResultEntries(std::u16string_view results_text);

// The titles of the completed and the open lessons, each with its marks removed, and the number
// of entries that carry a mark.
struct BookResults {
    std::vector<std::u16string> completed;
    std::vector<std::u16string> open;
    int marked_entries = 0;
};
BookResults ListBookResults(std::u16string_view results_text);

// Every entry that is exactly `from` followed by `title` (both without the blanks around them)
// takes the mark `to`; nothing else changes. Entries are matched whole: the title "Lesson 1"
// never touches "Lesson 10".
std::u16string MarkLessonEntry(std::u16string_view results_text, std::u16string_view title, char16_t from,
                               char16_t to);

// Every "★" of the text becomes "☆".
std::u16string UnmarkAllLessons(std::u16string_view results_text);

}  // namespace practice
