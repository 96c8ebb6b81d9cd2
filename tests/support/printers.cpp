/*
 * Converts to UTF-8 first, then escapes byte by byte, since multibyte characters never contain CR
 * or LF bytes.
 */
#include "support/printers.h"

#include "platform/text/substr.h"

std::string ToUtf8ForTest(std::u16string_view text) {
    std::string out;
    for (char c : text::ToUtf8(text)) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}
