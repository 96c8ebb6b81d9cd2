#include "platform/qt/form_view.h"
// Input routing: Qt's mouse, keys, input-method text and tooltip requests on the widgets, turned
// into the model's events, and the picks and caret moves the stock widgets make themselves.

#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QTreeView>

#include "platform/forms/controls.h"
#include "platform/qt/control_painter.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/editor_selection.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/pixels.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/tree_model.h"

namespace qthost {
namespace {

using forms::Kind;

// Where a caret key acts natively once the model has seen it: the editor, list or tree with the
// focus. A combo box keeps its caret where the model types, so only its item keys act.
bool actsNatively(Kind kind, int vk) {
    if (!isNavigationKey(vk)) return false;
    switch (kind) {
        case Kind::TextBox:
        case Kind::ListBox:
        case Kind::TreeView: return true;
        case Kind::ComboBox: return vk == 33 || vk == 34 || vk == 38 || vk == 40;
        default: return false;
    }
}

// Mouse input the stock widget also carries out after the model has seen it: pressing a button,
// placing the caret, picking an item, opening a node.
bool mouseActsNatively(Kind kind, QEvent::Type type, Qt::MouseButton button) {
    switch (kind) {
        // The model pastes and opens the context menu (TextBox), and the right button moves no caret.
        case Kind::TextBox: return button != Qt::MiddleButton && button != Qt::RightButton;
        case Kind::Button:
        case Kind::CheckBox:
        case Kind::OptionButton:
        case Kind::ListBox:
        case Kind::ComboBox:
        case Kind::TreeView: return true;
        default: return type == QEvent::MouseMove && kind == Kind::MediaView;
    }
}

}  // namespace

// --- input ---

bool FormView::eventFilter(QObject* watched, QEvent* event) {
    auto it = owners_.find(watched);
    if (it == owners_.end()) return false;
    forms::Control& owner = *it->second;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: return onMouse(owner, event);
        // A key the focused widget leaves alone goes on to its parents: the model saw it already.
        case QEvent::KeyPress: return firstToSeeKeys(watched) ? onKeyPress(owner, event) : true;
        case QEvent::KeyRelease: return firstToSeeKeys(watched) ? onKeyRelease(event) : true;
        case QEvent::InputMethod: return onInputMethod(event);
        case QEvent::ToolTip: return onToolTip(owner, event);
        case QEvent::ContextMenu: return true;
        case QEvent::Paint:
            if (watched == window_ && !painted_) {
                painted_ = true;
                host_.windowPainted(*this);
            }
            return false;
        case QEvent::Close:
            if (watched != window_) return false;
            // The system's close request unloads the form, as the close box does.
            event->ignore();
            host_.dispatch([this] { form_.unload(); });
            return true;
        case QEvent::WindowDeactivate:
            // Keys released from now on go to another window: the form lets go of what it holds.
            if (watched == window_) host_.dispatch([this] { form_.deactivate(); });
            return false;
        case QEvent::WindowStateChange:
            if (watched == window_ && !syncing_) {
                const auto state = window_->isMinimized() ? forms::WindowState::Minimized : forms::WindowState::Normal;
                if (form_.windowState() != state) host_.dispatch([this, state] { form_.setWindowState(state); });
            }
            return false;
        default: return false;
    }
}

