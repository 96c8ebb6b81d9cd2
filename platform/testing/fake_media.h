#pragma once
// Working fakes of the media backends on the virtual clock, for tests and the test host.
// - Players: a catalogue of media by path (length, picture, opening delay, decodable); a file
//   not in it fails to open as missing. While playing, position = base + (now - t0) x rate; pause
//   freezes it, seek sets the base and keeps the play state, and the end of the media is reached
//   at the catalogued length, where the position stays. The end is reported after a scripted
//   delay, so a late report can be staged; position reads can be made to fail. A file can be made
//   to break while it plays, as a damaged stream does: the engine then reports a failure and drops
//   the media.
//   The fake carries out no seek or play before the media has opened: it logs them as dropped,
//   as an engine that is still loading would lose them. Waiting is the model's job.
// - Recorders: a state machine with a lock registry by path shared by every recorder of these
//   services (and of services that share it), and a switch for "no capture device".
// - Sound effects: one channel; each request replaces the sound playing.
// Everything done is logged with its virtual time, device name and arguments.
// An opening delay of 0 opens (or fails) before open() returns, so tests need no clock step.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/clock.h"
#include "platform/media/backend.h"

namespace testing {

// One catalogued media file.
struct FakeMediaFile {
    double length_s = 0;
    bool has_video = false;
    forms::Ms open_delay_ms = 0;
    bool decodes = true;  // false: opening fails as "can't decode"
    // Playing past this position fails as "can't decode", reported at once; the media is dropped.
    std::optional<double> breaks_at_s;
};

// One entry of the operation log.
struct MediaOp {
    forms::Ms t_ms = 0;
    std::string device;       // the player's or recorder's name, or "sound"
    std::string op;           // open, opened, failed, play, pause, stop, seek, volume, rate, end, broke, close,
                              // dropped (a transport call before the media opened), record, missing
    std::string arg;          // UTF-8 path, a number, a failure kind, or the dropped call's name
    double value = 0;         // the numeric argument (seek target, volume, rate, from)
    double position_s = 0;    // a player's position just before the op
    std::string str() const;  // "<device> <op>[ <arg>]", e.g. "main seek 1.5"
};

// A stretch of media heard, in seconds.
struct HeardStretch {
    double from_s = 0;
    double to_s = 0;
    friend bool operator==(const HeardStretch&, const HeardStretch&) = default;
};
void PrintTo(const HeardStretch& stretch, std::ostream* os);  // "[1.5, 3]" in test failures

struct FakeMediaShared;

// A one-shot alarm on the clock; a due time not in the future runs at once.
class FakeAlarm {
public:
    explicit FakeAlarm(forms::Clock& clock);
    void at(forms::Ms due_ms, std::function<void()> fire);
    void cancel();
    bool pending() const { return timer_.enabled(); }
    bool firing() const { return firing_; }

private:
    void run(const std::function<void()>& fire);

    forms::Clock& clock_;
    forms::Timer timer_;
    std::function<void()> fire_;
    bool firing_ = false;
};

class FakePlayer final : public media::PlayerBackend {
public:
    FakePlayer(std::shared_ptr<FakeMediaShared> shared, std::string name);
    ~FakePlayer() override;

    void open(const std::u16string& url, media::Generation generation) override;
    void close() override;
    void play(media::Generation generation) override;
    void pause() override;
    void stop() override;
    void seek(double position_s, media::Generation generation) override;
    std::optional<double> position_s() const override;
    void setVolume(int volume) override;
    void setRate(double rate) override;
    bool hasVideo() const override;

    const std::string& name() const { return name_; }
    const std::u16string& url() const { return url_; }
    int volume() const { return volume_; }
    double rate() const { return rate_; }
    bool isOpen() const { return media_.has_value(); }
    bool playing() const;
    double truePosition_s() const;  // ignores the failing-reads switch

private:
    bool dropWhileClosed(const char* call);
    void log(std::string op, std::string arg = {}, double value = 0);
    void runFromHere();
    void reachEnd();
    void breakDown();
    void reset();

