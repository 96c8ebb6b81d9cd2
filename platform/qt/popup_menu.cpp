/*
 * Builds a throwaway QMenu from the model, has the caller's runner show it and translates the
 * picked action back into a menu item or an edit command. The link back is the data stored in the
 * action, a pointer or a number, so it must be read while the local QMenu still exists.
 */
#include "platform/qt/popup_menu.h"

#include <QActionGroup>
#include <QCursor>

#include "platform/qt/qt_text.h"

namespace qthost {
namespace {

void addItems(QMenu& into, const forms::Menu& menu) {
    QActionGroup* radio = nullptr;
    if (menu.radioGroup()) {
        // Each radio level has its own group, owned by its QMenu, so marks in a submenu don't
        // affect those of its parent.
        radio = new QActionGroup(&into);
        // None marked is a state the model allows (a saved value no item offers).
        radio->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    }
    for (forms::Menu* item : menu.items()) {
        if (!item->visible()) continue;
        if (item->isSeparator()) {
            into.addSeparator();
            continue;
        }
        if (!item->items().empty()) {
            // The submenu's own action gets no data, so choosePopupItem reads null from it and
            // returns nothing.
            QMenu* sub = into.addMenu(toQString(item->caption()));
            sub->setEnabled(item->enabled());
            addItems(*sub, *item);
            continue;
        }
        QAction* action = into.addAction(toQString(item->caption()));
        action->setEnabled(item->enabled());
        action->setCheckable(radio || item->checked());
        action->setChecked(item->checked());
        if (radio) radio->addAction(action);
        action->setData(QVariant::fromValue(static_cast<void*>(item)));
    }
}

}  // namespace

forms::Menu* choosePopupItem(forms::Menu& menu, const MenuRunner& run) {
    QMenu popup;
    addItems(popup, menu);
    if (popup.isEmpty()) return nullptr;
    QAction* picked = run(popup);
    if (!picked) return nullptr;
    auto* item = static_cast<forms::Menu*>(picked->data().value<void*>());
    // Asked only after the runner returns, so it reflects the item's state at that moment, not
    // when the menu was built.
    return item && item->choosable() ? item : nullptr;
}

std::optional<platform::EditCommand> chooseEditCommand(std::span<const platform::EditMenuItem> items,
                                                       const MenuRunner& run) {
    QMenu popup;
    for (const platform::EditMenuItem& item : items) {
        if (item.separatorBefore) popup.addSeparator();
        QAction* action = popup.addAction(toQString(item.caption));
        action->setEnabled(item.enabled);
        action->setData(static_cast<int>(item.command));
    }
    QAction* picked = run(popup);
    // A runner may return a disabled action; it counts as a dismissal.
    if (!picked || !picked->isEnabled()) return std::nullopt;
    return static_cast<platform::EditCommand>(picked->data().toInt());
}

QAction* execAtCursor(QMenu& menu) { return menu.exec(QCursor::pos()); }

}  // namespace qthost
