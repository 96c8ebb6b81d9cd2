/*
 * Serves a forms::TreeView to a Qt view through indexes that carry the node's own pointer, so
 * parent, data and row counts are answered from the node itself. What the view may know of is
 * bounded by known_: nodes with higher numbers stay hidden until sync() announces them. sync()
 * must therefore run after the tree changes; it either resets the model or reports changed colours
 * first and then inserts the new nodes one at a time.
 */
#include "platform/qt/tree_model.h"

#include <QBrush>
#include <algorithm>

#include "platform/forms/controls.h"
#include "platform/forms/tree_view.h"
#include "platform/qt/picture_store.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/qt_text.h"

namespace qthost {

TreeModel::TreeModel(const forms::TreeView& tree, PictureStore& pictures, QObject* parent)
    : QAbstractItemModel(parent), tree_(tree), pictures_(pictures) {}

void TreeModel::sync() {
    const int count = tree_.nodeCount();
    if (count < known_ || known_ == 0) {
        // Cleared, or shown for the first time: the view lays out anew in one go.
        beginResetModel();
        // Everything kept from the former nodes goes, the icons too, before the nodes are numbered
        // in again from 1.
        roots_.clear();
        shown_.clear();
        known_ = 0;
        icons_.clear();
        for (int i = 1; i <= count; ++i) takeIn(i);
        endResetModel();
        return;
    }
    // Of the known nodes the background colour alone is compared with its last seen value, and a
    // row is repainted just when it differs.
    for (int i = 1; i <= known_; ++i) {
        Shown& s = shown_[static_cast<std::size_t>(i - 1)];
        const forms::TreeNode& node = tree_.node(i);
        if (s.back == node.backColor()) continue;
        s.back = node.backColor();
        const QModelIndex place = indexOf(&node);
        emit dataChanged(place, place, {Qt::BackgroundRole});
    }
    for (int i = known_ + 1; i <= count; ++i) {
        const forms::TreeNode& node = tree_.node(i);
        const QModelIndex parent = indexOf(node.parent());
        // The new node is its parent's last child, so its row is the present count. takeIn()
        // raises known_ between the begin and end calls, so rowCount() still gives the old number
        // when beginInsertRows() runs.
        const int row = rowCount(parent);
        beginInsertRows(parent, row, row);
        takeIn(i);
        endInsertRows();
    }
}

// Nodes must come in ascending order without gaps, since shown_ is indexed by number - 1.
void TreeModel::takeIn(int number) {
    forms::TreeNode& node = tree_.node(number);
    int row = 0;
    if (!node.parent()) {
        row = static_cast<int>(roots_.size());
        roots_.push_back(&node);
    } else {
        // known_ still excludes this node here: with siblings 2 and 4 already in, node 5 gets row
        // 2.
        row = shownChildCount(node.parent()->children());  // its siblings before it are in
    }
    shown_.push_back({row, node.backColor()});
    known_ = number;
}

int TreeModel::shownChildCount(const std::vector<forms::TreeNode*>& children) const {
    // Children are appended in the order of their numbers: the shown ones come first.
    const auto end = std::partition_point(children.begin(), children.end(),
                                          [this](const forms::TreeNode* c) { return c->index() <= known_; });
    return static_cast<int>(end - children.begin());
}

QModelIndex TreeModel::indexOf(const forms::TreeNode* node) const {
    // A node not yet taken in has no entry in shown_, so it gets the invalid index, as a null node
    // does; for a root's parent that is what Qt expects.
    if (!node || node->index() > known_) return {};
    return createIndex(shown_[static_cast<std::size_t>(node->index() - 1)].row, 0, const_cast<forms::TreeNode*>(node));
}

int TreeModel::nodeNumber(const QModelIndex& index) {
    return index.isValid() ? static_cast<const forms::TreeNode*>(index.internalPointer())->index() : 0;
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0) return {};
    if (!parent.isValid()) {
        if (row >= static_cast<int>(roots_.size())) return {};
        return createIndex(row, 0, roots_[static_cast<std::size_t>(row)]);
    }
    const auto* holder = static_cast<const forms::TreeNode*>(parent.internalPointer());
    // The node's child list may already hold children the view has not been told of, so the bound
    // is the shown count and not the list's size.
    if (row >= shownChildCount(holder->children())) return {};
    return createIndex(row, 0, holder->children()[static_cast<std::size_t>(row)]);
}

QModelIndex TreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) return {};
    return indexOf(static_cast<const forms::TreeNode*>(child.internalPointer())->parent());
}

int TreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return static_cast<int>(roots_.size());
    if (parent.column() != 0) return 0;
    return shownChildCount(static_cast<const forms::TreeNode*>(parent.internalPointer())->children());
}

int TreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant TreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const auto& node = *static_cast<const forms::TreeNode*>(index.internalPointer());
    switch (role) {
        case Qt::DisplayRole: return toQString(node.text());
        case Qt::BackgroundRole: return QBrush(toQColor(node.backColor()));
        case Qt::DecorationRole: {
            // icon() reads the image list without checking it, so this test has to come first.
            if (!tree_.imageList()) return {};
            const QIcon& shown = icon(node.image());
            return shown.isNull() ? QVariant() : QVariant(shown);
        }
        default: return {};
    }
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

const QIcon& TreeModel::icon(int image) const {
    // One icon per picture: an icon made per node would be an icon engine per node.
    auto it = icons_.find(image);
    // The returned reference stays good while further icons are added, because std::map does not
    // move its elements; clearing icons_ in sync() ends it.
    if (it != icons_.end()) return it->second;
    QIcon made;
    if (image >= 0) {
        const QPixmap& picture = pictures_.picture(tree_.imageList()->image(image));
        if (!picture.isNull()) made = QIcon(picture);
    }
    // A null icon, for a negative image number or an empty picture, is kept as well, so the lookup
    // is not repeated until the next reset.
    return icons_.emplace(image, made).first->second;
}

}  // namespace qthost
