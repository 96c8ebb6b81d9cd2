#include "platform/qt/qt_player_backend.h"

#include <gst/app/gstappsink.h>
#include <gst/audio/audio.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <QFileInfo>
#include <QImage>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <utility>

#include "platform/media/codec_delay.h"
#include "platform/media/mp3_start.h"
#include "platform/qt/start_up_hold.h"
#include "platform/qt/video_view.h"

namespace qthost {

namespace {

constexpr double kNs = 1e9;
// The time the pipeline gives its samples to reach the sound server. With only what the sink
// asks for, the first samples after a start land a little behind what the server already plays
// and are dropped: 0-10 ms of each reading went unheard on the virtual card. 10 ms keeps every
// start whole there; each millisecond more is a millisecond later to the learner's ear.
constexpr GstClockTime kLatency_ms = 10;
// After the audio sink starts playing, its clock is not read until this long after the first
// sound that goes in. The sink resumes its stream on the sound server with that sound, and the
// server's client library times the stream from a moment it puts a transport delay ahead; a read
// before that moment wraps to a time centuries away, and the sink then places every later sample
// there: the stream stands still, silent, for good. Beside a busy loop per core, polling the
// position of a bare playbin from 10 ms after its play on stalled it within a few readings in
// most runs, and at twice the load even from 50 ms after the play (the sink started later);
// from 20 ms after the first sound that went in after the start, never in 240 readings.
constexpr std::int64_t kResumeQuiet_ns = 50'000'000;
// How long the quiet lasts at most when no sound goes in after a start (the sink failed, or the
// machine is busy beyond measure).
constexpr std::int64_t kResumeGiveUp_ns = 2'000'000'000;
// While playing, the flow of samples to the sink is checked this often. None for kStarved_ns
// while playing: the sound server holds the stream up for good, and a new pipeline takes over.
// Longer than the virtual card takes to start the first stream of a process (up to 2 s, during
// which the sink takes nothing), which a new pipeline would only have to wait for again.
constexpr int kWatch_ms = 100;
constexpr std::int64_t kStarved_ns = 3'000'000'000;
// The sound server's client library runs a new stream's clock from the moment the stream is made
// (at the preroll) though the stream stands corked, and the audio sink places the first sound by
// that clock: a pipeline's first sound came as late as it had stood prerolled (a reading started
// seconds after a lesson opened began seconds late, or was handed over after 3 s). One that has
// stood longer than this before it first plays is replaced by a fresh one, which plays as soon as
// it has prerolled.
constexpr std::int64_t kStaleStream_ns = 100'000'000;
// How far a read may lie from a seek's target and still count as the pipeline having moved there.
constexpr double kSeekSlack_s = 0.002;
// Besides twice the audio sink's buffer (the sound server may hold as much again as the stream
// it was asked for), what the sound server may hold unplayed of a stream: a bound on how far
// the sound can lag behind what the sink took.
constexpr std::int64_t kServerSlack_ns = 50'000'000;

std::int64_t steadyNow_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void initGStreamer() {
    if (!gst_is_initialized()) gst_init(nullptr, nullptr);
}

std::string errorText(GstMessage* message) {
    GError* error = nullptr;
    gst_message_parse_error(message, &error, nullptr);
    std::string text = error && error->message ? error->message : "the pipeline failed";
    if (error) g_error_free(error);
    return text;
}

// A sample (BGRx) as an image Qt paints without converting it; a null image when it cannot be read.
QImage toImage(GstSample* sample) {
    GstVideoInfo info;
    if (!gst_video_info_from_caps(&info, gst_sample_get_caps(sample))) return {};
    GstVideoFrame source;
    if (!gst_video_frame_map(&source, &info, gst_sample_get_buffer(sample), GST_MAP_READ)) return {};
    const int width = GST_VIDEO_INFO_WIDTH(&info);
    const int height = GST_VIDEO_INFO_HEIGHT(&info);
    QImage image(width, height, QImage::Format_RGB32);
    if (!image.isNull()) {
        const auto* from = static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&source, 0));
        const int from_stride = GST_VIDEO_FRAME_PLANE_STRIDE(&source, 0);
        const auto row = static_cast<std::size_t>(std::min<qsizetype>(from_stride, image.bytesPerLine()));
        for (int y = 0; y < height; ++y)
            std::memcpy(image.scanLine(y), from + static_cast<qsizetype>(y) * from_stride, row);
    }
    gst_video_frame_unmap(&source);
    return image;
}

