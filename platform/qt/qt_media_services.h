#pragma once
// The Qt host's media: players, recorders and the one sound effect channel, on GStreamer.
#include "platform/media/backend.h"
#include "platform/qt/qt_sound_backend.h"

namespace qthost {

class StartUpHold;

class QtMediaServices final : public media::MediaServices {
public:
    // Players made here hold their engines while `hold` (which outlives them) holds.
    explicit QtMediaServices(StartUpHold* hold = nullptr);
    std::unique_ptr<media::PlayerBackend> createPlayer(std::string_view name) override;
    std::unique_ptr<media::RecorderBackend> createRecorder(std::string_view name) override;
    media::SoundBackend& sound() override { return sound_; }

private:
    StartUpHold* hold_;
    QtSoundBackend sound_;
};

}  // namespace qthost
