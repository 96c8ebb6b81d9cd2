#pragma once
// How far a decoded recording runs behind its source: the samples a lossy codec puts in front of
// the source's first sample (the encoder's delay and the decoder's). A lesson's times are times in
// its source, so the player shifts its timeline by this delay, and position p sounds source time p.
// Reads headers only; decodes nothing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace qthost {

// What every layer III decoder here (avdec_mp3, avdec_mp3float, mpg123) puts in front of the
// encoder's output: its synthesis filter bank's 528 samples and one more.
inline constexpr int kMp3DecoderDelay_samples = 529;

// The start of an MPEG audio layer III file ("MP3"), read from its first frame.
struct Mp3Start {
    int rate_hz = 0;
    // Samples before the source's first: the encoder's delay as the encoder's tag in the first
    // frame gives it, plus the decoder's. Without such a tag the decoder's delay alone: it is the
    // one delay certain for every file, while encoders differ in theirs, and a shift too large
    // would cut the start of every sentence.
    int delay_samples = 0;
    bool tagged = false;  // the encoder's delay came from its tag
    // All the samples the frames decode to (frames counted in the first frame's header times the
    // samples per frame), when the header counts them. A demuxer that trims the delay by itself
    // reports a length short of this.
    std::optional<std::int64_t> decoded_samples;
};

// `bytes`: the file from its start (the first frame's header may follow an ID3v2 tag and some
// padding) or as much of it as holds the first frame. Empty when no layer III frame starts there.
std::optional<Mp3Start> mp3Start(std::string_view bytes);
// The same for a file, read up to its first frame; empty when it cannot be read.
std::optional<Mp3Start> readMp3Start(const std::filesystem::path& file);

// Windows Media Audio versions 1 and 2: the decoder's first frame comes before the source's first
// sample, one frame of samples, whose length the sample rate decides.
int wmaDelaySamples(int version, int rate_hz);

}  // namespace qthost
