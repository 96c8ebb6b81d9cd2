/*
 * Makes Qt widgets on demand for the model's controls and copies the model's state into them, for
 * most properties only where the two differ. syncControl sends the form to syncWindow, turns a
 * lightweight control into a repaint of its container, and gives a windowed control its widget
 * before its place, colours and content. widgets_, owners_ and players_ are filled as widgets are
 * made and emptied by dropWidget, so they must change together. The updates make Qt emit signals
 * that lead back to picked and readSelection, which ignore them only while syncing_ is set.
 * restack and placeVideos work on widgets already placed, and placeVideos also reads their
 * stacking order.
 */
#include "platform/qt/form_view.h"
// Widget sync: the widgets made for the model's windowed controls, kept like their controls, and
// the window and the focus.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "platform/forms/controls.h"
#include "platform/media/media_player.h"
#include "platform/qt/control_painter.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/editor_selection.h"
#include "platform/qt/font_map.h"
#include "platform/qt/pixels.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_player_backend.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/text_positions.h"
#include "platform/qt/tree_model.h"
#include "platform/qt/video_view.h"

namespace qthost {
namespace {

using forms::Kind;

void applyColors(QWidget& w, const forms::Control& c) {
    // Starts from the widget's own palette, so the roles not set here keep their colours.
    QPalette palette = w.palette();
    const QColor fore = toQColor(c.foreColor());
    const QColor back = toQColor(c.backColor());
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, back);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, fore);
    // setColor without a group writes every group, the disabled one too, so the button's disabled
    // text colour has to be set after the loops above.
    if (const auto* button = dynamic_cast<const forms::Button*>(&c))
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, toQColor(button->disabledForeColor()));
    if (w.palette() != palette) w.setPalette(palette);
}

QStringList itemsOf(const forms::ListControl& list) {
    QStringList items;
    for (int i = 0; i < list.listCount(); ++i) items << toQString(list.list(i));
    return items;
}

// Compares texts in order. The caller refills the widget only on a difference, because clearing it
// would also lose the selection and the scroll position.
bool sameItems(const QStringList& items, const QListWidget& w) {
    if (w.count() != items.size()) return false;
    for (int i = 0; i < w.count(); ++i)
        if (w.item(i)->text() != items[i]) return false;
    return true;
}

bool sameItems(const QStringList& items, const QComboBox& w) {
    if (w.count() != items.size()) return false;
    for (int i = 0; i < w.count(); ++i)
        if (w.itemText(i) != items[i]) return false;
    return true;
}

QPlainTextEdit* asPlainEdit(QWidget* w) { return qobject_cast<QPlainTextEdit*>(w); }

// Takes positions in the editor's document, not in the model's text. The first setPosition moves
// both ends of the cursor and the second only the caret: anchor 2 and position 5 select the
// characters 2 to 4, with the caret after them.
void setPlainEditCaret(QPlainTextEdit& edit, int anchor, int position) {
    QTextCursor cursor = edit.textCursor();
    if (cursor.anchor() == anchor && cursor.position() == position) return;
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

}  // namespace

// --- building widgets ---

QWidget* FormView::ensureWidget(forms::Control& c) {
    // The form maps to the window, which ends the climb through the containers below.
    if (&c == &form_) return window_;
    if (auto it = widgets_.find(&c); it != widgets_.end()) return it->second;
    if (!c.isWindowed() || !c.container()) return nullptr;
    // Makes the missing widgets of all containers on the way up, outermost first, because a widget
    // needs its parent when it is constructed. Visibility is not checked here; syncControl does
    // that before it calls.
    QWidget* parent = ensureWidget(*c.container());
    if (!parent) return nullptr;
    QWidget* w = makeWidget(c, parent);
    widgets_[&c] = w;
    return w;
}

// One control can own several parts: a scrolling widget gets its mouse events on its viewport and
// its keys on itself, so both are adopted and lead to the same control.
void FormView::adopt(QObject* part, forms::Control& c) {
    owners_[part] = &c;
    part->installEventFilter(this);
    if (auto* w = qobject_cast<QWidget*>(part)) {
        // Without tracking, Qt sends moves only while a button is down, and the model would miss
        // the others.
        w->setMouseTracking(true);
        w->setFocusPolicy(Qt::NoFocus);  // the model decides who has the focus
        w->setContextMenuPolicy(Qt::PreventContextMenu);
        // A drop would put text into an editor without passing through the model.
        w->setAcceptDrops(false);
    }
}

