/*
 * Plays the user and the desktop for forms under test: it sends them mouse and key events and
 * answers dialogs from queues filled beforehand. Each dialog call takes the front of its own
 * queue, records the call, advances the virtual clock while the dialog counts as open and then
 * returns the answer, or a default if the queue was empty. Message boxes and colour dialogs also
 * deactivate the forms through modalOpening, whose counter tells the click methods that a box
 * opened in the middle of a gesture. Forms in withoutKeyboard_ receive no keys until a press, or
 * the end of the dialog that put them there, takes them out.
 */
#include "platform/testing/test_host.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text/substr.h"

namespace testing {

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;

// Guards scripted answers: Yes for an OkCancel box is refused, while YesNoCancel accepts
// everything except Ok.
bool offers(MessageButtons buttons, MessageAnswer answer) {
    switch (buttons) {
        case MessageButtons::Ok: return answer == MessageAnswer::Ok;
        case MessageButtons::OkCancel: return answer == MessageAnswer::Ok || answer == MessageAnswer::Cancel;
        case MessageButtons::YesNo: return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
        case MessageButtons::YesNoCancel: return answer != MessageAnswer::Ok;
    }
    return false;
}

// The answer a message box gives when nothing is scripted.
MessageAnswer firstButton(MessageButtons buttons) {
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageAnswer::Yes
                                                                                     : MessageAnswer::Ok;
}

// The item of that name under `top`, if a learner can reach and pick it: every menu on the way
// (the top menu aside, which is never shown itself) visible and enabled.
forms::Menu* reachableItem(forms::Menu& top, const std::string& name) {
    forms::Menu* item = top.findItem(name);
    // findItem may return the top menu itself, which is not an item to pick. The item's own state
    // is judged by choosable(), the menus above it by the loop below.
    if (!item || item == &top || !item->choosable()) return nullptr;
    for (forms::Control* c = item->container(); c && c != &top; c = c->container())
        if (!c->visible() || !c->enabled()) return nullptr;
    return item;
}

// The virtual key and shift state that type `ch` on a US keyboard; 229 for an input method.
std::pair<int, int> keyFor(char16_t ch) {
    // Letter keys carry the upper-case code, so 'q' gives 81 without shift and 'Q' gives 81 with
    // it.
    if (ch >= u'a' && ch <= u'z') return {ch - u'a' + 'A', 0};
    if (ch >= u'A' && ch <= u'Z') return {ch, forms::kShiftMask};
    if (ch >= u'0' && ch <= u'9') return {ch, 0};
    switch (ch) {
        case u' ': return {32, 0};
        case u'\r': return {forms::kKeyEnter, 0};
        case u'\b': return {forms::kKeyBackspace, 0};
        case u',': return {188, 0};
        case u'.': return {190, 0};
        case u'-': return {189, 0};
        case u'\'': return {222, 0};
        case u'?': return {191, forms::kShiftMask};
        case u'!': return {'1', forms::kShiftMask};
        default: return {229, 0};
    }
}

}  // namespace

TestHost::TestHost(std::filesystem::path appFolder) : media_(clock_), appFolder_(std::move(appFolder)) {}

TestHost::~TestHost() = default;

// --- dialogs ---

std::vector<forms::Form*> TestHost::modalOpening() {
    // Counted before any handler runs, so a click in progress sees a changed number once the
    // dialog returns.
    ++modalsOpened_;
    const std::vector<forms::Form*> open = forms_;  // a handler may make or drop a form
    std::vector<forms::Form*> keyboardTakenFrom;
    for (forms::Form* form : open) {
        // A handler called for an earlier form may have dropped this one, so the pointer is looked
        // up in forms_ before it is used.
        if (std::find(forms_.begin(), forms_.end(), form) == forms_.end()) continue;
        if (hasKeyboard(*form)) {
            // Only forms that had the keyboard are noted. One that lost it earlier, to another
            // window or an outer dialog, does not get it back when this dialog closes.
            keyboardTakenFrom.push_back(form);
            withoutKeyboard_.push_back(form);
        }
        form->endPress();
        form->deactivate();
    }
    return keyboardTakenFrom;
}

void TestHost::modalClosed(const std::vector<forms::Form*>& keyboardTakenFrom) {
    // Compares addresses only, so a form destroyed while the dialog was open is not touched.
    for (const forms::Form* form : keyboardTakenFrom) std::erase(withoutKeyboard_, form);
}

