#include "platform/media/mp3_start.h"

#include <array>
#include <fstream>
#include <string>

namespace media {

namespace {

// The largest layer III frame (MPEG-1 at 320 kbit/s and 32 kHz, padded) is 1441 bytes.
constexpr std::size_t kLargestFrame_bytes = 1441;
constexpr std::size_t kId3Header_bytes = 10;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

bool holds(std::string_view bytes, std::size_t at, std::size_t count) {
    return at <= bytes.size() && count <= bytes.size() - at;
}

// The bytes the ID3v2 tag at `at` takes (header, body and, in version 4, a footer); 0 without one.
// The size is syncsafe whatever the flags (unsynchronisation, extended header) say.
std::size_t id3Size(std::string_view bytes, std::size_t at) {
    if (!holds(bytes, at, kId3Header_bytes) || bytes.substr(at, 3) != "ID3") return 0;
    std::size_t body = 0;
    for (std::size_t i = 6; i < 10; ++i) body = body << 7 | (static_cast<unsigned char>(bytes[at + i]) & 0x7f);
    const bool footer = bytes[at + 3] == 4 && (static_cast<unsigned char>(bytes[at + 5]) & 0x10) != 0;
    return kId3Header_bytes + body + (footer ? kId3Header_bytes : 0);
}

// Where the sound starts: past every ID3v2 tag in a row (some taggers add one before another).
// `bytes` need only hold the tags' headers.
std::size_t pastId3Tags(std::string_view bytes) {
    std::size_t at = 0;
    while (const std::size_t size = id3Size(bytes, at)) at += size;
    return at;
}

// A layer III frame header, as far as the tags need it.
struct Frame {
    bool mpeg1 = false;
    bool mono = false;
    bool crc = false;
    int rate_hz = 0;
    std::size_t length_bytes = 0;  // 0 for free format
    int samples() const { return mpeg1 ? 1152 : 576; }
    // The side information's bytes, which follow the header (and its CRC).
    std::size_t sideInfo_bytes() const { return mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17); }
};

std::optional<Frame> frameAt(std::string_view bytes, std::size_t at) {
    if (!holds(bytes, at, 4)) return std::nullopt;
    const std::uint32_t h = bigEndian(bytes, at, 4);
    const unsigned version = h >> 19 & 3;  // 0: MPEG-2.5, 1: reserved, 2: MPEG-2, 3: MPEG-1
    const unsigned layer = h >> 17 & 3;    // 1: layer III
    const unsigned bitrate = h >> 12 & 15;
    const unsigned rate = h >> 10 & 3;
    const unsigned emphasis = h & 3;
    if ((h & 0xffe00000u) != 0xffe00000u || version == 1 || layer != 1 || bitrate == 15 || rate == 3 ||
        emphasis == 2)
        return std::nullopt;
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

// The first frame from `from` on, confirmed by a frame (or an ID3v1 tag, in a file of one frame)
// right after it where the bytes reach that far.
std::optional<std::pair<std::size_t, Frame>> firstFrame(std::string_view bytes, std::size_t from) {
    for (std::size_t at = from; at < bytes.size() && at - from < kFrameSearch_bytes; ++at) {
        if (static_cast<unsigned char>(bytes[at]) != 0xff) continue;
        const std::optional<Frame> frame = frameAt(bytes, at);
        if (!frame) continue;
        const std::size_t next = at + frame->length_bytes;
        if (frame->length_bytes == 0 || !holds(bytes, next, 4) || frameAt(bytes, next) ||
            bytes.substr(next, 3) == "TAG")
            return std::pair{at, *frame};
    }
    return std::nullopt;
}

// The encoders known to write the encoder's delay in LAME's layout after the Xing/Info fields.
bool writesLameDelay(std::string_view encoder) {
    for (std::string_view known : {"LAME", "Lavc", "Lavf"})
        if (encoder.substr(0, known.size()) == known) return true;
    return false;
}

// A Xing/Info tag at `x` (its marker), with LAME's extension where one follows.
bool readXing(std::string_view bytes, std::size_t x, Mp3Start& start) {
    if (!holds(bytes, x, 8)) return false;
    const std::string_view marker = bytes.substr(x, 4);
    if (marker != "Xing" && marker != "Info") return false;
    start.tag = Mp3Tag::Xing;
    const std::uint32_t flags = bigEndian(bytes, x + 4, 4);
    x += 8;
    if (flags & 1) {
        if (!holds(bytes, x, 4)) return true;
        start.frames = bigEndian(bytes, x, 4);
        x += 4;
    }
    x += (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) + (flags & 8 ? 4 : 0);
    // LAME's extension: 9 bytes naming the encoder, 12 more, then 12 bits of encoder delay and 12
    // of padding.
    constexpr std::size_t kDelayAt = 21;
    if (!holds(bytes, x, kDelayAt + 3) || !writesLameDelay(bytes.substr(x, 9))) return true;
    // ffmpeg writes 0 for an encoder that does not tell it its delay (libshine, whose sound runs
    // 528 samples behind); no layer III encoder has none.
    if (const auto delay = static_cast<int>(bigEndian(bytes, x + kDelayAt, 3) >> 12); delay > 0)
        start.encoder_delay_samples = delay;
    return true;
}

// A VBRI tag: 32 bytes past the frame header whatever the layout; its frame count follows the
// version, delay, quality and byte count.
bool readVbri(std::string_view bytes, std::size_t at, Mp3Start& start) {
    const std::size_t v = at + 4 + 32;
    if (!holds(bytes, v, 4) || bytes.substr(v, 4) != "VBRI") return false;
    start.tag = Mp3Tag::Vbri;
    if (holds(bytes, v + 14, 4)) start.frames = bigEndian(bytes, v + 14, 4);
    return true;
}

}  // namespace

std::optional<Mp3Start> mp3Start(std::string_view bytes) {
    const auto first = firstFrame(bytes, pastId3Tags(bytes));
    if (!first) return std::nullopt;
    const auto& [at, frame] = *first;
    Mp3Start start;
    start.rate_hz = frame.rate_hz;
    start.samples_per_frame = frame.samples();
    // LAME writes the tag right after the side information even in a frame with a CRC, where
    // readers that count the CRC look two bytes further; either place is taken.
    const std::size_t x = at + 4 + frame.sideInfo_bytes();
    if (readXing(bytes, x, start) || (frame.crc && readXing(bytes, x + 2, start))) return start;
    readVbri(bytes, at, start);
    return start;
}

std::optional<Mp3Start> readMp3Start(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // The tags' headers only: their bodies (a cover picture, say) may be large.
    std::size_t sound = 0;
    for (;;) {
        std::string head(kId3Header_bytes, '\0');
        in.seekg(static_cast<std::streamoff>(sound));
        if (!in.read(head.data(), static_cast<std::streamsize>(head.size()))) break;
        const std::size_t size = id3Size(head, 0);
        if (size == 0) break;
        sound += size;
    }
    std::string bytes(kFrameSearch_bytes + 2 * kLargestFrame_bytes, '\0');
    in.clear();
    in.seekg(static_cast<std::streamoff>(sound));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return mp3Start(bytes);
}

}  // namespace media
