#pragma once
// The item model a tree control's view reads: the model tree's nodes as they stand, asked for
// only when the view lays out or paints a row, so a tree of thousands of nodes costs no item per
// node when its window is made. Nodes are only ever appended (or the whole tree cleared); `sync`
// tells the view what changed since the last call.
#include <QAbstractItemModel>
#include <QIcon>
#include <map>
#include <vector>

#include "platform/forms/types.h"

namespace forms {
class TreeView;
class TreeNode;
}  // namespace forms

namespace qthost {

class PictureStore;

class TreeModel final : public QAbstractItemModel {
public:
    TreeModel(const forms::TreeView& tree, PictureStore& pictures, QObject* parent);

    // Takes in the nodes appended and the colours changed since the last call: the view shows the
    // tree as it is now.
    void sync();

    // The view's place of a node (invalid for nullptr), and the node number (from 1) of a place.
    QModelIndex indexOf(const forms::TreeNode* node) const;
    static int nodeNumber(const QModelIndex& index);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Shown {
        int row = 0;  // among its parent's children (or the roots)
        forms::Color back{};
    };
    // Nodes 1..known_ are in the view; a node's children are in the order of their numbers.
    int shownChildCount(const std::vector<forms::TreeNode*>& children) const;
    void takeIn(int node);
    const QIcon& icon(int image) const;

    const forms::TreeView& tree_;
    PictureStore& pictures_;
    int known_ = 0;
    std::vector<forms::TreeNode*> roots_;
    std::vector<Shown> shown_;  // by node number - 1
    mutable std::map<int, QIcon> icons_;  // one per picture of the image list
};

}  // namespace qthost
