/*
 * Closes whatever the form's recorder holds and opens it again on one fixed file in the app
 * folder.
 */
#include "views/practice/scratch_recorder.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/content_files.h"
#include "platform/host.h"
#include "platform/text/content_path.h"

namespace practice {

namespace {
constexpr std::u16string_view kScratchRecording = u"Recorder.wav";
}  // namespace

void OpenScratchRecorder(trainer::Form1& w) {
    media::WaveRecorder& recorder = w.MMControl1;
    recorder.setNotify(false);
    recorder.setWait(true);
    recorder.setShareable(false);
    recorder.setDeviceType("WaveAudio");
    recorder.command("close");
    const std::filesystem::path app = w.host().appFolder();
    const text::ContentPath scratch = text::JoinContentPath(app, {kScratchRecording}, text::PathUse::Write);
    // When no path for writing can be resolved, the plainly joined path is set instead, so the
    // open below still runs and the caller reads its outcome from the recorder.
    recorder.setFileName(
        engine::PathText(scratch.ok() ? scratch.path : app / std::filesystem::path(std::u16string(kScratchRecording))));
    recorder.command("open");
}

}  // namespace practice
