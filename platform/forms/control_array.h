#pragma once
// A control array: controls of one name told apart by their index, sharing one set of event
// handlers that receive the index first. Elements come from the design (any indices, possibly
// without an element 0) or are loaded at run time as copies of element 0.
//
// load(i) copies element 0 as it stands at that moment: every property, including values changed
// at run time (font, colours, place, size, pointer and icon, AutoSize, the container), except that
// the copy is hidden and has index i. It goes to the front of its layer. unload(i) removes an
// element loaded at run time; design elements stay.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

class ControlArrayBase {
public:
    virtual ~ControlArrayBase();
    ControlArrayBase(const ControlArrayBase&) = delete;
    ControlArrayBase& operator=(const ControlArrayBase&) = delete;

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    Form& form() const { return form_; }

    int count() const { return static_cast<int>(elements_.size()); }
    int lbound() const;  // lowest index; 0 when empty
    int ubound() const;  // highest index; -1 when empty
    bool exists(int index) const { return elements_.count(index) != 0; }
    std::vector<int> indices() const;  // ascending
    // Element `index`; throws std::out_of_range when it is not loaded.
    Control& at(int index) const;

    // Loads element `index` as a copy of element 0. Throws std::logic_error when the element
    // exists already or there is no element 0.
    Control& loadElement(int index);
    // Unloads an element loaded at run time. Throws std::logic_error for a design element or a
    // missing one.
    void unload(int index);

    // Events of every element, index first.
    std::function<void(int index)> Click;
    std::function<void(int index)> DblClick;
    std::function<void(int index)> Change;
    std::function<void(int index)> GotFocus;
    std::function<void(int index)> LostFocus;
    std::function<void(int index, int button, int shift, Twips x, Twips y)> MouseDown;
    std::function<void(int index, int button, int shift, Twips x, Twips y)> MouseUp;
    std::function<void(int index, int button, int shift, Twips x, Twips y)> MouseMove;
    std::function<void(int index, int& keyCode, int shift)> KeyDown;
    std::function<void(int index, int& keyCode, int shift)> KeyUp;
    std::function<void(int index, int& keyAscii)> KeyPress;

protected:
    ControlArrayBase(Form& form, std::string name, Kind kind);

private:
    friend class Form;
    // Makes `c` element `index` and routes its events to the array's handlers.
    void attach(Control& c, int index);
    void detach(int index) { elements_.erase(index); }

    Form& form_;
    std::string name_;
    Kind kind_;
    std::map<int, Control*> elements_;
};

template <class T>
class ControlArray : public ControlArrayBase {
public:
    ControlArray(Form& form, std::string name, Kind kind) : ControlArrayBase(form, std::move(name), kind) {}
    T& operator()(int index) const { return static_cast<T&>(at(index)); }
    T& load(int index) { return static_cast<T&>(loadElement(index)); }
};

}  // namespace forms
