/*
 * Looks up the built-in books in one compile-time table, scanned from the front, by title or by
 * tree node number. The check at compile time makes each book's node follow directly on the last
 * lesson of the book before it, so a node in the tree is either one book or one lesson of one
 * book. The title sets come from the header and are searched the same way.
 */
#include "content/book_table.h"

#include <algorithm>

namespace content {

namespace {

constexpr std::array<BookRow, kBookCount> kBooks{{
    {u"走遍美国", 1, 78},
    {u"英语900句", 80, 60},
    {u"新英语900句基础篇", 141, 60},
    {u"新英语900句生活篇", 202, 60},
    {u"英语口语8000句", 263, 184},
    {u"出国实用英语会话", 448, 45},
    {u"英语口语900句", 494, 100},
    {u"新东方英语900句", 595, 60},
    {u"轻松美语会话", 656, 30},
    {u"常用英语会话", 687, 105},
    {u"办公室实用英语口语", 793, 100},
    {u"Tormel疯狂英语365句", 894, 15},
    {u"真实生活口语", 910, 30},
    {u"雅思口语900句", 941, 75},
    {u"英语会话300句", 1017, 30},
    {u"新英语900句", 1048, 60},
    {u"英语会话入门教程", 1109, 20},
    {u"英语会话800句", 1130, 81},
    {u"商务英语口语900句", 1212, 30},
    {u"新概念英语第一册", 1243, 72},
    {u"新概念英语第二册", 1316, 96},
    {u"新概念英语第三册", 1413, 60},
    {u"新概念英语第四册", 1474, 48},
}};

// Each book's lessons fill the gap up to the next book node, so no node is left over or shared.
constexpr bool RangesMeet() {
    for (std::size_t i = 0; i < kBooks.size(); ++i) {
        // The last row has no successor and is measured against the end node: 1474 + 48 + 1 =
        // 1523.
        const int next = i + 1 < kBooks.size() ? kBooks[i + 1].book_node : kTreeEndNode;
        if (kBooks[i].book_node + kBooks[i].lesson_count + 1 != next) return false;
    }
    return kBooks.front().book_node == 1;
}
static_assert(RangesMeet());

template <std::size_t N>
bool Holds(const std::array<std::u16string_view, N>& set, std::u16string_view title) {
    return std::find(set.begin(), set.end(), title) != set.end();
}

}  // namespace

std::span<const BookRow, kBookCount> BookTable() { return kBooks; }

// The pointer leads into the static table, so it stays valid for the whole run and must not be
// freed.
const BookRow* FindBook(std::u16string_view title) {
    const auto it = std::find_if(kBooks.begin(), kBooks.end(), [&](const BookRow& b) { return b.title == title; });
    return it == kBooks.end() ? nullptr : &*it;
}

std::optional<BookAndLesson> MapLessonNode(long long node_index) {
    for (const BookRow& b : kBooks) {
        // Node 82 lies between 80 + 1 and 80 + 60 and gives lesson 2; node 80 itself matches no
        // row, as the book before it ends at 79.
        if (node_index > b.book_node && node_index <= b.book_node + b.lesson_count)
            return BookAndLesson{b.title, static_cast<int>(node_index - b.book_node)};
    }
    return std::nullopt;
}

bool IsBookNode(long long node_index) {
    return std::any_of(kBooks.begin(), kBooks.end(), [&](const BookRow& b) { return b.book_node == node_index; });
}

bool IsVideoBook(std::u16string_view title) { return Holds(VideoBooks, title); }
bool IsProseBook(std::u16string_view title) { return Holds(ProseBooks, title); }
bool IsSharedAudioBook(std::u16string_view title) { return Holds(SharedAudioBooks, title); }

}  // namespace content
