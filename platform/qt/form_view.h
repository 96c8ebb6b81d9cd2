#pragma once
// FormView: one form of the model shown as a Qt window. It mirrors the model's controls into
// widgets and turns Qt's input into the model's events:
// - the form is a top-level window; each windowed control (picture box, frame, button, text,
//   check, option, list, combo, tree, player view) a child widget of its container's widget, in
//   the order of its layer; the lightweight controls (label, image, line, shape) are painted by
//   their container below all of them (control_painter.h);
// - widgets are made when first needed: none before the form first shows, and none for a control
//   whose own Visible or a container's is off until all of them are on (a hidden page costs
//   nothing until it is shown); a player view gets its video surface on the same terms;
// - geometry is twips / 15, rounded here only; a control visible by its own flag is a shown
//   widget even where its container clips it away, so it can still take the focus;
// - mouse and keys go to forms::Form's input methods (capture, focus on press, key preview and
//   the event order are the model's); a list's or combo's Click comes from its selection, which
//   the stock widget makes between the press and the release; a combo's drop-down ends the press;
// - text boxes are edited by the model: keys and input-method text go to it, and the editor only
//   shows its Text, SelStart and SelLength (the caret keys and the mouse move them in the editor,
//   and the model reads them back);
// - after every event the host dispatches, the view re-syncs the controls the model reports
//   changed (Form::takeChanged), then the focus and the window.
// It does not own the form; the host retires the view when the form is destroyed.
// Its concerns live apart: life and sync passes (form_view.cpp), widget sync
// (form_view_widgets.cpp), input routing (form_view_input.cpp); painting is control_painter.cpp.
#include <QObject>
#include <QWidget>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/forms/form.h"

namespace qthost {

class QtHost;
class ContainerWidget;

class FormView final : public QObject, public forms::FormObserver {
public:
    FormView(QtHost& host, forms::Form& form);
    ~FormView() override;
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    forms::Form& form() const { return form_; }
    // The form's window.
    QWidget* window() const;
    // The widget of a windowed control (the window for the form); nullptr for a lightweight or
    // unpainted kind, or a control not synced yet.
    QWidget* widget(const forms::Control& control) const;

    // Applies the controls changed since the last sync, then the focus. Until the form first shows
    // it does nothing: the changes wait in the form, and the first sync that finds it shown builds
    // the window from the model as it then stands.
    void sync();
    // The start-up hold is over: the player views shown get their video surfaces.
    void startUpEnded();
    // The form is being destroyed: lets go of its controls (the window stays until the view goes).
    void retire();

    // --- forms::FormObserver ---
    void controlAdded(forms::Control& control) override;
    void controlRemoved(forms::Control& control) override;
    void formShown(forms::Form& form) override;
    void formUnloaded(forms::Form& form) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The control and its containers up to the form have Visible on.
    bool shownByFlags(const forms::Control& c) const;
    void build();
    // Makes and syncs the widgets a container just shown still lacks, down its tree.
    void reveal(const forms::Control& container);
    QWidget* ensureWidget(forms::Control& c);
    QWidget* makeWidget(forms::Control& c, QWidget* parent);
    void adopt(QObject* part, forms::Control& c);  // routes the input of `part` to `c`
    void dropWidget(const forms::Control& c);
    void dropWidgets(const forms::Control& c);  // the control's and those of all it holds
    void syncControl(forms::Control& c);
    void syncWindow();
    void syncFocus();
    void syncTextBox(forms::Control& c, QWidget*& w);
    void syncTree(forms::Control& c, QWidget* w);
    void syncMediaView(forms::Control& c, QWidget* w);
    void repaintContainerOf(const forms::Control& c);
    // Each player's picture is fitted to the part of its place that its containers show and no
    // control above it covers: the subtitle strips over the foot of the video page's player take
    // their height off the picture instead of hiding its foot; the results panel over it hides it.
    void placeVideos();
    void restack(const forms::Control& container);

    bool onMouse(forms::Control& owner, QEvent* event);
    // Whether `watched` is where Qt delivers this window's keys first (one key, one KeyDown).
    bool firstToSeeKeys(const QObject* watched) const;
    bool onKeyPress(forms::Control& owner, QEvent* event);
    bool onKeyRelease(QEvent* event);
    bool onInputMethod(QEvent* event);
    bool onToolTip(forms::Control& owner, QEvent* event);
    // The learner picked item `row` in a list or combo box.
    void picked(forms::ListControl& list, int row);
    // The learner moved the caret or the selection of a text box in its editor.
    void readSelection(forms::Control& c);

    QtHost& host_;
    forms::Form& form_;
    ContainerWidget* window_;
    bool built_ = false;     // the window was built from the model
    bool building_ = false;  // build() visits every control: nothing to reveal
    bool retired_ = false;   // the form is gone
    bool painted_ = false;   // the window has painted once
    bool syncing_ = false;  // Qt's signals from our own updates are not the learner's
    bool raiseOnSync_ = false;  // the form was shown: bring its window forward
    std::optional<Qt::WindowFlags> appliedFlags_;
    std::unordered_map<const forms::Control*, QWidget*> widgets_;
    std::unordered_map<const QObject*, forms::Control*> owners_;
    std::unordered_map<const forms::Control*, const forms::Control*> paintedIn_;  // lightweight -> container
    std::unordered_set<const forms::Control*> restack_;
    std::vector<const forms::Control*> players_;  // the media views with a video surface
    int pressedNode_ = 0;  // the tree node a press began on; 0 for none
};

}  // namespace qthost
