#pragma once
// The word fill-in page: its controls as designed. Behaviour lives with the subsystems.
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace trainer {

struct FillInPage {
    explicit FillInPage(forms::Form& form);

private:
    bool built_;

public:
    forms::PictureBox& CurrentWordModePicture;
    // The sentence's words in the places of the study page's words, and their underlines.
    forms::ControlArray<forms::Label>& CurrentWordSenLabel;
    forms::ControlArray<forms::Line>& CurrentWordSenLine;
    forms::ControlArray<forms::Label>& CurrentWordTextLabel;
    forms::TextBox& CurrentWordWriteText;
    // The step buttons; their Enabled says whether the step is possible.
    forms::Button& Command6;  // "首词"
    forms::Button& Command5;  // "上一词"
    forms::Button& Command1;  // "下一词"
    forms::Button& Command9;  // "填写"
    forms::Button& Command7;  // "读词"
    forms::Button& Command8;  // "读句"
    forms::PictureBox& Picture7;  // the notice box
    forms::Shape& Shape2;         // its frame: as wide as the box
    forms::Image& Image3;         // opens the page's settings menu
};

}  // namespace trainer
