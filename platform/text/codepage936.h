#pragma once
// Code page 936 (GBK, as iconv maps it) to UTF-16 and back: the encoding of the plain-text content
// files and of the rich-text documents the programs write. A character that code page 936 cannot
// hold is never dropped silently: the encoder lists it, and the RTF writer escapes it instead.
// The tables come from the C library's iconv (glibc ships GBK); without them the first call throws
// std::runtime_error, as the installation is broken.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace text {

inline constexpr unsigned kCodePage936 = 936;

struct Cp936Decoding {
    std::u16string text;
    std::size_t undecodable = 0;  // bytes (or byte pairs) without a character, read as U+FFFD
};

// Decodes code page 936 bytes. Never fails: what has no character becomes U+FFFD and is counted.
Cp936Decoding DecodeCp936(std::string_view bytes);

struct Cp936Encoding {
    std::string bytes;
    // 0-based positions in the input of the UTF-16 units code page 936 has no bytes for (both halves
    // of a surrogate pair); each stands in `bytes` as one "?".
    std::vector<std::size_t> unencodable;

    bool complete() const { return unencodable.empty(); }
};

Cp936Encoding EncodeCp936(std::u16string_view text);

// The code page 936 bytes of one character written to `out`: 1 or 2, or 0 when it has none.
std::size_t EncodeCp936Char(char16_t c, char (&out)[2]);

}  // namespace text
