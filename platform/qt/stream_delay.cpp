#include "platform/qt/stream_delay.h"

#include <array>
#include <fstream>
#include <string>

namespace qthost {

namespace {

// How far past an ID3v2 tag the first frame may start (padding, junk): further is no MP3 to us.
constexpr std::size_t kFrameSearch_bytes = 64 * 1024;
// The largest layer III frame (MPEG-1 at 320 kbit/s and 32 kHz, padded) is 1441 bytes.
constexpr std::size_t kLargestFrame_bytes = 1441;
constexpr std::size_t kId3Header_bytes = 10;

std::uint32_t bigEndian32(std::string_view at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(at[0])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(at[1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(at[2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(at[3]));
}

// The bytes an ID3v2 tag at the start takes (header, body, footer); 0 without one.
std::size_t id3Size(std::string_view bytes) {
    if (bytes.size() < kId3Header_bytes || bytes.substr(0, 3) != "ID3") return 0;
    std::size_t body = 0;
    for (std::size_t i = 6; i < 10; ++i) body = body << 7 | (static_cast<unsigned char>(bytes[i]) & 0x7f);
    const bool footer = (static_cast<unsigned char>(bytes[5]) & 0x10) != 0;
    return kId3Header_bytes + body + (footer ? kId3Header_bytes : 0);
}

// A layer III frame header, as far as the delay needs it.
struct Frame {
    bool mpeg1 = false;
    bool mono = false;
    bool crc = false;
    int rate_hz = 0;
    std::size_t length_bytes = 0;  // 0 for free format
    int samples() const { return mpeg1 ? 1152 : 576; }
};

std::optional<Frame> frameAt(std::string_view bytes, std::size_t at) {
    if (at + 4 > bytes.size()) return std::nullopt;
    const std::uint32_t h = bigEndian32(bytes.substr(at, 4));
    if ((h & 0xffe00000u) != 0xffe00000u) return std::nullopt;
    const unsigned version = h >> 19 & 3;  // 0: MPEG-2.5, 2: MPEG-2, 3: MPEG-1
    const unsigned layer = h >> 17 & 3;    // 1: layer III
    const unsigned bitrate = h >> 12 & 15;
    const unsigned rate = h >> 10 & 3;
    if (version == 1 || layer != 1 || bitrate == 15 || rate == 3) return std::nullopt;
    static constexpr std::array<int, 3> kMpeg1Rates{44100, 48000, 32000};
    static constexpr std::array<int, 15> kMpeg1Kbps{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static constexpr std::array<int, 15> kMpeg2Kbps{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    Frame frame;
    frame.mpeg1 = version == 3;
    frame.rate_hz = kMpeg1Rates[rate] / (frame.mpeg1 ? 1 : version == 2 ? 2 : 4);
    frame.mono = (h >> 6 & 3) == 3;
    frame.crc = (h >> 16 & 1) == 0;
    const int kbps = (frame.mpeg1 ? kMpeg1Kbps : kMpeg2Kbps)[bitrate];
    if (kbps > 0)
        frame.length_bytes = static_cast<std::size_t>((frame.mpeg1 ? 144 : 72) * kbps * 1000 / frame.rate_hz) +
                             (h >> 9 & 1);
    return frame;
}

// The first frame after the ID3v2 tag, confirmed by the frame after it where the bytes reach it.
std::optional<std::pair<std::size_t, Frame>> firstFrame(std::string_view bytes) {
    const std::size_t from = id3Size(bytes);
    for (std::size_t at = from; at < bytes.size() && at - from < kFrameSearch_bytes; ++at) {
        const std::optional<Frame> frame = frameAt(bytes, at);
        if (!frame) continue;
        const std::size_t next = at + frame->length_bytes;
        if (frame->length_bytes == 0 || next + 4 > bytes.size() || frameAt(bytes, next)) return std::pair{at, *frame};
    }
    return std::nullopt;
}

// The encoders known to write the encoder's delay in the LAME layout after the Xing/Info header.
bool writesLameDelay(std::string_view encoder) {
    for (std::string_view known : {"LAME", "Lavc", "Lavf"})
        if (encoder.substr(0, known.size()) == known) return true;
    return false;
}

}  // namespace

std::optional<Mp3Start> mp3Start(std::string_view bytes) {
    const auto first = firstFrame(bytes);
    if (!first) return std::nullopt;
    const auto& [at, frame] = *first;
    Mp3Start start;
    start.rate_hz = frame.rate_hz;
    start.delay_samples = kMp3DecoderDelay_samples;
    // The Xing/Info header sits after the side information; the LAME part follows its fields.
    const std::size_t side_info = frame.mpeg1 ? (frame.mono ? 17 : 32) : (frame.mono ? 9 : 17);
    std::size_t x = at + 4 + side_info + (frame.crc ? 2 : 0);
    if (x + 8 > bytes.size()) return start;
    const std::string_view marker = bytes.substr(x, 4);
    if (marker != "Xing" && marker != "Info") return start;
    const std::uint32_t flags = bigEndian32(bytes.substr(x + 4, 4));
    x += 8;
    if (flags & 1) {
        if (x + 4 > bytes.size()) return start;
        start.decoded_samples = static_cast<std::int64_t>(bigEndian32(bytes.substr(x, 4))) * frame.samples();
        x += 4;
    }
    x += (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) + (flags & 8 ? 4 : 0);
    // LAME part: 9 bytes of encoder, 12 more, then 12 bits of encoder delay and 12 of padding.
    constexpr std::size_t kDelayAt = 21;
    if (x + kDelayAt + 3 > bytes.size() || !writesLameDelay(bytes.substr(x, 9))) return start;
    const std::uint32_t delay_and_padding = bigEndian32(bytes.substr(x + kDelayAt - 1, 4)) & 0xffffffu;
    start.delay_samples += static_cast<int>(delay_and_padding >> 12);
    start.tagged = true;
    return start;
}

std::optional<Mp3Start> readMp3Start(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(kId3Header_bytes, '\0');
    if (!in.read(head.data(), static_cast<std::streamsize>(head.size()))) return std::nullopt;
    // Past the tag, only what can hold the first frame and the header of the next.
    const std::size_t tag = id3Size(head);
    std::string bytes(kFrameSearch_bytes + 2 * kLargestFrame_bytes, '\0');
    in.clear();
    in.seekg(static_cast<std::streamoff>(tag));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return mp3Start(bytes);
}

int wmaDelaySamples(int version, int rate_hz) {
    if (rate_hz <= 16000) return 512;
    if (rate_hz <= 22050 || (version == 1 && rate_hz <= 32000)) return 1024;
    return 2048;
}

}  // namespace qthost
