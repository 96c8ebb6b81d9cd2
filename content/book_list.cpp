/*
 * Cuts a caret-separated text into titles; the raw count is taken before the resize, since
 * mended() compares the two.
 */
#include "content/book_list.h"

#include "content/lesson_text.h"

namespace content {

BookList ParseBookList(std::u16string_view text, std::size_t lesson_count) {
    BookList list;
    list.titles = CutCaretList(text);
    list.titles_in_file = list.titles.size();
    list.closed = EndsWithCaret(text);
    list.titles.resize(lesson_count);
    return list;
}

}  // namespace content
