/*
 * Converts between UTF-16 and code page 936 in both directions from one set of tables. Decoding
 * streams the bytes through a ByteDecoder; encoding looks non-ASCII units up in a reverse table,
 * built once from the same page when first needed. Both get the page through one accessor, which
 * throws if iconv lacks it.
 */
#include "platform/text/codepage936.h"

#include <cstdint>
#include <stdexcept>

#include "platform/text/codepage.h"

namespace text {

namespace {

const CodePage& Page936() {
    static const CodePage* page = CodePage::Find(kCodePage936);
    if (page == nullptr) throw std::runtime_error("iconv does not know code page 936 (CP936/GBK)");
    return *page;
}

constexpr std::uint16_t kNoBytes = 0xFFFF;  // never a code page 936 pair: 0xFF is no lead byte

// UTF-16 unit -> its bytes (one byte when < 0x100), inverted from the decoding tables, so that
// whatever is encoded decodes back to the same character.
const std::vector<std::uint16_t>& EncodeTable() {
    static const std::vector<std::uint16_t> table = [] {
        const CodePage& page = Page936();
        std::vector<std::uint16_t> t(65536, kNoBytes);
        for (unsigned lead = 0xFF; lead >= 0x81; --lead) {  // downwards, so the lowest pair wins
            if (!page.IsLeadByte(static_cast<unsigned char>(lead))) continue;
            // The exit test sits at the end of the body because an unsigned trail is always >= 0
            // and would wrap from 0 instead of stopping.
            for (unsigned trail = 0xFF;; --trail) {
                const char16_t c = page.Pair(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
                if (c != CodePage::kNoChar) t[c] = static_cast<std::uint16_t>(lead << 8 | trail);
                if (trail == 0) break;
            }
        }
        for (unsigned b = 0; b < 256; ++b) {  // single bytes win over pairs
            const char16_t c = page.Single(static_cast<unsigned char>(b));
            if (c != CodePage::kNoChar) t[c] = static_cast<std::uint16_t>(b);
        }
        return t;
    }();
    return table;
}

}  // namespace

Cp936Decoding DecodeCp936(std::string_view bytes) {
    Cp936Decoding result;
    result.text.reserve(bytes.size());
    ByteDecoder decoder(Page936(), result.text);
    decoder.Put(bytes);
    decoder.Flush();
    result.undecodable = decoder.undecodable();
    return result;
}

std::size_t EncodeCp936Char(char16_t c, char (&out)[2]) {
    // ASCII skips the table, so encoding plain ASCII neither builds it nor needs iconv.
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    const std::uint16_t code = EncodeTable()[c];
    if (code == kNoBytes) return 0;
    if (code < 0x100) {
        out[0] = static_cast<char>(code);
        return 1;
    }
    // Lead first: U+554A has the code 0xB0A1 and is written as 0xB0, 0xA1.
    out[0] = static_cast<char>(code >> 8);
    out[1] = static_cast<char>(code & 0xFF);
    return 2;
}

Cp936Encoding EncodeCp936(std::u16string_view text) {
    Cp936Encoding result;
    result.bytes.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char bytes[2];
        const std::size_t n = EncodeCp936Char(text[i], bytes);
        if (n == 0) {
            // The index counts input units, not output bytes: U+554A followed by a surrogate pair
            // lists 1 and 2, and the bytes are 0xB0 0xA1 '?' '?'.
            result.unencodable.push_back(i);
            result.bytes += '?';
        } else {
            result.bytes.append(bytes, n);
        }
    }
    return result;
}

}  // namespace text
