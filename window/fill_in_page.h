#pragma once
// The word fill-in page: its controls as designed. Behaviour lives with the subsystems.
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace trainer {

struct FillInPage {
    explicit FillInPage(forms::Form& form);

private:
    bool built_;

public:
    forms::PictureBox& CurrentWordModePicture;
};

}  // namespace trainer
