#pragma once
// The follow-read page: its controls as designed. Behaviour lives with the subsystems.
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace trainer {

struct VoicePage {
    explicit VoicePage(forms::Form& form);

private:
    bool built_;

public:
    forms::PictureBox& VoiceModePicture;
    forms::Shape& VoiceModeShape;
    forms::Label& VoiceEnglishTextLabel;
    forms::Label& VoiceChineseTextLabel;
    forms::Button& RecordCommand;         // "录音"
    forms::Button& RecordStopCommand;     // "停止"
    forms::Button& UserVoiceCommand;      // "您的读音": the learner's recording
    forms::Button& SoftwareVoiceCommand;  // "标准读音": the sentence from the lesson recording
    forms::Button& VoiceBegainCommand;
    forms::Button& VoiceBackCommand1;
    forms::Button& VoiceNextCommand;
};

}  // namespace trainer
