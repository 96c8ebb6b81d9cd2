#pragma once
// The dictation test page: its controls as designed. Behaviour lives with the subsystems.
#include "platform/forms/control_array.h"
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
    forms::Button& WriteBegainCommand;
    forms::Button& WriteBackCommand;
    forms::Button& WriteNextCommand;
    forms::Button& WriteReadCommand;
    forms::Button& WriteRestCommand;
    forms::Button& Command2;  // progressive hint, F5; never shown
    forms::Button& Command3;  // direct hint, F6; never shown
    // The sentence's words, covered, and their underlines: a shown underline marks a word still to type.
    forms::ControlArray<forms::Label>& WriteWordLabel;
    forms::ControlArray<forms::Line>& WriteWordLine;
    forms::Label& WriteWordChineseLabel;
    forms::TextBox& WriteWordText;           // the typing box
    forms::PictureBox& WriteDoneCuePicture;  // "本句已听写完成"
    forms::PictureBox& ShowResultsPicture;  // the progress box
    forms::Image& ProgressImage;
    forms::PictureBox& ProgressPicture;  // the bar's frame
    forms::PictureBox& WidthPicture;     // the bar, sliding in from the left by the done share
    forms::Image& Image1;                // the results icon
    // The results panel and its book page.
    forms::PictureBox& ResultsPicture;
    forms::PictureBox& BookPicture;
    forms::ListBox& List3;  // the entries of the book's results file
    forms::Button& ExitResultsCommand;
    forms::OptionButton& Option1;  // "本册成绩": the book page
    forms::OptionButton& Option2;  // "本课成绩": the lesson page
    forms::ListBox& List1;  // the lesson's sentences not passed
    forms::ListBox& List2;  // the lesson's passed sentences
    forms::ListBox& List4;  // the book's lessons not completed
    forms::Button& ClearResultsCommand;
    forms::Button& CloseResultsCommand;
    forms::PictureBox& BookProgressPicture;
    forms::PictureBox& BookWidthPicture;
    forms::Button& ClearBookResultsCommand;
    forms::Button& Command4;  // "关闭" on the book page
    forms::Image& WriteSetImage;  // opens the page's settings menu
    forms::Label& WriteSetLabel;  // "设置"
};

}  // namespace trainer
