#pragma once
// The borderless main window's own ways of being handled: dragging it by its background and by
// the small icon pictures, the double clicks that maximise or restore it, minimising it, the "迷你"
// label that starts the sentence bar, the support e-mail link and the preview panel's release.
// Maximise and restore themselves are the window layout's (reached through the frame hooks).
//
// Mended: the label's pressed look is undone only by a release that ends a press it saw, so the
// second release of a double click neither walks the label off its place nor starts a second bar.
// A sentence bar that is missing or cannot be started is reported to the learner.
#include <string_view>

#include "frame/frame_hooks.h"
#include "frame/mode_tabs.h"
#include "platform/forms/types.h"
#include "window/form1.h"

namespace frame {

// Where the learner's mail program writes to for support.
inline constexpr std::string_view kSupportMailAddress = "support@sorvane.com";
// The sentence bar, a program of its own beside the trainer.
inline constexpr std::string_view kSentenceBarProgram = "mini";
// Notices (title "提示") when the sentence bar cannot be started.
extern const std::u16string_view kSentenceBarMissingNotice;
extern const std::u16string_view kSentenceBarFailedNotice;

class WindowHandling {
public:
    WindowHandling(trainer::Form1& window, FrameHooks& frame_hooks, ModeTabs& mode_tabs)
        : w(window), hooks(frame_hooks), tabs(mode_tabs) {}

    // x and y are twips relative to the element pressed; a move carries the buttons held.
    void Form_MouseDown(int button, int shift, forms::Twips x, forms::Twips y);
    void Form_MouseMove(int buttons, int shift, forms::Twips x, forms::Twips y);
    void IconImage_MouseDown(int index, int button, int shift, forms::Twips x, forms::Twips y);
    void IconImage_MouseMove(int index, int buttons, int shift, forms::Twips x, forms::Twips y);

    void Form_DblClick();
    void FaceImage_DblClick(int index);
    void IconImage_DblClick(int index);

    void MiniCommand_Click();
    void MiniLabel_MouseDown(int button, int shift, forms::Twips x, forms::Twips y);
    void MiniLabel_MouseUp(int button, int shift, forms::Twips x, forms::Twips y);
    void mailLabel_Click();
    void Picture6_MouseUp(int button, int shift, forms::Twips x, forms::Twips y);

private:
    void KeepDragOrigin(forms::Twips x, forms::Twips y);
    void DragWindow(int buttons, forms::Twips x, forms::Twips y);
    void ToggleMaximised();
    void StartSentenceBar();

    trainer::Form1& w;
    FrameHooks& hooks;
    ModeTabs& tabs;
    bool mini_label_pressed_ = false;
};

}  // namespace frame
