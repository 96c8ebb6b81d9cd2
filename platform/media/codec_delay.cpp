/*
 * Turns a codec's leading samples into seconds by dividing by the sample rate; a rate of 0 or less
 * gives 0.
 */
#include "platform/media/codec_delay.h"

namespace media {

double mp3Delay_s(const Mp3Start& start, double reported_length_s) {
    if (start.rate_hz <= 0) return 0;
    const int delay_samples =
        kMp3DecoderDelay_samples + start.encoder_delay_samples.value_or(kUntaggedMp3EncoderDelay_samples);
    const double delay_s = static_cast<double>(delay_samples) / start.rate_hz;
    if (start.frames && start.encoder_delay_samples && reported_length_s > 0) {
        const double coded_s = static_cast<double>(*start.frames * start.samples_per_frame) / start.rate_hz;
        // Half the delay separates trimmed from untrimmed: at 44100 Hz a tagged 576 makes 1105
        // samples, about 25 ms, so a length over 12.5 ms short counts as trimmed.
        if (reported_length_s < coded_s - delay_s / 2) return 0;
    }
    return delay_s;
}

double wmaDelay_s(int version, int rate_hz) {
    if ((version != 1 && version != 2) || rate_hz <= 0) return 0;
    const int samples = rate_hz <= 16000                                         ? 512
                        : rate_hz <= 22050 || (version == 1 && rate_hz <= 32000) ? 1024
                                                                                 : 2048;
    return static_cast<double>(samples) / rate_hz;
}

}  // namespace media