// Builds the widget and its connections but sets no state; syncControl does that next. The lambdas
// hold the control by reference, so dropWidget must run before the control is gone.
QWidget* FormView::makeWidget(forms::Control& c, QWidget* parent) {
    QWidget* w = nullptr;
    switch (c.kind()) {
        case Kind::PictureBox:
        case Kind::Frame: w = new ContainerWidget(c, host_.pictures(), parent); break;
        case Kind::Button: w = new ButtonWidget(c, host_.pictures(), parent); break;
        case Kind::CheckBox: w = new CheckWidget(parent); break;
        case Kind::OptionButton: {
            auto* option = new OptionWidget(parent);
            option->setAutoExclusive(false);  // the model keeps the group
            w = option;
            break;
        }
        case Kind::TextBox: {
            if (static_cast<forms::TextBox&>(c).multiLine()) {
                auto* edit = new QPlainTextEdit(parent);
                edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                edit->setTabChangesFocus(false);
                edit->document()->setDocumentMargin(1);
                // One move of the caret can raise both signals. readSelection returns when the
                // model already agrees, so the second changes nothing.
                QObject::connect(edit, &QPlainTextEdit::cursorPositionChanged, edit, [this, &c] { readSelection(c); });
                QObject::connect(edit, &QPlainTextEdit::selectionChanged, edit, [this, &c] { readSelection(c); });
                adopt(edit->viewport(), c);
                w = edit;
            } else {
                auto* line = new QLineEdit(parent);
                line->setTextMargins(0, 0, 0, 0);
                QObject::connect(line, &QLineEdit::cursorPositionChanged, line, [this, &c] { readSelection(c); });
                QObject::connect(line, &QLineEdit::selectionChanged, line, [this, &c] { readSelection(c); });
                w = line;
            }
            break;
        }
        case Kind::ListBox: {
            auto* list = new QListWidget(parent);
            auto& model = static_cast<forms::ListBox&>(c);
            // The selection, not the current row: a list that takes the focus makes a row current
            // without selecting it, and that is no pick.
            QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this, list, &model] {
                const QList<QListWidgetItem*> selected = list->selectedItems();
                // Clearing the list or its selection raises the signal too, with nothing selected,
                // and that is not passed on as a pick.
                if (!selected.isEmpty()) picked(model, list->row(selected.front()));
            });
            adopt(list->viewport(), c);
            w = list;
            break;
        }
        case Kind::ComboBox: {
            auto* combo = new ComboWidget(parent);
            combo->setEditable(true);
            // Enter in an editable combo would otherwise add the typed text as an item, and a
            // completer would extend the text, both unknown to the model.
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);
            auto& model = static_cast<forms::ComboBox&>(c);
            // activated comes only from the user's choice, and also when the same row is chosen
            // again, which currentIndexChanged would not report.
            QObject::connect(combo, &QComboBox::activated, combo, [this, &model](int row) { picked(model, row); });
            combo->dropDownOpening = [this] { host_.dispatch([this] { form_.endPress(); }); };
            // The line edit exists only once the combo is editable, so this must follow
            // setEditable.
            adopt(combo->lineEdit(), c);
            w = combo;
            break;
        }
        case Kind::TreeView: {
            auto* tree = new QTreeView(parent);
            tree->setHeaderHidden(true);
            tree->setUniformRowHeights(true);  // every node has the same font and picture size
            auto& model = static_cast<forms::TreeView&>(c);
            // setModel gives the view a new selection model, so the connection below has to come
            // after it. The tree is the TreeModel's parent and deletes it.
            tree->setModel(new TreeModel(model, host_.pictures(), tree));
            // The keys move the selection without loading anything; only a click on a node does.
            QObject::connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, tree, [this, tree, &model] {
                const QModelIndexList selected = tree->selectionModel()->selectedIndexes();
                if (syncing_ || selected.isEmpty()) return;
                const int index = TreeModel::nodeNumber(selected.front());
                const auto life = model.lifeToken();
                host_.dispatch([&] {
                    // The node is looked up by number inside the dispatch, with the control's life
                    // and the node count checked at that moment. Numbers run from 1 to nodeCount.
                    if (!life.expired() && index >= 1 && index <= model.nodeCount()) model.select(model.node(index));
                });
            });
            adopt(tree->viewport(), c);
            w = tree;
            break;
        }
        case Kind::MediaView: {
            w = new QWidget(parent);
            w->setAutoFillBackground(true);
            // The layout stays empty until syncMediaView adds the video view; placeVideos then
            // fits the picture by changing these margins. The filled background shows wherever no
            // picture lies.
            auto* layout = new QVBoxLayout(w);
            layout->setContentsMargins(0, 0, 0, 0);
            break;
        }
        default: w = new QWidget(parent); break;
    }
    adopt(w, c);
    return w;
}

