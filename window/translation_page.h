#pragma once
// The translation page: its controls as designed. Behaviour lives with the subsystems.
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace trainer {

struct TranslationPage {
    explicit TranslationPage(forms::Form& form);

private:
    bool built_;

public:
    forms::PictureBox& TextModePicture;
    forms::Shape& TextModeShape;
};

}  // namespace trainer
