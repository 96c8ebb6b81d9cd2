#pragma once
// The full text page: its controls as designed. Behaviour lives with the subsystems.
#include "platform/forms/control_array.h"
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
    forms::PictureBox& AllWordTextPicture;  // the frame the text is seen through
    forms::PictureBox& AllWordMainPicture;  // the page; its Top is the scroll offset
    forms::Image& AllWordVScrollImage;
    forms::Image& AllWordMoveImage;
    forms::Button& AllWordUpCommand;
    forms::Button& AllWordDownCommand;
    // Numbered through the lesson from 1: each sentence's piece labels, then its hidden end marker.
    forms::ControlArray<forms::Label>& AllWordTextLabel;
    forms::ControlArray<forms::Line>& AllWordLine;
    // One per sentence from element 1 on.
    forms::ControlArray<forms::Label>& AllChineseLabel;
    forms::ControlArray<forms::Image>& AllVoiceImage;
    forms::PictureBox& TipPicture;
    forms::ComboBox& Combo2;  // key sink
    forms::Label& AllChineseCheckLabel;
    forms::Image& AllChineseCheckImage;
    forms::Button& AllReadCommand;    // "全文朗读" / "停止朗读"
    forms::Button& PauseReadCommand;  // "暂停朗读" / "继续朗读"
    forms::Image& AllSetImage;        // opens the page's settings menu
    // Never shown: their click handlers are the three layouts.
    forms::Button& ShowEnglishChineseCommand;  // "英汉对照"
    forms::Button& OnlyShowEnglishCommand;     // "仅显示英文"
    forms::Button& ShowTextModeCommand;        // "原文模式"
};

}  // namespace trainer