// Children go first: deleting a container's widget deletes its child widgets too, and entries left
// in widgets_ and owners_ would then point at freed objects.
void FormView::dropWidgets(const forms::Control& c) {
    for (const forms::Control* child : c.windowedChildren()) dropWidgets(*child);
    dropWidget(c);
}

void FormView::dropWidget(const forms::Control& c) {
    auto it = widgets_.find(&c);
    if (it == widgets_.end()) return;
    QWidget* w = it->second;
    widgets_.erase(it);
    // Takes out all the control's parts at once: the widget, its viewport or line edit, its video
    // view. Events that still reach them, such as those from hide() below, then pass the filter
    // without touching the model.
    std::erase_if(owners_, [&](const auto& entry) { return entry.second == &c; });
    restack_.erase(&c);
    std::erase(players_, &c);
    // Container and button widgets were given the control itself when made, and they live on until
    // the deferred delete, so they let go of it here.
    if (auto* container = dynamic_cast<ContainerWidget*>(w)) container->detach();
    if (auto* button = dynamic_cast<ButtonWidget*>(w)) button->detach();
    // The video view is a child of this widget and dies with it, so the backend is taken off it
    // while it still exists.
    if (c.kind() == Kind::MediaView) {
        if (auto* player = dynamic_cast<const media::MediaPlayer*>(&c))
            if (auto* backend = QtPlayerBackend::from(const_cast<media::MediaPlayer*>(player)->backend()))
                backend->setVideoOutput(nullptr);
    }
    w->disconnect();
    w->hide();
    w->deleteLater();  // it may be in the middle of its own event
}

