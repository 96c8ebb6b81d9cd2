/*
 * Runs a window's life: it makes controls from design rows, registers them by name, and passes
 * mouse and key input to the control that holds the capture or the focus. Controls enter through
 * insert() and leave through remove(), which keep the owner list, the name maps, the change list
 * and the container links in step. A handler may move the focus, end a press, unload the form or
 * destroy the control whose event is running. State is therefore mostly updated before an event is
 * raised, and a weak token taken beforehand tells whether a control still exists before it is used
 * again.
 */
#include "platform/forms/form.h"

#include <stdexcept>
#include <utility>

#include "platform/host.h"

namespace forms {

namespace {

// Sets `flag` for the life of the object; cleared also when a handler throws, so the form stays
// able to load and unload.
class FlagWhile {
public:
    explicit FlagWhile(bool& flag) : flag_(flag) { flag_ = true; }
    // Writes false rather than the former value, so an inner guard on the same flag would clear it
    // too early for the outer one.
    ~FlagWhile() { flag_ = false; }
    FlagWhile(const FlagWhile&) = delete;
    FlagWhile& operator=(const FlagWhile&) = delete;

private:
    bool& flag_;
};

// Form::array<T>() finds an array by casting to ControlArray<T>, so the element type chosen here
// must match the class callers ask for. A kind without its own case, such as TreeView, gets a
// ControlArray<Control>.
std::unique_ptr<ControlArrayBase> makeArray(Form& form, const std::string& name, Kind kind) {
    switch (kind) {
        case Kind::Label: return std::make_unique<ControlArray<Label>>(form, name, kind);
        case Kind::Image: return std::make_unique<ControlArray<Image>>(form, name, kind);
        case Kind::Line: return std::make_unique<ControlArray<Line>>(form, name, kind);
        case Kind::Shape: return std::make_unique<ControlArray<Shape>>(form, name, kind);
        case Kind::PictureBox: return std::make_unique<ControlArray<PictureBox>>(form, name, kind);
        case Kind::Frame: return std::make_unique<ControlArray<Frame>>(form, name, kind);
        case Kind::Button: return std::make_unique<ControlArray<Button>>(form, name, kind);
        case Kind::TextBox: return std::make_unique<ControlArray<TextBox>>(form, name, kind);
        case Kind::CheckBox: return std::make_unique<ControlArray<CheckBox>>(form, name, kind);
        case Kind::OptionButton: return std::make_unique<ControlArray<OptionButton>>(form, name, kind);
        case Kind::ListBox: return std::make_unique<ControlArray<ListBox>>(form, name, kind);
        case Kind::ComboBox: return std::make_unique<ControlArray<ComboBox>>(form, name, kind);
        case Kind::Menu: return std::make_unique<ControlArray<Menu>>(form, name, kind);
        default: return std::make_unique<ControlArray<Control>>(form, name, kind);
    }
}

std::unique_ptr<Control> makeControl(Kind kind) {
    switch (kind) {
        case Kind::Label: return std::make_unique<Label>();
        case Kind::Image: return std::make_unique<Image>();
        case Kind::Line: return std::make_unique<Line>();
        case Kind::Shape: return std::make_unique<Shape>();
        case Kind::PictureBox: return std::make_unique<PictureBox>();
        case Kind::Frame: return std::make_unique<Frame>();
        case Kind::Button: return std::make_unique<Button>();
        case Kind::TextBox: return std::make_unique<TextBox>();
        case Kind::CheckBox: return std::make_unique<CheckBox>();
        case Kind::OptionButton: return std::make_unique<OptionButton>();
        case Kind::ListBox: return std::make_unique<ListBox>();
        case Kind::ComboBox: return std::make_unique<ComboBox>();
        case Kind::TreeView: return std::make_unique<TreeView>();
        case Kind::MediaView: return std::make_unique<MediaView>();
        case Kind::Menu: return std::make_unique<Menu>();
        case Kind::ImageList: return std::make_unique<ImageList>();
        // Neither can be made from a row here: build() turns timer rows into timers before this
        // point, and a form is no control of another form.
        case Kind::Form:
        case Kind::Timer: break;
    }
    throw std::logic_error(std::string("a design row cannot make a ") + kindName(kind));
}

std::string rowName(const Design& row) {
    std::string n(row.name);
    if (row.index >= 0) n += "(" + std::to_string(row.index) + ")";
    return n;
}

// The design's properties, in an order that lets an auto-size label measure once it has all it needs.
void applyDesign(const Design& row, Control& c) {
    c.setLeft(row.left);
    c.setTop(row.top);
    c.setWidth(row.width);
    c.setHeight(row.height);
    // An unset colour or style leaves the control's own default in place, so setters run only for
    // what the row states.
    if (row.foreColor) c.setForeColor(*row.foreColor);
    if (row.backColor) c.setBackColor(*row.backColor);
    if (row.backStyle) c.setBackStyle(*row.backStyle);
    if (row.borderStyle) c.setBorderStyle(*row.borderStyle);
    // An empty name keeps the control's present font as a whole; a size or bold flag in such a row
    // has no effect.
    if (!row.font.name.empty())
        c.setFont(Font{std::u16string(row.font.name), row.font.size_pt, row.font.bold, row.font.italic,
                       row.font.underline, row.font.charset});
    c.setToolTipText(std::u16string(row.toolTip));
    c.setMousePointer(row.pointer);
    c.setMouseIcon(std::string(row.mouseIcon));
    c.setPicture(std::string(row.picture));
    c.setEnabled(row.enabled);
    c.setVisible(row.visible);

    if (auto* t = dynamic_cast<TextBox*>(&c)) {
        t->setMultiLine(row.multiLine);
        t->setText(std::u16string(row.caption));
    } else if (auto* cb = dynamic_cast<ComboBox*>(&c)) {
        cb->setText(std::u16string(row.caption));
    } else {
        c.setCaption(std::u16string(row.caption));
    }
    if (auto* s = dynamic_cast<Shape*>(&c)) {
        s->setShape(row.shape);
        if (row.borderColor) s->setBorderColor(*row.borderColor);
    }
    if (auto* l = dynamic_cast<Line*>(&c)) {
        l->setX1(row.x1);
        l->setY1(row.y1);
        l->setX2(row.x2);
        l->setY2(row.y2);
        if (row.borderColor) l->setBorderColor(*row.borderColor);
    }
    if (auto* b = dynamic_cast<Button*>(&c)) {
        b->setDownPicture(std::string(row.downPicture));
        b->setHoverPicture(std::string(row.hoverPicture));
        if (row.disabledForeColor) b->setDisabledForeColor(*row.disabledForeColor);
    }
    if (auto* m = dynamic_cast<Menu*>(&c)) {
        m->setChecked(row.checked);
        m->setRadioGroup(row.radioGroup);
    }
    if (auto* l = dynamic_cast<Label*>(&c)) {
        l->setWordWrap(row.wordWrap);
        l->setAutoSize(row.autoSize);
    }
}

}  // namespace

Form::Form(platform::Host& host, std::string name) : Control(Kind::Form), host_(host) {
    setDefaultLook(sys::ButtonText, sys::ButtonFace);
    p_.visible = false;  // a form shows when asked
    // A form is its own form, which lets insert() accept it as a container under the same check as
    // any control.
    form_ = this;
    name_ = std::move(name);
    // Comes last so that the host is given a form that already has its name and default look. It
    // has no controls yet.
    host_.formCreated(*this);
}

Form::~Form() {
    host_.formDestroyed(*this);  // while the controls the host shows still exist
    // Children first, so no control outlives the containers it points to.
    focused_ = nullptr;
    capture_ = nullptr;
    observer_ = nullptr;
    // Members are destroyed in reverse order of declaration, so without this the name maps and the
    // change list would be gone before the controls are.
    owned_.clear();
}

std::unique_ptr<Control> Form::clone() const { throw std::logic_error("the form " + name() + " cannot be copied"); }

// --- building ---

Control& Form::insert(std::unique_ptr<Control> c, std::string name, int index, Control* container) {
    if (!container) container = this;
    const std::string shown = index >= 0 ? name + "(" + std::to_string(index) + ")" : name;
    // The checks from here on come before the control is attached or owned, so a refused control
    // is simply destroyed and the form keeps its state.
    if (container->form_ != this) throw std::logic_error(shown + ": its container is on another form");
    // A menu goes under another menu or directly on the form; other kinds need a container that
    // accepts controls.
    const bool fits = c->kind() == Kind::Menu ? (container->kind() == Kind::Menu || container == this)
                                              : container->isContainer();
    if (!fits) throw std::logic_error(shown + ": " + container->name() + " is not a container for it");
    if (timers_.count(name)) throw std::logic_error(shown + ": the name is taken by a timer");

    ControlArrayBase* array = nullptr;
    if (index < 0) {
        if (singles_.count(name) || arrays_.count(name)) throw std::logic_error(shown + ": the name is taken");
    } else {
        if (singles_.count(name)) throw std::logic_error(shown + ": the name is taken by a single control");
        auto it = arrays_.find(name);
        // A new array takes the kind of its first element and holds no index yet, so the two
        // checks below cannot fail for it and no empty array is left behind.
        if (it == arrays_.end()) it = arrays_.emplace(name, makeArray(*this, name, c->kind())).first;
        array = it->second.get();
        if (array->kind() != c->kind()) throw std::logic_error(shown + ": the array holds another kind");
        if (array->exists(index)) throw std::logic_error(shown + " is already loaded");
    }

    Control& ref = *c;
    ref.form_ = this;
    ref.name_ = std::move(name);
    // The flag must agree with membership in `changed_`, because remove() relies on it to take the
    // control off that list. A control made elsewhere may arrive with the flag set although it is
    // on no list of this form.
    ref.changed_ = false;
    ref.attachTo(*container);
    owned_.pushBack(std::move(c));
    if (array) array->attach(ref, index);
    else singles_.emplace(ref.name_, &ref);
    ref.markChanged();
    // Announced only once the control has its name, container and owner, so the observer can look
    // it up at once.
    if (observer_) observer_->controlAdded(ref);
    return ref;
}

Control& Form::adopt(std::unique_ptr<Control> control, std::string name, Control* container) {
    return insert(std::move(control), std::move(name), -1, container);
}

Timer& Form::addTimer(std::string name) {
    if (singles_.count(name) || arrays_.count(name) || timers_.count(name))
        throw std::logic_error(name + ": the name is taken");
    // The timer gets its name here, before the string is moved into the map as the key.
    auto t = std::make_unique<Timer>(host_.clock(), name);
    Timer& ref = *t;
    timers_.emplace(std::move(name), std::move(t));
    return ref;
}

void Form::build(std::span<const Design> rows) {
    for (const Design& row : rows) {
        if (row.kind == Kind::Timer) {
            addTimer(std::string(row.name)).setInterval(row.interval_ms);
            continue;
        }
        Control* container = this;
        if (!row.container.empty()) {
            // Looks only among single controls that already exist, so a container's row must stand
            // before the rows it holds, and an array element cannot be named as a container.
            container = find(row.container);
            if (!container) throw std::logic_error(rowName(row) + ": no container " + std::string(row.container));
        }
        makeFromDesign(row, container);
    }
}

Control& Form::makeFromDesign(const Design& row, Control* container) {
    std::unique_ptr<Control> c;
    if (row.kind == Kind::MediaView && mediaViewMaker_) c = mediaViewMaker_(row.name);
    else c = makeControl(row.kind);
    Control& ref = insert(std::move(c), std::string(row.name), row.index, container);
    applyDesign(row, ref);
    // The value goes straight into the field, without a setter. An option button is selected only
    // when its row has a value, so a zero leaves it untouched.
    if (auto* check = dynamic_cast<CheckBox*>(&ref)) check->value_ = row.value;
    if (auto* option = dynamic_cast<OptionButton*>(&ref); option && row.value) option->select();
    return ref;
}

// --- lookup ---

Control& Form::single(std::string_view name) const {
    auto it = singles_.find(name);
    if (it == singles_.end()) throw std::logic_error("form " + this->name() + " has no control " + std::string(name));
    return *it->second;
}

void Form::wrongKind(std::string_view name) { throw std::logic_error(std::string(name) + " is of another kind"); }

ControlArrayBase& Form::arrayBase(std::string_view name) const {
    auto it = arrays_.find(name);
    if (it == arrays_.end()) throw std::logic_error("form " + this->name() + " has no control array " + std::string(name));
    return *it->second;
}

Timer& Form::timer(std::string_view name) const {
    auto it = timers_.find(name);
    if (it == timers_.end()) throw std::logic_error("form " + this->name() + " has no timer " + std::string(name));
    return *it->second;
}

Control* Form::find(std::string_view name, int index) const {
    // A negative index searches single controls only: the name of an array without an index gives
    // nullptr, as an unknown name does.
    if (index < 0) {
        auto it = singles_.find(name);
        return it == singles_.end() ? nullptr : it->second;
    }
    auto it = arrays_.find(name);
    if (it == arrays_.end() || !it->second->exists(index)) return nullptr;
    return &it->second->at(index);
}

std::vector<Control*> Form::controls() const {
    const auto& owned = owned_.entries();
    std::vector<Control*> out;
    out.reserve(owned.size());
    for (const auto& c : owned) out.push_back(c.get());
    return out;
}

void Form::remove(Control& c) {
    for (const auto* layer : {&c.lightweight_, &c.windowed_, &c.other_}) {
        // Works on a copy, since each child removed detaches itself from the layer being walked.
        // Children go first, at every depth, so none is left pointing at a destroyed container.
        const std::vector<Control*> children = layer->entries();
        for (Control* child : children) remove(*child);
    }
    if (observer_) observer_->controlRemoved(c);
    if (focused_ == &c) dropFocus(false);
    if (capture_ == &c) {
        capture_ = nullptr;
        heldButtons_ = 0;
    }
    // Left on the list, the control would come back from takeChanged() as a pointer to a destroyed
    // object.
    if (c.changed_) changed_.take(c);
    c.detachFromContainer();
    if (c.array_) c.array_->detach(c.index_);
    else singles_.erase(c.name_);
    // The name and index above are read from the control itself, so it has to be destroyed last;
    // `c` is invalid after this.
    owned_.take(c);  // destroys it
}

// --- window properties and life ---

void Form::setBorderless(bool on) { assign(borderless_, on); }
void Form::setKeyPreview(bool on) { assign(keyPreview_, on); }
void Form::setAlwaysOnTop(bool on) { assign(alwaysOnTop_, on); }
void Form::setShowInTaskbar(bool on) { assign(showInTaskbar_, on); }
void Form::setStartUpPosition(StartUpPosition p) { assign(startUpPosition_, p); }
void Form::setWindowState(WindowState s) { assign(windowState_, s); }

void Form::load() {
    if (loaded_) return;
    // Set before the event so that a Load handler which calls load() or show() does not raise Load
    // again.
    loaded_ = true;
    {
        const FlagWhile loading(loading_);
        raise(Load);
    }
    // Runs after the block has cleared `loading_`, so the form counts as loaded and no longer
    // loading when its Unload runs. The exchange clears the request, so it is served once.
    if (std::exchange(unloadAfterLoad_, false)) unload();
}

void Form::unloadOnceLoaded() {
    if (loading_) unloadAfterLoad_ = true;
    else unload();
}

void Form::show() {
    load();
    if (!loaded_) return;  // its Load unloaded it
    // Placed after load(), so a size set by the Load handler counts, and only on the first show,
    // so a later show keeps the form where it was moved. A form 6000 wide on a screen of 15000
    // gets a Left of 4500.
    if (!shownOnce_ && startUpPosition_ == StartUpPosition::CenterScreen) {
        const platform::ScreenInfo screen = host_.screen();
        setLeft((screen.width_twips() - width()) / 2);
        setTop((screen.height_twips() - height()) / 2);
    }
    shownOnce_ = true;
    setVisible(true);
    if (observer_) observer_->formShown(*this);
}

void Form::unload() {
    // An unload that happens for another reason also settles a waiting request, so load() does not
    // act on it afterwards.
    unloadAfterLoad_ = false;
    if (!loaded_ || unloading_) return;
    {
        const FlagWhile unloading(unloading_);
        raise(Unload);
    }
    // Cleared only after the handler, so during Unload the form still counts as loaded and a call
    // to load() there does nothing.
    loaded_ = false;
    // Goes before the form is hidden: hiding a focused control's container would raise LostFocus,
    // while unloading drops the focus silently.
    dropFocus(false);
    capture_ = nullptr;
    heldButtons_ = 0;
    setVisible(false);
    // load() does not turn the timers on again; a form that is loaded anew has to enable those it
    // needs.
    for (auto& [name, timer] : timers_) timer->setEnabled(false);
    if (observer_) observer_->formUnloaded(*this);
}

void Form::deactivate() {
    if (loaded_) raise(Deactivate);
}

std::vector<Control*> Form::takeChanged() {
    // The list is emptied and the flags are cleared together, so a control that changes after this
    // call is listed again.
    std::vector<Control*> out = changed_.takeAll();
    for (Control* c : out) c->changed_ = false;
    return out;
}

// --- focus ---

Control* Form::live(const std::weak_ptr<const void>& token, Control* c) const { return token.expired() ? nullptr : c; }

// Reading the focus through here rather than from `focused_` gives nullptr once the control's
// token has expired.
Control* Form::activeControl() const { return live(focusedToken_, focused_); }

Control* Form::captured() const { return live(captureToken_, capture_); }

bool Form::focus(Control& c) {
    if (c.form_ != this || !c.takesFocusOnPress() || !c.effectivelyVisible() || !c.effectivelyEnabled()) return false;
    Control* old = activeControl();
    if (old == &c) return true;
    // The focus moves before LostFocus is raised, so that handler already sees the new control as
    // active.
    focused_ = &c;
    focusedToken_ = c.life_;
    if (old) raise(old->LostFocus);
    // The LostFocus handler may have moved the focus on or removed `c`. GotFocus is raised only if
    // `c` still has it, yet the call returns true either way.
    if (activeControl() == &c) raise(c.GotFocus);
    return true;
}

void Form::dropFocus(bool raiseLostFocus) {
    Control* old = activeControl();
    // Cleared before the event, so a LostFocus handler that sets a new focus does not have it
    // wiped afterwards.
    focused_ = nullptr;
    focusedToken_.reset();
    if (old && raiseLostFocus) raise(old->LostFocus);
}

void Form::visibilityOrEnabledLost(Control& c) {
    Control* f = activeControl();
    if (f && f->isInside(c)) dropFocus(true);
}

// --- menus ---

void Form::popupMenu(Menu& menu) {
    endPress();  // the open menu takes the mouse: the press that opened it gets no release
    Menu* item = host_.choosePopupItem(menu);
    // The host gives nullptr when nothing was picked. Whether the item can be chosen is asked
    // after the menu closes, since a timer may have changed it meanwhile.
    if (item && item->choosable()) raise(item->Click);
}

// --- mouse ---

namespace {
// Both places are measured from the form, so their difference shifts the point: x = 50 on a
// control at 300 is x = 250 for one at 100.
void rebase(const Control& from, const Control& to, Twips& x, Twips& y) {
    if (&from == &to) return;
    x += from.formLeft() - to.formLeft();
    y += from.formTop() - to.formTop();
}
}  // namespace

void Form::mouseDown(Control& target, int button, int shift, Twips x, Twips y) {
    Control* receiver = captured();
    // A further button pressed during a press goes to the control that has the capture. It neither
    // moves the focus nor replaces `pressButton_`, so Click stays tied to the first button.
    if (receiver) {
        rebase(target, *receiver, x, y);
    } else {
        receiver = &target;
        // The capture is taken before the focus moves, so the check below notices a focus handler
        // that removed the target or ended the press.
        capture_ = &target;
        captureToken_ = target.life_;
        heldButtons_ = 0;
        pressButton_ = button;
        suppressNextClick_ = false;
        if (target.takesFocusOnPress()) target.setFocus();
        if (!captured()) return;  // a focus handler removed it
    }
    // Buttons are kept as bits: 1 and then 2 pressed gives 3, and releasing 1 leaves 2, so the
    // capture goes on.
    heldButtons_ |= button;
    raise(receiver->MouseDown, button, shift, x, y);
}

void Form::mouseMove(Control& target, int buttons, int shift, Twips x, Twips y) {
    Control* receiver = captured();
    if (receiver) rebase(target, *receiver, x, y);
    else receiver = &target;
    raise(receiver->MouseMove, buttons, shift, x, y);
}

void Form::mouseUp(Control& target, int button, int shift, Twips x, Twips y) {
    Control* receiver = captured();
    if (!receiver) return;  // the press was ended by a pop-up menu, or never seen
    rebase(target, *receiver, x, y);
    heldButtons_ &= ~button;
    // Worked out before the block below resets `suppressNextClick_`, or the second release of a
    // double click would raise a Click.
    const bool completesClick = button == pressButton_ && !suppressNextClick_;
    if (heldButtons_ == 0) {
        // Let go before MouseUp is raised, so the handler finds no press under way once the last
        // button is up.
        capture_ = nullptr;
        captureToken_.reset();
        suppressNextClick_ = false;
    }
    const std::weak_ptr<const void> token = receiver->life_;
    raise(receiver->MouseUp, button, shift, x, y);
    // The MouseUp handler may have destroyed the receiver, so the token is tested before its
    // default action is called.
    if (!completesClick || !live(token, receiver)) return;
    if (receiver->clicksWith(button)) receiver->clickDefault(button, shift, x, y);
    else receiver->releaseDefault(button);
}

// `pressButton_` and `suppressNextClick_` may keep old values: without a capture mouseUp() returns
// early, and the next press sets both anew.
void Form::endPress() {
    capture_ = nullptr;
    captureToken_.reset();
    heldButtons_ = 0;
}

void Form::dblClick(Control& target, int button) {
    // The first release gave up the capture, so it is taken again here for the second release to
    // find its receiver. The state is complete before DblClick is raised, which lets a handler
    // that opens a pop-up menu end this press too.
    capture_ = &target;
    captureToken_ = target.life_;
    heldButtons_ = button;
    pressButton_ = button;
    suppressNextClick_ = true;
    if (target.clicksWith(button)) raise(target.DblClick);
}

void Form::nodeClick(TreeView& tree, TreeNode& node) {
    tree.select(node);
    raise(tree.NodeClick, node);
}

// --- keys ---

namespace {
// The control that receives keys: the focused one while it can take them.
Control* keyTarget(Control* focused) {
    return focused && focused->effectivelyVisible() && focused->effectivelyEnabled() ? focused : nullptr;
}
}  // namespace

// `code` is a reference to the caller's own variable, which `formSees` passes to the form's
// handler, so a code set to 0 there is seen here. The target is chosen before the form's handler
// runs: if that handler moves the focus, the key still goes to the control that had it, provided
// that control still exists.
template <class FormSees>
Control* Form::keyReceiver(const int& code, FormSees formSees) {
    Control* target = keyTarget(activeControl());
    const std::weak_ptr<const void> token = target ? target->life_ : nullptr;
    if (keyPreview_ || !target) {
        formSees();
        if (code == 0) return nullptr;
    }
    return live(token, target);
}

void Form::keyDown(int keyCode, int shift) {
    Control* target = keyReceiver(keyCode, [&] { raise(KeyDown, keyCode, shift); });
    if (!target) return;
    const std::weak_ptr<const void> token = target->life_;
    raise(target->KeyDown, keyCode, shift);
    // The default action gets the code as the handlers left it, and is skipped for 0 or when the
    // control's own handler destroyed it.
    if (keyCode != 0 && live(token, target)) target->keyDownDefault(keyCode, shift);
}

void Form::keyPress(int keyAscii) {
    Control* target = keyReceiver(keyAscii, [&] { raise(KeyPress, keyAscii); });
    if (!target) return;
    const std::weak_ptr<const void> token = target->life_;
    raise(target->KeyPress, keyAscii);
    // A handler can replace the character: 97 changed to 65 reaches the control's default action
    // as 65.
    if (keyAscii != 0 && live(token, target)) target->keyPressDefault(keyAscii);
}

void Form::keyUp(int keyCode, int shift) {
    // No default action follows KeyUp, so the control is not touched after its handler and needs
    // no second token check.
    if (Control* target = keyReceiver(keyCode, [&] { raise(KeyUp, keyCode, shift); }))
        raise(target->KeyUp, keyCode, shift);
}

}  // namespace forms
