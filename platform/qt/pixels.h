#pragma once
// Twips to screen pixels and back. A twip is 1/1440 inch, so a pixel is 1440 / dpi twips: 15 at
// the 96 dpi the designs assume, 12 at 120. The host sets the factor once from the screen's logical
// dpi, before any window is made, and the layout reads the same factor from the screen: so a window
// sized to the screen in twips fills it in pixels at any dpi. The model keeps fractional twips;
// this is the only place they are rounded.
#include <QPointF>
#include <QRect>
#include <cmath>

#include "platform/forms/types.h"

namespace qthost {

namespace detail {
inline double twipsPerPixel = 15.0;
}

inline double twipsPerPixel() { return detail::twipsPerPixel; }

// The factor the designs and their pictures are drawn for: 96 dpi.
inline constexpr double kDesignTwipsPerPixel = 15.0;

// The screen's logical dots per inch; anything not positive keeps 96.
inline void setScreenDpi(double dpi) { detail::twipsPerPixel = dpi > 0 ? 1440.0 / dpi : kDesignTwipsPerPixel; }

inline int toPixels(forms::Twips t) { return static_cast<int>(std::lround(t / twipsPerPixel())); }

inline forms::Twips toTwips(double px) { return px * twipsPerPixel(); }

// Each edge is rounded on its own, so controls that meet in twips meet in pixels too.
inline QRect pixelRect(forms::Twips left, forms::Twips top, forms::Twips width, forms::Twips height) {
    const int x0 = toPixels(left);
    const int y0 = toPixels(top);
    return QRect(x0, y0, toPixels(left + width) - x0, toPixels(top + height) - y0);
}

}  // namespace qthost
