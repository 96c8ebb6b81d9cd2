#pragma once
// The plain text of an RTF document, as a rich-text box gives it: the text of the document body
// without its formatting. Font, colour and style tables, document info, pictures, headers and
// footers, field instructions and every "{\*...}" group are skipped. "\par" reads as CR LF, except
// the paragraph mark that ends the document's last paragraph, which adds nothing (every writer ends
// a document with one). "\line" reads as CR LF and "\tab" as a tab; "\'xx" bytes are read in the
// code page of the current font's character set, or of the document ("\ansicpgN", 1252 by default)
// when the font names none or ANSI; "\uN" is read with its "\ucN" fallback skipped.
// It does not interpret tables, lists or fields: their text is read in document order.
#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// Groups nested deeper than this are skipped whole, so a hostile file cannot grow the reader's stack.
inline constexpr std::size_t kMaxRtfGroupDepth = 256;

// True when `bytes` begin with the RTF document header "{\rtf".
bool IsRtf(std::string_view bytes);

struct RtfText {
    std::u16string text;
    std::size_t undecodable = 0;  // bytes without a character in their code page, read as U+FFFD
    bool too_deep = false;        // some groups lay deeper than kMaxRtfGroupDepth and were skipped
};

// Never fails: a malformed document gives the text read up to where it stops making sense
// (an unclosed group ends at the end of the input; text after the document's last "}" is ignored).
RtfText ReadRtf(std::string_view rtf);

}  // namespace text
