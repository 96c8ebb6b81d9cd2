#pragma once
// The wave recorder on the default capture device: records 16-bit PCM into memory and plays the
// take back as a WAV file through a player. The file it was opened on is held (flock: exclusive
// when not shareable, so a second program gets InUse) but never written: the recording lives in
// the recorder, in a temporary WAV that goes with it, until the next recording replaces it.
// Without a capture device "record" fails NoDevice and nothing else happens; on CI machines that
// is every time, so tests hand in a capture of their own.
#include <QTemporaryFile>
#include <memory>
#include <string>

#include "platform/media/backend.h"
#include "platform/qt/audio_capture.h"
#include "platform/qt/qt_player_backend.h"

namespace qthost {

class CappedPcmBuffer;

class QtRecorderBackend final : public media::RecorderBackend {
public:
    // What one recording keeps at most (25 minutes of 22 kHz mono); the rest is dropped.
    static constexpr qint64 kMaxRecording_bytes = 64 * 1024 * 1024;

    explicit QtRecorderBackend(std::string name, std::unique_ptr<AudioCapture> capture = makeDeviceCapture());
    ~QtRecorderBackend() override;
    QtRecorderBackend(const QtRecorderBackend&) = delete;
    QtRecorderBackend& operator=(const QtRecorderBackend&) = delete;

    std::optional<media::Failure> open(const std::u16string& path, bool shareable) override;
    // A recording under way when a new one starts is ended first, so a failing start leaves it
    // as the take.
    std::optional<media::Failure> record() override;
    std::optional<media::Failure> stop() override;
    // Reports later: the take opens in the player and plays from `from_ms` once open.
    std::optional<media::Failure> play(std::int64_t from_ms) override;
    void close() override;

    const std::string& name() const { return name_; }
    bool recording() const { return buffer_ != nullptr; }
    // The player the take plays through, and the WAV file that holds the last take (empty: none).
    const QtPlayerBackend& playback() const { return playback_; }
    QString takeFile() const { return take_ ? take_->fileName() : QString(); }

private:
    std::optional<media::Failure> finishRecording();

    std::string name_;
    std::unique_ptr<AudioCapture> capture_;
    int lock_fd_ = -1;
    std::unique_ptr<CappedPcmBuffer> buffer_;  // the recording under way
    std::unique_ptr<QTemporaryFile> take_;     // the last finished recording
    QtPlayerBackend playback_;
    media::Generation playback_generation_ = 0;
    double play_from_s_ = 0;
};

}  // namespace qthost
