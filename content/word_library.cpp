#include "content/word_library.h"

#include <bit>

namespace content {

namespace {

constexpr char16_t kEntryOpen = u'$';
constexpr char16_t kPhoneticOpen = u'[';

char16_t FoldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// FNV-1a over the folded letters, so "Run" and "run" meet in one slot.
struct FoldedHash {
    std::uint64_t value = 14695981039346656037ull;
    void add(char16_t c) {
        value ^= FoldAscii(c);
        value *= 1099511628211ull;
    }
};

std::uint64_t HashOf(std::u16string_view word) {
    FoldedHash h;
    for (const char16_t c : word) h.add(c);
    return h.value;
}

// Whether the entry whose "$" stands at 0-based `at` has exactly `word` as its headword.
bool HeadwordIs(std::u16string_view text, std::size_t at, std::u16string_view word) {
    if (text.size() - at < word.size() + 2 || text[at + 1 + word.size()] != kPhoneticOpen) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (FoldAscii(text[at + 1 + i]) != FoldAscii(word[i])) return false;
    return true;
}

}  // namespace

WordLibrary& WordLibrary::operator=(std::u16string text) {
    text_ = std::move(text);
    slots_.clear();
    slots_.shrink_to_fit();
    indexed_ = false;
    return *this;
}

std::size_t WordLibrary::find(std::u16string_view word) const {
    if (word.empty()) return 0;
    // A headword holds no "$" and no "[", so such a word can only match across entries.
    if (word.find_first_of(u"$[") != std::u16string_view::npos) return findByScan(word);
    if (!indexed_) buildIndex();
    if (slots_.empty()) return 0;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = HashOf(word) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
        const std::size_t at = slots_[slot] - 1;
        if (HeadwordIs(text_, at, word)) return at + 1;
    }
    return 0;
}

std::size_t WordLibrary::findByScan(std::u16string_view word) const {
    const std::u16string_view lib = text_;
    for (std::size_t at = lib.find(kEntryOpen); at != std::u16string_view::npos; at = lib.find(kEntryOpen, at + 1))
        if (HeadwordIs(lib, at, word)) return at + 1;
    return 0;
}

void WordLibrary::buildIndex() const {
    indexed_ = true;
    const std::u16string_view lib = text_;
    std::size_t entries = 0;
    for (const char16_t c : lib) entries += c == kEntryOpen;
    if (entries == 0) return;
    slots_.assign(std::bit_ceil(2 * entries), 0);
    const std::size_t mask = slots_.size() - 1;

    std::size_t at = lib.find(kEntryOpen);
    while (at != std::u16string_view::npos) {
        // The headword runs to the first "[" unless another "$" comes first (no entry then).
        FoldedHash h;
        std::size_t end = at + 1;
        while (end < lib.size() && lib[end] != kPhoneticOpen && lib[end] != kEntryOpen) h.add(lib[end++]);
        const bool entry = end < lib.size() && lib[end] == kPhoneticOpen && end > at + 1;
        if (entry) {
            const std::u16string_view headword = lib.substr(at + 1, end - at - 1);
            std::size_t slot = h.value & mask;
            // The first entry of a headword wins: a later one with the same folded spelling is left out.
            while (slots_[slot] != 0 && !HeadwordIs(lib, slots_[slot] - 1, headword)) slot = (slot + 1) & mask;
            if (slots_[slot] == 0) slots_[slot] = static_cast<std::uint32_t>(at + 1);
        }
        at = lib.find(kEntryOpen, end);
    }
}

}  // namespace content
