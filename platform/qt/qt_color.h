#pragma once
// Colours between the model (0x00BBGGRR, or a system-colour reference) and Qt.
// System colours resolve to the values the designs were drawn against (the Windows 7 defaults), not
// to the desktop theme: the designs mix them with fixed colours, which a dark theme would break.
#include <QColor>

#include "platform/forms/types.h"

namespace qthost {

QColor toQColor(forms::Color color);
// The model's 0x00BBGGRR of an RGB colour; alpha is dropped.
forms::Color fromQColor(const QColor& color);

}  // namespace qthost
