#pragma once
// Twips to screen pixels and back, at the 15 twips to a pixel (96 dpi) the designs assume. The
// model keeps fractional twips; this is the only place they are rounded.
#include <QPointF>
#include <QRect>
#include <cmath>

#include "platform/forms/types.h"

namespace qthost {

inline constexpr double kTwipsPerPixel = 15.0;

inline int toPixels(forms::Twips t) { return static_cast<int>(std::lround(t / kTwipsPerPixel)); }

inline forms::Twips toTwips(double px) { return px * kTwipsPerPixel; }

// Each edge is rounded on its own, so controls that meet in twips meet in pixels too.
inline QRect pixelRect(forms::Twips left, forms::Twips top, forms::Twips width, forms::Twips height) {
    const int x0 = toPixels(left);
    const int y0 = toPixels(top);
    return QRect(x0, y0, toPixels(left + width) - x0, toPixels(top + height) - y0);
}

}  // namespace qthost
