#pragma once
// The 23 built-in books in tree order, the fixed node ranges that name a lesson by its tree number,
// and the sets of titles other parts test the current book against (exact, case-sensitive equality).
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace content {

struct BookRow {
    std::u16string_view title;  // also the folder under \Book\ and \Sound\ and the list and results file name
    int book_node;              // tree number of the book's node
    int lesson_count;           // lessons are book_node + 1 .. book_node + lesson_count
};

inline constexpr std::size_t kBookCount = 23;
// Stands in for the node after the last book.
inline constexpr int kTreeEndNode = 1523;

std::span<const BookRow, kBookCount> BookTable();
// The row of a title; nullptr for a title that is not in the table.
const BookRow* FindBook(std::u16string_view title);

struct BookAndLesson {
    std::u16string_view book;
    int lesson_number = 0;
};
// GetBookAndLesson: the book whose range strictly holds the node (book node < node < next book node).
// nullopt for a book node and for anything below 2 or above 1522: the caller keeps what it had.
std::optional<BookAndLesson> MapLessonNode(long long node_index);
bool IsBookNode(long long node_index);

inline constexpr std::array<std::u16string_view, 1> VideoBooks{u"走遍美国"};
inline constexpr std::array<std::u16string_view, 3> ProseBooks{u"新概念英语第二册", u"新概念英语第三册",
                                                              u"新概念英语第四册"};
inline constexpr std::array<std::u16string_view, 3> SharedAudioBooks{u"英语口语8000句", u"雅思口语900句",
                                                                    u"常用英语会话"};

bool IsVideoBook(std::u16string_view title);
bool IsProseBook(std::u16string_view title);
bool IsSharedAudioBook(std::u16string_view title);

}  // namespace content
