/*
 * Checks how ParseBookList splits a caret-separated title list and fits it to a given lesson
 * count, running one table of cases through a single loop.
 */
#include "content/book_list.h"

#include <gtest/gtest.h>

#include <vector>


namespace content {
namespace {

// `titles` is the list after fitting, while `in_file` counts the titles before it: three titles
// cut to two still give 3. `mended` is also true when the count fits but the final caret is
// missing, as in "^A^B" for two lessons.
struct ListCase {
    const char* name;
    std::u16string text;
    std::size_t lesson_count;
    std::vector<std::u16string> titles;
    std::size_t in_file;
    bool closed;
    bool mended;
};

TEST(BookList, ListsAreFittedToTheTablesLessonCount) {
    // Fault mended: a list of another length shifted the tree numbers of every later book.
    const ListCase cases[] = {
        {"well formed", u"^A^B^C^", 3, {u"A", u"B", u"C"}, 3, true, false},
        {"empty title", u"^A^^B^", 3, {u"A", u"", u"B"}, 3, true, false},
        {"line break after the final caret", u"^A^B^\r\n", 2, {u"A", u"B"}, 2, true, false},
        {"missing final caret", u"^A^B", 2, {u"A", u"B"}, 2, false, true},
        {"too few titles are padded", u"^A^", 3, {u"A", u"", u""}, 1, true, true},
        {"too many titles are cut", u"^A^B^C^", 2, {u"A", u"B"}, 3, true, true},
        {"missing list", u"", 2, {u"", u""}, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BookList list = ParseBookList(c.text, c.lesson_count);
        EXPECT_EQ(list.titles, c.titles);
        EXPECT_EQ(list.titles_in_file, c.in_file);
        EXPECT_EQ(list.closed, c.closed);
        EXPECT_EQ(list.mended(), c.mended);
    }
}

}  // namespace
}  // namespace content