void FormView::syncControl(forms::Control& c) {
    if (&c == &form_) {
        syncWindow();
        return;
    }
    if (c.isLightweight()) {
        repaintContainerOf(c);
        return;
    }
    if (!c.isWindowed()) return;
    const bool shown = shownByFlags(c);
    forms::Control& container = *c.container();
    if (shown && !widget(container)) syncControl(container);  // shown in this same pass: its widget first
    // Looked up only after the container's sync, since showing the container may already have made
    // this widget through reveal.
    QWidget* w = widget(c);
    if (!w) {
        // Made when the control and its containers are all shown by their flags.
        if (!shown) return;
        w = ensureWidget(c);
        if (!w) return;
    } else if (!widget(container)) {
        dropWidgets(c);  // moved into a container not shown: made again when that shows
        return;
    }
    // Read before any change below, because setParent hides the widget. The last step compares
    // against it to tell whether a container has only now come into view.
    const bool wasShown = w->isVisible();
    if (c.kind() == Kind::TextBox) syncTextBox(c, w);

    QWidget* parent = widget(*c.container());
    // setParent moves the widget to 0,0 and hides it, so the geometry and the visibility are set
    // after it.
    if (parent && w->parentWidget() != parent) w->setParent(parent);
    const QRect place = controlRect(c);
    if (w->geometry() != place) w->setGeometry(place);
    w->setEnabled(c.enabled());
    const QFont font = toQFont(c.font());
    if (w->font() != font) w->setFont(font);
    applyColors(*w, c);
    w->setToolTip(toQString(c.toolTipText()));
    if (c.mousePointer() == forms::MousePointer::Default) w->unsetCursor();
    else w->setCursor(cursorFor(c));

    switch (c.kind()) {
        case Kind::Button: static_cast<QPushButton*>(w)->setText(toQString(c.caption())); break;
        case Kind::CheckBox: {
            auto* check = static_cast<QCheckBox*>(w);
            const int value = static_cast<forms::CheckBox&>(c).value();
            check->setText(toQString(c.caption()));
            // Values 0, 1 and 2 become unchecked, checked and partially checked. The third state
            // is allowed only while the value is 2, so from 0 or 1 the widget's own click just
            // toggles between two states.
            check->setTristate(value == 2);
            check->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
            break;
        }
        case Kind::OptionButton: {
            auto* option = static_cast<QRadioButton*>(w);
            option->setText(toQString(c.caption()));
            // Setting false works because autoExclusive is off: Qt does not let the checked button
            // of an exclusive group be unchecked directly.
            option->setChecked(static_cast<forms::OptionButton&>(c).value());
            break;
        }
        case Kind::ListBox: {
            auto& model = static_cast<forms::ListBox&>(c);
            auto* list = static_cast<QListWidget*>(w);
            const QStringList items = itemsOf(model);
            if (!sameItems(items, *list)) {
                list->clear();
                list->addItems(items);
            }
            if (list->currentRow() != model.listIndex()) list->setCurrentRow(model.listIndex());
            // Qt keeps the current row and the selection apart, so with a listIndex of -1 the
            // highlight is removed even when the current row already agrees.
            if (model.listIndex() < 0) list->clearSelection();
            list->setFrameShape(c.borderStyle() == forms::BorderStyle::Single ? QFrame::StyledPanel : QFrame::NoFrame);
            break;
        }
        case Kind::ComboBox: {
            auto& model = static_cast<forms::ComboBox&>(c);
            auto* combo = static_cast<QComboBox*>(w);
            const QStringList items = itemsOf(model);
            // The order from here on matters. Filling an empty combo makes row 0 current, so the
            // index is set after it; setting the index writes that item's text into the editor, so
            // the model's text follows; setting the text moves the caret, so the selection comes
            // last. With listIndex -1 and text "ab", row 0 is undone and "ab" remains.
            if (!sameItems(items, *combo)) {
                combo->clear();
                combo->addItems(items);
            }
            if (combo->currentIndex() != model.listIndex()) combo->setCurrentIndex(model.listIndex());
            const QString text = toQString(model.text());
            if (combo->currentText() != text) combo->setEditText(text);
            if (QLineEdit* edit = combo->lineEdit()) {
                if (model.selLength() > 0) edit->setSelection(model.selStart(), model.selLength());
                else edit->setCursorPosition(model.selStart());
            }
            break;
        }
        case Kind::TreeView: syncTree(c, w); break;
        case Kind::MediaView: syncMediaView(c, w); break;
        case Kind::PictureBox:
        case Kind::Frame: w->update(); break;
        default: break;
    }
    // Own flag only: a control placed outside its container's visible area stays a shown widget,
    // so it can still take the focus and the keys.
    w->setVisible(c.visible());
    // Only noted here, so that a container with many changed children can be restacked once.
    restack_.insert(c.container());
    // The controls inside a container just shown may not have changed themselves, so no sync of
    // their own would make their widgets; reveal does.
    if (c.isContainer() && !building_ && !wasShown && shownByFlags(c)) reveal(c);
}

// Takes w by reference: when MultiLine no longer fits the kind of editor, the widget is replaced,
// and the caller goes on to place and show the new one.
void FormView::syncTextBox(forms::Control& c, QWidget*& w) {
    auto& box = static_cast<forms::TextBox&>(c);
    if (box.multiLine() != (asPlainEdit(w) != nullptr)) {
        dropWidget(c);
        w = ensureWidget(c);
    }
    const bool border = c.borderStyle() == forms::BorderStyle::Single;
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        const QString text = toQString(box.text());
        // setText moves the caret to the end, so equal text is left alone and the selection is
        // compared only afterwards.
        if (line->text() != text) line->setText(text);
        line->setFrame(border);
        const Selection shown = shownSelection(w, box.text());
        // A selection that already agrees is not set again, as that would move the caret to its
        // end.
        if (shown.start != box.selStart() || shown.length != box.selLength()) {
            if (box.selLength() > 0) line->setSelection(box.selStart(), box.selLength());
            else line->setCursorPosition(box.selStart());
        }
    } else if (auto* edit = asPlainEdit(w)) {
        const QString text = withQtLineBreaks(box.text());
        // setPlainText resets the caret and the undo history, so it runs only on a difference and
        // before the caret is set. The caret positions are converted from the model's text to the
        // text shown, whose line breaks are Qt's.
        if (edit->toPlainText() != text) edit->setPlainText(text);
        edit->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
        setPlainEditCaret(*edit, shownPosition(box.text(), box.selStart()),
                          shownPosition(box.text(), box.selStart() + box.selLength()));
    }
}

