#include "platform/qt/control_widgets.h"

#include <QPainter>

#include "platform/forms/controls.h"
#include "platform/qt/control_painter.h"

namespace qthost {

ContainerWidget::ContainerWidget(const forms::Control& container, PictureStore& pictures, QWidget* parent)
    : QWidget(parent), control_(&container), pictures_(pictures) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ContainerWidget::paintEvent(QPaintEvent*) {
    if (!control_) return;
    QPainter painter(this);
    paintContainer(painter, *control_, rect(), pictures_);
}

ButtonWidget::ButtonWidget(const forms::Control& button, PictureStore& pictures, QWidget* parent)
    : QPushButton(parent), control_(&button), pictures_(pictures) {
    setAttribute(Qt::WA_Hover);
}

void ButtonWidget::paintEvent(QPaintEvent* event) {
    const auto* button = dynamic_cast<const forms::Button*>(control_);
    if (!button || button->picture().empty()) {
        QPushButton::paintEvent(event);
        return;
    }
    const std::string* name = &button->picture();
    if (isDown() && !button->downPicture().empty()) name = &button->downPicture();
    else if (underMouse() && !button->hoverPicture().empty()) name = &button->hoverPicture();
    QPainter painter(this);
    painter.drawPixmap(0, 0, pictures_.picture(*name));
    if (text().isEmpty()) return;
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace qthost
