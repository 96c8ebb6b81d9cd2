#pragma once
// The dictation test page: its controls as designed. Behaviour lives with the subsystems.
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace trainer {

struct DictationPage {
    explicit DictationPage(forms::Form& form);

private:
    bool built_;

public:
    forms::PictureBox& WriteWordModePicture;
    forms::Shape& WriteWordModeShape;
};

}  // namespace trainer
