// How far the decoded sound of a coded recording runs behind its source, measured, beside the
// delay the player takes off (platform/media/codec_delay.h). bench/measure-codec-delays encodes a
// noise with every encoder at hand and runs this on each file.
//
//   codec_delay_probe FILE SOURCE.wav
//
// decodes FILE as the player does (GStreamer's uridecodebin, which playbin uses) at the rate of
// SOURCE.wav (mono, 16-bit: what FILE was encoded from), places each sample at its stream time,
// finds the source in it by cross-correlation and prints one line: the true delay and the
// player's, in samples, the length the pipeline reports, the decoder, and what the first frame says.
#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/media/codec_delay.h"
#include "platform/media/mp3_start.h"

namespace {

// The samples and rate of a mono 16-bit PCM WAV file; empty when it is none.
std::vector<std::int16_t> readWav(const char* path, int& rate_hz) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto little = [&](std::size_t at, int count) {
        std::uint32_t value = 0;
        for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    std::vector<std::int16_t> samples;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return samples;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = little(at + 4, 4);
        if (bytes.compare(at, 4, "fmt ") == 0 && at + 16 <= bytes.size()) {
            if (little(at + 10, 2) != 1 || little(at + 22, 2) != 16) return samples;  // mono, 16-bit
            rate_hz = static_cast<int>(little(at + 12, 4));
        } else if (bytes.compare(at, 4, "data") == 0) {
            const std::size_t count = std::min<std::size_t>(size, bytes.size() - at - 8) / 2;
            samples.resize(count);
            std::memcpy(samples.data(), bytes.data() + at + 8, count * 2);
            return samples;
        }
        at += 8 + size + (size & 1);
    }
    return samples;
}

struct Decoded {
    std::vector<float> samples;  // index: stream time times the rate
    double length_s = 0;         // what the pipeline reports, as the player reads it
    std::string decoder;
    GstElement* decoder_element = nullptr;
    // What the decoder takes in: "audio/mpeg" or "audio/x-wma", and the WMA version and rate.
    std::string coded;
    int wma_version = 0;
    int coded_rate_hz = 0;
};

void noteDecoder(GstBin*, GstBin*, GstElement* element, gpointer data) {
    auto& decoded = *static_cast<Decoded*>(data);
    GstElementFactory* factory = gst_element_get_factory(element);
    if (!factory) return;
    if (std::strcmp(gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS), "Codec/Decoder/Audio") == 0)
    {
        decoded.decoder = GST_OBJECT_NAME(factory);
        decoded.decoder_element = GST_ELEMENT(gst_object_ref(element));
    }
}

void readCodedCaps(Decoded& decoded) {
    if (!decoded.decoder_element) return;
    GstPad* pad = gst_element_get_static_pad(decoded.decoder_element, "sink");
    if (GstCaps* caps = pad ? gst_pad_get_current_caps(pad) : nullptr) {
        const GstStructure* stream = gst_caps_get_structure(caps, 0);
        decoded.coded = gst_structure_get_name(stream);
        gst_structure_get_int(stream, "wmaversion", &decoded.wma_version);
        gst_structure_get_int(stream, "rate", &decoded.coded_rate_hz);
        gst_caps_unref(caps);
    }
    if (pad) gst_object_unref(pad);
    gst_object_unref(decoded.decoder_element);
    decoded.decoder_element = nullptr;
}

void linkPad(GstElement*, GstPad* pad, gpointer data) {
    GstPad* sink = gst_element_get_static_pad(static_cast<GstElement*>(data), "sink");
    if (!gst_pad_is_linked(sink)) gst_pad_link(pad, sink);
    gst_object_unref(sink);
}