void FormView::syncTree(forms::Control& c, QWidget* w) {
    auto& tree = static_cast<forms::TreeView&>(c);
    auto* view = static_cast<QTreeView*>(w);
    auto* model = static_cast<TreeModel*>(view->model());
    // The nodes are brought up to date first, so that the index looked up next belongs to the tree
    // as it now stands.
    model->sync();
    const QModelIndex selected = model->indexOf(tree.selectedItem());
    if (view->currentIndex() != selected) {
        view->setCurrentIndex(selected);
        // Scrolls only when the selection changed; doing it on every sync would undo the user's
        // own scrolling. scrollTo also expands the closed parents of the node.
        if (selected.isValid()) view->scrollTo(selected);
    }
}

void FormView::syncMediaView(forms::Control& c, QWidget* w) {
    // The picture goes to a video view from the first time the player's place is shown, with its
    // containers; players that are never shown (the audio-only ones, the hidden pages') get none.
    // While the program starts the surface waits for the first frame.
    if (!shownByFlags(c) || host_.startUpHold().holding() || w->findChild<VideoView*>()) return;
    auto* player = dynamic_cast<media::MediaPlayer*>(&c);
    QtPlayerBackend* backend = player ? QtPlayerBackend::from(player->backend()) : nullptr;
    // A control that is no MediaPlayer, or whose backend is of another kind, keeps its plain
    // background.
    if (!backend) return;
    auto* video = new VideoView(w);
    w->layout()->addWidget(video);
    // The findChild test above lets this run once per widget, so a player is listed once, until
    // dropWidget takes it out.
    players_.push_back(&c);
    backend->setVideoOutput(video);
    adopt(video, c);
}

void FormView::placeVideos() {
    for (const forms::Control* player : players_) {
        QWidget* w = widget(*player);
        auto* video = w ? w->findChild<VideoView*>() : nullptr;
        if (!video) continue;
        // What of the player's place its containers show and no control stacked above it covers,
        // in the player's own pixels. A cover across a whole side trims that side (the subtitle
        // strips over the foot of the video page's player); any other cover hides the surface.
        QRect shown = w->rect();
        bool hidden = false;
        // Climbs from the player to the window. Each level first clips to the holder's area, then
        // takes off what the siblings in front of this branch cover.
        for (const QWidget* below = w; below != window_ && below->parentWidget() && !hidden;
             below = below->parentWidget()) {
            const QWidget* holder = below->parentWidget();
            // The holder's origin in the player's pixels is usually negative: with the player 50
            // pixels from the holder's left edge, it is -50.
            shown &= QRect(w->mapFrom(holder, QPoint()), holder->size());
            const QObjectList& stack = holder->children();  // back to front
            for (qsizetype i = stack.indexOf(const_cast<QWidget*>(below)) + 1; i < stack.size(); ++i) {
                const auto* above = qobject_cast<const QWidget*>(stack[i]);
                // Layouts and other plain objects are in the child list too, and hidden widgets or
                // separate windows cover nothing.
                if (!above || above->isWindow() || !above->isVisible()) continue;
                const QRect cover = QRect(w->mapFrom(holder, above->pos()), above->size()) & shown;
                if (cover.isEmpty()) continue;
                // The cover is already cut to the shown area, so a wider strip still matches both
                // sides. In a player of 400 by 300, a full-width strip from y 260 down has bottom
                // 299, as shown has, so shown ends at 259 and the bottom margin becomes 40. A
                // cover over everything leaves an empty rectangle, which counts as hidden.
                if (cover.left() == shown.left() && cover.right() == shown.right()) {
                    if (cover.top() == shown.top()) shown.setTop(cover.bottom() + 1);
                    else if (cover.bottom() == shown.bottom()) shown.setBottom(cover.top() - 1);
                    else hidden = true;
                } else if (cover.top() == shown.top() && cover.bottom() == shown.bottom()) {
                    if (cover.left() == shown.left()) shown.setLeft(cover.right() + 1);
                    else if (cover.right() == shown.right()) shown.setRight(cover.left() - 1);
                    else hidden = true;
                } else {
                    // A cover at a corner or in the middle leaves no single rectangle, so the
                    // surface is hidden as a whole.
                    hidden = true;
                }
                if (hidden || shown.isEmpty()) break;
            }
        }
        hidden = hidden || shown.isEmpty();
        if (!hidden) {
            const QRect whole = w->rect();
            w->layout()->setContentsMargins(shown.left() - whole.left(), shown.top() - whole.top(),
                                            whole.right() - shown.right(), whole.bottom() - shown.bottom());
        }
        // isVisibleTo asks about the view's own state even while the window or a container is
        // hidden, so nothing is switched needlessly.
        if (video->isVisibleTo(w) == hidden) video->setVisible(!hidden);
    }
}

