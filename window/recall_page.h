#pragma once
// The sentence recall page: its controls as designed. Behaviour lives with the subsystems.
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace trainer {

struct RecallPage {
    explicit RecallPage(forms::Form& form);

private:
    bool built_;

public:
    forms::PictureBox& ClickWordModePicture;
};

}  // namespace trainer