MessageAnswer TestHost::messageBox(std::u16string_view text, std::u16string_view title, platform::MessageIcon icon,
                                   MessageButtons buttons) {
    const std::vector<forms::Form*> keyboardTakenFrom = modalOpening();
    // The call starts with the first button as its answer, and a scripted answer replaces it
    // below. The title is recorded both as passed and as shown, where an empty one becomes the
    // program's title.
    MessageBoxCall call{std::u16string(text), std::u16string(title),
                        title.empty() ? programTitle_ : std::u16string(title), icon, buttons, firstButton(buttons),
                        clock_.now()};
    forms::Ms wait = 0;
    if (!messageAnswers_.empty()) {
        const Answer a = messageAnswers_.front();
        messageAnswers_.pop_front();
        if (!offers(buttons, a.message))
            throw std::logic_error("scripted answer is not a button of the box \"" + text::ToUtf8(text) + "\"");
        call.answer = a.message;
        wait = a.advance_ms;
    }
    // A timer that fires during the wait may open another box and append its own entry, so this
    // call is found again by index. With an outer box at 0 and a nested one at 1, the outer call
    // still returns entry 0.
    const std::size_t slot = messageBoxes_.size();
    messageBoxes_.push_back(call);
    clock_.advance(wait);  // the box is open: timers tick
    modalClosed(keyboardTakenFrom);
    return messageBoxes_[slot].answer;
}

// An empty queue and a scripted nullopt both return no colour.
std::optional<forms::Color> TestHost::chooseColor(forms::Color initial) {
    const std::vector<forms::Form*> keyboardTakenFrom = modalOpening();
    ColorDialogCall call{initial, std::nullopt, clock_.now()};
    forms::Ms wait = 0;
    if (!colorAnswers_.empty()) {
        call.answer = colorAnswers_.front().color;
        wait = colorAnswers_.front().advance_ms;
        colorAnswers_.pop_front();
    }
    // Recorded before the clock moves, so dialogs opened by timers during the wait come after this
    // one in the list.
    colorDialogs_.push_back(call);
    clock_.advance(wait);
    modalClosed(keyboardTakenFrom);
    return call.answer;
}

// Unlike the message box, a pop-up does not go through modalOpening: the forms stay active and
// keep the keyboard, and modalsOpened_ does not change. Null means nothing was picked, from an
// empty queue or an empty scripted name.
forms::Menu* TestHost::choosePopupItem(forms::Menu& menu) {
    PopupCall call{menu.name(), {}, clock_.now()};
    forms::Ms wait = 0;
    forms::Menu* item = nullptr;
    if (!popupAnswers_.empty()) {
        const Answer a = popupAnswers_.front();
        popupAnswers_.pop_front();
        wait = a.advance_ms;
        if (!a.item.empty()) {
            // The item is judged as the menu opens, before the wait lets timers change anything.
            item = reachableItem(menu, a.item);
            if (!item) throw std::logic_error("pop-up menu " + menu.name() + " offers no item " + a.item);
            call.chosen = a.item;
        }
    }
    popups_.push_back(call);
    clock_.advance(wait);
    return item;
}

std::u16string TestHost::clipboardText(platform::ClipboardMode mode) const {
    return mode == platform::ClipboardMode::Selection ? selection_ : clipboard_;
}

void TestHost::setClipboardText(platform::ClipboardMode mode, std::u16string_view text) {
    (mode == platform::ClipboardMode::Selection ? selection_ : clipboard_) = text;
}

std::optional<platform::EditCommand> TestHost::chooseEditCommand(std::span<const platform::EditMenuItem> items) {
    EditMenuCall call{{}, std::nullopt, clock_.now()};
    // The offered items are copied because the span only refers to the caller's data.
    for (const platform::EditMenuItem& item : items) call.items.push_back({item.command, item.enabled});
    forms::Ms wait = 0;
    if (!editMenuAnswers_.empty()) {
        const Answer a = editMenuAnswers_.front();
        editMenuAnswers_.pop_front();
        wait = a.advance_ms;
        // A scripted answer without a command closes the menu with nothing chosen but still spends
        // its waiting time.
        if (a.command) {
            const auto offered = std::find_if(items.begin(), items.end(),
                                              [&](const auto& item) { return item.command == *a.command; });
            if (offered == items.end() || !offered->enabled)
                throw std::logic_error("the text box menu offers no enabled item for the scripted command");
            call.chosen = a.command;
        }
    }
    editMenus_.push_back(call);
    clock_.advance(wait);
    return call.chosen;
}