bool decode(const char* file, int rate_hz, Decoded& decoded) {
    GstElement* pipeline = gst_pipeline_new(nullptr);
    GstElement* source = gst_element_factory_make("uridecodebin", nullptr);
    GstElement* convert = gst_element_factory_make("audioconvert", nullptr);
    GstElement* sink = gst_element_factory_make("appsink", nullptr);
    gchar* uri = gst_filename_to_uri(file, nullptr);
    g_object_set(source, "uri", uri, nullptr);
    g_free(uri);
    GstCaps* caps = gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING, "F32LE", "channels", G_TYPE_INT, 1,
                                        "rate", G_TYPE_INT, rate_hz, nullptr);
    g_object_set(sink, "caps", caps, "sync", FALSE, nullptr);
    gst_caps_unref(caps);
    gst_bin_add_many(GST_BIN(pipeline), source, convert, sink, nullptr);
    gst_element_link(convert, sink);
    g_signal_connect(source, "pad-added", G_CALLBACK(linkPad), convert);
    g_signal_connect(source, "deep-element-added", G_CALLBACK(noteDecoder), &decoded);

    gst_element_set_state(pipeline, GST_STATE_PAUSED);
    if (gst_element_get_state(pipeline, nullptr, nullptr, 10 * GST_SECOND) == GST_STATE_CHANGE_FAILURE) return false;
    gint64 length_ns = 0;
    if (gst_element_query_duration(pipeline, GST_FORMAT_TIME, &length_ns)) decoded.length_s = double(length_ns) / 1e9;
    readCodedCaps(decoded);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    while (GstSample* sample = gst_app_sink_pull_sample(GST_APP_SINK(sink))) {
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        const GstSegment* segment = gst_sample_get_segment(sample);
        GstMapInfo map;
        if (GST_BUFFER_PTS_IS_VALID(buffer) && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
            const guint64 stream_ns = gst_segment_to_stream_time(segment, GST_FORMAT_TIME, GST_BUFFER_PTS(buffer));
            const auto at = static_cast<std::size_t>(std::llround(double(stream_ns) * rate_hz / 1e9));
            const std::size_t count = map.size / sizeof(float);
            if (decoded.samples.size() < at + count) decoded.samples.resize(at + count);
            std::memcpy(decoded.samples.data() + at, map.data, count * sizeof(float));
            gst_buffer_unmap(buffer, &map);
        }
        gst_sample_unref(sample);
    }
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return !decoded.samples.empty();
}

// Where in `decoded` the source's first sample lies: the lag of best normalised correlation over
// a second of the source from half a second in.
int delaySamples(const std::vector<float>& decoded, const std::vector<std::int16_t>& source, int rate_hz) {
    const std::size_t from = static_cast<std::size_t>(rate_hz) / 2, count = static_cast<std::size_t>(rate_hz);
    int best = -1;
    double best_score = -1;
    for (int lag = 0; lag < 8192; ++lag) {
        if (from + count + static_cast<std::size_t>(lag) > decoded.size() || from + count > source.size()) break;
        double cross = 0, energy = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            const double d = decoded[i + static_cast<std::size_t>(lag)];
            cross += d * source[i];
            energy += d * d;
        }
        const double score = energy > 0 ? cross / std::sqrt(energy) : 0;
        if (score > best_score) best_score = score, best = lag;
    }
    return best;
}

int measure(const char* file, const char* reference) {
    int rate_hz = 0;
    const std::vector<std::int16_t> source = readWav(reference, rate_hz);
    if (source.empty() || rate_hz <= 0) {
        std::fprintf(stderr, "%s: no mono 16-bit WAV\n", reference);
        return 1;
    }
    Decoded decoded;
    if (!decode(file, rate_hz, decoded)) {
        std::fprintf(stderr, "%s: nothing decoded\n", file);
        return 1;
    }
    const int true_delay = delaySamples(decoded.samples, source, rate_hz);
    std::string facts = "-";
    double ours_s = 0;
    if (decoded.coded == "audio/x-wma") {
        ours_s = media::wmaDelay_s(decoded.wma_version, decoded.coded_rate_hz);
        facts = "wma" + std::to_string(decoded.wma_version) + " rate=" + std::to_string(decoded.coded_rate_hz);
    } else if (decoded.coded == "audio/mpeg") {
        if (const auto start = media::readMp3Start(file)) {
            ours_s = media::mp3Delay_s(*start, decoded.length_s);
            facts = std::string(start->tag == media::Mp3Tag::None   ? "untagged"
                                : start->tag == media::Mp3Tag::Xing ? "xing"
                                                                    : "vbri") +
                    (start->encoder_delay_samples ? " enc=" + std::to_string(*start->encoder_delay_samples) : "") +
                    (start->frames ? " frames=" + std::to_string(*start->frames) : "") +
                    " spf=" + std::to_string(start->samples_per_frame) + " rate=" + std::to_string(start->rate_hz);
        }
    }
    std::printf("%s\ttrue=%d\tours=%ld\tlength=%.4f\tdecoder=%s\t%s\n", file, true_delay,
                std::lround(ours_s * rate_hz), decoded.length_s, decoded.decoder.c_str(), facts.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    gst_init(&argc, &argv);
    if (argc == 3) return measure(argv[1], argv[2]);
    std::fprintf(stderr, "usage: codec_delay_probe FILE SOURCE.wav\n");
    return 2;
}
