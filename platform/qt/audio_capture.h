#pragma once
// Where the recorder's samples come from. The host uses the default capture device through a
// GStreamer pipeline; a test hands in samples of its own, as CI machines have no capture device.
#include <QIODevice>
#include <memory>
#include <optional>

#include "platform/media/backend.h"
#include "platform/qt/wav_file.h"

namespace qthost {

class AudioCapture {
public:
    virtual ~AudioCapture() = default;
    // Completes before returning: starts writing 16-bit PCM samples in format() into `sink`, which
    // must stay open until stop() and may be written from another thread until then, so it is
    // read only after stop(). Fails NoDevice (no capture device, or it would not start) and then
    // writes nothing.
    virtual std::optional<media::Failure> start(QIODevice& sink) = 0;
    // Completes before returning: nothing more is written. Harmless when not started.
    virtual void stop() = 0;
    // The format of what the last successful start() wrote.
    virtual PcmFormat format() const = 0;
};

// The system's default capture device (audio_devices.h), looked up afresh at every start.
std::unique_ptr<AudioCapture> makeDeviceCapture();

}  // namespace qthost