// The caps the audio decoder of `playbin` takes in (the coded stream); null without one.
GstCaps* codedAudioCaps(GstElement* playbin) {
    GstCaps* caps = nullptr;
    GstIterator* elements = gst_bin_iterate_recurse(GST_BIN(playbin));
    GValue item = G_VALUE_INIT;
    while (!caps && gst_iterator_next(elements, &item) == GST_ITERATOR_OK) {
        auto* element = GST_ELEMENT(g_value_get_object(&item));
        GstElementFactory* factory = gst_element_get_factory(element);
        const gchar* klass = factory ? gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS) : nullptr;
        if (klass && std::strstr(klass, "Decoder") && std::strstr(klass, "Audio")) {
            if (GstPad* pad = gst_element_get_static_pad(element, "sink")) {
                caps = gst_pad_get_current_caps(pad);
                gst_object_unref(pad);
            }
        }
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(elements);
    return caps;
}

// How far the sound the pipeline decodes runs behind the source (codec_delay.h), in seconds; 0
// where the codec adds no delay, or where the pipeline has already trimmed it. `length_s` is the
// length the pipeline reports.
double sourceDelay_s(GstElement* playbin, const std::filesystem::path& file, double length_s) {
    GstCaps* caps = codedAudioCaps(playbin);
    if (!caps) return 0;
    const GstStructure* stream = gst_caps_get_structure(caps, 0);
    const std::string kind = gst_structure_get_name(stream);
    gint version = 0, layer = 0, rate_hz = 0;
    double delay_s = 0;
    if (kind == "audio/mpeg" && gst_structure_get_int(stream, "mpegversion", &version) && version == 1 &&
        gst_structure_get_int(stream, "layer", &layer) && layer == 3) {
        if (const std::optional<media::Mp3Start> start = media::readMp3Start(file))
            delay_s = media::mp3Delay_s(*start, length_s);
    } else if (kind == "audio/x-wma" && gst_structure_get_int(stream, "wmaversion", &version) &&
               gst_structure_get_int(stream, "rate", &rate_hz)) {
        delay_s = media::wmaDelay_s(version, rate_hz);
    }
    gst_caps_unref(caps);
    return delay_s;
}

}  // namespace

// The playbin of one open. Its bus and its picture sink report on GStreamer's threads; both are
// handed to the user-interface thread through the backend's relay, tagged with the pipeline's
// serial number, so nothing a dropped pipeline still reports reaches the backend.
struct QtPlayerBackend::Pipeline {
    Pipeline(QtPlayerBackend& to, std::uint64_t number, const QString& path)
        : owner(to), serial(number), muted(to.volume_ == 0) {
        initGStreamer();
        gst_segment_init(&audio_segment, GST_FORMAT_TIME);
        gst_segment_init(&sink_segment, GST_FORMAT_TIME);
        playbin = gst_element_factory_make("playbin", nullptr);
        if (!playbin) return;
        gst_object_ref_sink(playbin);
        const QByteArray file = QFileInfo(path).absoluteFilePath().toUtf8();
        gchar* uri = gst_filename_to_uri(file.constData(), nullptr);
        g_object_set(playbin, "uri", uri, "volume", to.volume_, nullptr);
        g_free(uri);
        g_object_set(playbin, "video-sink", videoSink(), nullptr);
        g_object_set(playbin, "audio-filter", audioGate(), nullptr);
        // A muted player (the trainer's preview) plays into no stream of the sound server: it would
        // only double the server's work at every start (3-4 ms later sound for the other player,
        // on the virtual card). Its sound runs on the system clock, as its pictures do.
        if (muted) {
            GstElement* silent = gst_element_factory_make("fakesink", nullptr);
            if (silent) {
                g_object_set(silent, "sync", TRUE, nullptr);
                g_object_set(playbin, "audio-sink", silent, nullptr);
            }
        }
        gst_pipeline_set_latency(GST_PIPELINE(playbin), kLatency_ms * GST_MSECOND);
        GstBus* bus = gst_element_get_bus(playbin);
        gst_bus_set_sync_handler(bus, &Pipeline::onBus, this, nullptr);
        gst_object_unref(bus);
    }

    ~Pipeline() {
        if (!playbin) return;
        gst_element_set_state(playbin, GST_STATE_NULL);  // joins the streaming threads
        GstBus* bus = gst_element_get_bus(playbin);
        gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
        gst_object_unref(bus);
        gst_object_unref(playbin);
    }

