/*
 * Checks the numbering that lays books and their lessons out in one tree, and the lookup of books
 * by title. Single nodes are tested at the edges of books and of the tree, then a sweep over all
 * nodes confirms that books and lessons fill it without gap or overlap.
 */
#include "content/book_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/text/substr.h"


namespace content {
namespace {

// An empty `book` means that the node is no lesson; `lesson` is then not compared.
struct NodeCase {
    const char* name;
    long long node;
    std::optional<std::u16string> book;
    int lesson;
};

// A book's node comes directly before its lessons: the first book is node 1, so node 79 is its
// lesson 78, and 1522 - 1474 gives lesson 48 of the last book.
TEST(BookTable, LessonNodesMapToBookAndLesson) {
    const NodeCase cases[] = {
        {"first lesson of the first book", 2, u"走遍美国", 1},
        {"last lesson of the first book", 79, u"走遍美国", 78},
        {"first lesson of the second book", 81, u"英语900句", 1},
        {"last node of the tree", 1522, u"新概念英语第四册", 48},
        {"first book node", 1, std::nullopt, 0},
        {"second book node", 80, std::nullopt, 0},
        {"last book node", 1474, std::nullopt, 0},
        {"zero", 0, std::nullopt, 0},
        {"past the tree", 1523, std::nullopt, 0},
        {"negative", -3, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mapped = MapLessonNode(c.node);
        ASSERT_EQ(mapped.has_value(), c.book.has_value());
        if (!mapped) continue;
        EXPECT_EQ(std::u16string(mapped->book), *c.book);
        EXPECT_EQ(mapped->lesson_number, c.lesson);
    }
}

TEST(BookTable, EveryNodeIsABookOrExactlyOneLesson) {
    int books = 0;
    int lessons = 0;
    for (long long node = 1; node < kTreeEndNode; ++node) {
        const bool book = IsBookNode(node);
        // Two booleans that differ mean exactly one of them holds, so a node that is both or
        // neither fails.
        EXPECT_NE(book, MapLessonNode(node).has_value()) << node;
        (book ? books : lessons) += 1;
    }
    EXPECT_EQ(books, 23);
    EXPECT_EQ(lessons, 1499);
    for (const BookRow& b : BookTable()) {
        SCOPED_TRACE(text::ToUtf8(b.title));
        // Lesson n sits n nodes after its book, so this offset must reach the book's last lesson.
        EXPECT_EQ(MapLessonNode(b.book_node + b.lesson_count)->lesson_number, b.lesson_count);
    }
}

TEST(BookTable, TitleSetsNameBooksOfTheTableByWholeTitle) {
    for (const auto& set : {std::u16string_view(VideoBooks[0]), ProseBooks[0], ProseBooks[1], ProseBooks[2],
                            SharedAudioBooks[0], SharedAudioBooks[1], SharedAudioBooks[2]})
        EXPECT_NE(FindBook(set), nullptr) << text::ToUtf8(set);
    EXPECT_TRUE(IsVideoBook(u"走遍美国"));
    // The trailing blank must prevent a match, as titles are compared without trimming.
    EXPECT_FALSE(IsVideoBook(u"走遍美国 "));
    EXPECT_TRUE(IsProseBook(u"新概念英语第三册"));
    EXPECT_FALSE(IsProseBook(u"新概念英语第一册"));
    EXPECT_TRUE(IsSharedAudioBook(u"常用英语会话"));
    EXPECT_EQ(FindBook(u"纵横美国"), nullptr);
}

}  // namespace
}  // namespace content
