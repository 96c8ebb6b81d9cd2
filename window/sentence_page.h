#pragma once
// The sentence study page: its controls as designed. Behaviour lives with the subsystems.
#include "platform/forms/control_array.h"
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
    forms::Button& SenBegainCommand;
    forms::Button& SenBackCommand;  // its Enabled is the record of whether a previous sentence exists
    forms::Button& SenNextCommand;  // its Enabled is the record of whether a next sentence exists
    forms::Button& SenPlayCommand;
    // One label per piece of the current sentence from element 1 on; element 0 is the template,
    // whose invisible "w" indents the first line.
    forms::ControlArray<forms::Label>& SenWordLabel;
    forms::Label& SenEnglishTextLabel;  // hidden: the plain English sentence
    forms::Label& SenChineseLabel;
    forms::TextBox& SenNoteText;
    forms::PictureBox& NoneNotePicture;  // placeholder shown instead of an empty note
    forms::Label& NoneNoteLabel;
    forms::Image& SenNoteCheckImage;
    forms::Image& SenChineseCheckImage;
    forms::Label& SenShowChineseLabel;
    forms::Image& SenModeSetImage;  // opens the page's settings menu
};

}  // namespace trainer
