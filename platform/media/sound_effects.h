#pragma once
// Sound effects: a short WAV played asynchronously on one channel. A sound started while another
// plays cuts that one off; a missing file plays nothing. The programs ignore the result.
#include <optional>
#include <string>

#include "platform/media/backend.h"

namespace media {

class SoundEffects {
public:
    explicit SoundEffects(SoundBackend& backend) : backend_(backend) {}

    // Returns at once; the result says why nothing plays (missing file, no device).
    std::optional<Failure> play(const std::u16string& path) { return backend_.play(path); }

private:
    SoundBackend& backend_;
};

}  // namespace media