    // Pictures go to an app sink as BGRx (QImage's RGB32); without a video view they are dropped
    // unread.
    GstElement* videoSink() {
        GstElement* bin = gst_bin_new(nullptr);
        GstElement* convert = gst_element_factory_make("videoconvert", nullptr);
        GstElement* sink = gst_element_factory_make("appsink", nullptr);
        if (!convert || !sink) {
            if (convert) gst_object_unref(convert);
            if (sink) gst_object_unref(sink);
            return bin;
        }
        GstCaps* caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "BGRx", nullptr);
        g_object_set(sink, "caps", caps, "sync", TRUE, "max-buffers", 1, "drop", TRUE, nullptr);
        gst_caps_unref(caps);
        GstAppSinkCallbacks callbacks{};
        callbacks.new_preroll = [](GstAppSink* s, gpointer self) {
            return static_cast<Pipeline*>(self)->onPicture(gst_app_sink_pull_preroll(s));
        };
        callbacks.new_sample = [](GstAppSink* s, gpointer self) {
            return static_cast<Pipeline*>(self)->onPicture(gst_app_sink_pull_sample(s));
        };
        gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, this, nullptr);
        pictures = sink;
        gst_bin_add_many(GST_BIN(bin), convert, sink, nullptr);
        gst_element_link(convert, sink);
        GstPad* pad = gst_element_get_static_pad(convert, "sink");
        gst_element_add_pad(bin, gst_ghost_pad_new("sink", pad));
        gst_object_unref(pad);
        return bin;
    }

    // Float samples past the gate's end are silenced on their way to the sink: a stretch then
    // ends on its last sample, while the pipeline plays on (silently) as any playback does.
    GstElement* audioGate() {
        GstElement* bin = gst_bin_new(nullptr);
        GstElement* convert = gst_element_factory_make("audioconvert", nullptr);
        GstElement* filter = gst_element_factory_make("capsfilter", nullptr);
        if (!convert || !filter) {
            if (convert) gst_object_unref(convert);
            if (filter) gst_object_unref(filter);
            return bin;
        }
        GstCaps* caps = gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING, "F32LE", "layout",
                                            G_TYPE_STRING, "interleaved", nullptr);
        g_object_set(filter, "caps", caps, nullptr);
        gst_caps_unref(caps);
        gst_bin_add_many(GST_BIN(bin), convert, filter, nullptr);
        gst_element_link(convert, filter);
        GstPad* in = gst_element_get_static_pad(convert, "sink");
        gst_element_add_pad(bin, gst_ghost_pad_new("sink", in));
        gst_object_unref(in);
        GstPad* out = gst_element_get_static_pad(filter, "src");
        gst_pad_add_probe(out, static_cast<GstPadProbeType>(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
                          &Pipeline::onAudio, this, nullptr);
        gst_element_add_pad(bin, gst_ghost_pad_new("src", out));
        gst_object_unref(out);
        return bin;
    }

    static GstPadProbeReturn onAudio(GstPad* pad, GstPadProbeInfo* info, gpointer self) {
        auto* pipeline = static_cast<Pipeline*>(self);
        if (info->type & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM) {
            GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
            if (GST_EVENT_TYPE(event) == GST_EVENT_SEGMENT) {
                const GstSegment* segment = nullptr;
                gst_event_parse_segment(event, &segment);
                gst_segment_copy_into(segment, &pipeline->audio_segment);
            }
            return GST_PAD_PROBE_OK;
        }
        const gint64 gate_ns = pipeline->gate_ns.load();
        GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
        if (gate_ns < 0 || !buffer || !GST_BUFFER_PTS_IS_VALID(buffer)) return GST_PAD_PROBE_OK;
        GstCaps* caps = gst_pad_get_current_caps(pad);
        GstAudioInfo format;
        const bool known = caps && gst_audio_info_from_caps(&format, caps) && GST_AUDIO_INFO_BPF(&format) > 0;
        if (caps) gst_caps_unref(caps);
        if (!known) return GST_PAD_PROBE_OK;
        const guint64 from_ns =
            gst_segment_to_stream_time(&pipeline->audio_segment, GST_FORMAT_TIME, GST_BUFFER_PTS(buffer));
        if (from_ns == GST_CLOCK_TIME_NONE) return GST_PAD_PROBE_OK;
        const gsize frames = gst_buffer_get_size(buffer) / GST_AUDIO_INFO_BPF(&format);
        const double rate = GST_AUDIO_INFO_RATE(&format);
        const double keep = std::ceil((static_cast<double>(gate_ns) - static_cast<double>(from_ns)) / kNs * rate);
        if (keep >= static_cast<double>(frames)) return GST_PAD_PROBE_OK;
        buffer = gst_buffer_make_writable(buffer);
        GST_PAD_PROBE_INFO_DATA(info) = buffer;
        const gsize kept = keep > 0 ? static_cast<gsize>(keep) : 0;
        gst_buffer_memset(buffer, kept * GST_AUDIO_INFO_BPF(&format), 0,
                          (frames - kept) * GST_AUDIO_INFO_BPF(&format));
        return GST_PAD_PROBE_OK;
    }

    GstFlowReturn onPicture(GstSample* sample) {
        if (!sample) return GST_FLOW_OK;
        if (wants_pictures.load()) {
            QtPlayerBackend* to = &owner;
            QMetaObject::invokeMethod(
                owner.relay_.get(),
                [to, serial = serial, image = toImage(sample)] {
                    if (to->pipeline_ && to->pipeline_->serial == serial && to->video_view_)
                        to->video_view_->showFrame(image);
                },
                Qt::QueuedConnection);
        }
        gst_sample_unref(sample);
        return GST_FLOW_OK;
    }

    // Takes every message off the bus as it is posted: what the interface thread needs goes there,
    // and the message is released here, as a handler that drops it must.
    static GstBusSyncReply onBus(GstBus*, GstMessage* message, gpointer self) {
        auto* pipeline = static_cast<Pipeline*>(self);
        switch (GST_MESSAGE_TYPE(message)) {
            case GST_MESSAGE_STATE_CHANGED:
                if (GST_IS_AUDIO_BASE_SINK(GST_MESSAGE_SRC(message))) {
                    GstState state = GST_STATE_VOID_PENDING;
                    gst_message_parse_state_changed(message, nullptr, &state, nullptr);
                    if (state == GST_STATE_PLAYING) pipeline->sink_started_ns = steadyNow_ns();
                }
                break;
            case GST_MESSAGE_ERROR:
            case GST_MESSAGE_EOS:
            case GST_MESSAGE_ASYNC_DONE: {
                std::shared_ptr<GstMessage> held(gst_message_ref(message), gst_message_unref);
                QtPlayerBackend* to = &pipeline->owner;
                QMetaObject::invokeMethod(
                    to->relay_.get(),
                    [to, serial = pipeline->serial, held] {
                        if (to->pipeline_ && to->pipeline_->serial == serial) to->onMessage(held.get());
                    },
                    Qt::QueuedConnection);
                break;
            }
            default:
                break;
        }
        gst_message_unref(message);
        return GST_BUS_DROP;
    }

    // Whether an audio sink of the sound server's kind plays the sound (none without an audio
    // stream); known once prerolled. The sound reaching it is counted on its own pad: the
    // player's queue before it holds up to seconds of sound with large buffers (a WAV), so what
    // leaves the gate tells nothing of what the sink takes.
    bool findAudioSink() {
        GstIterator* elements = gst_bin_iterate_recurse(GST_BIN(playbin));
        GValue item = G_VALUE_INIT;
        GstElement* sink = nullptr;
        while (!sink && gst_iterator_next(elements, &item) == GST_ITERATOR_OK) {
            auto* element = static_cast<GstElement*>(g_value_get_object(&item));
            if (GST_IS_AUDIO_BASE_SINK(element)) sink = element;
            else g_value_reset(&item);
        }
        if (sink) {
            gint64 buffer_us = 0;
            g_object_get(sink, "buffer-time", &buffer_us, nullptr);
            sink_holds_ns = 2 * std::max<gint64>(buffer_us, 0) * 1000 + kServerSlack_ns;
            GstPad* pad = gst_element_get_static_pad(sink, "sink");
            if (pad) {
                const auto types = GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST |
                                   GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM | GST_PAD_PROBE_TYPE_EVENT_FLUSH;
                gst_pad_add_probe(pad, static_cast<GstPadProbeType>(types), &Pipeline::onSinkData, this, nullptr);
                gst_object_unref(pad);
            }
        }
        g_value_unset(&item);
        gst_iterator_free(elements);
        return sink != nullptr;
    }

    static GstPadProbeReturn onSinkData(GstPad*, GstPadProbeInfo* info, gpointer self) {
        auto* pipeline = static_cast<Pipeline*>(self);
        if (info->type & (GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM | GST_PAD_PROBE_TYPE_EVENT_FLUSH)) {
            pipeline->onSinkEvent(GST_PAD_PROBE_INFO_EVENT(info));
            return GST_PAD_PROBE_OK;
        }
        GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
        if (info->type & GST_PAD_PROBE_TYPE_BUFFER_LIST) {
            GstBufferList* list = GST_PAD_PROBE_INFO_BUFFER_LIST(info);
            buffer = gst_buffer_list_length(list) > 0 ? gst_buffer_list_get(list, 0) : nullptr;
        }
        if (buffer && GST_BUFFER_PTS_IS_VALID(buffer)) {
            const std::lock_guard lock(pipeline->taken_lock);
            const guint64 at_ns =
                gst_segment_to_stream_time(&pipeline->sink_segment, GST_FORMAT_TIME, GST_BUFFER_PTS(buffer));
            if (at_ns != GST_CLOCK_TIME_NONE) pipeline->taken_to_ns = static_cast<std::int64_t>(at_ns);
        }
        ++pipeline->buffers_to_sink;
        const std::int64_t started_ns = pipeline->sink_started_ns.load();
        if (started_ns >= 0 && pipeline->flowing_since_ns.load() < started_ns) pipeline->flowing_since_ns = steadyNow_ns();
        return GST_PAD_PROBE_OK;
    }

    void onSinkEvent(GstEvent* event) {
        if (GST_EVENT_TYPE(event) == GST_EVENT_FLUSH_STOP) {
            forgetTaken();
        } else if (GST_EVENT_TYPE(event) == GST_EVENT_SEGMENT) {
            const GstSegment* segment = nullptr;
            gst_event_parse_segment(event, &segment);
            const std::lock_guard lock(taken_lock);
            gst_segment_copy_into(segment, &sink_segment);
        }
    }

    // A flush (a seek): what the sink took before it says nothing of where it is now.
    void forgetTaken() {
        const std::lock_guard lock(taken_lock);
        taken_to_ns = -1;
        gst_segment_init(&sink_segment, GST_FORMAT_TIME);
    }

    // The stream time (ns) the sound has surely been played to, -1 when unknown: the sink has
    // taken everything before `taken_to_ns`, and it and the sound server hold at most
    // `sink_holds_ns` of running time unplayed.
    std::int64_t playedAtLeast_ns(double rate) {
        const std::lock_guard lock(taken_lock);
        if (taken_to_ns < 0) return -1;
        return taken_to_ns - static_cast<std::int64_t>(static_cast<double>(sink_holds_ns) * rate);
    }

    QtPlayerBackend& owner;
    const std::uint64_t serial;
    const bool muted;  // made at volume 0: no sound server stream
    GstElement* playbin = nullptr;
    GstElement* pictures = nullptr;  // the app sink, held by the playbin
    std::atomic<bool> wants_pictures{false};
    // The stream time (ns) from which the sound is silenced, -1 for none; set by the interface
    // thread, read where the samples flow, with the segment they flow in.
    std::atomic<gint64> gate_ns{-1};
    GstSegment audio_segment{};
    std::atomic<std::uint64_t> buffers_to_sink{0};     // sound buffers the audio sink took
    std::atomic<std::int64_t> sink_started_ns{-1};     // steady time the audio sink last began to play
    std::atomic<std::int64_t> flowing_since_ns{-1};    // the first sound buffer after that
    std::int64_t prerolled_ns = -1;                    // steady time it first prerolled
    bool audio_sink = false;                           // findAudioSink(), once prerolled
    std::int64_t sink_holds_ns = 0;                    // findAudioSink(), see playedAtLeast_ns()
    std::mutex taken_lock;                             // guards what follows, set where the sound flows
    GstSegment sink_segment{};                         // the segment the audio sink's buffers are in
    std::int64_t taken_to_ns = -1;                     // see playedAtLeast_ns()
};

