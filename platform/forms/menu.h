#pragma once
// A menu or menu item: Caption (with "&" before an access key; "-" makes a separator), Checked,
// Enabled, Visible, its items, and Click. A window shows a top menu's items as a pop-up menu with
// Form::popupMenu; the top menu itself may be hidden, and may belong to another window.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

class Menu : public Control {
public:
    Menu();
    // The check mark; some pages keep settings only here.
    bool checked() const { return checked_; }
    void setChecked(bool on);
    bool isSeparator() const { return caption() == u"-"; }
    // The items of this menu form one group of which at most one is marked (a count, a mode); the
    // pop-up shows their marks as radio marks. The model keeps the group: choosing an item marks
    // nothing by itself, its Click sets the marks.
    bool radioGroup() const { return radioGroup_; }
    void setRadioGroup(bool on);
    // The items directly under this menu, in display order.
    std::vector<Menu*> items() const;
    // The menu of that name in this menu's subtree (itself included), or nullptr.
    Menu* findItem(std::string_view name);
    // An item a learner can pick: visible, enabled, not a separator and without items of its own.
    bool choosable() const;
    std::unique_ptr<Control> clone() const override;

protected:
    Menu(const Menu&) = default;

private:
    bool checked_ = false;
    bool radioGroup_ = false;
};

}  // namespace forms
