#pragma once
// What a container shows below its windowed children, read from the model when Qt paints:
// its own background and picture (and a frame's caption and border), then its lightweight
// controls (labels, images, lines, shapes) back to front. Windowed controls are child widgets
// of the container, so every one of them stays above this one painted layer.
#include <QCursor>
#include <QPainter>
#include <QPointF>
#include <QRect>

#include "platform/forms/control.h"
#include "platform/qt/picture_store.h"

namespace qthost {

void paintContainer(QPainter& painter, const forms::Control& container, const QRect& area, PictureStore& pictures);

// What a picture control shows while its picture file is missing: a plain framed box with `text`
// (its tooltip), so it stays visible and usable.
void paintStandIn(QPainter& painter, const QRect& area, const QString& text);

// The pixel rectangle of a control in its container.
QRect controlRect(const forms::Control& control);

// The front-most lightweight control at `px` (pixels in the container) that takes the mouse:
// a label or image that is visible and enabled. Lines and shapes only paint. nullptr: none.
forms::Control* lightweightAt(const forms::Control& container, QPointF px);

// The pointer shown over a control. The custom pointer is the hand the designs' icons show.
QCursor cursorFor(const forms::Control& control);

}  // namespace qthost
