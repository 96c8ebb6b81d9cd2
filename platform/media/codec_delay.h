#pragma once
// How far a decoded recording runs behind its source: the samples a lossy codec puts in front of
// the source's first sample (the encoder's delay and the decoder's). A lesson's times are times in
// its source, so a player shifts its timeline by this delay, and position p sounds source time p.
#include "platform/media/mp3_start.h"

namespace media {

// What every layer III decoder here (avdec_mp3, avdec_mp3float, mpg123) puts in front of the
// encoder's output: its synthesis filter bank's 528 samples and one more.
inline constexpr int kMp3DecoderDelay_samples = 529;
// The encoder's delay of a file whose tag does not give it. Every layer III encoder a learner's
// recordings come from here is LAME's library (its command line, sox, GStreamer's lamemp3enc,
// ffmpeg), and it puts 576 samples in front at every rate and mode.
inline constexpr int kUntaggedMp3EncoderDelay_samples = 576;

// The seconds to take off an MP3's timeline. `reported_length_s` is the length the demuxer
// reports: one that trims the tagged delay by itself reports the tag's frames less it, and then
// nothing is left to take off.
double mp3Delay_s(const Mp3Start& start, double reported_length_s);

// Windows Media Audio versions 1 and 2: the decoder's first frame comes before the source's first
// sample, one frame of samples, whose length the sample rate decides. 0 for other versions.
double wmaDelay_s(int version, int rate_hz);

}  // namespace media
