#include "platform/qt/qt_text_metrics.h"

#include <algorithm>

#include "platform/qt/font_map.h"
#include "platform/qt/pixels.h"
#include "platform/qt/qt_text.h"

namespace qthost {

const QFontMetricsF& QtTextMetrics::metricsOf(const forms::Font& font) const {
    auto it = std::find_if(fonts_.begin(), fonts_.end(), [&](const auto& entry) { return entry.first == font; });
    if (it != fonts_.end()) return it->second;
    return fonts_.emplace_back(font, QFontMetricsF(toQFont(font))).second;
}

forms::Extent QtTextMetrics::measure(const forms::Font& font, std::u16string_view text) const {
    const QFontMetricsF& metrics = metricsOf(font);
    const QStringList lines = withQtLineBreaks(text).split(QLatin1Char('\n'));
    double widest_px = 0;
    for (const QString& line : lines) widest_px = std::max(widest_px, metrics.horizontalAdvance(line));
    return {toTwips(widest_px), toTwips(metrics.lineSpacing() * static_cast<double>(lines.size()))};
}

forms::Twips QtTextMetrics::lineHeight(const forms::Font& font) const { return toTwips(metricsOf(font).lineSpacing()); }

}  // namespace qthost
