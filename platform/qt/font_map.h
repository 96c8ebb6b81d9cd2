#pragma once
// The one table from the font names of the designs to installed faces: the Chinese faces to AR PL
// UMing (Song) and the Noto CJK fonts, Arial and Times New Roman to the metric-compatible Liberation fonts, and the
// phonetics font "pron" to a face with IPA coverage. Each mapping ends in a CJK face, so Chinese
// text in a Latin font still shows (Qt falls back per character along the list).
#include <QFont>
#include <QStringList>
#include <string_view>

#include "platform/forms/types.h"

namespace qthost {

// Installed families for a design font name, most wanted first. An unknown name is tried as
// it is, then a CJK sans face.
QStringList fontFamilies(std::u16string_view designName);

// Points to pixels at the screen's dpi (pixels.h): round(pt × dpi / 72), 12 for 9 pt at 96 dpi.
int fontPixelSize(double size_pt);

QFont toQFont(const forms::Font& font);

}  // namespace qthost
