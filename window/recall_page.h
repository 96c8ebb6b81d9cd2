#pragma once
// The sentence recall page: its controls as designed. Behaviour lives with the subsystems.
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace trainer {

struct RecallPage {
    explicit RecallPage(forms::Form& form);

private:
    bool built_;

public:
    forms::PictureBox& ClickWordModePicture;
    // Element 8 is this page's sentence area, element 0 the fill-in page's.
    forms::ControlArray<forms::Shape>& ModeShape;
    forms::Button& WordBegainCommand;
    forms::Button& WordBackCommand;
    forms::Button& WordNextCommand;
    forms::Button& WordReadCommand;
    forms::Button& WordRestCommand;
    // The sentence's words, covered, and their underlines, in the places of the study page's words.
    forms::ControlArray<forms::Label>& ClickWordLabel;
    forms::ControlArray<forms::Line>& ClickWordLine;
    forms::Label& ClickWordChineseLabel;
    // Value labels of the hint box (the box itself and its word row are the window's).
    forms::Label& CueChineseLabel;
    forms::Label& CueFristLabel;
    forms::Label& WordReadLabel;
    forms::Label& CuePronLabel;
    forms::Image& ClickWordSetImage;  // opens the page's settings menu
};

}  // namespace trainer
