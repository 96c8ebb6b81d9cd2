// Sentence playback: automatic play by mode, the read command, the 10 ms end-of-sentence watcher
// and the pause timers that repeat a sentence (sentence study's also moves on).
#include <optional>

#include "content/record_time.h"
#include "engine/lesson_engine.h"
#include "platform/host.h"

namespace engine {

namespace {

// Whether the reading under way has passed the sentence's end. A position that cannot be read or
// an end time that is not a number counts as past the end, so the watcher never runs on for ever.
bool PassedSentenceEnd(const trainer::Form1& w) {
    const std::optional<double> position_s = w.WindowsMediaPlayer1.position_s();
    const std::optional<double> end_s = content::ParseSeconds(w.SenEndTime);
    if (!position_s || !end_s) return true;
    // A recording that ends before the sentence's end time: its end is the sentence's end.
    if (w.WindowsMediaPlayer1.playState() == media::PlayState::Stopped) return true;
    return *position_s > *end_s;
}

}  // namespace

void LessonEngine::StartReading() {
    DisarmPauseTimers();
    // Only the main player's position is watched; the preview follows it.
    // The players end the sound at the sentence's end themselves where they can; the watcher
    // still pauses them once the position has passed it.
    const std::optional<double> start_s = content::ParseSeconds(w.SenStartTime);
    const std::optional<double> end_s = content::ParseSeconds(w.SenEndTime);
    for (media::MediaPlayer* player : {&w.WindowsMediaPlayer1, &w.WindowsMediaPlayer3}) {
        if (start_s && end_s)
            player->setStretch_s(*start_s, *end_s);
        else if (start_s)
            player->setPosition_s(*start_s);
        player->play();
    }
    w.ReadTimer.setEnabled(true);
}

void LessonEngine::DisarmPauseTimers() {
    for (forms::Timer* pause : w.PauseTimers()) pause->setEnabled(false);
    // A held whole-text reading would give its pause back on resume, over the new reading.
    hooks.DropHeldPause();
}

void LessonEngine::PlayCurrentSentence() {
    w.CurrentReadCount = 0;
    bool reads = false;
    switch (w.ModeIndex) {
        case trainer::SenMode: reads = w.SenReadCount > 0; break;
        case trainer::ClickWordMode: reads = w.ClickReadCount > 0; break;
        case trainer::PenMode: reads = w.PenReadCount > 0; break;
        case trainer::WriteWordMode: reads = w.WriteReadCount > 0; break;
        case trainer::AllWordMode: reads = w.AllReadCount > 0; break;
        case trainer::VideoMode:
        case trainer::VoiceMode:
        case trainer::TextMode: reads = true; break;
        default: break;  // the fill-in page reads only on demand
    }
    if (reads) StartReading();
}

void LessonEngine::SenPlayCommand_Click() {
    w.CurrentReadCount = 0;
    StartReading();
}

void LessonEngine::ReadTimer_Timer() {
    // Without media the position stays at 0 s: the reading can never reach the sentence's end.
    if (w.WindowsMediaPlayer1.playState() == media::PlayState::Undefined) {
        EndReadingWithoutRecording();
        return;
    }
    if (!PassedSentenceEnd(w)) return;
    w.WindowsMediaPlayer1.pause();
    w.WindowsMediaPlayer3.pause();
    w.VideoReadCommand.setVisible(true);
    w.VideoPauseCommand.setVisible(false);
    w.ReadTimer.setEnabled(false);
    ++w.CurrentReadCount;
    switch (w.ModeIndex) {
        case trainer::SenMode: w.Timer3.setEnabled(true); break;
        case trainer::WriteWordMode: w.Timer4.setEnabled(true); break;
        case trainer::AllWordMode: w.Timer5.setEnabled(true); break;  // its tick is the full-text page's
        case trainer::ClickWordMode: w.Timer6.setEnabled(true); break;
        case trainer::PenMode: w.Timer7.setEnabled(true); break;
        default: break;
    }
}

void LessonEngine::EndReadingWithoutRecording() {
    w.ReadTimer.setEnabled(false);
    w.WindowsMediaPlayer1.pause();
    w.WindowsMediaPlayer3.pause();
    w.VideoReadCommand.setVisible(true);
    w.VideoPauseCommand.setVisible(false);
    hooks.EndWholeTextReading();
    TellRecordingUnplayable();
}

void LessonEngine::TellRecordingUnplayable() {
    if (recording_told_) return;
    recording_told_ = true;
    std::u16string why = u"本课没有录音";
    if (!recording_name_.empty()) {
        const std::optional<media::Failure>& failure = w.WindowsMediaPlayer1.failure();
        const media::FailureKind kind = failure ? failure->kind : media::FailureKind::MissingFile;
        if (kind == media::FailureKind::MissingFile) why = u"找不到本课的录音 \\";
        else if (kind == media::FailureKind::NoDevice) why = u"没有可用的声音设备，无法播放本课的录音 \\";
        else why = u"无法播放本课的录音 \\";
        why += recording_name_;
    }
    w.host().messageBox(why + u"，朗读已停止。", u"提示", platform::MessageIcon::Information,
                        platform::MessageButtons::Ok);
}

void LessonEngine::Timer3_Timer() {
    w.Timer3.setEnabled(false);
    if (w.CurrentReadCount < w.SenReadCount) StartReading();
    // Only an exact count moves on: a count lowered below the readings done leaves the sentence.
    if (w.PlayMode == 1 && w.CurrentReadCount == w.SenReadCount) {
        if (w.CurrentSenIndex < SentenceCount()) SenNextCommand_Click();
        else SenBegainCommand_Click();
    }
}

void LessonEngine::Timer4_Timer() {
    w.Timer4.setEnabled(false);
    if (w.CurrentReadCount < w.WriteReadCount) StartReading();
}

void LessonEngine::Timer6_Timer() {
    w.Timer6.setEnabled(false);
    if (w.CurrentReadCount < w.ClickReadCount) StartReading();
}

void LessonEngine::Timer7_Timer() {
    w.Timer7.setEnabled(false);
    if (w.CurrentReadCount < w.PenReadCount) StartReading();
}

}  // namespace engine
