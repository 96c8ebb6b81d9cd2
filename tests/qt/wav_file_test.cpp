// The recorder's WAV writer: a header players accept, sizes that match the samples kept.
#include "platform/qt/wav_file.h"

#include <gtest/gtest.h>

#include <QtEndian>
#include <ostream>

namespace {

using qthost::PcmFormat;
using qthost::wavFile;

// RIFF numbers are little-endian whatever the machine, hence the conversion.
quint32 u32(const QByteArray& bytes, int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }
quint16 u16(const QByteArray& bytes, int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }

// pcm_bytes is what goes in, data_bytes what the file must hold and declare after a half sample is
// dropped.
struct WavRow {
    const char* name;
    PcmFormat format;
    int pcm_bytes;
    quint32 data_bytes;
    friend void PrintTo(const WavRow& row, std::ostream* os) { *os << row.name; }
};

class WavFileTest : public ::testing::TestWithParam<WavRow> {};

TEST_P(WavFileTest, HeaderDescribesTheSamplesKept) {
    const WavRow& row = GetParam();
    const QByteArray wav = wavFile(row.format, QByteArray(row.pcm_bytes, '\x11'));
    const auto channels = static_cast<quint16>(row.format.channels);
    const auto rate = static_cast<quint32>(row.format.sample_rate_hz);

    // Asserted first, because the reads below go up to byte 43 without checking the length.
    ASSERT_EQ(wav.size(), 44 + static_cast<qsizetype>(row.data_bytes));
    EXPECT_EQ(wav.left(4), "RIFF");
    // The RIFF size leaves out its own 8 bytes: 44 - 8 = 36, so the mono row gives 44136.
    EXPECT_EQ(u32(wav, 4), 36 + row.data_bytes);
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(wav, 16), 16u);
    EXPECT_EQ(u16(wav, 20), 1u);  // PCM
    EXPECT_EQ(u16(wav, 22), channels);
    EXPECT_EQ(u32(wav, 24), rate);
    // Bytes per second at 2 bytes a sample: 48000 * 2 * 2 = 192000 for the stereo row.
    EXPECT_EQ(u32(wav, 28), rate * channels * 2);
    EXPECT_EQ(u16(wav, 32), channels * 2);
    EXPECT_EQ(u16(wav, 34), 16u);
    EXPECT_EQ(wav.mid(36, 4), "data");
    EXPECT_EQ(u32(wav, 40), row.data_bytes);
}

// 101 bytes hold 50 whole samples, so 100 are kept; an empty take is still a full 44-byte header.
INSTANTIATE_TEST_SUITE_P(Formats, WavFileTest,
                         ::testing::Values(WavRow{"mono", {22050, 1}, 44100, 44100},
                                           WavRow{"stereo", {48000, 2}, 19200, 19200},
                                           WavRow{"odd_byte_dropped", {8000, 1}, 101, 100},
                                           WavRow{"empty_take", {8000, 1}, 0, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
