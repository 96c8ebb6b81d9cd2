#pragma once
// Process-wide settings the Qt host needs before Qt starts its services. main() calls
// pinMediaBackend() before it creates the QApplication, and loadChineseQtTranslations() after.
#include <QCoreApplication>

namespace qthost {

// Makes QtMultimedia use GStreamer unless QT_MEDIA_BACKEND already names a backend: Qt 6.4's FFmpeg
// backend crashes on the target machines, and GStreamer reads the position fresh from the pipeline,
// which the 10 ms end-of-sentence watchers need. Without a sound device GStreamer's automatic sink
// falls back to a silent sink that still runs on the clock, so positions keep moving.
// Has no effect once QtMultimedia has started (the first player, sound or device query).
void pinMediaBackend();

// Loads Qt's own Chinese texts (the colour dialog, standard buttons) when they are installed
// (Debian qt6-translations-l10n). Returns whether they were found; without them Qt speaks English.
bool loadChineseQtTranslations(QCoreApplication& app);

}  // namespace qthost
