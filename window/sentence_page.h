#pragma once
// The sentence study page: its controls as designed. Behaviour lives with the subsystems.
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace trainer {

struct SentencePage {
    explicit SentencePage(forms::Form& form);

private:
    bool built_;

public:
    forms::PictureBox& SenModePicture;
    forms::Shape& SenModeShape;
};

}  // namespace trainer
