// The start of an MP3 read from bytes built here frame by frame: the first frame is found behind
// every kind of ID3v2 tag, and the encoder's tag is read in every frame layout.
#include "platform/media/mp3_start.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "text/files.h"

namespace {

using media::Mp3Start;
using media::Mp3Tag;

constexpr int kEncoderDelay_samples = 576;
constexpr int kPadding_samples = 1321;
constexpr std::uint32_t kFrames = 4321;

// A layer III frame header. `version`: 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5.
struct Layout {
    unsigned version;
    unsigned bitrate_index;
    unsigned rate_index;
    bool mono;
    bool crc;
    std::size_t length_bytes;  // worked out by hand from the bit rate and the sample rate
    std::size_t side_info_bytes;
};

std::string header(const Layout& layout) {
    const std::uint32_t h = 0xffe00000u | layout.version << 19 | 1u << 17 | (layout.crc ? 0u : 1u) << 16 |
                            layout.bitrate_index << 12 | layout.rate_index << 10 | (layout.mono ? 3u : 1u) << 6;
    return {static_cast<char>(h >> 24), static_cast<char>(h >> 16 & 0xff), static_cast<char>(h >> 8 & 0xff),
            static_cast<char>(h & 0xff)};
}

std::string bigEndian32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16 & 0xff), static_cast<char>(value >> 8 & 0xff),
            static_cast<char>(value & 0xff)};
}

// A Xing/Info tag with every field, and LAME's extension naming `encoder`.
std::string xingTag(const char* marker, const char* encoder, int delay_samples = kEncoderDelay_samples) {
    std::string tag = std::string(marker) + bigEndian32(0x0f) + bigEndian32(kFrames) + bigEndian32(123456) +
                      std::string(100, '\x10') + bigEndian32(57);
    std::string lame = std::string(encoder).substr(0, 9);
    lame.resize(21, '\x01');
    const std::uint32_t delay_and_padding = static_cast<std::uint32_t>(delay_samples) << 12 | kPadding_samples;
    return tag + lame + bigEndian32(delay_and_padding).substr(1) + std::string(12, '\0');
}

// A frame of `layout` with `tag` `tag_at` bytes in, then the next frame's header.
std::string frames(const Layout& layout, const std::string& tag, std::size_t tag_at) {
    std::string frame = header(layout);
    frame.resize(layout.length_bytes, '\0');
    frame.replace(tag_at, tag.size(), tag);
    return frame + header(layout) + std::string(20, '\0');
}

struct LayoutRow {
    const char* name;
    Layout layout;
    int rate_hz;
    int samples_per_frame;
    std::size_t crc_bytes_before_tag;  // 2 where a writer counts the CRC in
    friend void PrintTo(const LayoutRow& row, std::ostream* os) { *os << row.name; }
};

class Mp3LayoutTest : public ::testing::TestWithParam<LayoutRow> {};

// Frames with a CRC: the tag was looked for two bytes past where LAME writes it, missed, and the
// delay taken off twice.
TEST_P(Mp3LayoutTest, LameTagIsReadRightAfterTheSideInformation) {
    const LayoutRow& row = GetParam();
    const std::size_t at = 4 + row.layout.side_info_bytes + row.crc_bytes_before_tag;
    for (const char* marker : {"Info", "Xing"}) {
        SCOPED_TRACE(marker);
        const std::optional<Mp3Start> start = media::mp3Start(frames(row.layout, xingTag(marker, "LAME3.100"), at));
        ASSERT_TRUE(start);
        EXPECT_EQ(start->rate_hz, row.rate_hz);
        EXPECT_EQ(start->samples_per_frame, row.samples_per_frame);
        EXPECT_EQ(start->tag, Mp3Tag::Xing);
        EXPECT_EQ(start->frames, kFrames);
        EXPECT_EQ(start->encoder_delay_samples, kEncoderDelay_samples);
    }
}

