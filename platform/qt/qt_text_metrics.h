#pragma once
// Measures auto-size labels with the fonts the host paints them in (font_map.h), so a label
// sized by the model fits the text the window shows. Twips are pixels × 15, unrounded.
#include <QFontMetricsF>
#include <utility>
#include <vector>

#include "platform/forms/text_metrics.h"

namespace qthost {

class QtTextMetrics final : public forms::TextMetrics {
public:
    // Lines break at CR LF, a lone CR or LF; one line is the font's line spacing high.
    forms::Extent measure(const forms::Font& font, std::u16string_view text) const override;
    forms::Twips lineHeight(const forms::Font& font) const override;

private:
    // The metrics of each font asked for so far: the windows use a few dozen fonts, and labels are
    // measured again on every caption they are given.
    const QFontMetricsF& metricsOf(const forms::Font& font) const;
    mutable std::vector<std::pair<forms::Font, QFontMetricsF>> fonts_;
};

}  // namespace qthost
