/*
 * Translates what Qt reports about the primary screen and the pointer into the platform's own
 * plain structs.
 */
#include "platform/qt/qt_screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace qthost {

platform::ScreenInfo primaryScreenInfo() {
    platform::ScreenInfo info;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return info;
    const QRect whole = screen->geometry();
    const QRect work = screen->availableGeometry();
    info.dpi_x = screen->logicalDotsPerInchX();
    info.width_px = whole.width();
    info.height_px = whole.height();
    // QRect::right() is left + width - 1, so the edges are added up instead: left 0 and width 1920
    // give 1920, not 1919.
    info.work_area_px = {work.left(), work.top(), work.left() + work.width(), work.top() + work.height()};
    return info;
}

platform::PixelPoint cursorPosition() {
    const QPoint at = QCursor::pos();
    return {at.x(), at.y()};
}

}  // namespace qthost
