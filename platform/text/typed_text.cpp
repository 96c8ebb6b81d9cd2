/*
 * Folds full-width typing to plain characters and compares typed letters with those of a sentence.
 * FoldTypedChar works on single UTF-16 units, and both the whole-text folding and the letters
 * check go through it. LowerLetter then decides what counts as a letter, its 0 meaning "skip this
 * one".
 */
#include "platform/text/typed_text.h"

namespace text {

namespace {
constexpr char16_t kFullWidthFirst = 0xFF01;  // "！"
constexpr char16_t kFullWidthLast = 0xFF5E;   // "～"
constexpr char16_t kFullWidthOffset = 0xFEE0;
constexpr char16_t kIdeographicSpace = 0x3000;
constexpr char16_t kIdeographicFullStop = 0x3002;  // "。"

// Folds before testing for a letter, so full-width letters in a sentence count as well.
std::u16string Letters(std::u16string_view text) {
    std::u16string letters;
    for (char16_t c : text)
        if (const char16_t l = LowerLetter(FoldTypedChar(c))) letters += l;
    return letters;
}
}  // namespace

char16_t FoldTypedChar(char16_t c) {
    // The ranges run in parallel, so one subtraction serves them all: U+FF48 less 0xFEE0 is 0x68,
    // "h".
    if (c >= kFullWidthFirst && c <= kFullWidthLast) return static_cast<char16_t>(c - kFullWidthOffset);
    if (c == kIdeographicSpace) return u' ';
    if (c == kIdeographicFullStop) return u'.';
    return c;
}

std::u16string FoldTyped(std::u16string_view typed) {
    std::u16string folded(typed);
    for (char16_t& c : folded) c = FoldTypedChar(c);
    return folded;
}

std::u16string_view WithoutLeadingBlanks(std::u16string_view folded) {
    const std::size_t first = folded.find_first_not_of(u' ');
    return first == std::u16string_view::npos ? std::u16string_view() : folded.substr(first);
}

char16_t LowerLetter(char16_t c) {
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c - u'A' + u'a');
    return c >= u'a' && c <= u'z' ? c : char16_t{0};
}

LetterCheck CheckLetters(std::u16string_view typed, std::u16string_view sentence) {
    const std::u16string expected = Letters(sentence);
    std::size_t letters = 0;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char16_t l = LowerLetter(FoldTypedChar(typed[i]));
        if (!l) continue;
        // A letter beyond the sentence's last is always wrong.
        if (letters >= expected.size() || expected[letters] != l) return {false, i};
        ++letters;
    }
    // Too few letters are not right either, yet first_wrong is then the text's length.
    return {letters == expected.size(), typed.size()};
}

}  // namespace text
