/*
 * Tests how a node number of the lesson tree becomes a book and lesson, and how the tree is built
 * from the book list files. Both rest on the same fixed numbering from 1, in which a book's node
 * is followed by its lessons, so a tree of another shape would make clicks open the wrong lesson.
 * The tree tests write their lists first, call BuildLessonTree, then look at the nodes and at the
 * message boxes the fake host has recorded. The click test also needs WireEvents before it clicks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/book_table.h"
#include "lesson_app.h"
#include "support/printers.h"

namespace engine_test {
namespace {

struct NodeCase {
    const char* name;
    int node_index;
    std::u16string_view book;  // empty: the previous book and lesson stay
    int lesson_number;
    friend void PrintTo(const NodeCase& c, std::ostream* os) { *os << c.name; }
};

class GetBookAndLessonTest : public ::testing::TestWithParam<NodeCase> {};

TEST_P(GetBookAndLessonTest, MapsLessonNodesAndLeavesOthers) {
    const NodeCase& c = GetParam();
    LessonApp app;
    // Marker values: if they are still there after the call, the node was left unmapped and
    // nothing was overwritten.
    app.w.BookName = u"before";
    app.w.LessonNumber = 7;
    app.w.LessonNodeIndex = c.node_index;
    app.engine.GetBookAndLesson();
    if (c.book.empty()) {
        EXPECT_EQ(app.w.BookName, u"before");
        EXPECT_EQ(app.w.LessonNumber, 7);
    } else {
        EXPECT_EQ(app.w.BookName, c.book);
        EXPECT_EQ(app.w.LessonNumber, c.lesson_number);
    }
}

// The lesson number is the node's distance from its book's node: 81 - 80 = 1 and 1522 - 1474 = 48.
// The rows take both ends of a range, where an error of one would show, and the numbers just
// outside the tree.
INSTANTIATE_TEST_SUITE_P(
    Nodes, GetBookAndLessonTest,
    ::testing::Values(NodeCase{"first_lesson_of_first_book", 2, u"走遍美国", 1},
                      NodeCase{"last_lesson_of_first_book", 79, u"走遍美国", 78},
                      NodeCase{"first_lesson_of_second_book", 81, u"英语900句", 1},
                      NodeCase{"last_node_of_the_tree", 1522, u"新概念英语第四册", 48},
                      NodeCase{"first_book_node", 1, u"", 0}, NodeCase{"second_book_node", 80, u"", 0},
                      NodeCase{"last_book_node", 1474, u"", 0}, NodeCase{"below_the_tree", 0, u"", 0},
                      NodeCase{"past_the_tree", 1523, u"", 0}),
    [](const auto& test_row) { return std::string(test_row.param.name); });

// Splits at each CR LF pair. The text after the last pair is added even if empty, so the result
// has at least one line.
std::vector<std::u16string> Lines(std::u16string_view text) {
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(u"\r\n", start)) != std::u16string_view::npos; start = at + 2)
        lines.emplace_back(text.substr(start, at - start));
    lines.emplace_back(text.substr(start));
    return lines;
}

// Fault mended: a book list with another number of titles shifted the node numbers of every later
// book away from the fixed ranges, and a missing list gave no word of it.
TEST(LessonTree, ListsArePaddedOrCutToTheTableAndMissingListsAreNamedOnce) {
    LessonApp app;
    app.WriteBookList(u"走遍美国", u"^Lesson One^Lesson Two^\r\n");  // 2 of 78
    app.WriteBookList(u"英语900句", BookListOf(62, u"Unit ").substr(0, BookListOf(62, u"Unit ").size() - 1));  // 62 of 60, unclosed
    app.engine.BuildLessonTree();

    const forms::TreeView& tree = app.w.TreeView1;
    EXPECT_EQ(tree.imageList(), &app.w.ImageList1);
    // The node count comes from the table and not from the lists, so it is 1522 although one list
    // is short, one is long and the others are missing.
    ASSERT_EQ(tree.nodeCount(), 1522);
    for (const content::BookRow& row : content::BookTable()) {
        SCOPED_TRACE(ToUtf8ForTest(row.title));
        const forms::TreeNode& book = tree.node(row.book_node);
        EXPECT_EQ(book.text(), row.title);
        EXPECT_EQ(book.key(), row.title);
        EXPECT_EQ(book.image(), 2);
        EXPECT_EQ(book.parent(), nullptr);
        EXPECT_EQ(static_cast<int>(book.children().size()), row.lesson_count);
    }
    EXPECT_EQ(tree.node(2).text(), u"Lesson One");
    EXPECT_EQ(tree.node(3).text(), u"Lesson Two");
    // The first of the 76 padded lessons: its title is empty, but it still takes up a node with a
    // lesson's image, which keeps the later numbers in place.
    EXPECT_EQ(tree.node(4).text(), u"");
    EXPECT_EQ(tree.node(4).image(), 1);
    EXPECT_EQ(tree.node(81).text(), u"Unit 1");
    // The book at node 80 has 60 lessons, so its last is node 140; titles 61 and 62 are cut off
    // instead of pushing later books along.
    EXPECT_EQ(tree.node(140).text(), u"Unit 60");
    EXPECT_EQ(tree.node(81).fullPath(), u"英语900句\\Unit 1");

    ASSERT_EQ(app.host.messageBoxes().size(), 1u);
    const testing::MessageBoxCall& notice = app.host.messageBoxes()[0];
    EXPECT_EQ(notice.title, u"提示");
    const std::vector<std::u16string> lines = Lines(notice.text);
    // The first line of the notice is its introduction, and each further line names one book. A
    // list that is merely short or too long is not named, hence kBookCount - 2.
    const std::vector<std::u16string> named(lines.begin() + 1, lines.end());
    EXPECT_EQ(named.size(), content::kBookCount - 2);
    for (std::u16string_view listed : {u"走遍美国", u"英语900句"})
        EXPECT_EQ(std::count(named.begin(), named.end(), listed), 0) << ToUtf8ForTest(listed);
    EXPECT_EQ(std::count(named.begin(), named.end(), u"新概念英语第四册"), 1);
}

// The counterpart to the test above: with a full list for each row of the table, the tree has the
// same size and no message box appears.
TEST(LessonTree, EveryListReadGivesNoNotice) {
    LessonApp app;
    for (const content::BookRow& row : content::BookTable()) app.WriteBookList(row.title, BookListOf(row.lesson_count, u"L"));
    app.engine.BuildLessonTree();
    EXPECT_EQ(app.w.TreeView1.nodeCount(), 1522);
    EXPECT_TRUE(app.host.messageBoxes().empty());
}

TEST(LessonTree, ClickOnALessonOpensItAtItsFirstSentenceAndABookNodeOpensNothing) {
    LessonApp app;
    app.WriteBookList(kPlainBook, BookListOf(60, u"Unit "));
    app.engine.BuildLessonTree();
    // Lesson 1 has three sentences and lesson 2 has one, so SenCountLabel shows which of them is
    // loaded.
    app.WriteLesson(kPlainBook, 1, kThreeSentences);
    app.WriteLesson(kPlainBook, 2, kOneSentence);
    app.engine.WireEvents();
    app.w.show();
    int focused = 0;
    // Counts how often the mode's focus is set, which here stands for a lesson having been opened
    // by a click.
    app.hooks.SetModeFocus = [&] { ++focused; };
    app.w.CurrentSenIndex = 3;
    app.w.StartSenIndex = 3;
    app.Open(82, 1);

    app.host.clickNode(app.w.TreeView1, 80);  // the book
    EXPECT_EQ(app.w.LessonNodeIndex, 82);
    EXPECT_EQ(app.w.LessonNumber, 2);
    EXPECT_EQ(app.w.SenCountLabel, u"1");
    EXPECT_EQ(focused, 0);

    // A start sentence left over from before; the click must open the lesson at sentence 1 in
    // spite of it.
    app.w.StartSenIndex = 3;
    app.host.clickNode(app.w.TreeView1, 81);
    EXPECT_EQ(app.w.LessonNodeIndex, 81);
    EXPECT_EQ(app.w.BookName, kPlainBook);
    EXPECT_EQ(app.w.LessonNumber, 1);
    EXPECT_EQ(app.w.SenCountLabel, u"3");
    EXPECT_EQ(app.w.CurrentSenIndex, 1);
    EXPECT_EQ(app.w.Label1(13).caption(), u"Unit 1");
    EXPECT_EQ(focused, 1);
}

}  // namespace
}  // namespace engine_test