QtPlayerBackend::QtPlayerBackend(std::string name, StartUpHold* hold)
    : name_(std::move(name)), hold_(hold), relay_(std::make_unique<QObject>()) {
    watch_.setInterval(kWatch_ms);
    QObject::connect(&watch_, &QTimer::timeout, relay_.get(), [this] { watchFlow(); });
}

QtPlayerBackend::~QtPlayerBackend() {
    events = {};
    pipeline_.reset();  // before the relay: no thread of it reports any more
    retiring_.reset();
}

QtPlayerBackend* QtPlayerBackend::from(media::PlayerBackend& backend) {
    return dynamic_cast<QtPlayerBackend*>(&backend);
}

void QtPlayerBackend::retirePipeline() {
    if (!pipeline_) return;
    pipeline_->wants_pictures = false;
    if (pipeline_->playbin) gst_element_set_state(pipeline_->playbin, GST_STATE_PAUSED);
    retiring_ = std::move(pipeline_);
}

void QtPlayerBackend::resetTransport() {
    watch_.stop();
    restarting_ = false;
    stretch_end_s_.reset();
    opening_ = false;
    open_ = false;
    playing_ = false;
    at_end_ = false;
    seeking_to_s_.reset();
    resume_asked_ns_ = -1;
    last_position_s_ = 0;
    length_s_ = 0;
    delay_s_ = 0;
}

