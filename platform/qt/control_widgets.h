#pragma once
// The widgets that stand for the windowed kinds where a stock Qt widget does not fit as it is.
// Each keeps a pointer to its control for painting; the view clears it (detach) before the
// control goes, and the widget is deleted later, as it may be in the middle of its own event.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>

#include "platform/forms/control.h"
#include "platform/qt/picture_store.h"

namespace qthost {

// A form's client area, a picture box or a frame: paints its background and its lightweight
// layer (control_painter.h); its windowed children are child widgets above that layer.
class ContainerWidget : public QWidget {
public:
    ContainerWidget(const forms::Control& container, PictureStore& pictures, QWidget* parent);
    void detach() { control_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const forms::Control* control_;
    PictureStore& pictures_;
};

// A command button: its caption, or, when it has pictures, Picture, DownPicture while pressed and
// HoverPicture under the pointer.
class ButtonWidget : public QPushButton {
public:
    ButtonWidget(const forms::Control& button, PictureStore& pictures, QWidget* parent);
    void detach() { control_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const forms::Control* control_;
    PictureStore& pictures_;
};

// Check and option boxes show the model's value; the model toggles it on a click, not Qt.
class CheckWidget : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
};

class OptionWidget : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override {}
};

// A combo box that says when its drop-down list opens: the list takes the mouse, so the press that
// opened it gets no release.
class ComboWidget : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> dropDownOpening;

    void showPopup() override {
        if (dropDownOpening) dropDownOpening();
        QComboBox::showPopup();
    }
};

}  // namespace qthost
