/*
 * Keeps a menu item's marks and searches the menu tree, in which a submenu is simply an item's own
 * Menu children.
 */
#include "platform/forms/menu.h"

namespace forms {

Menu::Menu() : Control(Kind::Menu) {}

std::unique_ptr<Control> Menu::clone() const { return std::unique_ptr<Control>(new Menu(*this)); }

void Menu::setChecked(bool on) { assign(checked_, on); }

void Menu::setRadioGroup(bool on) { assign(radioGroup_, on); }

std::vector<Menu*> Menu::items() const {
    std::vector<Menu*> out;
    for (Control* c : otherChildren())
        if (auto* m = dynamic_cast<Menu*>(c)) out.push_back(m);
    return out;
}

Menu* Menu::findItem(std::string_view name) {
    // Depth first, a menu before its items, so when several share a name the first one met wins.
    if (this->name() == name) return this;
    for (Menu* m : items())
        if (Menu* found = m->findItem(name)) return found;
    return nullptr;
}

bool Menu::choosable() const { return visible() && enabled() && !isSeparator() && items().empty(); }

}  // namespace forms
