#include "platform/qt/form_view.h"
// The view's life and its sync passes. Making and syncing the widgets is in form_view_widgets.cpp,
// turning Qt's input into the model's events in form_view_input.cpp, painting in control_painter.cpp.

#include <vector>

#include "platform/forms/controls.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/qt_host.h"

namespace qthost {

using forms::Kind;

FormView::FormView(QtHost& host, forms::Form& form)
    : host_(host), form_(form), window_(new ContainerWidget(form, host.pictures(), nullptr)) {
    window_->setFocusPolicy(Qt::NoFocus);
    window_->setMouseTracking(true);
    window_->setContextMenuPolicy(Qt::PreventContextMenu);
    owners_[window_] = &form_;
    window_->installEventFilter(this);
    // Called from the form's constructor: nothing of the form beyond its Control part exists yet.
    form_.setObserver(this);
}

FormView::~FormView() {
    retire();
    delete window_;
}

void FormView::retire() {
    if (retired_) return;
    retired_ = true;
    form_.setObserver(nullptr);
    std::vector<const forms::Control*> controls;
    for (const auto& [control, widget] : widgets_) controls.push_back(control);
    for (const forms::Control* c : controls) dropWidget(*c);
    owners_.clear();
    window_->detach();
    window_->hide();
}

QWidget* FormView::window() const { return window_; }

QWidget* FormView::widget(const forms::Control& control) const {
    if (&control == &form_) return retired_ ? nullptr : window_;
    auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

// --- the model's notices ---

void FormView::controlAdded(forms::Control&) {
    // The widget is made at the next sync: the control is added before its design is applied.
}

void FormView::controlRemoved(forms::Control& c) {
    if (c.isLightweight()) {
        repaintContainerOf(c);
        paintedIn_.erase(&c);
        return;
    }
    dropWidget(c);
}

void FormView::formShown(forms::Form&) { raiseOnSync_ = true; }

void FormView::formUnloaded(forms::Form&) {}

// --- sync ---

void FormView::sync() {
    if (retired_) return;
    if (!built_) {
        if (form_.visible()) build();
        return;
    }
    syncing_ = true;
    for (forms::Control* c : form_.takeChanged()) syncControl(*c);
    for (const forms::Control* container : restack_) restack(*container);
    restack_.clear();
    placeVideos();
    syncFocus();
    syncing_ = false;
}

void FormView::build() {
    // The model as it stands now: one pass over every control, however often each has changed.
    built_ = true;
    syncing_ = true;
    building_ = true;
    form_.takeChanged();
    for (forms::Control* c : form_.controls()) syncControl(*c);
    building_ = false;
    for (const forms::Control* container : restack_) restack(*container);
    restack_.clear();
    placeVideos();
    syncWindow();
    syncFocus();
    syncing_ = false;
}

bool FormView::shownByFlags(const forms::Control& c) const {
    for (const forms::Control* p = &c; p && p != &form_; p = p->container())
        if (!p->visible()) return false;
    return true;
}

void FormView::reveal(const forms::Control& container) {
    for (forms::Control* child : container.windowedChildren()) {
        if (!child->visible()) continue;
        QWidget* w = widget(*child);
        if (!w) syncControl(*child);  // makes it, and reveals what it holds
        else if (child->isContainer()) reveal(*child);
        else if (child->kind() == Kind::MediaView) syncMediaView(*child, w);
    }
}

void FormView::startUpEnded() {
    if (!built_ || retired_) return;
    for (forms::Control* c : form_.controls())
        if (c->kind() == Kind::MediaView)
            if (QWidget* w = widget(*c)) syncMediaView(*c, w);
    placeVideos();
}

}  // namespace qthost
