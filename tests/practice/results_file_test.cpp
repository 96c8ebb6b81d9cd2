/*
 * Checks the functions that set, clear and list the lesson marks in a book's results text. Entries
 * stand between "^" signs, each with ★ (done) or ☆ (open) before its title. The functions work on
 * plain strings, so no window or file is needed, and marking and listing are both tried on loosely
 * laid out text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/printers.h"
#include "views/practice/results_file.h"

namespace practice_test {
namespace {

using practice::kLessonDoneMark;
using practice::kLessonNotDoneMark;

struct MarkCase {
    const char* name;
    std::u16string text;
    std::u16string title;
    std::u16string marked;
};

// Marked as the row says; taking the mark back gives the text as it was, whenever it was open before.
void ExpectMarkedAndBack(const MarkCase& c) {
    SCOPED_TRACE(c.name);
    // The third argument is the mark to look for and the fourth the one to put in its place, so
    // swapping them undoes the marking.
    const std::u16string marked = practice::MarkLessonEntry(c.text, c.title, kLessonNotDoneMark, kLessonDoneMark);
    EXPECT_EQ(marked, c.marked);
    // The way back is tried only on text that held no ★ at first. "^★A^☆B^" would come back as
    // "^☆A^☆B^", because an entry that was done before cannot be told from one just marked.
    if (c.text.find(u"★") == std::u16string::npos) {
        EXPECT_EQ(practice::MarkLessonEntry(marked, c.title, kLessonDoneMark, kLessonNotDoneMark), c.text);
    }
}

TEST(ResultsFile, ALessonIsMarkedByItsWholeEntry) {
    const MarkCase cases[] = {
        // Pins the prefix fault: a title that begins another title changed both entries.
        {"a title that begins another", u"^☆Lesson 10^☆Lesson 1^☆Lesson 12^", u"Lesson 1",
         u"^☆Lesson 10^★Lesson 1^☆Lesson 12^"},
        {"every entry of the title", u"^☆A^☆B^☆A^", u"A", u"^★A^☆B^★A^"},
        {"already marked: unchanged", u"^★A^☆B^", u"A", u"^★A^☆B^"},
        {"no entry for the title: unchanged", u"^☆B^", u"A", u"^☆B^"},
        {"a last entry without its closing mark", u"^☆B^☆A\r\n", u"A", u"^☆B^★A\r\n"},
        {"line breaks kept where they stand", u"^☆B^☆A^\r\n", u"A", u"^☆B^★A^\r\n"},
    };
    for (const MarkCase& c : cases) ExpectMarkedAndBack(c);
    // Each ★ becomes ☆ wherever it stands, so the one after the title C changes too.
    EXPECT_EQ(practice::UnmarkAllLessons(u"^★A^☆B^★C★^"), u"^☆A^☆B^☆C☆^");
}

// Fault mended: an entry with blanks or line breaks around it (a file written one entry per line)
// was never marked, nor listed.
TEST(ResultsFile, EntriesAreMatchedWithoutTheLayoutAroundThemAndKeepIt) {
    // Blanks and line breaks at the ends of an entry or title do not count in the match, but they
    // stay in the text: only the mark itself is replaced. Blanks inside a title do count, so "AB"
    // leaves "A B" alone.
    const MarkCase cases[] = {
        {"one entry per line", u"^\r\n☆Lesson 10\r\n^\r\n☆Lesson 1\r\n^\r\n", u"Lesson 1",
         u"^\r\n☆Lesson 10\r\n^\r\n★Lesson 1\r\n^\r\n"},
        {"line feeds only", u"^\n☆A\n^\n☆B\n^", u"A", u"^\n★A\n^\n☆B\n^"},
        {"blanks and tabs around", u"^ ☆A \t^☆B^", u"A", u"^ ★A \t^☆B^"},
        {"full-width blanks around", u"^\u3000☆A\u3000^", u"A", u"^\u3000★A\u3000^"},
        {"a title with a blank after it", u"^☆A^", u"A ", u"^★A^"},
        {"a blank inside the title still counts", u"^☆A B^☆AB^", u"AB", u"^☆A B^★AB^"},
    };
    for (const MarkCase& c : cases) ExpectMarkedAndBack(c);
    const practice::BookResults book = practice::ListBookResults(u"^\r\n★Unit 1\r\n^\r\n ☆Unit 2 \r\n^\r\n");
    EXPECT_EQ(book.completed, (std::vector<std::u16string>{u"Unit 1"}));
    EXPECT_EQ(book.open, (std::vector<std::u16string>{u"Unit 2"}));
    EXPECT_EQ(book.marked_entries, 2);
}

TEST(ResultsFile, EntriesAreListedByTheirMarkAndCountedOnlyWithOne) {
    // "Unit 3" has no mark and the piece between "^^" is empty, so neither is listed or counted.
    // The inner ★ is dropped from "Star ★ Title", which leaves two blanks. Two done and two open
    // lessons give the count of 4.
    const practice::BookResults book =
        practice::ListBookResults(u"^★Unit 1^☆Unit 2^Unit 3^★Star ★ Title^^☆Unit 4\r\n");
    EXPECT_EQ(book.completed, (std::vector<std::u16string>{u"Unit 1", u"Star  Title"}));
    EXPECT_EQ(book.open, (std::vector<std::u16string>{u"Unit 2", u"Unit 4"}));
    EXPECT_EQ(book.marked_entries, 4);
    EXPECT_EQ(practice::ListBookResults(u"").marked_entries, 0);
    EXPECT_EQ(practice::ListBookResults(u"^").marked_entries, 0);
}

}  // namespace
}  // namespace practice_test
