/*
 * Hands out code pages from a map shared by the whole process and turns byte streams into UTF-16
 * through them. A lookup that misses the map builds the page: each of the 256 bytes is tried alone
 * through iconv, which fills the single-byte table and shows which bytes are leads. Only a page
 * with lead bytes keeps its converter, to fill pair slots on demand under the page's own mutex.
 * The decoder carries at most one waiting lead byte between calls, so the input must end with a
 * flush.
 */
#include "platform/text/codepage.h"

#include <iconv.h>

#include <bit>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <map>
#include <memory>
#include <mutex>

namespace text {

namespace {

constexpr const char* kUtf16Native = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// Outcome of converting one byte sequence on its own.
enum class Conversion { Char, Incomplete, Invalid };

}  // namespace

class CodePage::Converter {
public:
    explicit Converter(unsigned number) {
        // The first name iconv opens wins, so 1252 is tried as CP1252, then as WINDOWS-1252. If
        // both fail, cd_ stays at the -1 value that ok() tests.
        for (const std::string& name : {"CP" + std::to_string(number), "WINDOWS-" + std::to_string(number)}) {
            cd_ = iconv_open(kUtf16Native, name.c_str());
            if (cd_ != reinterpret_cast<iconv_t>(-1)) return;
        }
    }
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts exactly `size` bytes to exactly one UTF-16 unit.
    Conversion Convert(const unsigned char* bytes, std::size_t size, char16_t& unit) {
        // Back to the initial state, so nothing left from a failed or half-read sequence reaches
        // this one.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char in_buf[2] = {};
        for (std::size_t i = 0; i < size; ++i) in_buf[i] = static_cast<char>(bytes[i]);
        char16_t out_buf[4] = {};
        char* in = in_buf;
        std::size_t in_left = size;
        char* out = reinterpret_cast<char*>(out_buf);
        std::size_t out_left = sizeof out_buf;
        const std::size_t r = iconv(cd_, &in, &in_left, &out, &out_left);
        // iconv reports EINVAL when the input ends inside a character; for a single byte that is
        // how Build recognises a lead.
        if (r == static_cast<std::size_t>(-1)) return errno == EINVAL ? Conversion::Incomplete : Conversion::Invalid;
        // The buffer holds 8 bytes, so exactly one unit leaves 6. A surrogate pair, or two bytes
        // read as two characters, leaves 4 and is refused.
        if (in_left != 0 || sizeof out_buf - out_left != sizeof(char16_t)) return Conversion::Invalid;
        unit = out_buf[0];
        return Conversion::Char;
    }

private:
    iconv_t cd_ = reinterpret_cast<iconv_t>(-1);
};

CodePage::CodePage(unsigned number) : number_(number) {}
CodePage::~CodePage() = default;

CodePage* CodePage::Build(unsigned number) {
    auto conv = std::make_unique<Converter>(number);
    if (!conv->ok()) return nullptr;
    std::unique_ptr<CodePage> page(new CodePage(number));
    page->single_.fill(kNoChar);
    bool any_lead = false;
    for (unsigned b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        char16_t unit = 0;
        const Conversion c = conv->Convert(&byte, 1, unit);
        if (c == Conversion::Char && unit != kNoChar) page->single_[b] = unit;
        if (c == Conversion::Incomplete) page->lead_[b] = any_lead = true;
    }
    page->ascii_compatible_ = true;
    for (unsigned b = 0; b < 0x80; ++b)
        if (page->single_[b] != b) page->ascii_compatible_ = false;
    if (any_lead) {
        page->pairs_.reset(static_cast<std::uint32_t*>(std::calloc(65536, sizeof(std::uint32_t))));
        if (!page->pairs_) throw std::bad_alloc();
        page->converter_ = std::move(conv);
    }
    return page.release();
}

void CodePage::Free::operator()(std::uint32_t* p) const { std::free(p); }

char16_t CodePage::ConvertPair(unsigned char lead, unsigned char trail) const {
    const std::lock_guard lock(convert_mutex_);
    std::atomic_ref slot(pairs_[static_cast<std::size_t>(lead) << 8 | trail]);
    // Another thread may have filled the slot after Pair read 0 and before the lock was taken. The
    // cast drops the marker bit: 0x14E00 gives 0x4E00.
    if (const std::uint32_t known = slot.load(std::memory_order_relaxed); known != 0) return static_cast<char16_t>(known);
    const unsigned char pair[2] = {lead, trail};
    char16_t unit = 0;
    const char16_t c = converter_->Convert(pair, 2, unit) == Conversion::Char && unit != kNoChar ? unit : kNoChar;
    // A pair without a character is stored as 0x1FFFF, not 0, so it is never converted again.
    slot.store(kConverted | c, std::memory_order_release);
    return c;
}

namespace {

// Windows code page numbers are 16-bit; a larger number is none, and iconv is not asked about it.
constexpr unsigned kMaxCodePage = 65535;

struct KeptPages {
    std::mutex mutex;
    std::map<unsigned, std::unique_ptr<CodePage>> pages;  // only pages that exist: iconv knows a few hundred
};

KeptPages& Kept() {
    static KeptPages kept;
    return kept;
}

}  // namespace

const CodePage* CodePage::Find(unsigned number) {
    KeptPages& kept = Kept();
    // Held through Build as well, so two threads asking for the same new page cannot both build
    // it.
    const std::lock_guard lock(kept.mutex);
    if (auto it = kept.pages.find(number); it != kept.pages.end()) return it->second.get();
    // Asking iconv about an unknown name is cheap; keeping the answer for every number a document
    // may name is not.
    std::unique_ptr<CodePage> page(number <= kMaxCodePage ? Build(number) : nullptr);
    if (!page) return nullptr;
    return kept.pages.emplace(number, std::move(page)).first->second.get();
}

std::size_t CodePage::KeptCount() {
    KeptPages& kept = Kept();
    const std::lock_guard lock(kept.mutex);
    return kept.pages.size();
}

void ByteDecoder::SetCodePage(const CodePage& page) {
    if (&page == page_) return;
    Flush();
    page_ = &page;
}

void ByteDecoder::PutSlow(unsigned char b) {
    if (lead_ >= 0) {
        const auto lead = static_cast<unsigned char>(lead_);
        lead_ = -1;
        const char16_t c = page_->Pair(lead, b);
        if (c != CodePage::kNoChar) {
            *out_ += c;
            return;
        }
        Replace();
        // A high second byte is used up with the lead, giving one U+FFFD for both. An ASCII one
        // falls through: on page 936, 0x81 0x20 becomes U+FFFD and a space.
        if (b >= 0x80) return;
    }
    if (page_->IsLeadByte(b)) {
        lead_ = b;
        return;
    }
    const char16_t c = page_->Single(b);
    if (c == CodePage::kNoChar) {
        Replace();
    } else {
        *out_ += c;
    }
}

void ByteDecoder::Put(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p != end) {
        // Not while a lead waits, because a trail can be below 0x80, as in 0x81 0x40 on page 936.
        if (lead_ < 0 && page_->ascii_compatible()) {  // copy a run of ASCII at once
            const auto* run = p;
            while (run != end && *run < 0x80) ++run;
            out_->append(p, run);
            p = run;
            if (p == end) break;
        }
        PutSlow(*p++);
    }
}

void ByteDecoder::Flush() {
    if (lead_ < 0) return;
    lead_ = -1;
    Replace();
}

}  // namespace text
