/*
 * Runs a recorder by text commands, matched without regard to case. Open checks the device type
 * and file name before it reaches the backend; record, stop and play are refused until an open has
 * succeeded. The open flag decides which commands may pass and whether the destructor still has to
 * close the backend.
 */
#include "platform/media/wave_recorder.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace media {
namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // Lengths must match too, so "rec" is not taken for "record".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

Failure notOpen(std::string_view command) {
    return {FailureKind::BadCommand, "\"" + std::string(command) + "\" needs the recorder open"};
}

}  // namespace

WaveRecorder::WaveRecorder(std::unique_ptr<RecorderBackend> backend) : backend_(std::move(backend)) {}

WaveRecorder::~WaveRecorder() {
    if (open_) backend_->close();
}

// Success overwrites the last result as well, so an earlier failure does not linger.
void WaveRecorder::command(std::string_view name) { last_error_ = run(name); }

std::optional<Failure> WaveRecorder::run(std::string_view name) {
    if (sameIgnoringCase(name, "open")) {
        if (open_) return Failure{FailureKind::BadCommand, "the recorder is already open"};
        if (!sameIgnoringCase(device_type_, "WaveAudio"))
            return Failure{FailureKind::NoDevice, "device type \"" + device_type_ + "\" is not supported"};
        if (file_name_.empty()) return Failure{FailureKind::MissingFile, "no file name"};
        // A failed open leaves the flag false, so open can be tried again.
        if (auto failure = backend_->open(file_name_, shareable_)) return failure;
        open_ = true;
        return std::nullopt;
    }
    if (sameIgnoringCase(name, "close")) {
        // Closing a closed recorder succeeds without touching the backend.
        if (open_) backend_->close();
        open_ = false;
        return std::nullopt;
    }
    const bool record = sameIgnoringCase(name, "record");
    const bool stop = sameIgnoringCase(name, "stop");
    const bool play = sameIgnoringCase(name, "play");
    if (!record && !stop && !play)
        return Failure{FailureKind::BadCommand, "unknown command \"" + std::string(name) + "\""};
    if (!open_) return notOpen(name);
    if (record) return backend_->record();
    if (stop) return backend_->stop();
    return backend_->play(from_ms_);
}

}  // namespace media
