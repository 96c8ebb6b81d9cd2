#include "platform/qt/qt_player_backend.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <QFileInfo>
#include <QGraphicsVideoItem>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoWidget>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

#include "platform/qt/start_up_hold.h"

namespace qthost {

namespace {

constexpr double kNs = 1e9;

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

// A sample as a frame Qt can show (RGBA, tightly packed); an empty frame when it cannot be read.
QVideoFrame toFrame(GstSample* sample) {
    GstVideoInfo info;
    if (!gst_video_info_from_caps(&info, gst_sample_get_caps(sample))) return {};
    GstVideoFrame source;
    if (!gst_video_frame_map(&source, &info, gst_sample_get_buffer(sample), GST_MAP_READ)) return {};
    const int width = GST_VIDEO_INFO_WIDTH(&info);
    const int height = GST_VIDEO_INFO_HEIGHT(&info);
    QVideoFrame frame(QVideoFrameFormat(QSize(width, height), QVideoFrameFormat::Format_RGBA8888));
    if (frame.map(QVideoFrame::WriteOnly)) {
        const auto* from = static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&source, 0));
        const int from_stride = GST_VIDEO_FRAME_PLANE_STRIDE(&source, 0);
        const std::size_t row = static_cast<std::size_t>(std::min(from_stride, frame.bytesPerLine(0)));
        for (int y = 0; y < height; ++y)
            std::memcpy(frame.bits(0) + static_cast<qsizetype>(y) * frame.bytesPerLine(0),
                        from + static_cast<qsizetype>(y) * from_stride, row);
        frame.unmap();
    }
    gst_video_frame_unmap(&source);
    return frame;
}

}  // namespace

// The playbin of one open. Its bus and its picture sink report on GStreamer's threads; both are
// handed to the user-interface thread through the backend's relay, tagged with the pipeline's
// serial number, so nothing a dropped pipeline still reports reaches the backend.
struct QtPlayerBackend::Pipeline {
    Pipeline(QtPlayerBackend& to, std::uint64_t number, const QString& path) : owner(to), serial(number) {
        initGStreamer();
        playbin = gst_element_factory_make("playbin", nullptr);
        if (!playbin) return;
        gst_object_ref_sink(playbin);
        const QByteArray file = QFileInfo(path).absoluteFilePath().toUtf8();
        gchar* uri = gst_filename_to_uri(file.constData(), nullptr);
        g_object_set(playbin, "uri", uri, "volume", to.volume_, nullptr);
        g_free(uri);
        g_object_set(playbin, "video-sink", videoSink(), nullptr);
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

    // Pictures go to an app sink as RGBA; without a video output they are dropped unread.
    GstElement* videoSink() {
        GstElement* bin = gst_bin_new(nullptr);
        GstElement* convert = gst_element_factory_make("videoconvert", nullptr);
        GstElement* sink = gst_element_factory_make("appsink", nullptr);
        if (!convert || !sink) {
            if (convert) gst_object_unref(convert);
            if (sink) gst_object_unref(sink);
            return bin;
        }
        GstCaps* caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "RGBA", nullptr);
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
        gst_bin_add_many(GST_BIN(bin), convert, sink, nullptr);
        gst_element_link(convert, sink);
        GstPad* pad = gst_element_get_static_pad(convert, "sink");
        gst_element_add_pad(bin, gst_ghost_pad_new("sink", pad));
        gst_object_unref(pad);
        return bin;
    }

    GstFlowReturn onPicture(GstSample* sample) {
        if (!sample) return GST_FLOW_OK;
        if (wants_pictures.load()) {
            QtPlayerBackend* to = &owner;
            QMetaObject::invokeMethod(
                owner.relay_.get(),
                [to, serial = serial, frame = toFrame(sample)] {
                    if (to->pipeline_ && to->pipeline_->serial == serial && to->video_sink_)
                        to->video_sink_->setVideoFrame(frame);
                },
                Qt::QueuedConnection);
        }
        gst_sample_unref(sample);
        return GST_FLOW_OK;
    }

    static GstBusSyncReply onBus(GstBus*, GstMessage* message, gpointer self) {
        auto* pipeline = static_cast<Pipeline*>(self);
        switch (GST_MESSAGE_TYPE(message)) {
            case GST_MESSAGE_ERROR:
            case GST_MESSAGE_EOS:
            case GST_MESSAGE_ASYNC_DONE: {
                std::shared_ptr<GstMessage> held(gst_message_ref(message), gst_message_unref);
                QtPlayerBackend* to = &pipeline->owner;
                QMetaObject::invokeMethod(
                    to->relay_.get(),
                    [to, serial = pipeline->serial, seeks = pipeline->seeks_sent.load(), held] {
                        if (to->pipeline_ && to->pipeline_->serial == serial) to->onMessage(held.get(), seeks);
                    },
                    Qt::QueuedConnection);
                break;
            }
            default:
                break;
        }
        return GST_BUS_DROP;
    }

    QtPlayerBackend& owner;
    const std::uint64_t serial;
    GstElement* playbin = nullptr;
    std::atomic<bool> wants_pictures{false};
    // Seeks given so far. An ASYNC_DONE carries no trace of the seek it ends, so each is stamped
    // with this count as it is posted: one stamped before the last seek ended an earlier change.
    std::atomic<std::uint64_t> seeks_sent{0};
};

