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
    forms::Label& WriteSenEnglishLabel;
    forms::Label& WriteSenChineseLabel;
    forms::Image& EnglishCheckImage;
    forms::Image& ChineseCheckImage;
    forms::TextBox& WriteText;  // the answer box
    forms::Button& WriteSenBegainCommand;
    forms::Button& WriteSenBackCommand;
    forms::Button& WriteSenNextCommand;
    forms::Button& WriteSenPlayCommand;
    forms::Button& CueEnglishCommand;  // above the page's top: F8 only
    forms::Button& CueChineseCommand;  // above the page's top: F9 only
    forms::Image& PrintSetImage;       // opens the page's settings menu
};

}  // namespace trainer
