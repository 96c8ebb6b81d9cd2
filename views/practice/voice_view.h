#pragma once
// The follow-read page: the learner hears the sentence, records their own reading on the scratch
// recording \Recorder.wav and plays the two back to compare. The recording lives in the recorder
// until the next "录音" replaces it; nothing here saves it.
//
// A recording that cannot start (no capture device, the scratch file held by another program) is
// told to the learner in a notice, and the page then does not offer "停止" for it.
#include <string_view>

#include "engine/lesson_engine.h"
#include "window/form1.h"

namespace practice {

class VoiceView {
public:
    VoiceView(trainer::Form1& w, engine::LessonEngine& engine);

    void WireEvents();

    void RecordCommand_Click();
    void RecordStopCommand_Click();
    void UserVoiceCommand_Click();
    void SoftwareVoiceCommand_Click();

private:
    // Tells the learner why the recorder's last command failed; false when it succeeded.
    bool ReportRecorderFailure(std::u16string_view what_failed);
    void Notice(std::u16string_view text);

    trainer::Form1& w;
    engine::LessonEngine& engine;
};

}  // namespace practice
