#pragma once
// TestHost: the Host of headless tests. A virtual clock that only moves when the test says so,
// working fake media on that clock, a text metric of fixed numbers, scripted answers and records
// for every service, and input helpers that raise events in the order a real mouse and keyboard
// would.
//
// Dialogs are answered from scripts, one answer per call in the order given; an answer may first
// let time pass on the clock (timers tick and players move while the dialog is open, as in the
// real host). Unscripted calls answer as a learner who closes at once: a message box with its
// first button, the colour dialog with Cancel, a pop-up menu by dismissing it.
// A script that cannot happen (an answer the box has no button for, a pop-up item that is not in
// the menu or cannot be picked, a click on a control a real mouse cannot reach) throws
// std::logic_error, so a test cannot pass on an impossible gesture.
//
// The event order is the real one: a message box or the colour dialog opened during a gesture
// takes its release (the form never sees it), and takes the keyboard from every window, so keys
// still held are released where the form cannot see it. Closed, the box gives the keyboard back to
// the windows it took it from, as the Qt host does; keys sent to a form whose window has lost the
// keyboard otherwise (another window became active) go nowhere until a click on the form.
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/clock.h"
#include "platform/forms/form.h"
#include "platform/host.h"
#include "platform/testing/fake_media.h"
#include "platform/testing/fake_text_metrics.h"

namespace testing {

struct MessageBoxCall {
    std::u16string text;
    std::u16string title;        // as asked; empty for the program's title
    std::u16string shown_title;  // what the box showed
    platform::MessageIcon icon = platform::MessageIcon::None;
    platform::MessageButtons buttons = platform::MessageButtons::Ok;
    platform::MessageAnswer answer = platform::MessageAnswer::Ok;
    forms::Ms opened_ms = 0;
};

struct ColorDialogCall {
    forms::Color initial;
    std::optional<forms::Color> answer;
    forms::Ms opened_ms = 0;
};

struct EditMenuCall {
    struct Item {
        platform::EditCommand command;
        bool enabled;
    };
    std::vector<Item> items;
    std::optional<platform::EditCommand> chosen;  // nothing when dismissed
    forms::Ms opened_ms = 0;
};

struct PopupCall {
    std::string menu;    // the top menu shown
    std::string chosen;  // the item picked; empty when dismissed
    forms::Ms opened_ms = 0;
};

class TestHost : public platform::Host {
public:
    explicit TestHost(std::filesystem::path appFolder = {});
    ~TestHost() override;
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    // --- platform::Host ---
    forms::Clock& clock() override { return clock_; }
    const forms::TextMetrics& textMetrics() const override { return metrics_; }
    media::MediaServices& media() override { return media_; }
    platform::MessageAnswer messageBox(std::u16string_view text, std::u16string_view title,
                                       platform::MessageIcon icon, platform::MessageButtons buttons) override;
    std::optional<forms::Color> chooseColor(forms::Color initial) override;
    forms::Menu* choosePopupItem(forms::Menu& menu) override;
    std::u16string clipboardText(platform::ClipboardMode mode) const override;
    void setClipboardText(platform::ClipboardMode mode, std::u16string_view text) override;
    std::optional<platform::EditCommand> chooseEditCommand(std::span<const platform::EditMenuItem> items) override;
    platform::ServiceResult openUrl(std::string_view url) override;
    platform::ServiceResult startProgram(const std::filesystem::path& program) override;
    platform::ScreenInfo screen() const override { return screen_; }
    platform::PixelPoint cursorPos() const override { return cursor_; }
    std::filesystem::path appFolder() const override { return appFolder_; }
    std::u16string programTitle() const override { return programTitle_; }
    void formCreated(forms::Form& form) override { forms_.push_back(&form); }
    void formDestroyed(forms::Form& form) override {
        std::erase(forms_, &form);
        std::erase(withoutKeyboard_, &form);
    }

    // --- time: runs every timer tick and player move that falls due, in order ---
    void advance(forms::Ms ms) { clock_.advance(ms); }
    forms::Ms now() const { return clock_.now(); }

    // --- the fakes, to script and inspect ---
    // The clipboards are plain texts that other programs (the test) may set and read; a desktop
    // without an X selection is not modelled.
    FakeTextMetrics& metrics() { return metrics_; }
    FakeMediaServices& fakeMedia() { return media_; }

    // --- scripts ---
    void answerMessageBox(platform::MessageAnswer answer, forms::Ms advance_ms = 0);
    void answerColor(std::optional<forms::Color> color, forms::Ms advance_ms = 0);
    // Picks the item of that name from the next pop-up menu; an empty name dismisses it.
    void pickPopupItem(std::string itemName, forms::Ms advance_ms = 0);
    // Picks the command from the next text box context menu; nothing dismisses it.
    void pickEditCommand(std::optional<platform::EditCommand> command, forms::Ms advance_ms = 0);
    void setOpenUrlResult(platform::ServiceResult result) { openUrlResult_ = std::move(result); }
    void setStartProgramResult(platform::ServiceResult result) { startResult_ = std::move(result); }
    void setScreen(const platform::ScreenInfo& screen) { screen_ = screen; }
    void setCursorPos(platform::PixelPoint pos) { cursor_ = pos; }
    void setAppFolder(std::filesystem::path folder) { appFolder_ = std::move(folder); }
    void setProgramTitle(std::u16string title) { programTitle_ = std::move(title); }

