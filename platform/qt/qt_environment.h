#pragma once
// Process-wide settings the Qt host needs before Qt starts its services. main() calls
// pinMediaBackend() before it creates the QApplication, and loadChineseQtTranslations() after.
#include <QCoreApplication>
#include <filesystem>

namespace qthost {

// Makes QtMultimedia use GStreamer unless QT_MEDIA_BACKEND already names a backend: Qt 6.4's FFmpeg
// backend crashes on the target machines, and GStreamer reads the position fresh from the pipeline,
// which the 10 ms end-of-sentence watchers need. Without a sound device GStreamer's automatic sink
// falls back to a silent sink that still runs on the clock, so positions keep moving.
// Has no effect once QtMultimedia has started (the first player, sound or device query).
void pinMediaBackend();

// Whether the machine has a GPU the desktop's GL can render on: a DRM render node in `dri`.
bool hasGpuRenderNode(const std::filesystem::path& dri = "/dev/dri");

// Keeps the windows off GL where GL would be Mesa's software renderer (no GPU render node), unless
// QT_XCB_GL_INTEGRATION already names an integration. Only the video surface uses GL: in software
// it takes half a second to set up and draws later than the raster path it then falls back to.
// Has no effect once the QApplication exists.
void avoidSoftwareGl();

// Loads Qt's own Chinese texts (the colour dialog, standard buttons) when they are installed
// (Debian qt6-translations-l10n). Returns whether they were found; without them Qt speaks English.
bool loadChineseQtTranslations(QCoreApplication& app);

}  // namespace qthost
