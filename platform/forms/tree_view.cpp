/*
 * Builds a tree that only grows: nodes_ owns the nodes, while byKey_, children_ and selected_ hold
 * plain pointers to them. Each node points back to its tree, through which it reports a colour
 * change and reads the path separator. Adding and selecting check their arguments first, so a
 * throw there leaves the tree as it was.
 */
#include "platform/forms/tree_view.h"

#include <stdexcept>

#include "platform/text/substr.h"

namespace forms {

void TreeNode::setBackColor(Color c) {
    if (c == backColor_) return;
    backColor_ = c;
    tree_->nodeChanged();
}

std::u16string TreeNode::fullPath() const {
    std::u16string path = text_;
    // Climbs to the root, putting each ancestor's text in front: c under b under a gives a\b\c.
    for (const TreeNode* p = parent_; p; p = p->parent_) path = p->text_ + tree_->pathSeparator() + path;
    return path;
}

bool TreeNode::selected() const { return tree_->selectedItem() == this; }

TreeView::TreeView() : Control(Kind::TreeView) { setDefaultLook(sys::WindowText, sys::Window); }

TreeView::~TreeView() = default;

TreeNode& TreeView::addNode(TreeNode* parent, std::u16string key, std::u16string text, int image) {
    if (parent && parent->tree_ != this) throw std::logic_error("node parent belongs to another tree than " + name());
    if (!key.empty() && byKey_.count(key))
        throw std::logic_error("tree " + name() + " already has a node with key " + text::ToUtf8(key));
    auto node = std::unique_ptr<TreeNode>(new TreeNode());
    node->tree_ = this;
    // Counted before the push below, so the first node gets 1 and node(1) reads slot 0.
    node->index_ = nodeCount() + 1;
    node->key_ = std::move(key);
    node->text_ = std::move(text);
    node->image_ = image;
    node->parent_ = parent;
    TreeNode& ref = *node;
    if (parent) parent->children_.push_back(&ref);
    // Empty keys stay out of the map, so many nodes may lack one and looking up an empty key gives
    // nullptr.
    if (!ref.key_.empty()) byKey_.emplace(ref.key_, &ref);
    nodes_.push_back(std::move(node));
    markChanged();
    return ref;
}

TreeNode* TreeView::nodeByKey(std::u16string_view key) const {
    auto it = byKey_.find(key);
    return it == byKey_.end() ? nullptr : it->second;
}

TreeNode& TreeView::node(int index) const {
    if (index < 1 || index > nodeCount())
        throw std::out_of_range("tree " + name() + " has no node " + std::to_string(index));
    return *nodes_[static_cast<std::size_t>(index - 1)];
}

void TreeView::select(TreeNode& node) {
    if (node.tree_ != this) throw std::logic_error("node belongs to another tree than " + name());
    assign(selected_, &node);
}

void TreeView::setImageList(ImageList* list) { assign(imageList_, list); }

std::unique_ptr<Control> TreeView::clone() const {
    throw std::logic_error("the tree " + name() + " cannot be copied");
}

}  // namespace forms
