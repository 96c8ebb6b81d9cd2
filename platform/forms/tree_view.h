#pragma once
// The lesson tree: nodes numbered from 1 in the order they were added, each with a key, a text,
// a picture of the tree's image list and a background colour; the full path of a node joins its
// ancestors' texts and its own with the path separator "\".
//
// Only a mouse click on a node raises NodeClick (also on the node already selected): selecting a
// node from code, or moving the selection with the keyboard, raises nothing.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

class ImageList;
class TreeView;

class TreeNode {
public:
    int index() const { return index_; }  // from 1, in order of adding
    const std::u16string& key() const { return key_; }
    const std::u16string& text() const { return text_; }
    int image() const { return image_; }
    TreeNode* parent() const { return parent_; }
    const std::vector<TreeNode*>& children() const { return children_; }
    Color backColor() const { return backColor_; }
    void setBackColor(Color c);
    std::u16string fullPath() const;
    bool selected() const;

private:
    friend class TreeView;
    TreeNode() = default;
    TreeView* tree_ = nullptr;
    int index_ = 0;
    std::u16string key_;
    std::u16string text_;
    int image_ = 0;
    TreeNode* parent_ = nullptr;
    std::vector<TreeNode*> children_;
    Color backColor_ = sys::Window;
};

class TreeView : public Control {
public:
    TreeView();
    ~TreeView() override;

    // Appends a node under `parent` (nullptr: a root). A non-empty key must be unique in the tree.
    TreeNode& addNode(TreeNode* parent, std::u16string key, std::u16string text, int image);
    // The node with this key, or nullptr.
    TreeNode* nodeByKey(std::u16string_view key) const;
    int nodeCount() const { return static_cast<int>(nodes_.size()); }
    // Node `index` (from 1); throws std::out_of_range outside the tree.
    TreeNode& node(int index) const;

    // The selected node, or nullptr. Selecting raises nothing.
    TreeNode* selectedItem() const { return selected_; }
    void select(TreeNode& node);

    ImageList* imageList() const { return imageList_; }
    void setImageList(ImageList* list);
    const std::u16string& pathSeparator() const { return pathSeparator_; }

    std::unique_ptr<Control> clone() const override;  // throws: a tree has no copies

    // A mouse click on a node, after the tree has selected it.
    std::function<void(TreeNode& node)> NodeClick;

private:
    friend class TreeNode;
    void nodeChanged() { markChanged(); }
    std::vector<std::unique_ptr<TreeNode>> nodes_;
    std::map<std::u16string, TreeNode*, std::less<>> byKey_;
    TreeNode* selected_ = nullptr;
    ImageList* imageList_ = nullptr;
    std::u16string pathSeparator_ = u"\\";
};

}  // namespace forms
