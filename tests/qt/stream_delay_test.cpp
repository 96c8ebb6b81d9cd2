// The delay an MP3 file's sound runs behind its source, read from its first frame: the encoder's
// delay from the encoder's tag, whoever wrote it, plus the decoder's; the decoder's alone without it.
#include "platform/qt/stream_delay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "qt_test_support.h"

namespace {

using qthost::kMp3DecoderDelay_samples;
using qthost::Mp3Start;

constexpr int kLameEncoderDelay_samples = 576;  // what the LAME library puts in front, its tag says

std::string fixtureBytes(const char* name) {
    std::ifstream in(std::filesystem::path(qttest::fixture(name)), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct FileRow {
    const char* name;
    const char* fixture;
    int rate_hz;
    int delay_samples;
    bool tagged;
    friend void PrintTo(const FileRow& row, std::ostream* os) { *os << row.name; }
};

class Mp3StartTest : public ::testing::TestWithParam<FileRow> {};

// MP3 lessons sounded 25-69 ms late: the delay in the tag that ffmpeg's encoder writes was not
// taken off, as the demuxer only knows the tags LAME's own program writes.
TEST_P(Mp3StartTest, DelayIsTheTaggedEncoderDelayPlusTheDecoders) {
    const FileRow& row = GetParam();
    const std::optional<Mp3Start> start = qthost::readMp3Start(std::filesystem::path(qttest::fixture(row.fixture)));
    ASSERT_TRUE(start);
    EXPECT_EQ(start->rate_hz, row.rate_hz);
    EXPECT_EQ(start->delay_samples, row.delay_samples);
    EXPECT_EQ(start->tagged, row.tagged);
    EXPECT_EQ(start->decoded_samples.has_value(), row.tagged);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Mp3StartTest,
    ::testing::Values(
        FileRow{"ffmpeg_tag_cbr", "noise-cbr.mp3", 16000, kLameEncoderDelay_samples + kMp3DecoderDelay_samples, true},
        FileRow{"ffmpeg_tag_vbr", "noise-vbr.mp3", 16000, kLameEncoderDelay_samples + kMp3DecoderDelay_samples, true},
        FileRow{"lame_tag", "noise-lame.mp3", 16000, kLameEncoderDelay_samples + kMp3DecoderDelay_samples, true},
        FileRow{"mpeg_2_5_at_8_kHz", "sentence.mp3", 8000, kLameEncoderDelay_samples + kMp3DecoderDelay_samples, true},
        FileRow{"no_tag_decoder_delay_only", "noise-untagged.mp3", 16000, kMp3DecoderDelay_samples, false}),
    [](const ::testing::TestParamInfo<FileRow>& row) { return std::string(row.param.name); });

TEST(Mp3Start, FirstFrameIsFoundBehindAnId3TagAndPadding) {
    const std::string mp3 = fixtureBytes("noise-cbr.mp3");
    // An ID3v2.3 tag with 300 bytes of body (syncsafe size 0x00 0x00 0x02 0x2c), then junk.
    std::string tagged = std::string("ID3\x03\x00\x00\x00\x00\x02\x2c", 10) + std::string(300, '\0') +
                         std::string(37, '\0') + mp3;
    const std::optional<Mp3Start> start = qthost::mp3Start(tagged);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->delay_samples, kLameEncoderDelay_samples + kMp3DecoderDelay_samples);
}

TEST(Mp3Start, TagOfAnUnknownEncoderGivesTheDecoderDelayOnly) {
    std::string mp3 = fixtureBytes("noise-cbr.mp3");
    const std::size_t encoder = mp3.find("Lavc");
    ASSERT_NE(encoder, std::string::npos);
    mp3.replace(encoder, 4, "Xyz1");
    const std::optional<Mp3Start> start = qthost::mp3Start(mp3);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->delay_samples, kMp3DecoderDelay_samples);
    EXPECT_FALSE(start->tagged);
}

TEST(Mp3Start, OtherMediaAndCutFilesAreNoMp3OrUntagged) {
    EXPECT_FALSE(qthost::mp3Start(fixtureBytes("noise.wmv")));
    EXPECT_FALSE(qthost::mp3Start(""));
    EXPECT_FALSE(qthost::readMp3Start(std::filesystem::path(qttest::fixture("no-such-file.mp3"))));
    // Cut off inside the first frame's tag: the frame is there, its tag is not.
    const std::string mp3 = fixtureBytes("noise-cbr.mp3");
    const std::optional<Mp3Start> cut = qthost::mp3Start(mp3.substr(0, mp3.find("Info") + 6));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->delay_samples, kMp3DecoderDelay_samples);
}

}  // namespace