    std::shared_ptr<FakeMediaShared> shared_;
    std::string name_;
    std::u16string url_;
    std::optional<FakeMediaFile> media_;
    int volume_ = 50;
    double rate_ = 1.0;
    bool playing_ = false;
    double base_s_ = 0;
    forms::Ms t0_ms_ = 0;
    media::Generation tag_ = 0;
    media::Generation open_tag_ = 0;
    FakeAlarm open_alarm_;
    FakeAlarm end_alarm_;
    std::vector<std::unique_ptr<FakeAlarm>> reports_;  // end reports in flight
};

class FakeRecorder final : public media::RecorderBackend {
public:
    // Stopped: open, holding a finished recording.
    enum class State { Closed, Open, Recording, Stopped, Playing };

    FakeRecorder(std::shared_ptr<FakeMediaShared> shared, std::string name);
    ~FakeRecorder() override;

    std::optional<media::Failure> open(const std::u16string& path, bool shareable) override;
    std::optional<media::Failure> record() override;
    std::optional<media::Failure> stop() override;
    std::optional<media::Failure> play(std::int64_t from_ms) override;
    void close() override;

    const std::string& name() const { return name_; }
    State state() const;  // a playback turns Stopped once the recording has played out
    // Virtual time between record and stop (so far, while recording); 0 without a recording.
    forms::Ms recordedLength_ms() const;

private:
    std::optional<media::Failure> fail(std::string command, media::Failure failure);
    void log(std::string op, std::string arg = {}, double value = 0);
    void release();

    std::shared_ptr<FakeMediaShared> shared_;
    std::string name_;
    std::u16string path_;
    bool shareable_ = false;
    State state_ = State::Closed;
    forms::Ms record_start_ms_ = 0;
    forms::Ms length_ms_ = 0;
    forms::Ms play_end_ms_ = 0;
};

class FakeSound final : public media::SoundBackend {
public:
    explicit FakeSound(std::shared_ptr<FakeMediaShared> shared) : shared_(std::move(shared)) {}
    std::optional<media::Failure> play(const std::u16string& path) override;
    // The sound still sounding now, if any.
    std::optional<std::u16string> current() const;

private:
    std::shared_ptr<FakeMediaShared> shared_;
    std::u16string path_;
    forms::Ms end_ms_ = 0;
};

class FakeMediaServices final : public media::MediaServices {
public:
    explicit FakeMediaServices(forms::Clock& clock);
    ~FakeMediaServices() override;

    std::unique_ptr<media::PlayerBackend> createPlayer(std::string_view name) override;
    std::unique_ptr<media::RecorderBackend> createRecorder(std::string_view name) override;
    media::SoundBackend& sound() override { return sound_; }

    // Script. Paths are matched exactly; sounds use the same catalogue (their length).
    void addMedia(std::u16string path, FakeMediaFile file);
    // The file taken away: opening it fails as missing from now on.
    void removeMedia(const std::u16string& path);
    void setPositionReadsFail(std::string_view player, bool fail);
    // How long after the end of the media its report arrives (0 by default).
    void setEndReportDelay_ms(forms::Ms delay_ms);
    void setCaptureDevice(bool present);
    // Use the lock registry of `other` from now on, as two programs on one machine would.
    void shareFileLocksWith(const FakeMediaServices& other);

    // Observe.
    const std::vector<MediaOp>& log() const;
    // The log as strings, of one device or of all when `device` is empty.
    std::vector<std::string> ops(std::string_view device = {}) const;
    // What `player` let be heard, from its log, up to now; empty stretches left out.
    std::vector<HeardStretch> heard(std::string_view player) const;
    // The live backend of that name, or null.
    const FakePlayer* player(std::string_view name) const;
    const FakeRecorder* recorder(std::string_view name) const;
    const FakeSound& fakeSound() const { return sound_; }

private:
    std::shared_ptr<FakeMediaShared> shared_;
    FakeSound sound_;
};

}  // namespace testing