TEST_P(Mp3LayoutTest, UntaggedFirstFrameIsSound) {
    const LayoutRow& row = GetParam();
    const std::optional<Mp3Start> start = media::mp3Start(frames(row.layout, std::string(40, '\x5a'), 4));
    ASSERT_TRUE(start);
    EXPECT_EQ(start->rate_hz, row.rate_hz);
    EXPECT_EQ(start->tag, Mp3Tag::None);
    EXPECT_FALSE(start->frames);
    EXPECT_FALSE(start->encoder_delay_samples);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Mp3LayoutTest,
    ::testing::Values(LayoutRow{"mpeg1_stereo_44k", {3, 9, 0, false, false, 417, 32}, 44100, 1152, 0},
                      LayoutRow{"mpeg1_mono_48k", {3, 5, 1, true, false, 192, 17}, 48000, 1152, 0},
                      LayoutRow{"mpeg1_mono_32k_crc", {3, 5, 2, true, true, 288, 17}, 32000, 1152, 0},
                      LayoutRow{"mpeg1_stereo_crc", {3, 9, 0, false, true, 417, 32}, 44100, 1152, 0},
                      LayoutRow{"mpeg2_mono_22k", {2, 8, 0, true, false, 208, 9}, 22050, 576, 0},
                      LayoutRow{"mpeg2_stereo_24k", {2, 8, 1, false, false, 192, 17}, 24000, 576, 0},
                      LayoutRow{"mpeg2_mono_16k_crc", {2, 8, 2, true, true, 288, 9}, 16000, 576, 0},
                      LayoutRow{"mpeg2_stereo_16k_crc_tag_after_it", {2, 8, 2, false, true, 288, 17}, 16000, 576, 2},
                      LayoutRow{"mpeg2_5_mono_8k", {0, 4, 2, true, false, 288, 9}, 8000, 576, 0},
                      LayoutRow{"mpeg2_5_mono_11k_crc", {0, 4, 0, true, true, 208, 9}, 11025, 576, 0},
                      LayoutRow{"mpeg2_5_stereo_12k", {0, 6, 1, false, false, 288, 17}, 12000, 576, 0}),
    [](const ::testing::TestParamInfo<LayoutRow>& row) { return std::string(row.param.name); });

constexpr Layout kMpeg2Mono{2, 8, 0, true, false, 208, 9};

std::string taggedFrames() { return frames(kMpeg2Mono, xingTag("Info", "LAME3.100"), 13); }

std::string syncsafe(std::size_t size) {
    return {static_cast<char>(size >> 21 & 0x7f), static_cast<char>(size >> 14 & 0x7f),
            static_cast<char>(size >> 7 & 0x7f), static_cast<char>(size & 0x7f)};
}

// An ID3v2 tag: `version` 2, 3 or 4, its flags byte, a body of `body` bytes full of what looks like
// frame headers, as a cover picture may hold.
std::string id3(char version, char flags, std::size_t body) {
    std::string tag = std::string("ID3") + version + '\0' + flags + syncsafe(body);
    for (std::size_t i = 0; i < body; ++i) tag += (i % 2 == 0) ? '\xff' : '\xfb';
    return tag;
}

std::string id3Footer(std::size_t body) { return std::string("3DI\x04\x00\x10", 6) + syncsafe(body); }

struct Id3Row {
    const char* name;
    std::string before;  // what precedes the first frame
    friend void PrintTo(const Id3Row& row, std::ostream* os) { *os << row.name; }
};

class Mp3Id3Test : public ::testing::TestWithParam<Id3Row> {};

