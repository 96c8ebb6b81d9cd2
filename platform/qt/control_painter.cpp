/*
 * Paints the model's controls straight from their current state and answers which of them lies
 * under the pointer. A container is painted as background, picture and border, then its
 * lightweight children in list order, each with the painter's state saved and restored around it.
 * Hit testing walks the same list backwards and uses the same pixel rectangles, so what is painted
 * on top is found first.
 */
#include "platform/qt/control_painter.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/forms/controls.h"
#include "platform/qt/font_map.h"
#include "platform/qt/pixels.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/text_layout.h"

namespace qthost {
namespace {

// A disabled control shows the system gray whatever its own text colour is.
QColor textColor(const forms::Control& c) {
    return toQColor(c.effectivelyEnabled() ? c.foreColor() : forms::sys::GrayText);
}

void paintLabel(QPainter& p, const forms::Label& label) {
    const QRect r = controlRect(label);
    if (label.backStyle() == forms::BackStyle::Opaque) p.fillRect(r, toQColor(label.backColor()));
    if (label.borderStyle() == forms::BorderStyle::Single) {
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so a
        // 100-pixel label draws a 99-pixel rectangle to stay inside its own area.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    p.setFont(toQFont(label.font()));
    p.setPen(textColor(label));
    // A width of -1 stands for no wrapping; the caption then breaks only at its own line breaks.
    const TextLines lines(toQFont(label.font()), withQtLineBreaks(label.caption()), labelWraps(label) ? r.width() : -1);
    lines.draw(p, r.topLeft());
}

void paintShape(QPainter& p, const forms::Shape& shape) {
    const QRect r = controlRect(shape).adjusted(0, 0, -1, -1);
    p.setPen(QPen(toQColor(shape.borderColor()), 0));
    p.setBrush(shape.backStyle() == forms::BackStyle::Opaque ? QBrush(toQColor(shape.backColor())) : QBrush());
    if (shape.shape() == forms::ShapeType::RoundedRectangle) {
        // The corner radius is an eighth of the shorter side: an outline of 80 by 40 pixels gets
        // 5.
        const double radius = std::min(r.width(), r.height()) / 8.0;
        p.setRenderHint(QPainter::Antialiasing, true);
        // The half-pixel shift puts the smoothed outline on pixel centres; without it each
        // straight edge would blur over two pixels.
        p.drawRoundedRect(QRectF(r).translated(0.5, 0.5), radius, radius);
        p.setRenderHint(QPainter::Antialiasing, false);
    } else {
        p.drawRect(r);
    }
}

void paintLine(QPainter& p, const forms::Line& line) {
    p.setPen(QPen(toQColor(line.borderColor()), 0));
    p.drawLine(QPoint(toPixels(line.x1()), toPixels(line.y1())), QPoint(toPixels(line.x2()), toPixels(line.y2())));
}

void paintFrameDecoration(QPainter& p, const forms::Control& frame, const QRect& whole) {
    const QFont font = toQFont(frame.font());
    const QFontMetrics metrics(font);
    // The border's top edge runs through the middle of the caption line: with a font 12 pixels
    // high it is drawn at y = 6.
    const int captionMid = metrics.height() / 2;
    p.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(whole.adjusted(0, captionMid, -1, -1));
    if (frame.caption().empty()) return;
    const QString caption = toQString(frame.caption());
    // The caption starts 8 pixels in, and the 4 extra pixels leave 2 on either side of the centred
    // text. Filling this box wipes out the border behind it, so the fill must come after the
    // border and before the text.
    const QRect text(8, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
    p.fillRect(text, toQColor(frame.backColor()));
    p.setFont(font);
    p.setPen(textColor(frame));
    p.drawText(text, Qt::AlignCenter, caption);
}

}  // namespace

void paintStandIn(QPainter& p, const QRect& r, const QString& text) {
    p.save();
    // Intersecting keeps a clip the caller has already set.
    p.setClipRect(r, Qt::IntersectClip);
    p.fillRect(r, QColor(0xF0, 0xF0, 0xF0));
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (!text.isEmpty()) {
        p.setFont(toQFont(forms::Font{u"新宋体", 9}));
        p.setPen(Qt::black);
        p.drawText(r.adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap, text);
    }
    p.restore();
}

QRect controlRect(const forms::Control& c) { return pixelRect(c.left(), c.top(), c.width(), c.height()); }

void paintContainer(QPainter& p, const forms::Control& container, const QRect& area, PictureStore& pictures) {
    // Covers the whole area, which ContainerWidget relies on because Qt does not erase its
    // background.
    p.fillRect(area, toQColor(container.backColor()));
    if (const QPixmap& picture = pictures.picture(container.picture()); !picture.isNull()) p.drawPixmap(0, 0, picture);
    if (container.kind() == forms::Kind::Frame) paintFrameDecoration(p, container, area);
    if (container.kind() == forms::Kind::PictureBox && container.borderStyle() == forms::BorderStyle::Single) {
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(area.adjusted(0, 0, -1, -1));
    }

    // Later children paint over earlier ones, the order lightweightAt() reverses.
    for (const forms::Control* c : container.lightweightChildren()) {
        if (!c->visible()) continue;
        p.save();
        if (const auto* label = dynamic_cast<const forms::Label*>(c)) {
            // Keeps a caption that is too long or too tall inside its label; the restore below
            // lifts the clip before the next child.
            p.setClipRect(controlRect(*c), Qt::IntersectClip);
            paintLabel(p, *label);
        } else if (const auto* shape = dynamic_cast<const forms::Shape*>(c)) {
            paintShape(p, *shape);
        } else if (const auto* line = dynamic_cast<const forms::Line*>(c)) {
            paintLine(p, *line);
        } else if (c->kind() == forms::Kind::Image) {
            const QRect r = controlRect(*c);
            if (const QPixmap& picture = pictures.picture(c->picture()); !picture.isNull()) {
                // Whole, as an image that is not stretched takes its picture's size: a 16-pixel
                // check picture in a 13-pixel place shows its right and bottom edges.
                p.drawPixmap(r.topLeft(), picture);
            } else {
                paintStandIn(p, r, toQString(c->toolTipText()));  // never an invisible hot spot
            }
        }
        p.restore();
    }
}

// A hidden or disabled control is passed over, so one behind it at the same point can still be
// returned.
forms::Control* lightweightAt(const forms::Control& container, QPointF px) {
    const auto& layer = container.lightweightChildren();
    for (auto it = layer.rbegin(); it != layer.rend(); ++it) {
        forms::Control* c = *it;
        const bool takesMouse = c->kind() == forms::Kind::Label || c->kind() == forms::Kind::Image;
        // As a QRectF the test takes fractional positions and includes the right and bottom edges:
        // left 10 and width 20 accepts x from 10 to 30.
        if (takesMouse && c->visible() && c->enabled() && QRectF(controlRect(*c)).contains(px)) return c;
    }
    return nullptr;
}

QCursor cursorFor(const forms::Control& c) {
    switch (c.mousePointer()) {
        case forms::MousePointer::Custom: return QCursor(Qt::PointingHandCursor);
        case forms::MousePointer::Arrow:
        case forms::MousePointer::Default: break;
    }
    return QCursor(Qt::ArrowCursor);
}

}  // namespace qthost
