#pragma once
// The start of an MPEG audio layer III file ("MP3"): the first frame's layout, and what an
// encoder's tag in that frame (Xing/Info, with LAME's extension, or VBRI) says about the samples
// the frames decode to. Reads headers only; decodes nothing. What the figures mean for a player's
// timeline is codec_delay.h's business.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace media {

// The tag an encoder may write in place of the first frame's sound.
//   None - the first frame is sound
//   Xing - "Xing" (variable bit rate) or "Info" (constant), placed after the side information
//   Vbri - "VBRI", at a fixed place after the frame header
enum class Mp3Tag { None, Xing, Vbri };

struct Mp3Start {
    int rate_hz = 0;
    int samples_per_frame = 0;  // 1152 for MPEG-1, 576 for MPEG-2 and 2.5
    Mp3Tag tag = Mp3Tag::None;
    // The frames the tag counts, when it counts them (LAME leaves the tag's own frame out,
    // GStreamer's xingmux counts it).
    std::optional<std::int64_t> frames;
    // The samples the encoder put in front of the source's first, where the tag says (LAME's
    // extension, which ffmpeg writes too); a 0 there says nothing.
    std::optional<int> encoder_delay_samples;
};

// `bytes`: the file from its start (the first frame may follow ID3v2 tags and some junk) or as
// much of it as holds the first frame and the next frame's header. Empty when no layer III frame
// starts within kFrameSearch_bytes past the ID3v2 tags.
std::optional<Mp3Start> mp3Start(std::string_view bytes);

// The same for a file: reads the ID3v2 tags' headers, skips their bodies, and reads at most
// kFrameSearch_bytes and two frames past them. Empty when the file cannot be read.
std::optional<Mp3Start> readMp3Start(const std::filesystem::path& file);

// How far past the ID3v2 tags the first frame may start (padding, junk): further is no MP3 to us.
inline constexpr std::size_t kFrameSearch_bytes = 64 * 1024;

}  // namespace media
