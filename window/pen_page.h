#pragma once
// The free spelling page: its controls as designed. Behaviour lives with the subsystems.
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace trainer {

struct PenPage {
    explicit PenPage(forms::Form& form);

private:
    bool built_;

public:
    forms::PictureBox& WriteModePicture;
    forms::Shape& WriteModeShape;
};

}  // namespace trainer