    // --- records ---
    const std::vector<MessageBoxCall>& messageBoxes() const { return messageBoxes_; }
    const std::vector<ColorDialogCall>& colorDialogs() const { return colorDialogs_; }
    const std::vector<PopupCall>& popups() const { return popups_; }
    const std::vector<EditMenuCall>& editMenus() const { return editMenus_; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    const std::vector<std::filesystem::path>& startedPrograms() const { return startedPrograms_; }
    // The forms made on this host and not destroyed yet, in the order they were made.
    const std::vector<forms::Form*>& forms() const { return forms_; }
    // Scripted answers not used yet.
    std::size_t pendingAnswers() const;

    // --- mouse; x, y in twips relative to the control ---
    // In click, doubleClick and pick a modal box opened by a press takes that press's release.
    // MouseDown, MouseUp, Click (a press on an input kind takes the focus first). On a text box the
    // right button's release opens its menu and the middle button's pastes the X selection at the
    // caret as it stands (the real host first puts the caret where the middle button went down).
    void click(forms::Control& c, int button = forms::kLeftButton, int shift = 0, forms::Twips x = 0, forms::Twips y = 0);
    // MouseDown, MouseUp, Click, DblClick, MouseUp.
    void doubleClick(forms::Control& c, int button = forms::kLeftButton, int shift = 0, forms::Twips x = 0,
                     forms::Twips y = 0);
    // The parts of a gesture, for drags: while a button is held the pressed control gets every
    // move and the release, whichever control `c` names.
    void press(forms::Control& c, int button = forms::kLeftButton, int shift = 0, forms::Twips x = 0, forms::Twips y = 0);
    void move(forms::Control& c, int buttons, int shift, forms::Twips x, forms::Twips y);
    void release(forms::Control& c, int button = forms::kLeftButton, int shift = 0, forms::Twips x = 0,
                 forms::Twips y = 0);
    // A left click on node `index` of the tree: MouseDown, MouseUp, Click, then NodeClick.
    void clickNode(forms::TreeView& tree, int index);
    // A left click that picks item `index` (from 0) of a list or combo box: MouseDown, Click as
    // the selection is set, MouseUp.
    void pick(forms::ListControl& list, int index);

    // --- windows ---
    // The learner makes another window active (another program, a browser): keys pressed or
    // released meanwhile never reach `form`, until the learner clicks on it.
    void activateOtherWindow(forms::Form& form);
    // Whether keys sent to `form` reach it.
    bool hasKeyboard(const forms::Form& form) const;

    // --- keyboard, to the form's focused control with key preview, while its window has the keyboard ---
    void keyDown(forms::Form& form, int keyCode, int shift = 0);
    void keyPress(forms::Form& form, int keyAscii);
    void keyUp(forms::Form& form, int keyCode, int shift = 0);
    // KeyDown, KeyPress when the key types a character (letters, digits, space, Enter, Backspace,
    // Escape, Tab; with Ctrl a letter alone, as its control character: Ctrl+V is 22), KeyUp.
    void pressKey(forms::Form& form, int keyCode, int shift = 0);
    // Each character as KeyDown (its key; 229 for one typed through an input method), KeyPress, KeyUp.
    void typeText(forms::Form& form, std::u16string_view text);

private:
    struct Answer {
        platform::MessageAnswer message = platform::MessageAnswer::Ok;
        std::optional<forms::Color> color;
        std::string item;
        std::optional<platform::EditCommand> command;
        forms::Ms advance_ms = 0;
    };
    static forms::Form& reachable(forms::Control& c);
    // The control's form, whose window a press makes active.
    forms::Form& pressable(forms::Control& c);
    // A modal box or dialog opens: it takes every form's press and the keyboard. Returns the forms
    // it took the keyboard from, for modalClosed.
    std::vector<forms::Form*> modalOpening();
    void modalClosed(const std::vector<forms::Form*>& keyboardTakenFrom);

    forms::Clock clock_;
    FakeTextMetrics metrics_;
    FakeMediaServices media_;
    std::filesystem::path appFolder_;
    std::u16string programTitle_ = u"Sorvane";
    platform::ScreenInfo screen_;
    platform::PixelPoint cursor_;
    platform::ServiceResult openUrlResult_;
    platform::ServiceResult startResult_;

    std::deque<Answer> messageAnswers_;
    std::deque<Answer> colorAnswers_;
    std::deque<Answer> popupAnswers_;
    std::deque<Answer> editMenuAnswers_;
    std::vector<MessageBoxCall> messageBoxes_;
    std::vector<ColorDialogCall> colorDialogs_;
    std::vector<PopupCall> popups_;
    std::vector<EditMenuCall> editMenus_;
    std::u16string clipboard_;
    std::u16string selection_;
    std::vector<std::string> openedUrls_;
    std::vector<std::filesystem::path> startedPrograms_;
    std::vector<forms::Form*> forms_;
    std::vector<const forms::Form*> withoutKeyboard_;
    int modalsOpened_ = 0;  // so a gesture can tell that a box took its release
};

}  // namespace testing
