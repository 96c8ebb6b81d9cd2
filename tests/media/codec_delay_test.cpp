// What a player takes off a coded recording's timeline so that its positions are source times.
#include "platform/media/codec_delay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace {

using media::kMp3DecoderDelay_samples;
using media::Mp3Start;

constexpr int kLameDelay_samples = 576;

// Lesson recordings from encoders that write no tag (LAME's command line at low rates, GStreamer's
// lamemp3enc, sox) played one encoder delay early: only the decoder's delay was taken off.
TEST(Mp3Delay, UntaggedFileLosesLamesDelayAndTheDecoders) {
    for (const int rate_hz : {8000, 16000, 22050, 44100}) {
        SCOPED_TRACE(rate_hz);
        const Mp3Start untagged{.rate_hz = rate_hz, .samples_per_frame = rate_hz < 32000 ? 576 : 1152};
        EXPECT_DOUBLE_EQ(media::mp3Delay_s(untagged, 3.0),
                         static_cast<double>(kLameDelay_samples + kMp3DecoderDelay_samples) / rate_hz);
    }
}

TEST(Mp3Delay, TaggedDelayIsTakenOffUnlessTheDemuxerTrimmedIt) {
    const Mp3Start tagged{.rate_hz = 16000,
                          .samples_per_frame = 576,
                          .tag = media::Mp3Tag::Xing,
                          .frames = 100,
                          .encoder_delay_samples = 1000};
    const double coded_s = 100 * 576 / 16000.0;
    const double delay_s = (1000.0 + kMp3DecoderDelay_samples) / 16000;
    EXPECT_DOUBLE_EQ(media::mp3Delay_s(tagged, coded_s), delay_s);
    EXPECT_DOUBLE_EQ(media::mp3Delay_s(tagged, 0), delay_s) << "no length reported";
    EXPECT_EQ(media::mp3Delay_s(tagged, coded_s - delay_s - 0.01), 0) << "trimmed: the length is the source's";

    // Without the encoder's delay in the tag no demuxer trims: a short length is the file's own.
    Mp3Start counted = tagged;
    counted.encoder_delay_samples.reset();
    EXPECT_DOUBLE_EQ(media::mp3Delay_s(counted, coded_s - delay_s - 0.01),
                     static_cast<double>(kLameDelay_samples + kMp3DecoderDelay_samples) / 16000);
}

struct FileRow {
    const char* name;
    const char* fixture;
    int rate_hz;
    bool tagged;               // the encoder's delay is in the file
    double reported_length_s;  // what GStreamer's demuxer reports: the source's length where it trims
    int delay_samples;
    friend void PrintTo(const FileRow& row, std::ostream* os) { *os << row.name; }
};

class Mp3FileDelayTest : public ::testing::TestWithParam<FileRow> {};

// Files from each encoder, with the delay measured in their decoded sound (bench/measure-codec-delays).
TEST_P(Mp3FileDelayTest, DelayIsWhatTheDecodedSoundRunsBehind) {
    const FileRow& row = GetParam();
    const std::optional<Mp3Start> start =
        media::readMp3Start(std::filesystem::path(SORVANE_FIXTURES) / "qt" / row.fixture);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->rate_hz, row.rate_hz);
    EXPECT_EQ(start->encoder_delay_samples.has_value(), row.tagged);
    EXPECT_DOUBLE_EQ(media::mp3Delay_s(*start, row.reported_length_s),
                     static_cast<double>(row.delay_samples) / row.rate_hz);
}

constexpr int kFullDelay_samples = kLameDelay_samples + kMp3DecoderDelay_samples;

INSTANTIATE_TEST_SUITE_P(
    Encoders, Mp3FileDelayTest,
    ::testing::Values(FileRow{"ffmpeg_info_tag", "noise-cbr.mp3", 16000, true, 4.104, kFullDelay_samples},
                      FileRow{"ffmpeg_xing_tag", "noise-vbr.mp3", 16000, true, 4.104, kFullDelay_samples},
                      FileRow{"ffmpeg_mpeg2_5", "sentence.mp3", 8000, true, 2.736, kFullDelay_samples},
                      FileRow{"ffmpeg_no_tag", "noise-untagged.mp3", 16000, false, 0, kFullDelay_samples},
                      FileRow{"lame_tag_trimmed_by_the_demuxer", "noise-lame.mp3", 16000, true, 4.0, 0},
                      FileRow{"lame_tag_in_a_crc_frame", "noise-lame-crc.mp3", 16000, true, 4.0, 0},
                      FileRow{"lame_untagged_behind_a_large_id3_tag", "noise-lame-untagged-id3.mp3", 16000, false, 0,
                              kFullDelay_samples},
                      FileRow{"gstreamer_untagged_mpeg2_5", "noise-gst-8k.mp3", 8000, false, 0, kFullDelay_samples}),
    [](const ::testing::TestParamInfo<FileRow>& row) { return std::string(row.param.name); });

}  // namespace
