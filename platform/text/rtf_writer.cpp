#include "platform/text/rtf_writer.h"

#include <string>

#include "platform/text/codepage936.h"

namespace text {

namespace {

constexpr std::string_view kHeader =
    "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang2052{\\fonttbl{\\f0\\fnil\\fcharset134 SimSun;}}\r\n"
    "\\uc1\\pard\\f0\\fs18 ";
constexpr std::string_view kParagraph = "\\par\r\n";  // the line end also closes the control word
constexpr std::string_view kFooter = "\\par\r\n}\r\n";

void AppendHexByte(std::string& out, unsigned char b) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\'";
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
}

// "\uN" takes a signed 16-bit number; the fallback is written escaped, as some readers drop a
// literal fallback together with the letters that follow it.
void AppendUnicode(std::string& out, char16_t c) {
    out += "\\u";
    out += std::to_string(c < 0x8000 ? static_cast<int>(c) : static_cast<int>(c) - 0x10000);
    out += "\\'3f";
}

}  // namespace

std::string WriteRtf(std::u16string_view text) {
    std::string out;
    out.reserve(kHeader.size() + kFooter.size() + text.size() * 4);
    out += kHeader;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            out += kParagraph;
            ++i;
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c < 0x20 || c == 0x7F) {
            AppendUnicode(out, c);
        } else if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            char bytes[2];
            const std::size_t n = EncodeCp936Char(c, bytes);
            if (n == 0) AppendUnicode(out, c);
            for (std::size_t k = 0; k < n; ++k) AppendHexByte(out, static_cast<unsigned char>(bytes[k]));
        }
    }
    out += kFooter;
    return out;
}

}  // namespace text
