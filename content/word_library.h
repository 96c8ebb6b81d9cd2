#pragma once
// The word dictionary's whole text ("$" Headword "[" Phonetic "]" Meaning, entry after entry, closed
// by "$") and the search for an entry by its headword.
//
// A search answers exactly what a scan of the text from its start for the first "$" word "[" would
// answer, letters A-Z compared without regard to case. It goes through an index of the entries'
// places by folded headword, built on the first search after the text was set, so a lookup costs
// the same on a dictionary of any size; words that a headword cannot hold ("$" or "[") are
// scanned for. The text itself is kept as it was read and is never changed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace content {

class WordLibrary {
public:
    WordLibrary() = default;
    WordLibrary(std::u16string text) : text_(std::move(text)) {}  // NOLINT: a library is its text
    WordLibrary& operator=(std::u16string text);

    const std::u16string& text() const { return text_; }
    bool empty() const { return text_.empty(); }
    void clear() { *this = std::u16string(); }
    friend bool operator==(const WordLibrary& lib, std::u16string_view text) { return lib.text_ == text; }

    // 1-based place of the first "$" word "[" (the place of the "$"); 0 when there is none. An
    // empty word names no entry.
    std::size_t find(std::u16string_view word) const;
    // The same answer by scanning the text from its start, without the index.
    std::size_t findByScan(std::u16string_view word) const;

private:
    void buildIndex() const;

    std::u16string text_;
    // Open addressing: 0 is an empty slot, else the 0-based place of an entry's "$" plus 1. Only
    // the first entry of each folded headword is kept, since the first one in the text wins.
    mutable std::vector<std::uint32_t> slots_;
    mutable bool indexed_ = false;
};

}  // namespace content
