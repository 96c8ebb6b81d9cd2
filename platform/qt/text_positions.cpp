/*
 * Both functions walk the model's text from its start, counting CR LF as one step and any other
 * unit, a lone CR or LF included, as one.
 */
#include "platform/qt/text_positions.h"

namespace qthost {
namespace {

bool crlfAt(const std::u16string& text, std::size_t i) {
    return i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n';
}

}  // namespace

int shownPosition(const std::u16string& modelText, int pos) {
    int shown = 0;
    std::size_t i = 0;
    while (i < modelText.size() && static_cast<int>(i) < pos) {
        const std::size_t step = crlfAt(modelText, i) ? 2 : 1;
        // In "a\r\nb", position 2 lies inside the break: the step would reach 3, so the result
        // stays 1.
        if (static_cast<int>(i + step) > pos) break;
        i += step;
        ++shown;
    }
    return shown;
}

int modelPosition(const std::u16string& modelText, int shown) {
    std::size_t i = 0;
    for (int n = 0; n < shown && i < modelText.size(); ++n) i += crlfAt(modelText, i) ? 2 : 1;
    return static_cast<int>(i);
}

}  // namespace qthost
