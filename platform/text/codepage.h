#pragma once
// Windows code pages, single- and double-byte, as lookup tables that iconv fills once per code page
// (a double-byte page's pairs each when first met), so decoding costs a table lookup per byte. The code page 936 codec and the RTF reader (which meets
// other code pages in documents from other writers) decode through it. It does not encode.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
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
    // memory. Safe to call from any thread, as are the lookups of the page it returns.
    static const CodePage* Find(unsigned number);
    // How many code pages are kept, for tests and diagnostics.
    static std::size_t KeptCount();

    unsigned number() const { return number_; }
    // True when bytes below 0x80 are ASCII on their own, as in the Windows ANSI code pages.
    bool ascii_compatible() const { return ascii_compatible_; }
    bool IsLeadByte(unsigned char b) const { return lead_[b]; }
    // The character of byte `b` alone; kNoChar for a lead byte or a byte without a character.
    char16_t Single(unsigned char b) const { return single_[b]; }
    // The character of a lead and a trail byte; kNoChar when the pair has none. A pair is converted
    // when first asked for: a document meets a few hundred of a page's 20,000 pairs, and converting
    // them all cost every start of the programs milliseconds.
    char16_t Pair(unsigned char lead, unsigned char trail) const {
        if (!lead_[lead]) return kNoChar;
        const std::uint32_t known =
            std::atomic_ref(pairs_[static_cast<std::size_t>(lead) << 8 | trail]).load(std::memory_order_acquire);
        return known != 0 ? static_cast<char16_t>(known) : ConvertPair(lead, trail);
    }

    ~CodePage();

private:
    class Converter;

    explicit CodePage(unsigned number);
    static CodePage* Build(unsigned number);
    char16_t ConvertPair(unsigned char lead, unsigned char trail) const;

    unsigned number_;
    bool ascii_compatible_ = false;
    std::array<char16_t, 256> single_{};
    std::array<bool, 256> lead_{};
    // Double-byte pages: 65536 entries indexed lead << 8 | trail, 0 until the pair is converted, then
    // kConverted | its character (kNoChar when it has none); written under the mutex, read atomically
    // without it. Zeroed by calloc, so only the memory of pairs met is ever touched.
    static constexpr std::uint32_t kConverted = 0x10000;
    struct Free {
        void operator()(std::uint32_t* p) const;
    };
    std::unique_ptr<std::uint32_t[], Free> pairs_;
    std::unique_ptr<Converter> converter_;
    mutable std::mutex convert_mutex_;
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
