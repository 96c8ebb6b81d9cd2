/*
 * Builds the header field by field in little-endian order, whatever the host's, and appends the
 * samples.
 */
#include "platform/qt/wav_file.h"

#include <QtEndian>
#include <cstdint>

namespace qthost {
namespace {

void put32(QByteArray& out, std::uint32_t value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void put16(QByteArray& out, std::uint16_t value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

}  // namespace

QByteArray wavFile(PcmFormat format, QByteArrayView pcm) {
    constexpr std::uint16_t kBitsPerSample = 16;
    // Clearing the lowest bit drops an odd last byte: 5 becomes 4. The header sizes and the final
    // append share this count, so they agree.
    const auto data_bytes = static_cast<std::uint32_t>(pcm.size() & ~qsizetype{1});
    const auto channels = static_cast<std::uint16_t>(format.channels);
    const auto rate = static_cast<std::uint32_t>(format.sample_rate_hz);
    const auto block_align = static_cast<std::uint16_t>(channels * kBitsPerSample / 8);

    QByteArray out;
    out.reserve(44 + static_cast<qsizetype>(data_bytes));
    out.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
    put32(out, 36 + data_bytes);
    out.append("WAVE");
    out.append("fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, channels);
    put32(out, rate);
    // Bytes per second: 22050 Hz mono has 2-byte blocks, giving 44100.
    put32(out, rate * block_align);
    put16(out, block_align);
    put16(out, kBitsPerSample);
    out.append("data");
    put32(out, data_bytes);
    out.append(pcm.data(), static_cast<qsizetype>(data_bytes));
    return out;
}

}  // namespace qthost
