#pragma once
// The translation page: its controls as designed. Behaviour lives with the subsystems.
#include "platform/forms/control_array.h"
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
    forms::PictureBox& TextPicture;  // the window onto the rows
    forms::PictureBox& MainPicture;  // the canvas of the rows; its Top is the scroll offset
    forms::Image& VScrollImage;
    forms::Image& MoveImage;
    forms::Button& UpCommand;
    forms::Button& DownCommand;
    // One row per sentence from element 1 on; element 0 is the template every row copies.
    forms::ControlArray<forms::Label>& EnglishTextLabel;
    forms::ControlArray<forms::Label>& ChineseTextLabel;
    forms::ControlArray<forms::Label>& ChinesePointLabel;  // cover bands
    forms::ControlArray<forms::Line>& SenLine;
    forms::ControlArray<forms::Image>& HornImage;
    forms::ComboBox& Combo1;  // key sink
    forms::Button& OptionCommand;  // "设置": the cover-mode menu
    forms::Button& ResetCommand;   // "恢复": covers everything again
};

}  // namespace trainer
