#pragma once
// The sound effect channel: one player, so a new sound cuts off the one playing, and the same
// sound again restarts from its beginning without loading. Without a sound output device
// nothing is started and play() says so; a host test can lift that check to run the channel
// silently on the engine's clock.
#include <string>

#include "platform/media/backend.h"
#include "platform/qt/qt_player_backend.h"

namespace qthost {

class QtSoundBackend final : public media::SoundBackend {
public:
    enum class DeviceCheck { Required, Skipped };
    explicit QtSoundBackend(DeviceCheck check = DeviceCheck::Required);

    // Starts the sound once its file has opened (a few ms). A file that is there but cannot be
    // played fails later, silently: nothing plays.
    std::optional<media::Failure> play(const std::u16string& path) override;

    // The sound given last, empty when it failed; whether it sounds now, and where it has got to.
    const std::u16string& current() const { return current_; }
    bool playing() const { return channel_.playing(); }
    double position_s() const { return channel_.position_s().value_or(0); }

private:
    std::optional<media::Failure> silence(media::Failure why);

    DeviceCheck check_;
    QtPlayerBackend channel_{"sound"};
    std::u16string current_;
    bool current_open_ = false;
    media::Generation generation_ = 0;
};

}  // namespace qthost
