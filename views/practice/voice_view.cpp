/*
 * Runs recording and playback on one shared recorder and turns its last error into a notice.
 * Whether recording started decides if the stop button is enabled; stopping unlocks playback of
 * the learner's reading and pauses the standard one. The model sentence itself is left to the
 * lesson engine.
 */
#include "views/practice/voice_view.h"

#include <string>
#include <string_view>

#include "platform/host.h"
#include "views/practice/scratch_recorder.h"

namespace practice {

namespace {
std::u16string FailureReason(media::FailureKind kind) {
    switch (kind) {
        case media::FailureKind::NoDevice: return u"没有可用的录音设备。";
        case media::FailureKind::InUse: return u"录音文件 Recorder.wav 正被其他程序（例如迷你播放器）使用。";
        case media::FailureKind::MissingFile: return u"无法打开录音文件 Recorder.wav。";
        case media::FailureKind::CannotDecode: return u"录音无法播放。";
        // Has no wording of its own and shares the general reply below; UserVoiceCommand_Click
        // catches the still-recording case before it gets here.
        case media::FailureKind::BadCommand: break;
    }
    return u"录音设备没有响应。";
}
}  // namespace

VoiceView::VoiceView(trainer::Form1& window, engine::LessonEngine& lesson_engine) : w(window), engine(lesson_engine) {}

void VoiceView::WireEvents() {
    w.RecordCommand.Click = [this] { RecordCommand_Click(); };
    w.RecordStopCommand.Click = [this] { RecordStopCommand_Click(); };
    w.UserVoiceCommand.Click = [this] { UserVoiceCommand_Click(); };
    w.SoftwareVoiceCommand.Click = [this] { SoftwareVoiceCommand_Click(); };
}

void VoiceView::Notice(std::u16string_view text) {
    w.host().messageBox(text, u"提示", platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

// The reason is appended to what_failed: u"无法录音：" with NoDevice reads "无法录音：没有可用的录音设备。".
bool VoiceView::ReportRecorderFailure(std::u16string_view what_failed) {
    const auto& failure = w.MMControl1.lastError();
    if (!failure) return false;
    Notice(std::u16string(what_failed) + FailureReason(failure->kind));
    return true;
}

void VoiceView::RecordCommand_Click() {
    // Closing first drops a recording under way; the new one starts afresh.
    OpenScratchRecorder(w);
    // Opening and recording can each fail, so the error is read after both. A failed open skips
    // the record command, and either failure falls through to the disabled stop button.
    if (!ReportRecorderFailure(u"无法录音：")) {
        w.MMControl1.command("record");
        if (!ReportRecorderFailure(u"无法录音：")) {
            w.RecordStopCommand.setEnabled(true);
            return;
        }
    }
    // Nothing records: there is nothing to stop.
    w.RecordStopCommand.setEnabled(false);
}

void VoiceView::RecordStopCommand_Click() {
    w.RecordStopCommand.setEnabled(false);
    w.UserVoiceCommand.setEnabled(true);
    w.MMControl1.command("stop");
    // "停止" also ends a standard reading under way.
    w.ReadTimer.setEnabled(false);
    w.WindowsMediaPlayer1.pause();
    w.WindowsMediaPlayer3.pause();
}

void VoiceView::UserVoiceCommand_Click() {
    // Each click plays from the start of the recording, wherever the last playback stopped.
    w.MMControl1.setFrom_ms(0);
    w.MMControl1.command("play");
    const auto& failure = w.MMControl1.lastError();
    if (!failure) return;
    // An open recorder refuses to play only while it records: the learner has not pressed "停止".
    if (failure->kind == media::FailureKind::BadCommand && w.MMControl1.isOpen()) {
        Notice(u"正在录音，请先点击“停止”。");
        return;
    }
    ReportRecorderFailure(u"无法播放您的录音：");
}

void VoiceView::SoftwareVoiceCommand_Click() { engine.SenPlayCommand_Click(); }

}  // namespace practice
