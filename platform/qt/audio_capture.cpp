/*
 * Records from the default input device through a GStreamer pipeline and writes raw samples into
 * the QIODevice the caller passed. A start links the source through audioconvert and audioresample
 * to an appsink and waits for it to play; the appsink callback then writes each buffer from a
 * GStreamer thread. Stopping brings the pipeline to NULL before the sink pointer is cleared, and a
 * failed start ends in that same stop, so no half-built pipeline remains.
 */
#include "platform/qt/audio_capture.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <string>

#include "platform/qt/audio_devices.h"

namespace qthost {
namespace {

// Mono at 22050 Hz, so 44100 bytes a second in 16-bit samples. The caps in build() and format()
// both read it, which keeps them in agreement.
constexpr PcmFormat kFormat{22050, 1};
// How long the device may take to deliver before it counts as one that cannot be opened.
constexpr GstClockTime kStartTimeout = 3 * GST_SECOND;

// GStreamer returns an allocated copy of the name, so it is copied again into the string and
// released with g_free, which accepts null.
std::string displayName(GstDevice* device) {
    gchar* name = gst_device_get_display_name(device);
    std::string text = name ? name : "";
    g_free(name);
    return text;
}

// The device's samples, converted to kFormat, pulled into whatever `start` was given.
class DeviceCapture final : public AudioCapture {
public:
    ~DeviceCapture() override { stop(); }

    std::optional<media::Failure> start(QIODevice& sink) override {
        // A running capture ends first: its thread still writes through sink_, which is about to
        // change.
        stop();
        GstDevice* device = defaultAudioInput();
        if (!device) return media::Failure{media::FailureKind::NoDevice, "no capture device"};
        // Read before the device is released, as the failure message below needs it.
        const std::string name = displayName(device);
        GstElement* source = gst_device_create_element(device, nullptr);
        gst_object_unref(device);
        // Set before play(), because the first samples can arrive before play() returns.
        sink_ = &sink;
        if (!source || !build(source) || !play()) {
            stop();
            return media::Failure{media::FailureKind::NoDevice, "the capture device " + name + " cannot be opened"};
        }
        return std::nullopt;
    }

    void stop() override {
        if (pipeline_) {
            gst_element_set_state(pipeline_, GST_STATE_NULL);  // joins the thread that writes
            gst_object_unref(pipeline_);
            pipeline_ = nullptr;
        }
        // Cleared only after the pipeline is down, since the callback uses the pointer without a
        // check.
        sink_ = nullptr;
    }

    PcmFormat format() const override { return kFormat; }

private:
    // Takes `source`, even when it fails.
    bool build(GstElement* source) {
        pipeline_ = gst_pipeline_new("capture");
        // Turns the floating reference into one this object owns, which stop() gives back.
        gst_object_ref_sink(pipeline_);
        // The bin takes over the source, so a later failure in build() frees it together with the
        // pipeline.
        gst_bin_add(GST_BIN(pipeline_), source);
        GstElement* convert = gst_element_factory_make("audioconvert", nullptr);
        GstElement* resample = gst_element_factory_make("audioresample", nullptr);
        GstElement* samples = gst_element_factory_make("appsink", nullptr);
        if (!convert || !resample || !samples) {
            // These are not in the bin yet, so nothing else would free the ones that were made.
            for (GstElement* made : {convert, resample, samples})
                if (made) gst_object_unref(gst_object_ref_sink(made));
            return false;
        }
        GstCaps* caps = gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING, "S16LE", "layout", G_TYPE_STRING,
                                            "interleaved", "rate", G_TYPE_INT, kFormat.sample_rate_hz, "channels",
                                            G_TYPE_INT, kFormat.channels, nullptr);
        // With sync off, samples are handed over as they arrive instead of waiting for their clock
        // time.
        g_object_set(samples, "caps", caps, "sync", FALSE, nullptr);
        gst_caps_unref(caps);
        GstAppSinkCallbacks callbacks{};
        callbacks.new_sample = [](GstAppSink* from, gpointer self) {
            GstSample* sample = gst_app_sink_pull_sample(from);
            // Null means the stream has ended or the appsink is stopping, so there is nothing to
            // write.
            if (!sample) return GST_FLOW_OK;
            GstMapInfo map;
            GstBuffer* buffer = gst_sample_get_buffer(sample);
            if (buffer && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
                static_cast<DeviceCapture*>(self)->sink_->write(reinterpret_cast<const char*>(map.data),
                                                                 static_cast<qint64>(map.size));
                gst_buffer_unmap(buffer, &map);
            }
            gst_sample_unref(sample);
            return GST_FLOW_OK;
        };
        // The callback table is copied, so a local is enough, but `this` must outlive the
        // pipeline; the destructor's stop() sees to that.
        gst_app_sink_set_callbacks(GST_APP_SINK(samples), &callbacks, this, nullptr);
        // Elements must share a bin before they can be linked.
        gst_bin_add_many(GST_BIN(pipeline_), convert, resample, samples, nullptr);
        return gst_element_link_many(source, convert, resample, samples, nullptr);
    }

    // Whether the device runs: the pipeline reached PLAYING and reported no error on the way.
    bool play() {
        if (gst_element_set_state(pipeline_, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) return false;
        GstState state = GST_STATE_NULL;
        // The state change may still be under way, so this waits up to kStartTimeout; ASYNC
        // afterwards means the time ran out.
        const GstStateChangeReturn reached = gst_element_get_state(pipeline_, &state, nullptr, kStartTimeout);
        if (reached == GST_STATE_CHANGE_FAILURE || reached == GST_STATE_CHANGE_ASYNC || state != GST_STATE_PLAYING)
            return false;
        GstBus* bus = gst_element_get_bus(pipeline_);
        // Does not wait: it only looks for an error already posted, dropping other messages on the
        // way.
        GstMessage* error = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR);
        gst_object_unref(bus);
        if (!error) return true;
        gst_message_unref(error);
        return false;
    }

    GstElement* pipeline_ = nullptr;
    QIODevice* sink_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioCapture> makeDeviceCapture() { return std::make_unique<DeviceCapture>(); }

}  // namespace qthost