void TestHost::answerMessageBox(MessageAnswer answer, forms::Ms advance_ms) {
    // The four queues share one Answer type. Each of these methods fills its own field and the
    // delay, and the other fields are placeholders that the matching dialog does not read.
    messageAnswers_.push_back({answer, {}, {}, {}, advance_ms});
}

void TestHost::answerColor(std::optional<forms::Color> color, forms::Ms advance_ms) {
    colorAnswers_.push_back({MessageAnswer::Ok, color, {}, {}, advance_ms});
}

void TestHost::pickPopupItem(std::string itemName, forms::Ms advance_ms) {
    popupAnswers_.push_back({MessageAnswer::Ok, {}, std::move(itemName), {}, advance_ms});
}

void TestHost::pickEditCommand(std::optional<platform::EditCommand> command, forms::Ms advance_ms) {
    editMenuAnswers_.push_back({MessageAnswer::Ok, {}, {}, command, advance_ms});
}

// Zero once every scripted answer has been used, so a test can detect a dialog that did not
// appear.
std::size_t TestHost::pendingAnswers() const {
    return messageAnswers_.size() + colorAnswers_.size() + popupAnswers_.size() + editMenuAnswers_.size();
}

// --- desktop ---

platform::ServiceResult TestHost::openUrl(std::string_view url) {
    openedUrls_.emplace_back(url);
    return openUrlResult_;
}

platform::ServiceResult TestHost::startProgram(const std::filesystem::path& program) {
    startedPrograms_.push_back(program);
    return startResult_;
}

// --- mouse ---

forms::Form& TestHost::reachable(forms::Control& c) {
    if (!c.form()) throw std::logic_error(c.name() + " is on no form");
    if (!c.effectivelyVisible() || !c.effectivelyEnabled())
        throw std::logic_error(c.name() + " cannot be reached by the mouse: hidden or disabled");
    return *c.form();
}

// A mouse press gives the form its keyboard back, before the press itself is delivered. Moves and
// releases do not.
forms::Form& TestHost::pressable(forms::Control& c) {
    forms::Form& form = reachable(c);
    std::erase(withoutKeyboard_, &form);
    return form;
}

void TestHost::press(forms::Control& c, int button, int shift, forms::Twips x, forms::Twips y) {
    pressable(c).mouseDown(c, button, shift, x, y);
}

void TestHost::move(forms::Control& c, int buttons, int shift, forms::Twips x, forms::Twips y) {
    if (!c.form()) throw std::logic_error(c.name() + " is on no form");
    // While the form has captured the mouse, moves still arrive even if the control has since been
    // hidden or disabled. Without capture the control must be reachable.
    forms::Form& form = c.form()->captured() ? *c.form() : reachable(c);
    form.mouseMove(c, buttons, shift, x, y);
}

void TestHost::release(forms::Control& c, int button, int shift, forms::Twips x, forms::Twips y) {
    if (!c.form()) throw std::logic_error(c.name() + " is on no form");
    // No check of visibility here, so a press handler that hides or disables the control does not
    // prevent its release.
    c.form()->mouseUp(c, button, shift, x, y);
}

void TestHost::click(forms::Control& c, int button, int shift, forms::Twips x, forms::Twips y) {
    forms::Form& form = pressable(c);
    // Taken before the press, because a handler may destroy the control. The expired token then
    // shows that `c` must not be used again.
    const auto token = c.lifeToken();
    const int modals = modalsOpened_;
    form.mouseDown(c, button, shift, x, y);
    if (token.expired() || modalsOpened_ != modals) return;  // a box the press opened took the release
    form.mouseUp(c, button, shift, x, y);
}

