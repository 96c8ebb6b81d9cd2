#pragma once
// SlotList: an ordered list of controls in which each control keeps its own slot, so removing one,
// or asking whether it is the last, costs O(1) however long the list (a lesson's rows are thousands
// of labels in one layer). A removal leaves a hole; holes are squeezed out, order kept, once they
// outnumber the entries (amortised O(1)) and before the list is read whole, so a reader never
// sees one. Used only by the model's own bookkeeping; not thread-safe, as nothing here is.
#include <cstddef>
#include <utility>
#include <vector>

namespace forms {

class Control;

// Ptr: Control* or std::unique_ptr<Control>. Slot: the member of Control that holds its place in
// this list; a control is in at most one list per Slot member at a time.
template <class Ptr, std::size_t Control::*Slot>
class SlotList {
public:
    // The entries in order, without holes.
    const std::vector<Ptr>& entries() const {
        if (holes_ > 0) squeeze();
        return entries_;
    }

    bool isLast(const Control& c) const { return !entries_.empty() && &*entries_.back() == &c; }

    void pushBack(Ptr p) {
        (*p).*Slot = entries_.size();
        entries_.push_back(std::move(p));
    }

    // Takes `c`, which must be in the list, out of it.
    Ptr take(Control& c) {
        Ptr out = std::move(entries_[c.*Slot]);
        entries_[c.*Slot] = nullptr;
        ++holes_;
        while (!entries_.empty() && !entries_.back()) {
            entries_.pop_back();
            --holes_;
        }
        if (holes_ > entries_.size() - holes_) squeeze();
        return out;
    }

    // Every entry, in order; the list is left empty.
    std::vector<Ptr> takeAll() {
        if (holes_ > 0) squeeze();
        return std::exchange(entries_, {});
    }

    // Drops the entries last first, so with owning pointers later controls go before earlier ones.
    void clear() {
        while (!entries_.empty()) entries_.pop_back();
        holes_ = 0;
    }

private:
    void squeeze() const {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (!entries_[i]) continue;
            (*entries_[i]).*Slot = kept;
            if (i != kept) entries_[kept] = std::move(entries_[i]);
            ++kept;
        }
        entries_.resize(kept);
        holes_ = 0;
    }

    // Squeezing on a read changes only where entries sit, never what the list holds.
    mutable std::vector<Ptr> entries_;
    mutable std::size_t holes_ = 0;
};

}  // namespace forms
