#pragma once
// What a host implements to give the models sound: a player engine, a wave recorder and a sound
// effect channel. The models (MediaPlayer, WaveRecorder, SoundEffects) hold the rules the programs
// rely on; a backend only carries out what it is told and reports what happened.
//
// Threading: everything runs on the user-interface thread. A backend reports events from its
// event loop (or, in the test fake, from the virtual clock); it may also report before the call
// that caused the event returns (the fake does when a file opens without delay), so a caller sets
// its own state before it calls in.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace media {

// The kind of a failure: what the caller can tell the learner or decide on.
//   MissingFile  - no file at that path (or no file name given)
//   CannotDecode - the file is there but cannot be played (unknown format, broken data)
//   NoDevice     - no sound output or capture device, or a device type that is not supported
//   InUse        - the file is held, not shareable, by another recorder (perhaps another program)
//   BadCommand   - a command that is unknown or makes no sense in the current state
enum class FailureKind { MissingFile, CannotDecode, NoDevice, InUse, BadCommand };

struct Failure {
    FailureKind kind;
    std::string reason;  // UTF-8, for logs and diagnostics; never shown as a caption
    bool operator==(const Failure&) const = default;
};

// "missing file", "can't decode", "no device", "in use", "bad command".
std::string_view kindName(FailureKind kind);

// Tags each open and each play or seek request. An event carries the tag of the request it
// answers, so a late end of media from the previous sentence, or a late open of the previous
// file, is recognised and ignored by the model.
using Generation = std::uint64_t;

// Events a player backend reports. The model fills these in; a backend skips one left empty.
struct PlayerEvents {
    std::function<void(Generation open)> opened;                        // media ready to seek and play
    // The open failed, or the open media broke later (a decode error while playing): either way the
    // media is gone, and the report carries the open's tag.
    std::function<void(Generation open, const Failure&)> failed;
    std::function<void(Generation play)> ended;                         // playback reached the end
};

// One media player engine (a lesson recording, a video, a word recording).
// A new backend has no media, volume 50 and rate 1.0.
class PlayerBackend {
public:
    virtual ~PlayerBackend() = default;

    // Reports later: starts opening `url` (a file path) and returns at once; answers with
    // opened(generation) or failed(generation, ...). Any media open before is stopped and dropped.
    virtual void open(const std::u16string& url, Generation generation) = 0;
    // Completes before returning: drops the media, if any.
    virtual void close() = 0;

    // The transport. The model calls these only between opened and the next open or close.
    // Completes before returning: playback starts (or resumes) from the current position. The
    // end of media it reaches is reported as ended(generation).
    virtual void play(Generation generation) = 0;
    // Completes before returning: playback holds at the current position.
    virtual void pause() = 0;
    // Completes before returning: playback stops and the position goes to 0 s.
    virtual void stop() = 0;
    // Completes before returning as far as the position is concerned: seconds from the start,
    // clamped to the media; position_s() reads `position_s` back at once even while the engine
    // is still moving there. Playing or not is kept. A later end is reported as ended(generation).
    virtual void seek(double position_s, Generation generation) = 0;

    // As seek(), for a reading of the stretch from `start_s` to `end_s`: an engine that can stops
    // the sound at `end_s` by itself, while its position runs on past `end_s` as the clock runs,
    // as if silence played; so a watcher that polls for the end lets nothing be heard past it.
    // A play after a pause goes on past `end_s`. An engine that cannot simply seeks.
    virtual void seekStretch(double start_s, double end_s, Generation generation) {
        (void)end_s;
        seek(start_s, generation);
    }

    // Read fresh from the engine, in seconds: 0 without media and before opened; the media's
    // length after its end until the next seek, play, stop or open. Empty when it cannot be read.
    virtual std::optional<double> position_s() const = 0;

    // Completes before returning; kept across opens. Volume 0-100, rate a factor > 0.
    virtual void setVolume(int volume) = 0;
    virtual void setRate(double rate) = 0;

    // Whether the open media has a picture; false without media.
    virtual bool hasVideo() const = 0;

    PlayerEvents events;
};

// One wave recorder on one file. Every call completes before returning (the recorder's commands
// wait); a recording and a playback then run on by themselves. Errors come back as the result.
class RecorderBackend {
public:
    virtual ~RecorderBackend() = default;

    // Opens and holds `path` (created empty when missing; nothing is ever written into it, the
    // recording lives in the recorder). Not shareable: fails InUse while anyone holds the file;
    // shareable: fails InUse while someone holds it not shareably.
    virtual std::optional<Failure> open(const std::u16string& path, bool shareable) = 0;
    // Starts a new recording, dropping the previous one (and stopping a playback).
    // Fails NoDevice without a capture device, and nothing else changes then.
    virtual std::optional<Failure> record() = 0;
    // Ends a recording (keeping it) or a playback; harmless when idle.
    virtual std::optional<Failure> stop() = 0;
    // Plays the recording from `from_ms` milliseconds; nothing plays when nothing was recorded.
    // Fails BadCommand while a recording is under way, which goes on until stop.
    virtual std::optional<Failure> play(std::int64_t from_ms) = 0;
    // Drops the recording and releases the file; harmless when closed.
    virtual void close() = 0;
};

// One sound effect channel for short WAV files.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Reports nothing later: cuts off the sound playing, starts `path` and returns at once.
    // A missing file plays nothing (the one before is still cut off); the result says why.
    virtual std::optional<Failure> play(const std::u16string& path) = 0;
};

// What a host provides. The services outlive every backend they create.
class MediaServices {
public:
    virtual ~MediaServices() = default;
    // Never empty: without a sound device the backend fails softly on use. `name` labels the
    // backend in logs (the control's name).
    virtual std::unique_ptr<PlayerBackend> createPlayer(std::string_view name) = 0;
    virtual std::unique_ptr<RecorderBackend> createRecorder(std::string_view name) = 0;
    virtual SoundBackend& sound() = 0;
};

}  // namespace media