// Sends press, release, double click and a second release. The sequence stops if the control dies
// or if a dialog opened by a press takes the following release.
void TestHost::doubleClick(forms::Control& c, int button, int shift, forms::Twips x, forms::Twips y) {
    forms::Form& form = pressable(c);
    const auto token = c.lifeToken();
    const int modals = modalsOpened_;
    form.mouseDown(c, button, shift, x, y);
    if (token.expired() || modalsOpened_ != modals) return;
    form.mouseUp(c, button, shift, x, y);
    if (token.expired()) return;
    // Counted afresh, so a box opened by the first release does not cancel the second press. If
    // that release raised the count from 3 to 4, only a change from 4 drops the last release.
    const int modalsBeforeSecondPress = modalsOpened_;
    form.dblClick(c, button);
    if (token.expired() || modalsOpened_ != modalsBeforeSecondPress) return;
    form.mouseUp(c, button, shift, x, y);
}

void TestHost::clickNode(forms::TreeView& tree, int index) {
    forms::TreeNode& node = tree.node(index);
    click(tree);
    // The tree gets its ordinary press and release first, then the node event.
    tree.form()->nodeClick(tree, node);
}

void TestHost::pick(forms::ListControl& list, int index) {
    if (index < 0 || index >= list.listCount())
        throw std::logic_error(list.name() + " has no item " + std::to_string(index) + " to pick");
    forms::Form& form = pressable(list);
    const auto token = list.lifeToken();
    const int modals = modalsOpened_;
    form.mouseDown(list, forms::kLeftButton, 0, 0, 0);
    if (token.expired() || modalsOpened_ != modals) return;
    // The selection changes between press and release, so its handlers run while the button is
    // still down. If one opens a box or destroys the list, the release is left out.
    list.setListIndex(index);
    if (token.expired() || modalsOpened_ != modals) return;
    form.mouseUp(list, forms::kLeftButton, 0, 0, 0);
}

// --- windows ---

void TestHost::activateOtherWindow(forms::Form& form) {
    // Listed only if not there already, so repeated calls add no duplicates. deactivate is sent
    // either way.
    if (hasKeyboard(form)) withoutKeyboard_.push_back(&form);
    form.deactivate();
}

bool TestHost::hasKeyboard(const forms::Form& form) const {
    return std::find(withoutKeyboard_.begin(), withoutKeyboard_.end(), &form) == withoutKeyboard_.end();
}

// --- keyboard ---

void TestHost::keyDown(forms::Form& form, int keyCode, int shift) {
    if (hasKeyboard(form)) form.keyDown(keyCode, shift);
}

void TestHost::keyPress(forms::Form& form, int keyAscii) {
    if (hasKeyboard(form)) form.keyPress(keyAscii);
}

void TestHost::keyUp(forms::Form& form, int keyCode, int shift) {
    if (hasKeyboard(form)) form.keyUp(keyCode, shift);
}

// The keyboard is checked once, before the key goes down. Then keyDown, an optional keyPress and
// keyUp follow in that order.
void TestHost::pressKey(forms::Form& form, int keyCode, int shift) {
    if (!hasKeyboard(form)) return;
    form.keyDown(keyCode, shift);
    int ascii = 0;
    const bool ctrl = (shift & forms::kCtrlMask) != 0;
    // With Ctrl a letter becomes its control code: C is 67 - 65 + 1 = 3. Otherwise it gives 67
    // with Shift and 99 without. A result of 0 means no keyPress is sent, as for arrow or function
    // keys.
    if (keyCode >= 'A' && keyCode <= 'Z' && ctrl) ascii = keyCode - 'A' + 1;
    else if (keyCode >= 'A' && keyCode <= 'Z') ascii = (shift & forms::kShiftMask) ? keyCode : keyCode - 'A' + 'a';
    else if (ctrl) ascii = 0;  // Ctrl with any other key types nothing
    else if ((keyCode >= '0' && keyCode <= '9') || keyCode == 32 || keyCode == forms::kKeyEnter ||
             keyCode == forms::kKeyBackspace || keyCode == 27 || keyCode == 9)
        ascii = keyCode;
    if (ascii) form.keyPress(ascii);
    form.keyUp(keyCode, shift);
}

void TestHost::typeText(forms::Form& form, std::u16string_view text) {
    if (!hasKeyboard(form)) return;
    for (char16_t ch : text) {
        const auto [key, shift] = keyFor(ch);
        form.keyDown(key, shift);
        // The form receives the character itself, while the key code only accompanies it. An
        // ideograph therefore arrives whole between a keyDown and a keyUp of 229.
        form.keyPress(ch);
        form.keyUp(key, shift);
    }
}

}  // namespace testing
