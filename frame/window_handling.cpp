#include "frame/window_handling.h"

#include <string>

#include "platform/host.h"

namespace frame {

const std::u16string_view kSentenceBarMissingNotice =
    u"没有找到迷你学习条程序（mini），请确认它与本软件在同一文件夹中。";
const std::u16string_view kSentenceBarFailedNotice = u"迷你学习条程序（mini）无法启动。";

namespace {
constexpr forms::Twips kPressedShift = 15;  // the "迷你" label's pressed look, right and down
}  // namespace

// --- dragging: the background and every icon alike ---

void WindowHandling::Form_MouseDown(int /*button*/, int /*shift*/, forms::Twips x, forms::Twips y) {
    KeepDragOrigin(x, y);
}

void WindowHandling::Form_MouseMove(int buttons, int /*shift*/, forms::Twips x, forms::Twips y) {
    DragWindow(buttons, x, y);
}

void WindowHandling::IconImage_MouseDown(int /*index*/, int /*button*/, int /*shift*/, forms::Twips x,
                                         forms::Twips y) {
    KeepDragOrigin(x, y);
}

void WindowHandling::IconImage_MouseMove(int /*index*/, int buttons, int /*shift*/, forms::Twips x,
                                         forms::Twips y) {
    DragWindow(buttons, x, y);
}

void WindowHandling::KeepDragOrigin(forms::Twips x, forms::Twips y) {
    w.MouseDownX = x;
    w.MouseDownY = y;
}

void WindowHandling::DragWindow(int buttons, forms::Twips x, forms::Twips y) {
    // The pressed element moves with the window, so the point under the pointer stays under it.
    if (buttons != forms::kLeftButton) return;
    w.setLeft(w.left() - w.MouseDownX + x);
    w.setTop(w.top() - w.MouseDownY + y);
}

// --- double clicks: the visible one of the two buttons says whether the window is maximised ---

void WindowHandling::Form_DblClick() { ToggleMaximised(); }
void WindowHandling::FaceImage_DblClick(int /*index*/) { ToggleMaximised(); }
void WindowHandling::IconImage_DblClick(int /*index*/) { ToggleMaximised(); }

void WindowHandling::ToggleMaximised() {
    if (w.MaxCommand.visible()) hooks.MaxCommand_Click();
    else hooks.NormalCommand_Click();
}

void WindowHandling::MiniCommand_Click() { w.setWindowState(forms::WindowState::Minimized); }

// --- the sentence bar ---

void WindowHandling::MiniLabel_MouseDown(int /*button*/, int /*shift*/, forms::Twips /*x*/, forms::Twips /*y*/) {
    if (mini_label_pressed_) return;
    mini_label_pressed_ = true;
    w.MiniLabel.setLeft(w.MiniLabel.left() + kPressedShift);
    w.MiniLabel.setTop(w.MiniLabel.top() + kPressedShift);
}

void WindowHandling::MiniLabel_MouseUp(int /*button*/, int /*shift*/, forms::Twips /*x*/, forms::Twips /*y*/) {
    // A double click ends with a release that no press began.
    if (!mini_label_pressed_) return;
    mini_label_pressed_ = false;
    w.MiniLabel.setLeft(w.MiniLabel.left() - kPressedShift);
    w.MiniLabel.setTop(w.MiniLabel.top() - kPressedShift);
    StartSentenceBar();
}

void WindowHandling::StartSentenceBar() {
    // Always the program beside the trainer, by its full path: never one found elsewhere.
    const platform::ServiceResult started = w.host().startProgram(w.host().appFolder() / kSentenceBarProgram);
    if (started.ok()) return;
    const bool missing = started.failure == platform::ServiceResult::Failure::NotFound;
    w.host().messageBox(missing ? kSentenceBarMissingNotice : kSentenceBarFailedNotice, u"提示",
                        platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

// --- the support link and the preview panel ---

void WindowHandling::mailLabel_Click() {
    // A failure of the desktop to open the link goes unnoticed, as the learner expects of a link.
    w.host().openUrl("mailto:" + std::string(kSupportMailAddress));
}

void WindowHandling::Picture6_MouseUp(int /*button*/, int /*shift*/, forms::Twips /*x*/, forms::Twips /*y*/) {
    tabs.SetModeFocus();
}

}  // namespace frame
