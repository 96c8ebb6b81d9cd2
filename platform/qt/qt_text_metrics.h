#pragma once
// Measures auto-size labels with the fonts and the text layout the host paints them with
// (text_layout.h), so a label sized by the model fits the text the window shows: whole pixels,
// in twips at the screen's factor (pixels.h).
#include <QFont>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/forms/text_metrics.h"

namespace qthost {

class QtTextMetrics final : public forms::TextMetrics {
public:
    // Lines break at CR LF, a lone CR or LF; each line as high as the painter lays it out.
    forms::Extent measure(const forms::Font& font, std::u16string_view text) const override;
    forms::Twips lineHeight(const forms::Font& font) const override;

private:
    // The windows use a few dozen fonts, and a label is measured again on every caption it is
    // given, mostly one it had before: each font keeps its metrics and the texts it measured.
    struct FontEntry {
        forms::Font font;
        QFont qfont;
        std::unordered_map<std::u16string, forms::Extent> measured;  // at most kMeasuredPerFont
    };
    static constexpr std::size_t kMeasuredPerFont = 1024;
    FontEntry& entryOf(const forms::Font& font) const;
    mutable std::vector<FontEntry> fonts_;
};

}  // namespace qthost
