/*
 * Keeps the latest frame and paints it centred at the largest size that fits the view, with black
 * around it. showFrame() merely schedules a paint, so of several frames set before it the last one
 * is drawn.
 */
#include "platform/qt/video_view.h"

#include <QPainter>
#include <QPaintEvent>
#include <utility>

namespace qthost {

VideoView::VideoView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is painted: the frame or black
}

void VideoView::showFrame(QImage frame) {
    frame_ = std::move(frame);
    update();
}

QRect VideoView::pictureRect() const {
    if (frame_.isNull()) return {};
    const QSize fitted = frame_.size().scaled(size(), Qt::KeepAspectRatio);
    // A 640x480 frame in a 1000x480 view keeps its size and starts at x = (1000 - 640) / 2 = 180.
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

void VideoView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect picture = pictureRect();
    // Without a frame the picture is empty, so the whole exposed area turns black.
    const QRegion bars = QRegion(event->rect()).subtracted(picture);
    for (const QRect& bar : bars) painter.fillRect(bar, Qt::black);
    if (picture.isEmpty() || !event->rect().intersects(picture)) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(picture, frame_);
}

}  // namespace qthost