QtPlayerBackend::QtPlayerBackend(std::string name, StartUpHold* hold)
    : name_(std::move(name)), hold_(hold), relay_(std::make_unique<QObject>()) {}

QtPlayerBackend::~QtPlayerBackend() {
    events = {};
    pipeline_.reset();  // before the relay: no thread of it reports any more
}

QtPlayerBackend* QtPlayerBackend::from(media::PlayerBackend& backend) {
    return dynamic_cast<QtPlayerBackend*>(&backend);
}

void QtPlayerBackend::dropPipeline() {
    pipeline_.reset();
    opening_ = false;
    open_ = false;
    playing_ = false;
    at_end_ = false;
    seeking_to_s_.reset();
    last_position_s_ = 0;
    length_s_ = 0;
}

void QtPlayerBackend::open(const std::u16string& url, media::Generation generation) {
    dropPipeline();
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

void QtPlayerBackend::startPipeline() {
    pipeline_ = std::make_unique<Pipeline>(*this, ++pipeline_serial_, QString::fromStdU16String(path_));
    if (!pipeline_->playbin) {
        failOpen(media::FailureKind::NoDevice, "GStreamer has no playbin (gstreamer1.0-plugins-base)");
        return;
    }
    pipeline_->wants_pictures = !video_sink_.isNull();
    // Prerolls to the first sample and answers with ASYNC_DONE or an error, on the event loop.
    if (gst_element_set_state(pipeline_->playbin, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE)
        failOpen(media::FailureKind::CannotDecode, "the file cannot be played");
}

void QtPlayerBackend::close() {
    dropPipeline();
    path_.clear();
}

void QtPlayerBackend::onMessage(GstMessage* message, std::uint64_t seeks_before) {
    switch (GST_MESSAGE_TYPE(message)) {
        case GST_MESSAGE_ASYNC_DONE:
            if (GST_MESSAGE_SRC(message) != GST_OBJECT_CAST(pipeline_->playbin)) break;
            if (opening_) {
                opening_ = false;
                open_ = true;
                gint64 length_ns = 0;
                if (gst_element_query_duration(pipeline_->playbin, GST_FORMAT_TIME, &length_ns) && length_ns > 0)
                    length_s_ = static_cast<double>(length_ns) / kNs;
                if (events.opened) events.opened(open_generation_);
            } else if (seeks_before >= pipeline_->seeks_sent.load()) {
                seeking_to_s_.reset();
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
    opening_ = false;
    open_ = false;
    if (events.failed) events.failed(open_generation_, media::Failure{kind, std::move(reason)});
}

void QtPlayerBackend::reachEnd() {
    at_end_ = true;
    playing_ = false;
    seeking_to_s_.reset();
    if (events.ended) events.ended(play_generation_);
}

void QtPlayerBackend::play(media::Generation generation) {
    if (!open_) return;
    play_generation_ = generation;
    at_end_ = false;
    playing_ = true;
    gst_element_set_state(pipeline_->playbin, GST_STATE_PLAYING);
}

void QtPlayerBackend::pause() {
    if (!open_) return;
    playing_ = false;
    gst_element_set_state(pipeline_->playbin, GST_STATE_PAUSED);
}

void QtPlayerBackend::stop() {
    if (!open_) return;
    playing_ = false;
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

void QtPlayerBackend::seekNow(double position_s) {
    position_s = std::max(0.0, position_s);
    if (length_s_ > 0) position_s = std::min(position_s, length_s_);
    // Accurate: the stretch starts on its own sample, not on the key frame or frame before it.
    GstEvent* seek = gst_event_new_seek(rate_, GST_FORMAT_TIME,
                                        static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                        GST_SEEK_TYPE_SET, static_cast<gint64>(position_s * kNs), GST_SEEK_TYPE_NONE,
                                        GST_CLOCK_TIME_NONE);
    ++pipeline_->seeks_sent;
    seeking_to_s_ = position_s;
    last_position_s_ = position_s;
    gst_element_send_event(pipeline_->playbin, seek);
}

std::optional<double> QtPlayerBackend::position_s() const {
    if (!open_) return 0.0;
    if (at_end_) return std::max(length_s_, last_position_s_);
    if (seeking_to_s_) return *seeking_to_s_;
    gint64 position_ns = 0;
    if (gst_element_query_position(pipeline_->playbin, GST_FORMAT_TIME, &position_ns) && position_ns >= 0)
        last_position_s_ = static_cast<double>(position_ns) / kNs;
    return last_position_s_;
}

void QtPlayerBackend::setVolume(int volume) {
    volume_ = static_cast<double>(std::clamp(volume, 0, 100)) / 100.0;
    if (pipeline_ && pipeline_->playbin) g_object_set(pipeline_->playbin, "volume", volume_, nullptr);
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

void QtPlayerBackend::setVideoOutput(QObject* output) {
    QVideoSink* sink = qobject_cast<QVideoSink*>(output);
    if (auto* widget = qobject_cast<QVideoWidget*>(output)) sink = widget->videoSink();
    if (auto* item = qobject_cast<QGraphicsVideoItem*>(output)) sink = item->videoSink();
    video_sink_ = sink;
    if (pipeline_) pipeline_->wants_pictures = sink != nullptr;
}

}  // namespace qthost
