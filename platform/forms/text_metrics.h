#pragma once
// How wide and tall a text is in a font, in twips. Auto-size labels are the only users: nothing
// else in the model measures text. The test host answers from fixed tables, the real host from
// the font it paints with.
#include <string_view>

#include "platform/forms/types.h"

namespace forms {

struct Extent {
    Twips width = 0;
    Twips height = 0;
    friend bool operator==(const Extent&, const Extent&) = default;
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    // Unwrapped size of `text`: lines split at CR LF (a lone CR or LF also ends a line); width is
    // the widest line, height is lines × lineHeight. An empty text is 0 wide and one line high.
    // Completes before returning; unsnapped twips.
    virtual Extent measure(const Font& font, std::u16string_view text) const = 0;

    // Height of one line in the font, in twips.
    virtual Twips lineHeight(const Font& font) const = 0;
};

}  // namespace forms
