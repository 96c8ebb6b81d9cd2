#pragma once
// The multimedia command control used as a wave recorder: set its properties, send it commands
// by name, read the error the last command left. The programs open it on a scratch file at start
// and hold it for the whole run; a recording lives in the recorder until the next one replaces
// it, and nothing is ever saved into the file.
//
// Commands (ASCII, any case):
//   "open"   - opens FileName for DeviceType "WaveAudio", shareable or not; fails when already open
//   "record" - starts a new recording (dropping the last one); runs on after the call
//   "stop"   - ends a recording or a playback
//   "play"   - plays the recording from From (ms); runs on after the call
//   "close"  - drops the recording and releases the file; harmless when closed
// Every command but "open" and "close" needs the recorder open. Each command sets lastError():
// empty when it succeeded, else the failure's kind and reason. A failure changes nothing else.
//
// Notify and Wait are kept as set and change nothing: no completion event is raised, and no
// command blocks the program (the ones that wait complete before returning; record and play
// run on, as they do with the real control).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/media/backend.h"

namespace media {

class WaveRecorder {
public:
    explicit WaveRecorder(std::unique_ptr<RecorderBackend> backend);
    ~WaveRecorder();  // closes, so the file is released
    WaveRecorder(const WaveRecorder&) = delete;
    WaveRecorder& operator=(const WaveRecorder&) = delete;

    bool notify() const { return notify_; }
    void setNotify(bool on) { notify_ = on; }
    bool wait() const { return wait_; }
    void setWait(bool on) { wait_ = on; }
    bool shareable() const { return shareable_; }
    void setShareable(bool on) { shareable_ = on; }
    const std::string& deviceType() const { return device_type_; }
    void setDeviceType(std::string type) { device_type_ = std::move(type); }
    const std::u16string& fileName() const { return file_name_; }
    void setFileName(std::u16string path) { file_name_ = std::move(path); }
    // Where "play" starts, in ms.
    std::int64_t from_ms() const { return from_ms_; }
    void setFrom_ms(std::int64_t from_ms) { from_ms_ = from_ms < 0 ? 0 : from_ms; }

    void command(std::string_view name);
    const std::optional<Failure>& lastError() const { return last_error_; }
    bool isOpen() const { return open_; }

    // For the host and its tests.
    RecorderBackend& backend() { return *backend_; }

private:
    std::optional<Failure> run(std::string_view name);

    std::unique_ptr<RecorderBackend> backend_;
    bool notify_ = false;
    bool wait_ = false;
    bool shareable_ = false;
    std::string device_type_;
    std::u16string file_name_;
    std::int64_t from_ms_ = 0;
    bool open_ = false;
    std::optional<Failure> last_error_;
};

}  // namespace media
