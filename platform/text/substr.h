#pragma once
// Text helpers that speak 1-based character positions, as the content formats' algorithms do.
// Every function is total: a position of 0 or less counts as 1, a position past the end finds
// nothing and takes nothing, so no caller can read out of range.
#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// Position (1-based) of the first occurrence of `needle` in `hay` at or after `from`; 0 when none.
// An empty needle is found at `from` when `from` lies within the text or just past its end.
std::size_t Find(std::u16string_view hay, std::u16string_view needle, std::size_t from = 1);
std::size_t Find(std::u16string_view hay, char16_t needle, std::size_t from = 1);

// Characters `first` to `last` inclusive (1-based), clipped to the text; empty when last < first.
std::u16string_view Range(std::u16string_view text, std::size_t first, std::size_t last);
// `count` characters from `first` (1-based), clipped to the text.
std::u16string_view Mid(std::u16string_view text, std::size_t first, std::size_t count);
// Everything from `first` (1-based) to the end.
std::u16string_view From(std::u16string_view text, std::size_t first);
// The first `count` characters, clipped.
std::u16string_view Head(std::u16string_view text, std::size_t count);

// Number of occurrences of `ch` in the whole text.
std::size_t Count(std::u16string_view text, char16_t ch);

// UTF-8 <-> UTF-16 for source literals and file names; invalid input becomes U+FFFD.
std::u16string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::u16string_view text);

}  // namespace text
