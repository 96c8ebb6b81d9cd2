/*
 * Groups controls of one name under index numbers and relays their events to shared handlers that
 * get the index first. New elements are cloned from element 0 and inserted through the form, which
 * also removes them; the array keeps plain pointers.
 */
#include "platform/forms/control_array.h"

#include <stdexcept>

#include "platform/forms/form.h"

namespace forms {

namespace {
std::string elementName(const std::string& name, int index) { return name + "(" + std::to_string(index) + ")"; }
}  // namespace

ControlArrayBase::ControlArrayBase(Form& form, std::string name, Kind kind)
    : form_(form), name_(std::move(name)), kind_(kind) {}

ControlArrayBase::~ControlArrayBase() = default;

int ControlArrayBase::lbound() const { return elements_.empty() ? 0 : elements_.begin()->first; }

// An empty array gives -1 against an lbound() of 0, so a loop between them runs zero times. Gaps
// are possible: with 0, 2 and 5 loaded this is 5, yet at(1) throws.
int ControlArrayBase::ubound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }

std::vector<int> ControlArrayBase::indices() const {
    std::vector<int> out;
    out.reserve(elements_.size());
    for (const auto& [index, control] : elements_) out.push_back(index);
    return out;
}

Control& ControlArrayBase::at(int index) const {
    auto it = elements_.find(index);
    if (it == elements_.end()) throw std::out_of_range(elementName(name_, index) + " is not loaded");
    return *it->second;
}

// The copy starts hidden, whatever element 0 shows, and shares its container. The run-time mark is
// what lets unload() accept it later.
Control& ControlArrayBase::loadElement(int index) {
    if (exists(index)) throw std::logic_error(elementName(name_, index) + " is already loaded");
    if (!exists(0)) throw std::logic_error(name_ + " has no element 0 to copy");
    const Control& model = at(0);
    std::unique_ptr<Control> copy = model.clone();
    copy->p_.visible = false;
    Control& c = form_.insert(std::move(copy), name_, index, model.container_);
    c.loadedAtRunTime_ = true;
    return c;
}

void ControlArrayBase::unload(int index) {
    Control& c = at(index);
    if (!c.loadedAtRunTime_) throw std::logic_error(elementName(name_, index) + " is part of the design");
    form_.remove(c);
}

// Replaces handlers set on the element itself. The lambdas hold the array's address, so it must
// outlive its elements' events; its handlers are looked up at each event and can be set later.
void ControlArrayBase::attach(Control& c, int index) {
    elements_[index] = &c;
    c.array_ = this;
    c.index_ = index;
    c.Click = [this, index] { raise(Click, index); };
    c.DblClick = [this, index] { raise(DblClick, index); };
    c.Change = [this, index] { raise(Change, index); };
    c.GotFocus = [this, index] { raise(GotFocus, index); };
    c.LostFocus = [this, index] { raise(LostFocus, index); };
    c.MouseDown = [this, index](int b, int s, Twips x, Twips y) { raise(MouseDown, index, b, s, x, y); };
    c.MouseUp = [this, index](int b, int s, Twips x, Twips y) { raise(MouseUp, index, b, s, x, y); };
    c.MouseMove = [this, index](int b, int s, Twips x, Twips y) { raise(MouseMove, index, b, s, x, y); };
    // The code stays a reference all the way, so a handler that sets it to 0 reaches the caller.
    c.KeyDown = [this, index](int& code, int s) { raise(KeyDown, index, code, s); };
    c.KeyUp = [this, index](int& code, int s) { raise(KeyUp, index, code, s); };
    c.KeyPress = [this, index](int& ascii) { raise(KeyPress, index, ascii); };
}

}  // namespace forms