void QtPlayerBackend::open(const std::u16string& url, media::Generation generation) {
    retirePipeline();
    resetTransport();
    path_ = url;
    open_generation_ = generation;
    play_generation_ = generation;
    const QString path = QString::fromStdU16String(url);
    if (!QFileInfo(path).isFile()) {
        failOpen(media::FailureKind::MissingFile, "no file " + path.toStdString());
        return;
    }
    opening_ = true;
    if (hold_ && hold_->holding()) {
        hold_->later(life_, [this, generation] {
            if (generation == open_generation_ && opening_ && !pipeline_) startPipeline();
        });
        return;
    }
    startPipeline();
}

bool QtPlayerBackend::makePipeline() {
    pipeline_ = std::make_unique<Pipeline>(*this, ++pipeline_serial_, QString::fromStdU16String(path_));
    if (!pipeline_->playbin) {
        failOpen(media::FailureKind::NoDevice, "GStreamer has no playbin (gstreamer1.0-plugins-base)");
        return false;
    }
    pipeline_->wants_pictures = !video_view_.isNull();
    return true;
}

void QtPlayerBackend::startPipeline() {
    if (!makePipeline()) return;
    // Prerolls to the first sample and answers with ASYNC_DONE or an error, on the event loop.
    if (gst_element_set_state(pipeline_->playbin, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE)
        failOpen(media::FailureKind::CannotDecode, "the file cannot be played");
}

void QtPlayerBackend::watchFlow() {
    if (!open_ || !playing_ || at_end_ || restarting_ || !pipeline_->audio_sink) return;
    position_s();  // keeps the place the sound stands at fresh, for a take-over
    const std::uint64_t flowed = pipeline_->buffers_to_sink.load();
    const std::int64_t now_ns = steadyNow_ns();
    if (flowed != flow_seen_) {
        flow_seen_ = flowed;
        flow_seen_at_ns_ = now_ns;
        return;
    }
    if (now_ns - flow_seen_at_ns_ < kStarved_ns) return;
    qWarning("player %s: the sound server took no sound for %.1f s at %.3f s: a new pipeline takes over",
             name_.c_str(), static_cast<double>(now_ns - flow_seen_at_ns_) / kNs, last_position_s_);
    handOver();
}

void QtPlayerBackend::handOver() {
    if (!open_ || restarting_) return;
    restarting_ = true;
    resume_asked_ns_ = -1;
    retirePipeline();
    if (!makePipeline()) return;
    seeking_to_s_ = last_position_s_;
    seek_given_ns_ = steadyNow_ns();
    gst_element_set_state(pipeline_->playbin, GST_STATE_PAUSED);
}

void QtPlayerBackend::close() {
    pipeline_.reset();
    retiring_.reset();
    resetTransport();
    path_.clear();
}

void QtPlayerBackend::onMessage(GstMessage* message) {
    switch (GST_MESSAGE_TYPE(message)) {
        case GST_MESSAGE_ASYNC_DONE:
            if (GST_MESSAGE_SRC(message) != GST_OBJECT_CAST(pipeline_->playbin)) break;
            if (pipeline_->prerolled_ns < 0) pipeline_->prerolled_ns = steadyNow_ns();
            if (opening_) {
                opening_ = false;
                open_ = true;
                retiring_.reset();
                pipeline_->audio_sink = pipeline_->findAudioSink();
                gint64 length_ns = 0;
                if (gst_element_query_duration(pipeline_->playbin, GST_FORMAT_TIME, &length_ns) && length_ns > 0)
                    length_s_ = static_cast<double>(length_ns) / kNs;
                delay_s_ = sourceDelay_s(pipeline_->playbin, std::filesystem::path(path_), length_s_);
                length_s_ = std::max(0.0, length_s_ - delay_s_);
                if (events.opened) events.opened(open_generation_);
            } else if (std::exchange(restarting_, false)) {
                retiring_.reset();
                pipeline_->audio_sink = pipeline_->findAudioSink();
                seekNow(last_position_s_, stretch_end_s_);
                if (playing_) startPlaying();
            }
            break;
        case GST_MESSAGE_EOS:
            if (open_ && !at_end_) reachEnd();
            break;
        case GST_MESSAGE_ERROR:
            if (opening_) {
                const bool missing = !QFileInfo(QString::fromStdU16String(path_)).isFile();
                failOpen(missing ? media::FailureKind::MissingFile : media::FailureKind::CannotDecode,
                         errorText(message));
            } else if (open_ && !at_end_) {
                reachEnd();
            }
            break;
        default:
            break;
    }
}

void QtPlayerBackend::failOpen(media::FailureKind kind, std::string reason) {
    pipeline_.reset();
    retiring_.reset();
    opening_ = false;
    open_ = false;
    if (events.failed) events.failed(open_generation_, media::Failure{kind, std::move(reason)});
}

void QtPlayerBackend::reachEnd() {
    at_end_ = true;
    playing_ = false;
    watch_.stop();
    seeking_to_s_.reset();
    if (events.ended) events.ended(play_generation_);
}

void QtPlayerBackend::play(media::Generation generation) {
    if (!open_) return;
    play_generation_ = generation;
    at_end_ = false;
    // Playing on from past a stretch's end is heard.
    if (stretch_end_s_ && position_s().value_or(0) >= *stretch_end_s_) setGate(std::nullopt);
    if (!playing_) startPlaying();
}

void QtPlayerBackend::startPlaying() {
    playing_ = true;
    flow_seen_ = pipeline_->buffers_to_sink.load();
    flow_seen_at_ns_ = steadyNow_ns();
    watch_.start();
    if (!restarting_ && staleStream()) handOver();
    if (restarting_) return;  // the new pipeline plays once it has prerolled
    resume_asked_ns_ = flow_seen_at_ns_;
    gst_element_set_state(pipeline_->playbin, GST_STATE_PLAYING);
}

void QtPlayerBackend::pause() {
    if (!open_) return;
    playing_ = false;
    resume_asked_ns_ = -1;
    watch_.stop();
    gst_element_set_state(pipeline_->playbin, GST_STATE_PAUSED);
}

void QtPlayerBackend::setGate(std::optional<double> end_s) {
    stretch_end_s_ = end_s;
    pipeline_->gate_ns = end_s ? static_cast<gint64>(std::llround((*end_s + delay_s_) * kNs)) : -1;
}

void QtPlayerBackend::stop() {
    if (!open_) return;
    playing_ = false;
    resume_asked_ns_ = -1;
    watch_.stop();
    at_end_ = false;
    gst_element_set_state(pipeline_->playbin, GST_STATE_PAUSED);
    seekNow(0);
}

void QtPlayerBackend::seek(double position_s, media::Generation generation) {
    if (!open_) return;
    play_generation_ = generation;
    at_end_ = false;
    seekNow(position_s);
}

void QtPlayerBackend::seekStretch(double start_s, double end_s, media::Generation generation) {
    if (!open_) return;
    play_generation_ = generation;
    at_end_ = false;
    seekNow(start_s, end_s);
}

void QtPlayerBackend::seekNow(double position_s, std::optional<double> end_s) {
    position_s = std::max(0.0, position_s);
    if (length_s_ > 0) position_s = std::min(position_s, length_s_);
    // A stretch that reaches the media's end ends there as any playback does.
    if (end_s && (*end_s <= position_s || (length_s_ > 0 && *end_s >= length_s_))) end_s.reset();
    // The gate moves before the seek, so no sample of the new place meets the old gate.
    setGate(end_s);
    // Accurate: the stretch starts on its own sample, not on the key frame or frame before it.
    // No stop position: a pipeline paused and played again after holding at a stop froze now and
    // then on the sound server; the gate silences what follows the end instead.
    const auto flags = static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
    GstEvent* seek = gst_event_new_seek(rate_, GST_FORMAT_TIME, flags, GST_SEEK_TYPE_SET,
                                        static_cast<gint64>((position_s + delay_s_) * kNs), GST_SEEK_TYPE_NONE,
                                        GST_CLOCK_TIME_NONE);
    seeking_to_s_ = position_s;
    seek_given_ns_ = steadyNow_ns();
    last_position_s_ = position_s;
    // A seek while playing starts the sink anew.
    if (playing_ && !restarting_) {
        resume_asked_ns_ = steadyNow_ns();
        flow_seen_at_ns_ = resume_asked_ns_;
    }
    gst_element_send_event(pipeline_->playbin, seek);
    pipeline_->forgetTaken();  // the seek has flushed the sink by now, so nothing taken before it comes after
}

bool QtPlayerBackend::staleStream() const {
    return pipeline_->audio_sink && pipeline_->sink_started_ns.load() < 0 && pipeline_->prerolled_ns >= 0 &&
           steadyNow_ns() - pipeline_->prerolled_ns > kStaleStream_ns;
}

QtPlayerBackend::SinkResume QtPlayerBackend::sinkResume() const {
    if (resume_asked_ns_ < 0 || !pipeline_->audio_sink) return SinkResume::NotAsked;
    const std::int64_t started_ns = pipeline_->sink_started_ns.load();
    const std::int64_t flowing_ns = pipeline_->flowing_since_ns.load();
    const std::int64_t now_ns = steadyNow_ns();
    // The sink resumes its stream as the first sound after its start goes in (a start from before
    // the request is an earlier one: this one has not come yet).
    if (started_ns >= resume_asked_ns_ && flowing_ns >= started_ns)
        return now_ns < flowing_ns + kResumeQuiet_ns ? SinkResume::Quiet : SinkResume::Resumed;
    return now_ns < resume_asked_ns_ + kResumeGiveUp_ns ? SinkResume::Quiet : SinkResume::GaveUp;
}

std::optional<double> QtPlayerBackend::position_s() const {
    if (!open_) return 0.0;
    if (at_end_) return std::max(length_s_, last_position_s_);
    if (restarting_) return seeking_to_s_ ? *seeking_to_s_ : last_position_s_;
    const double read_s = readPosition_s();
    // Whatever the clock says, the sound has got as far as the sink took it, less what it can hold
    // unplayed: a clock that stands still, or a read held at a seek's target, would otherwise keep
    // a reading from ending and make a take-over play again what was heard.
    const std::int64_t played_ns = pipeline_->audio_sink ? pipeline_->playedAtLeast_ns(rate_) : -1;
    const double played_s = static_cast<double>(played_ns) / kNs - delay_s_;
    if (played_ns < 0 || played_s <= read_s) return read_s;
    seeking_to_s_.reset();
    last_position_s_ = played_s;
    return last_position_s_;
}

double QtPlayerBackend::readPosition_s() const {
    const SinkResume resume = sinkResume();
    if (resume == SinkResume::Quiet) return seeking_to_s_ ? *seeking_to_s_ : last_position_s_;
    gint64 position_ns = 0;
    if (!gst_element_query_position(pipeline_->playbin, GST_FORMAT_TIME, &position_ns) || position_ns < 0)
        return seeking_to_s_ ? *seeking_to_s_ : last_position_s_;
    const double read_s = std::max(0.0, static_cast<double>(position_ns) / kNs - delay_s_);
    if (seeking_to_s_) {
        // Once the sink has played sound of a start given after the seek, the pipeline is there,
        // whatever its clock reads: after an underflow at the start the sound server runs the
        // clock ahead of the sound by what it skipped, and a read held to the window below stood
        // at the target for good (the stretch's end never came). Until then, a read may still
        // give the place before the seek: only one between the target and where playing from it
        // could have got counts.
        const bool moved = resume == SinkResume::Resumed && resume_asked_ns_ >= seek_given_ns_;
        const double since_s = static_cast<double>(steadyNow_ns() - seek_given_ns_) / kNs;
        const double could_be_s = *seeking_to_s_ + since_s * rate_ + kSeekSlack_s;
        if (!moved && (read_s < *seeking_to_s_ - kSeekSlack_s || read_s > could_be_s)) return *seeking_to_s_;
        seeking_to_s_.reset();
    }
    last_position_s_ = read_s;
    return last_position_s_;
}

void QtPlayerBackend::setVolume(int volume) {
    volume_ = static_cast<double>(std::clamp(volume, 0, 100)) / 100.0;
    if (!pipeline_ || !pipeline_->playbin) return;
    g_object_set(pipeline_->playbin, "volume", volume_, nullptr);
    if (!pipeline_->muted || volume_ == 0) return;
    // Heard from now on: a pipeline with the sound server's sink takes over, or, while one still
    // prerolls, is made again with it.
    if (open_ && !restarting_) {
        position_s();  // the place it goes on from
        handOver();
        return;
    }
    pipeline_.reset();
    startPipeline();
}

void QtPlayerBackend::setRate(double rate) {
    if (!(rate > 0) || rate == rate_) return;
    rate_ = rate;
    if (open_ && !at_end_) seekNow(position_s().value_or(0));  // the rate travels with a seek
}

bool QtPlayerBackend::playing() const { return open_ && playing_; }

bool QtPlayerBackend::hasVideo() const {
    if (!open_) return false;
    gint videos = 0;
    g_object_get(pipeline_->playbin, "n-video", &videos, nullptr);
    return videos > 0;
}

void QtPlayerBackend::setVideoOutput(VideoView* view) {
    video_view_ = view;
    if (!pipeline_) return;
    pipeline_->wants_pictures = view != nullptr;
    // A view that comes while the player stands (paused on a page that just showed) shows the
    // picture where it stands at once: the frames before it came went unread.
    GstSample* last = nullptr;
    if (view && pipeline_->pictures) g_object_get(pipeline_->pictures, "last-sample", &last, nullptr);
    if (!last) return;
    view->showFrame(toImage(last));
    gst_sample_unref(last);
}

}  // namespace qthost
