#pragma once
// Process-wide settings of the Qt host: main() calls loadChineseQtTranslations() once the
// QApplication exists.
#include <QCoreApplication>

namespace qthost {

// Loads Qt's own Chinese texts (the colour dialog, standard buttons) when they are installed
// (Debian qt6-translations-l10n). Returns whether they were found; without them Qt speaks English.
bool loadChineseQtTranslations(QCoreApplication& app);

}  // namespace qthost