TEST_P(Mp3Id3Test, FirstFrameIsFoundBehindTheTag) {
    const std::string bytes = GetParam().before + taggedFrames();
    for (const bool from_file : {false, true}) {
        SCOPED_TRACE(from_file ? "read from a file" : "from bytes");
        std::optional<Mp3Start> start;
        if (from_file) {
            text::testing::TempFolder folder;
            text::testing::WriteBytes(folder / "lesson.mp3", bytes);
            start = media::readMp3Start(folder / "lesson.mp3");
        } else {
            start = media::mp3Start(bytes);
        }
        ASSERT_TRUE(start);
        EXPECT_EQ(start->tag, Mp3Tag::Xing);
        EXPECT_EQ(start->encoder_delay_samples, kEncoderDelay_samples);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tags, Mp3Id3Test,
    ::testing::Values(Id3Row{"none", ""}, Id3Row{"v2_3_then_padding_and_junk", id3(3, 0, 300) + std::string(37, '\0')},
                      Id3Row{"v2_2", id3(2, 0, 64)},
                      // A cover picture far larger than the search past the tag.
                      Id3Row{"v2_3_large_picture", id3(3, 0, 300 * 1024)},
                      Id3Row{"v2_4_with_footer", id3(4, 0x10, 500) + id3Footer(500)},
                      // Version 3 has no footer: the same flag bit adds nothing.
                      Id3Row{"v2_3_flag_that_is_a_footer_only_in_v2_4", id3(3, 0x10, 500)},
                      Id3Row{"v2_4_unsynchronised_with_extended_header", id3(4, static_cast<char>(0xc0), 1000)},
                      Id3Row{"two_tags_in_a_row", id3(3, 0, 2000) + id3(4, 0, 70 * 1024)}),
    [](const ::testing::TestParamInfo<Id3Row>& row) { return std::string(row.param.name); });

TEST(Mp3Start, OtherEncodersTagsCountFramesButGiveNoDelay) {
    // VBRI sits 32 bytes past the header: version, delay, quality, bytes, then frames.
    const std::string vbri = std::string("VBRI\x00\x01\x04\x80\x00\x50", 10) + bigEndian32(99999) + bigEndian32(kFrames);
    const std::optional<Mp3Start> fraunhofer = media::mp3Start(frames(kMpeg2Mono, vbri, 36));
    ASSERT_TRUE(fraunhofer);
    EXPECT_EQ(fraunhofer->tag, Mp3Tag::Vbri);
    EXPECT_EQ(fraunhofer->frames, kFrames);
    EXPECT_FALSE(fraunhofer->encoder_delay_samples);

    const std::optional<Mp3Start> unknown = media::mp3Start(frames(kMpeg2Mono, xingTag("Xing", "Xyz1.0.0"), 13));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->tag, Mp3Tag::Xing);
    EXPECT_EQ(unknown->frames, kFrames);
    EXPECT_FALSE(unknown->encoder_delay_samples);

    const std::optional<Mp3Start> ffmpeg = media::mp3Start(frames(kMpeg2Mono, xingTag("Info", "Lavc59.37"), 13));
    ASSERT_TRUE(ffmpeg);
    EXPECT_EQ(ffmpeg->encoder_delay_samples, kEncoderDelay_samples);
}

// ffmpeg's tag over libshine's sound says 0 where the sound runs 528 samples behind: only the
// decoder's delay was taken off, and its files played 12-16 ms early.
TEST(Mp3Start, ZeroDelayInATagIsNoDelayGiven) {
    const std::optional<Mp3Start> shine = media::mp3Start(frames(kMpeg2Mono, xingTag("Info", "Lavc59.37", 0), 13));
    ASSERT_TRUE(shine);
    EXPECT_EQ(shine->frames, kFrames);
    EXPECT_FALSE(shine->encoder_delay_samples);
}

TEST(Mp3Start, FalseSyncBeforeTheFirstFrameIsPassedOver) {
    // A sync word and a valid-looking header whose next frame is not there.
    const std::string junk = header(kMpeg2Mono) + std::string(50, '\x11');
    const std::optional<Mp3Start> start = media::mp3Start(junk + taggedFrames());
    ASSERT_TRUE(start);
    EXPECT_EQ(start->encoder_delay_samples, kEncoderDelay_samples);
}

TEST(Mp3Start, OneFrameBeforeAnId3v1TagIsAFile) {
    std::string one = taggedFrames().substr(0, kMpeg2Mono.length_bytes);
    one += "TAG" + std::string(125, ' ');
    const std::optional<Mp3Start> start = media::mp3Start(one);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->tag, Mp3Tag::Xing);
}

TEST(Mp3Start, NoLayerThreeFrameIsNoMp3) {
    Layout layer_two = kMpeg2Mono;
    std::string mp2 = frames(layer_two, "", 4);
    mp2[1] = static_cast<char>(mp2[1] | 0x04);  // layer bits 10: layer II
    mp2[kMpeg2Mono.length_bytes + 1] = mp2[1];
    EXPECT_FALSE(media::mp3Start(mp2));
    EXPECT_FALSE(media::mp3Start(""));
    EXPECT_FALSE(media::mp3Start(std::string(4096, '\xff')));
    EXPECT_FALSE(media::mp3Start(std::string(100 * 1024, '\0') + taggedFrames())) << "too far past the start";
    EXPECT_FALSE(media::readMp3Start("/no/such/file.mp3"));
}

TEST(Mp3Start, CutInsideTheTagGivesWhatIsThere) {
    const std::string bytes = taggedFrames();
    // Cut before LAME's extension ends: the frames counted, the delay not.
    const std::optional<Mp3Start> cut = media::mp3Start(bytes.substr(0, 13 + 8 + 4 + 4 + 100 + 4 + 10));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->frames, kFrames);
    EXPECT_FALSE(cut->encoder_delay_samples);
}

}  // namespace
