#pragma once
// A 16-bit PCM WAV file (RIFF, one "fmt " and one "data" chunk) around captured samples.
#include <QByteArray>
#include <QByteArrayView>

namespace qthost {

struct PcmFormat {
    int sample_rate_hz = 22050;
    int channels = 1;
};

// The whole file: a 44-byte header, then `pcm` (interleaved little-endian 16-bit samples, as
// the capture delivers them). A trailing odd byte of `pcm` is dropped.
QByteArray wavFile(PcmFormat format, QByteArrayView pcm);

}  // namespace qthost
