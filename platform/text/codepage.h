#pragma once
// Windows code pages, single- and double-byte, as lookup tables that iconv fills once per code page,
// so decoding costs a table lookup per byte. The code page 936 codec and the RTF reader (which meets
// other code pages in documents from other writers) decode through it. It does not encode.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace text {

class CodePage {
public:
    // U+FFFF is a noncharacter: no code page maps a byte to it, so it marks "no character".
    static constexpr char16_t kNoChar = 0xFFFF;

    // The code page `number` (936, 1252, ...), built on first use and kept for the run; nullptr when
    // iconv does not know it, and then nothing is kept, so the numbers a document names cannot fill
    // memory. Safe to call from any thread.
    static const CodePage* Find(unsigned number);
    // How many code pages are kept, for tests and diagnostics.
    static std::size_t KeptCount();

    unsigned number() const { return number_; }
    // True when bytes below 0x80 are ASCII on their own, as in the Windows ANSI code pages.
    bool ascii_compatible() const { return ascii_compatible_; }
    bool IsLeadByte(unsigned char b) const { return lead_[b]; }
    // The character of byte `b` alone; kNoChar for a lead byte or a byte without a character.
    char16_t Single(unsigned char b) const { return single_[b]; }
    // The character of a lead and a trail byte; kNoChar when the pair has none.
    char16_t Pair(unsigned char lead, unsigned char trail) const {
        return pairs_.empty() ? kNoChar : pairs_[static_cast<std::size_t>(lead) << 8 | trail];
    }

private:
    explicit CodePage(unsigned number) : number_(number) {}
    static CodePage* Build(unsigned number);

    unsigned number_;
    bool ascii_compatible_ = false;
    std::array<char16_t, 256> single_{};
    std::array<bool, 256> lead_{};
    std::vector<char16_t> pairs_;  // 65536 entries indexed lead << 8 | trail; empty for single-byte pages
};

// Decodes the bytes of a code page into UTF-16 as they arrive, holding a lead byte until its trail
// byte comes. A byte or pair without a character becomes U+FFFD and is counted; when a pair is
// invalid and its second byte is ASCII, that byte is read again on its own, so ASCII text survives.
class ByteDecoder {
public:
    static constexpr char16_t kReplacement = 0xFFFD;

    ByteDecoder(const CodePage& page, std::u16string& out) : page_(&page), out_(&out) {}

    // Later bytes are read in `page`; a waiting lead byte is flushed first.
    void SetCodePage(const CodePage& page);

    void Put(unsigned char b) {
        if (lead_ < 0 && b < 0x80 && page_->ascii_compatible()) {
            *out_ += static_cast<char16_t>(b);
            return;
        }
        PutSlow(b);
    }
    void Put(std::string_view bytes);
    // A lead byte still waiting for its trail becomes U+FFFD. Call before writing anything else to `out`.
    void Flush();

    std::size_t undecodable() const { return undecodable_; }

private:
    void PutSlow(unsigned char b);
    void Replace() {
        *out_ += kReplacement;
        ++undecodable_;
    }

    const CodePage* page_;
    std::u16string* out_;
    int lead_ = -1;  // the waiting lead byte, or -1
    std::size_t undecodable_ = 0;
};

}  // namespace text
