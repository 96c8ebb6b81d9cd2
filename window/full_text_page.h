#pragma once
// The full text page: its controls as designed. Behaviour lives with the subsystems.
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace trainer {

struct FullTextPage {
    explicit FullTextPage(forms::Form& form);

private:
    bool built_;

public:
    forms::PictureBox& AllWordModePicture;
    forms::Shape& AllWordModeShape;
};

}  // namespace trainer