bool FormView::onMouse(forms::Control& owner, QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    QWidget* ref = widget(owner);
    if (!ref) return false;
    const QPointF local = ref->mapFromGlobal(mouse->globalPosition());
    forms::Control* target = &owner;
    if (owner.isContainer()) {
        if (forms::Control* hit = lightweightAt(owner, local)) target = hit;
    }
    // A disabled control is deaf to the mouse, as on the system the programs were made for; Qt
    // hands its events to this filter all the same. A press already under way still ends.
    if (!target->effectivelyEnabled() && !form_.captured()) return true;
    const forms::Twips x = toTwips(local.x()) - (target != &owner ? target->left() : 0);
    const forms::Twips y = toTwips(local.y()) - (target != &owner ? target->top() : 0);
    const int shift = shiftMask(mouse->modifiers());
    const Kind kind = owner.kind();
    const QEvent::Type type = event->type();
    const bool native = mouseActsNatively(kind, type, mouse->button());
    const auto ownerLife = owner.lifeToken();
    const auto targetLife = target->lifeToken();
    auto alive = [&] { return !ownerLife.expired() && !targetLife.expired(); };

    if (type == QEvent::MouseMove) {
        if (owner.isContainer()) {
            const forms::Control& shown = target->mousePointer() == forms::MousePointer::Default ? owner : *target;
            if (shown.mousePointer() == forms::MousePointer::Default) ref->unsetCursor();
            else ref->setCursor(cursorFor(shown));
        }
        const int buttons = mouseButtons(mouse->buttons());
        host_.dispatch([&] {
            if (alive()) form_.mouseMove(*target, buttons, shift, x, y);
        });
        return !native;
    }

    const int button = mouseButton(mouse->button());
    if (button == 0) return true;
    int node = 0;
    if (kind == Kind::TreeView) {
        auto* view = static_cast<QTreeView*>(ref);
        const QPoint at = view->viewport()->mapFromGlobal(mouse->globalPosition().toPoint());
        const QModelIndex item = view->indexAt(at);
        if (item.isValid() && view->visualRect(item).contains(at)) node = TreeModel::nodeNumber(item);
    }

    switch (type) {
        case QEvent::MouseButtonPress: {
            pressedNode_ = node;
            // The middle button pastes where it is pressed: the caret goes there, as the left
            // button's press puts it natively.
            auto* box = kind == Kind::TextBox && button == forms::kMiddleButton ? static_cast<forms::TextBox*>(&owner)
                                                                                 : nullptr;
            const int caret = box ? caretAt(ref, mouse->globalPosition(), box->text()) : 0;
            host_.dispatch([&] {
                if (!alive()) return;
                form_.mouseDown(*target, button, shift, x, y);
                if (box && alive() && form_.captured() == box) box->setSelStart(caret);
            });
            break;
        }
        case QEvent::MouseButtonDblClick:
            pressedNode_ = 0;
            host_.dispatch([&] {
                if (alive()) form_.dblClick(*target, button);
            });
            break;
        case QEvent::MouseButtonRelease: {
            const int clickedNode = node != 0 && node == pressedNode_ ? node : 0;
            pressedNode_ = 0;
            host_.dispatch([&] {
                if (!alive()) return;
                form_.mouseUp(*target, button, shift, x, y);
                if (clickedNode == 0 || button != forms::kLeftButton || ownerLife.expired()) return;
                auto& tree = static_cast<forms::TreeView&>(owner);
                if (clickedNode <= tree.nodeCount()) form_.nodeClick(tree, tree.node(clickedNode));
            });
            break;
        }
        default: break;
    }
    return !native;
}

bool FormView::firstToSeeKeys(const QObject* watched) const {
    // Qt gives a key to the window's focus widget first: the first of ours from there up.
    for (const QWidget* w = window_->focusWidget(); w; w = w->parentWidget())
        if (owners_.count(w)) return watched == w;
    return watched == window_;
}

bool FormView::onKeyPress(forms::Control& owner, QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    const int vk = virtualKey(*key);
    const int ch = typedCharacter(*key);
    const int shift = shiftMask(key->modifiers());
    const Kind kind = owner.kind();
    const auto life = owner.lifeToken();
    host_.dispatch([&] {
        if (vk != 0) form_.keyDown(vk, shift);
        if (ch != 0) form_.keyPress(ch);
    });
    if (life.expired() || form_.activeControl() != &owner) return true;
    return !actsNatively(kind, vk);  // the model edits the text, clipboard keys included
}

bool FormView::onKeyRelease(QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat()) return true;  // a held key repeats KeyDown and KeyPress only
    const int vk = virtualKey(*key);
    const int shift = shiftMask(key->modifiers());
    if (vk != 0) host_.dispatch([&] { form_.keyUp(vk, shift); });
    return true;
}

bool FormView::onInputMethod(QEvent* event) {
    auto* input = static_cast<QInputMethodEvent*>(event);
    const QString committed = input->commitString();
    if (!committed.isEmpty()) {
        // Each character as Windows delivers input-method text: the process key, the character.
        host_.dispatch([&] {
            for (const QChar ch : committed) {
                form_.keyDown(kImeProcessKey, 0);
                form_.keyPress(ch.unicode());
                form_.keyUp(kImeProcessKey, 0);
            }
        });
        input->setCommitString(QString());
    }
    return false;  // the editor still shows the composition under way
}

bool FormView::onToolTip(forms::Control& owner, QEvent* event) {
    if (!owner.isContainer()) return false;
    auto* help = static_cast<QHelpEvent*>(event);
    QWidget* ref = widget(owner);
    const forms::Control* hit = lightweightAt(owner, help->pos());
    const forms::Control& shown = hit ? *hit : owner;
    if (shown.toolTipText().empty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), toQString(shown.toolTipText()), ref);
    }
    return true;
}

void FormView::picked(forms::ListControl& list, int row) {
    if (syncing_ || row < 0) return;
    const auto life = list.lifeToken();
    host_.dispatch([&] {
        if (!life.expired()) list.setListIndex(row);  // raises the list's Click
    });
}

void FormView::readSelection(forms::Control& c) {
    if (syncing_) return;
    auto& box = static_cast<forms::TextBox&>(c);
    const Selection shown = shownSelection(widget(c), box.text());
    if (shown.start == box.selStart() && shown.length == box.selLength()) return;
    const auto life = c.lifeToken();
    host_.dispatch([&] {
        if (life.expired()) return;
        box.setSelStart(shown.start);
        box.setSelLength(shown.length);
    });
}

}  // namespace qthost
