#pragma once
// Writes a text as an RTF document under the Chinese character set (code page 936, a font of
// character set 134) whose plain text, read by ReadRtf, is the text exactly, character for character.
// Only the text is kept: there is no formatting to write.
#include <string>
#include <string_view>

namespace text {

// CR LF is written as a paragraph mark; the document ends with one more, which readers drop, so a
// text ending in CR LF keeps it. Characters code page 936 has no bytes for (IPA symbols, say) and
// control characters are written as "\uN" with a "?" fallback ("\uc1"); a lone CR or LF stays a lone
// CR or LF. Never fails.
std::string WriteRtf(std::u16string_view text);

}  // namespace text
