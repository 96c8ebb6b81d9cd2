/*
 * Paints containers and picture buttons from the model at each paint event, taking pixmaps from a
 * shared picture store. Both widgets hold a plain pointer to their control and cope with its being
 * cleared by detach() while they wait for deletion.
 */
#include "platform/qt/control_widgets.h"

#include <QPainter>

#include "platform/forms/controls.h"
#include "platform/qt/control_painter.h"

namespace qthost {

ContainerWidget::ContainerWidget(const forms::Control& container, PictureStore& pictures, QWidget* parent)
    : QWidget(parent), control_(&container), pictures_(pictures) {
    // Qt skips erasing the background, which avoids flicker; paintContainer() must therefore fill
    // the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ContainerWidget::paintEvent(QPaintEvent*) {
    if (!control_) return;
    QPainter painter(this);
    paintContainer(painter, *control_, rect(), pictures_);
}

ButtonWidget::ButtonWidget(const forms::Control& button, PictureStore& pictures, QWidget* parent)
    : QPushButton(parent), control_(&button), pictures_(pictures) {
    // Makes Qt repaint when the pointer enters or leaves, which the hover picture depends on.
    setAttribute(Qt::WA_Hover);
}

void ButtonWidget::paintEvent(QPaintEvent* event) {
    // The cast of a cleared pointer gives null too, so a detached button falls back to the stock
    // look.
    const auto* button = dynamic_cast<const forms::Button*>(control_);
    if (!button || button->picture().empty()) {
        QPushButton::paintEvent(event);
        return;
    }
    const std::string* name = &button->picture();
    const bool down = isDown();
    const bool ownDownPicture = down && !button->downPicture().empty();
    if (ownDownPicture) name = &button->downPicture();
    else if (!down && underMouse() && !button->hoverPicture().empty()) name = &button->hoverPicture();
    const QPixmap& picture = pictures_.picture(*name);
    if (picture.isNull()) {
        // A missing picture: a plain button with the caption, or the tooltip where it has none.
        QPushButton::paintEvent(event);
        // The stock painting has already drawn the caption, so the tooltip is added only when
        // there is none.
        if (!text().isEmpty()) return;
        QPainter painter(this);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(rect().adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap, toolTip());
        return;
    }
    QPainter painter(this);
    // Without a picture of its own for the pressed state, the picture sinks a pixel while pressed.
    const int sink = down && !ownDownPicture ? 1 : 0;
    painter.drawPixmap(sink, sink, picture);
    if (text().isEmpty()) return;
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // Drawn after the picture so it stays readable on top, and it does not move with the sink.
    painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace qthost
