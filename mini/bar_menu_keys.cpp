// What the learner does with the bar itself: drag it, close or minimise it, open its pop-up menu,
// press its keys, switch the Chinese line and open the settings dialog.
#include <memory>

#include "mini/bar.h"
#include "mini/settings_dialog.h"

namespace mini {

namespace {

constexpr int kKeyPageUp = 33;
constexpr int kKeyPageDown = 34;
constexpr int kKeyF1 = 112;
constexpr int kKeyF8 = 119;
constexpr int kKeyF9 = 120;

}  // namespace

void Bar::Form_MouseDown(int button, int /*shift*/, forms::Twips x, forms::Twips y) {
    if (button == forms::kRightButton) {
        popupMenu(AR1);
    } else if (button == forms::kLeftButton) {
        MouseDownX = x;
        MouseDownY = y;
    }
}

void Bar::Label27_MouseDown(int button, int /*shift*/, forms::Twips x, forms::Twips y) {
    if (button != forms::kLeftButton) return;
    MouseDownX = x;
    MouseDownY = y;
}

void Bar::Form_MouseMove(int button, int /*shift*/, forms::Twips x, forms::Twips y) {
    if (button != forms::kLeftButton) return;  // no button, another, or more than one
    setLeft(left() + (x - MouseDownX));
    setTop(top() + (y - MouseDownY));
}

void Bar::Command17_Click(int index) {
    if (index == 0) {
        unload();
    } else if (index == 1) {
        // The bar has no taskbar button; a minimised bar gets one, so the learner can bring it back.
        setShowInTaskbar(true);
        setWindowState(forms::WindowState::Minimized);
    }
}

void Bar::Form_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode == kKeyPageUp && Command2.enabled()) Command2_Click();
    if (keyCode == kKeyPageDown && Command1.enabled()) Command1_Click();
    if (keyCode == kKeyF1) Command3_Click();
    if (keyCode == kKeyF8) Command4_Click();
    if (keyCode == kKeyF9) Command5_Click();
}

void Bar::ar2_click() { Command2_Click(); }

void Bar::ar3_click() { Command1_Click(); }

void Bar::ar4_click() { unload(); }

void Bar::ar6_click() { Command4_Click(); }

void Bar::ar9_click() {
    const bool now_shown = !AR9.checked();
    AR9.setChecked(now_shown);
    Check2.setValue(now_shown ? 1 : 0);
    Check2_Click();
}

void Bar::ar5_click() {
    if (dialog_ && dialog_->loaded()) {
        dialog_->show();  // brings the open dialog forward
        return;
    }
    // A closed dialog is dropped here, never inside its own handlers, and built anew.
    dialog_.reset();
    dialog_ = std::make_unique<SettingsDialog>(host(), *this);
    dialog_->show();
}

}  // namespace mini
