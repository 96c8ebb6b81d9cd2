/*
 * Holds the text of an edit field and makes each edit on it. Typing, pasting and deleting each
 * work out a range and pass it to replace(), which swaps the text, moves the caret and records the
 * removed and inserted text for undo() to exchange. The range is not checked there, so the
 * selection must stay inside the text; the setters clamp for that reason.
 */
#include "platform/forms/edit_buffer.h"

#include <algorithm>
#include <utility>

namespace forms {

namespace {

int clampTo(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The units of the one character that ends at `end` or starts at `start`: a CR LF or a surrogate
// pair goes as a whole.
int unitsBefore(const std::u16string& text, int end) {
    // Fewer than two units cannot hold a pair. An `end` of 0 would also give 1, so backspace()
    // rules out the start of the text first.
    if (end < 2) return 1;
    const char16_t a = text[static_cast<std::size_t>(end - 2)], b = text[static_cast<std::size_t>(end - 1)];
    return (a == u'\r' && b == u'\n') || (isHighSurrogate(a) && isLowSurrogate(b)) ? 2 : 1;
}

int unitsAfter(const std::u16string& text, int start) {
    if (start + 2 > static_cast<int>(text.size())) return 1;
    const char16_t a = text[static_cast<std::size_t>(start)], b = text[static_cast<std::size_t>(start + 1)];
    return (a == u'\r' && b == u'\n') || (isHighSurrogate(a) && isLowSurrogate(b)) ? 2 : 1;
}

}  // namespace

std::u16string PastableText(std::u16string_view clip, bool multiLine) {
    // Without a NUL, find() gives npos and substr() keeps the whole clip; the one-line cut below
    // relies on the same rule.
    clip = clip.substr(0, clip.find(u'\0'));
    if (!multiLine) return std::u16string(clip.substr(0, clip.find_first_of(u"\r\n")));
    std::u16string out;
    out.reserve(clip.size());
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const char16_t c = clip[i];
        if (c != u'\r' && c != u'\n') {
            out += c;
            continue;
        }
        out += u"\r\n";
        // The LF of a CR LF is skipped because its break is already written. "\r\n" stays one
        // break, while "\n\r" becomes two.
        if (c == u'\r' && i + 1 < clip.size() && clip[i + 1] == u'\n') ++i;
    }
    return out;
}

std::u16string EditBuffer::selText() const {
    return text_.substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
}

void EditBuffer::reset(std::u16string text) {
    text_ = std::move(text);
    selStart_ = 0;
    selLength_ = 0;
    // The undo record holds an offset and a length in the old text, which may lie past the end of
    // the new one.
    forgetUndo();
}

void EditBuffer::forgetUndo() {
    undoable_ = false;
    run_ = Run::None;
    removed_.clear();
    inserted_.clear();
}

void EditBuffer::setSelStart(int pos) {
    selStart_ = clampTo(pos, 0, static_cast<int>(text_.size()));
    selLength_ = 0;
}

void EditBuffer::setSelLength(int length) {
    // The bound is what follows the start: in a text of 10 units with the start at 7, a length of
    // 5 becomes 3.
    selLength_ = clampTo(length, 0, static_cast<int>(text_.size()) - selStart_);
}

void EditBuffer::selectAll() {
    selStart_ = 0;
    selLength_ = static_cast<int>(text_.size());
}

bool EditBuffer::continues(Run run, int at, int length) const {
    if (!undoable_ || run != run_) return false;
    switch (run) {
        // With "ab" put in at 4, only a character typed at 6 joins. Typing over a selection has a
        // length above 0 and so begins a new edit.
        case Run::Typing: return length == 0 && at == undoAt_ + static_cast<int>(inserted_.size());
        // Backspace walks left, so the new range must end where the last one began: after removing
        // unit 3, removing unit 2 joins because 2 + 1 is 3.
        case Run::Backspacing: return inserted_.empty() && at + length == undoAt_;
        case Run::Deleting: return inserted_.empty() && at == undoAt_;
        case Run::None: return false;
    }
    return false;
}

bool EditBuffer::replace(int at, int length, std::u16string_view with, Run run) {
    if (length == 0 && with.empty()) return false;
    const auto from = static_cast<std::size_t>(at);
    std::u16string removed = text_.substr(from, static_cast<std::size_t>(length));
    const bool changed = removed != with;
    // Asked before the record is touched, since continues() compares with the previous edit's
    // place, kind and inserted text.
    const bool joined = continues(run, at, length);
    text_.replace(from, static_cast<std::size_t>(length), with);
    if (!joined) {
        undoAt_ = at;
        removed_ = std::move(removed);
        inserted_ = with;
    } else if (run == Run::Typing) {
        inserted_ += with;
    } else if (run == Run::Backspacing) {
        // Text removed by Backspace goes in front: in "abc", taking "c" and then "b" must leave
        // "bc" recorded at 1.
        removed_.insert(0, removed);
        undoAt_ = at;
    } else {
        removed_ += removed;
    }
    undoable_ = true;
    run_ = run;
    selStart_ = at + static_cast<int>(with.size());
    selLength_ = 0;
    return changed;
}

bool EditBuffer::type(std::u16string_view chars, int limit) {
    const std::size_t after = text_.size() - static_cast<std::size_t>(selLength_) + chars.size();
    if (after > static_cast<std::size_t>(limit)) return false;
    return replace(selStart_, selLength_, chars, Run::Typing);
}

bool EditBuffer::insert(std::u16string_view with, int limit) {
    const int kept = static_cast<int>(text_.size()) - selLength_;
    // With 8 units kept and a limit of 10, a paste of 5 is cut to 2. When nothing fits, a
    // selection is still removed.
    std::size_t take = static_cast<std::size_t>(clampTo(limit - kept, 0, static_cast<int>(with.size())));
    if (take < with.size() && take > 0 && isHighSurrogate(with[take - 1])) --take;  // no half a character
    return replace(selStart_, selLength_, with.substr(0, take), Run::None);
}

bool EditBuffer::backspace() {
    if (selLength_ > 0) return replace(selStart_, selLength_, {}, Run::Backspacing);
    if (selStart_ == 0) return false;
    const int n = unitsBefore(text_, selStart_);
    return replace(selStart_ - n, n, {}, Run::Backspacing);
}

bool EditBuffer::deleteForward() {
    if (selLength_ > 0) return replace(selStart_, selLength_, {}, Run::Deleting);
    if (selStart_ >= static_cast<int>(text_.size())) return false;
    return replace(selStart_, unitsAfter(text_, selStart_), {}, Run::Deleting);
}

bool EditBuffer::deleteSelection() { return replace(selStart_, selLength_, {}, Run::None); }

bool EditBuffer::undo() {
    if (!undoable_) return false;
    text_.replace(static_cast<std::size_t>(undoAt_), inserted_.size(), removed_);
    // The swapped record describes the reverse edit, so the same code redoes on the next call.
    // After the swap `inserted_` is the text just put back, and its size gives the selection.
    std::swap(removed_, inserted_);
    run_ = Run::None;
    selStart_ = undoAt_;
    selLength_ = static_cast<int>(inserted_.size());
    return removed_ != inserted_;
}

}  // namespace forms
