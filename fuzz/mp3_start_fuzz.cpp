// Any bytes as the start of an MP3: the reader stays inside them, and what it reads is a frame
// layout that exists and a delay that fits the tag's field.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/media/codec_delay.h"
#include "platform/media/mp3_start.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto start = media::mp3Start(bytes);
    if (!start) return 0;
    const bool rate_exists = start->rate_hz >= 8000 && start->rate_hz <= 48000;
    const bool frame_exists = start->samples_per_frame == 576 || start->samples_per_frame == 1152;
    const bool delay_fits = !start->encoder_delay_samples || (*start->encoder_delay_samples >= 0 &&
                                                              *start->encoder_delay_samples < 4096);
    const double delay_s = media::mp3Delay_s(*start, 1.0);
    if (!rate_exists || !frame_exists || !delay_fits || delay_s < 0 || delay_s > 1) __builtin_trap();
    return 0;
}