void FormView::syncWindow() {
    Qt::WindowFlags flags = Qt::Window;
    if (form_.borderless()) flags |= Qt::FramelessWindowHint;
    if (form_.alwaysOnTop()) flags |= Qt::WindowStaysOnTopHint;
    if (!form_.showInTaskbar()) flags |= Qt::Tool;
    // Changing the flags hides the window, so it is done only on the first pass or when they
    // differ.
    if (!appliedFlags_ || *appliedFlags_ != flags) {
        window_->setWindowFlags(flags);  // hides the window; shown again below
        appliedFlags_ = flags;
    }
    const QString title = toQString(form_.caption());
    if (window_->windowTitle() != title) window_->setWindowTitle(title);
    const QRect place = pixelRect(form_.left(), form_.top(), form_.width(), form_.height());
    if (window_->pos() != place.topLeft()) window_->move(place.topLeft());
    // A form with no width or height still gets a window of one pixel each way.
    const QSize size(std::max(1, place.width()), std::max(1, place.height()));
    if (window_->size() != size) window_->resize(size);
    window_->update();

    if (!form_.visible()) {
        if (window_->isVisible()) window_->hide();
        raiseOnSync_ = false;
        return;
    }
    // Read after the flags were applied: a window they have just hidden counts as not shown and is
    // shown again.
    const bool wasShown = window_->isVisible();
    if (form_.windowState() == forms::WindowState::Minimized) {
        if (!window_->isMinimized()) window_->showMinimized();
    } else if (window_->isMinimized()) {
        window_->showNormal();
    } else if (!wasShown) {
        window_->show();
    }
    if (raiseOnSync_) {
        if (wasShown) window_->raise();  // a window shown anew is on top already
        window_->activateWindow();
        raiseOnSync_ = false;
    }
}

void FormView::syncFocus() {
    if (!window_->isVisible()) return;
    forms::Control* active = form_.activeControl();
    QWidget* target = active ? widget(*active) : nullptr;
    // With no active control, or one whose widget is missing or hidden, the window itself takes
    // the focus, so keys still reach the event filter.
    if (!target || !target->isVisible()) target = window_;
    // setFocus hands the focus on to a proxy, and focusWidget then names the proxy. Comparing with
    // the target itself would set the focus again on every sync.
    QWidget* shown = target;
    while (shown->focusProxy()) shown = shown->focusProxy();
    // The NoFocus policy set in adopt bars clicks and Tab, not this call.
    if (window_->focusWidget() != shown) target->setFocus(Qt::OtherFocusReason);
}

void FormView::repaintContainerOf(const forms::Control& c) {
    const forms::Control* container = c.container();
    auto it = paintedIn_.find(&c);
    // A control moved to another container must also vanish from the old one, so paintedIn_
    // remembers where it was last painted.
    if (it != paintedIn_.end() && it->second != container) {
        if (QWidget* old = widget(*it->second)) old->update();
    }
    if (!container) return;
    paintedIn_[&c] = container;
    if (QWidget* w = widget(*container)) w->update();
}

void FormView::restack(const forms::Control& container) {
    // Each raise puts a widget on top of its siblings, so raising A, B and C in turn leaves C in
    // front, in the model's order. Children without a widget are passed over.
    for (const forms::Control* child : container.windowedChildren())
        if (QWidget* w = widget(*child)) w->raise();
}

}  // namespace qthost
