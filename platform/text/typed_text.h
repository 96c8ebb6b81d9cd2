#pragma once
// What a learner typed, as the practice checks read it. A Chinese input method left in full-width
// mode types "ｈｅｌｌｏ" for hello, "，" for the comma key and U+3000 for the space bar, and in Chinese
// punctuation "。" for the full stop: each counts as the key's own character. Folding keeps the
// length, so a position in the folded text is the same position in the typed one.
#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// U+FF01..U+FF5E as their ASCII forms, U+3000 as a blank and "。" as "."; anything else as it is.
char16_t FoldTypedChar(char16_t c);
std::u16string FoldTyped(std::u16string_view typed);

// The text from its first character that is not a blank: blanks typed before a word are not part
// of it. Takes folded text.
std::u16string_view WithoutLeadingBlanks(std::u16string_view folded);

// The letter a character is, lower-cased: "a" to "z" for the 26 Latin letters of either case, 0 for
// anything else (digits, blanks, marks, other scripts). Does not fold.
char16_t LowerLetter(char16_t c);

// The letters check of free spelling and the bar: the letters of `typed`, folded, against the
// letters of `sentence`, in order, case and everything but letters ignored.
struct LetterCheck {
    bool right = false;
    // Where the first wrong letter was typed (from 0): a letter the sentence does not have at its
    // place, or one past the sentence's last. The text's length when every letter typed is right.
    std::size_t first_wrong = 0;
};
LetterCheck CheckLetters(std::u16string_view typed, std::u16string_view sentence);

}  // namespace text
