// The 23 built-in books in the lesson tree, and the mapping of a tree node to a book and a lesson.
#include "content/book_list.h"
#include "content/book_table.h"
#include "content/lesson_text.h"
#include "engine/content_files.h"
#include "engine/lesson_engine.h"
#include "platform/host.h"
#include "platform/text/document.h"

namespace engine {

namespace {
constexpr int kLessonPicture = 1;
constexpr int kBookPicture = 2;
}  // namespace

void LessonEngine::WireLibraryEvents() {
    w.TreeView1.NodeClick = [this](forms::TreeNode& node) { TreeView1_NodeClick(node.index()); };
}

void LessonEngine::BuildLessonTree() {
    w.TreeView1.setImageList(&w.ImageList1);
    unread_book_lists_.clear();
    for (const content::BookRow& row : content::BookTable()) {
        w.BookListName = std::u16string(row.title);
        LoadBookList();
    }
    if (unread_book_lists_.empty()) return;

    // One notice for all of them: a learner without some lists should not click through 23 boxes.
    std::u16string notice = u"以下课本的课程列表无法读取，这些课本下的课程名称暂时为空：";
    for (const std::u16string& title : unread_book_lists_) notice += u"\r\n" + title;
    w.host().messageBox(notice, u"提示", platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

void LessonEngine::LoadBookList() {
    const std::u16string title = w.BookListName;

    std::u16string list_text;
    const text::ContentPath file = ResolveContent(w.host().appFolder(), content::BookListPath(title), text::PathUse::Read);
    text::LoadedDocument loaded = file.ok() ? text::LoadDocument(file.path) : text::LoadedDocument{file.status, {}};
    if (loaded.ok()) list_text = std::move(loaded.document.text);
    else unread_book_lists_.push_back(title);

    // A book of the table gets exactly its lesson count, padded or cut, so the nodes of every later
    // book keep the numbers the fixed ranges give them.
    const content::BookRow* row = content::FindBook(title);
    const std::size_t lesson_count =
        row ? static_cast<std::size_t>(row->lesson_count) : content::CutCaretList(list_text).size();
    const content::BookList list = content::ParseBookList(list_text, lesson_count);

    forms::TreeNode& book = w.TreeView1.addNode(nullptr, title, title, kBookPicture);
    for (const std::u16string& lesson_title : list.titles) w.TreeView1.addNode(&book, {}, lesson_title, kLessonPicture);
}

void LessonEngine::GetBookAndLesson() {
    if (const auto mapped = content::MapLessonNode(w.LessonNodeIndex)) {
        w.BookName = std::u16string(mapped->book);
        w.LessonNumber = mapped->lesson_number;
    }
}

void LessonEngine::TreeView1_NodeClick(int node_index) {
    if (node_index < 1 || node_index > w.TreeView1.nodeCount()) return;
    // A book node opens nothing.
    if (!w.TreeView1.node(node_index).children().empty()) return;

    // Written while the node still names the lesson the note belongs to.
    SaveTypedNote();
    w.LessonNodeIndex = node_index;
    GetBookAndLesson();
    w.StartSenIndex = 1;
    LoadLesson();
    hooks.SetModeFocus();
}

}  // namespace engine
