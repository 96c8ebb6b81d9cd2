#pragma once
// The video page: its controls as designed. Behaviour lives with the subsystems.
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/media/media_player.h"

namespace trainer {

struct VideoPage {
    explicit VideoPage(forms::Form& form);

private:
    bool built_;

public:
    forms::PictureBox& VideoModePicture;
    forms::ControlArray<forms::Label>& Label3;  // timeline markers, one per sentence from element 1 on
    forms::PictureBox& Picture4;                // the control bar
    forms::Button& VideoReadCommand;
    forms::Button& VideoPauseCommand;
    media::MediaPlayer& WindowsMediaPlayer1;  // the main lesson player; shows the video books' picture
    forms::PictureBox& Picture2;  // English subtitle strip
    forms::ControlArray<forms::Label>& VideoWordLabel;
    forms::PictureBox& Picture3;  // Chinese subtitle strip
    forms::Label& VideoChineseLabel;
    forms::Image& Image12;        // English strip switch
    forms::Image& Image13;        // Chinese strip switch
    forms::Button& VideoBegainCommand;
    forms::Button& VideoBackCommand;  // Back and Next copy sentence study's enabled state
    forms::Button& VideoNextCommand;
    forms::Button& VideoPlayCommand;
    forms::PictureBox& Picture5;  // the timeline's tooltip
    forms::Label& Label4;         // its text
};

}  // namespace trainer
