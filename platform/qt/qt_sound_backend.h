#pragma once
// The sound effect channel: one sound at a time, so a new sound cuts off the one playing, and
// each sound starts from its beginning. Each sound file gets a player of its own, opened at its
// first play and kept (the programs use a handful of fixed files): typing that switches between
// two sounds on every key then starts each at once, loading and freeing nothing.
// Without a sound output device nothing is started and play() says so; a host test can lift that
// check to run the channel silently on the engine's clock.
#include <map>
#include <memory>
#include <string>

#include "platform/media/backend.h"

namespace qthost {

class QtSoundBackend final : public media::SoundBackend {
public:
    enum class DeviceCheck { Required, Skipped };
    explicit QtSoundBackend(DeviceCheck check = DeviceCheck::Required);
    ~QtSoundBackend() override;

    // Starts the sound at once when its file has been played before, else once it has opened
    // (a few ms). A file that is there but cannot be played fails later, silently: nothing plays.
    std::optional<media::Failure> play(const std::u16string& path) override;

    // The sound given last, empty when it failed; whether it sounds now, and where it has got to.
    std::u16string current() const;
    bool playing() const;
    double position_s() const;

private:
    struct Sound;  // one file's player

    std::optional<media::Failure> silence(media::Failure why);

    DeviceCheck check_;
    std::map<std::u16string, std::unique_ptr<Sound>> sounds_;
    Sound* current_ = nullptr;
};

}  // namespace qthost
