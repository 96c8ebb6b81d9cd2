#pragma once
// A book list: "^" T1 "^" T2 "^" ... "^" Tn "^", the lesson titles of one book in lesson order.
// The tree numbers every node in the order it is built while lessons are named by fixed node ranges,
// so the list is fitted to the book's lesson count from the table: padded with empty titles or cut.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct BookList {
    std::vector<std::u16string> titles;  // exactly the lesson count asked for
    std::size_t titles_in_file = 0;      // how many the text held
    bool closed = false;                 // the text ended with "^" (line breaks after it aside)
    // The list was not as the table expects: not closed, or padded, or cut.
    bool mended() const { return !closed || titles_in_file != titles.size(); }
};

// An empty text (a missing list) gives `lesson_count` empty titles.
BookList ParseBookList(std::u16string_view text, std::size_t lesson_count);

}  // namespace content
