/*
 * Converts the 1-based character positions of its callers into the 0-based offsets of string
 * views, and text between UTF-8 and UTF-16. Range, Mid and From pass their first position through
 * Start and check the offset before slicing, because substr throws when the offset lies past the
 * end. The slices are views into the caller's text and stay valid only as long as that text does,
 * while the two conversions build new strings.
 */
#include "platform/text/substr.h"

namespace text {

namespace {
// Positions 0 and 1 both give offset 0, so the unsigned subtraction cannot wrap round; position 5
// gives offset 4.
std::size_t Start(std::size_t from) { return from == 0 ? 0 : from - 1; }
}  // namespace

std::size_t Find(std::u16string_view hay, std::u16string_view needle, std::size_t from) {
    const std::size_t start = Start(from);
    if (start > hay.size()) return 0;
    const std::size_t at = hay.find(needle, start);
    // Matches are shifted up by one, which leaves 0 free to mean "none".
    return at == std::u16string_view::npos ? 0 : at + 1;
}

std::size_t Find(std::u16string_view hay, char16_t needle, std::size_t from) {
    return Find(hay, std::u16string_view(&needle, 1), from);
}

std::u16string_view Range(std::u16string_view text, std::size_t first, std::size_t last) {
    const std::size_t start = Start(first);
    if (last == 0 || start >= text.size() || last <= start) return {};
    // An inclusive 1-based end equals an exclusive 0-based end, so `last` needs no shift: for
    // "hello", 2 to 4 gives start 1, end 4 and the three characters "ell".
    const std::size_t end = last < text.size() ? last : text.size();
    return text.substr(start, end - start);
}

std::u16string_view Mid(std::u16string_view text, std::size_t first, std::size_t count) {
    const std::size_t start = Start(first);
    if (start >= text.size()) return {};
    return text.substr(start, count);
}

std::u16string_view From(std::u16string_view text, std::size_t first) {
    const std::size_t start = Start(first);
    if (start >= text.size()) return {};
    return text.substr(start);
}

std::u16string_view Head(std::u16string_view text, std::size_t count) { return text.substr(0, count); }

std::size_t Count(std::u16string_view text, char16_t ch) {
    std::size_t n = 0;
    for (char16_t c : text) n += (c == ch);
    return n;
}

std::u16string FromUtf8(std::string_view s) {
    std::u16string out;
    // Enough for any input: one to three bytes give one UTF-16 unit, four bytes give two.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        char32_t c = 0xFFFD;
        std::size_t len = 1;
        // The bound is tested before the byte is read, so a sequence cut short by the end of the
        // input fails here and its lead byte becomes U+FFFD.
        auto cont = [&](std::size_t k) {
            return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        };
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0 && cont(1)) {
            c = ((b & 0x1Fu) << 6) | (s[i + 1] & 0x3F);
            len = 2;
        } else if ((b & 0xF0) == 0xE0 && cont(1) && cont(2)) {
            c = ((b & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3F);
            len = 3;
        } else if ((b & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
            c = ((b & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) | (s[i + 3] & 0x3F);
            len = 4;
        }
        // Overlong forms, encoded surrogates and values past U+10FFFF are malformed too: each byte
        // then stands for itself.
        const char32_t least = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
        // The bytes C0 80 decode to 0, below 0x80, so C0 gives U+FFFD with length 1 and the loop
        // then meets 80, which gives a second U+FFFD.
        if (len > 1 && (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) {
            c = 0xFFFD;
            len = 1;
        }
        if (c >= 0x10000 && c <= 0x10FFFF) {
            // U+1F600 leaves 0xF600, whose upper ten bits give D83D and lower ten bits DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += len;
    }
    return out;
}

std::string ToUtf8(std::u16string_view t) {
    std::string out;
    out.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        char32_t c = t[i];
        // Only a high surrogate directly followed by a low one is joined, and the low one is then
        // skipped; a surrogate standing alone becomes U+FFFD.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < t.size() && t[i + 1] >= 0xDC00 && t[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (t[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace text
