#pragma once
// The model's UTF-16 text to Qt's and back, and its CR LF line breaks to Qt's LF.
#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace qthost {

inline QString toQString(std::u16string_view text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

inline std::u16string toU16(const QString& text) { return text.toStdU16String(); }

// CR LF, and a lone CR, become LF: how Qt's painter and editors break lines.
inline QString withQtLineBreaks(std::u16string_view text) {
    QString s = toQString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

}  // namespace qthost
