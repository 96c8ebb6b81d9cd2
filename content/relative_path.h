#pragma once
// A content path under the application folder, built from titles and numbers that come from content
// files. It is kept as components so the caller resolves them one at a time through the content-path
// resolver (case-insensitive, refusing names that would leave the app folder); nothing here touches disk.
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct RelativePath {
    std::vector<std::u16string> components;  // {u"Book", book, u"3.dat"}
    // The components joined by "\", as content paths are written: u"Book\\<book>\\3.dat".
    std::u16string text() const;
    bool operator==(const RelativePath&) const = default;
};

// A lesson number as a file name stem: plain decimal, no leading zeros.
std::u16string DecimalText(long long number);

// \Book\<book>\<n>.dat
RelativePath LessonFilePath(std::u16string_view book, int lesson_number);
// \SETTING\BookList\<book>.dat
RelativePath BookListPath(std::u16string_view book);

}  // namespace content
