#pragma once
// The model's menus as a Qt pop-up menu: the visible items of a top menu, with their enabled
// states, separators and submenus. A marked item shows a check mark; the items of a menu that is a
// radio group (Menu::radioGroup) form one exclusive group and show a radio mark. The runner shows
// it and returns the action picked; the host's runner is QMenu::exec at the mouse pointer (a nested
// event loop). The pop-up is rebuilt from the model each time, so what Qt toggles on a pick is
// never read back: the item's Click sets the marks.
#include <QAction>
#include <QMenu>
#include <functional>
#include <optional>
#include <span>

#include "platform/forms/menu.h"
#include "platform/host.h"

namespace qthost {

using MenuRunner = std::function<QAction*(QMenu& menu)>;

// Returns the item picked (always a choosable one), or nullptr when the menu was dismissed.
forms::Menu* choosePopupItem(forms::Menu& menu, const MenuRunner& run);

// A text box's context menu: the items with their captions, greyed where not enabled. Returns the
// command picked (an enabled one), or nothing when the menu was dismissed.
std::optional<platform::EditCommand> chooseEditCommand(std::span<const platform::EditMenuItem> items,
                                                       const MenuRunner& run);

// The runner the host uses: QMenu::exec at the mouse pointer.
QAction* execAtCursor(QMenu& menu);

}  // namespace qthost
