#pragma once
// Measures auto-size labels with the fonts the host paints them in (font_map.h), so a label
// sized by the model fits the text the window shows. Twips are pixels × 15, unrounded.
#include "platform/forms/text_metrics.h"

namespace qthost {

class QtTextMetrics final : public forms::TextMetrics {
public:
    // Lines break at CR LF, a lone CR or LF; one line is the font's line spacing high.
    forms::Extent measure(const forms::Font& font, std::u16string_view text) const override;
    forms::Twips lineHeight(const forms::Font& font) const override;
};

}  // namespace qthost
