#pragma once
// The video page: its controls as designed. Behaviour lives with the subsystems.
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace trainer {

struct VideoPage {
    explicit VideoPage(forms::Form& form);

private:
    bool built_;

public:
    forms::PictureBox& VideoModePicture;
};

}  // namespace trainer
