/*
 * Measures text by laying it out, and caches the results per font. Both public methods reach their
 * font through entryOf(), which adds a missing one to the mutable fonts_.
 */
#include "platform/qt/qt_text_metrics.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/qt/font_map.h"
#include "platform/qt/pixels.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/text_layout.h"

namespace qthost {

QtTextMetrics::FontEntry& QtTextMetrics::entryOf(const forms::Font& font) const {
    auto it = std::find_if(fonts_.begin(), fonts_.end(), [&](const FontEntry& entry) { return entry.font == font; });
    if (it != fonts_.end()) return *it;
    // Growing the vector can move its entries, so a reference from an earlier call must not be
    // kept across this one.
    fonts_.push_back({font, toQFont(font), {}});
    return fonts_.back();
}

forms::Extent QtTextMetrics::measure(const forms::Font& font, std::u16string_view text) const {
    FontEntry& entry = entryOf(font);
    std::u16string key(text);
    if (auto known = entry.measured.find(key); known != entry.measured.end()) return known->second;
    const QSize size = TextLines(entry.qfont, withQtLineBreaks(text), -1).size();
    const forms::Extent extent{toTwips(size.width()), toTwips(size.height())};
    // A full cache is emptied whole: the 1025th text drops the 1024 before it, then is stored
    // alone.
    if (entry.measured.size() >= kMeasuredPerFont) entry.measured.clear();
    entry.measured.emplace(std::move(key), extent);
    return extent;
}

forms::Twips QtTextMetrics::lineHeight(const forms::Font& font) const {
    return toTwips(QFontMetrics(entryOf(font).qfont).height());
}

}  // namespace qthost
