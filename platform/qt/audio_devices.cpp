#include "platform/qt/audio_devices.h"

#include <gst/gst.h>

#include <cstring>

namespace qthost {
namespace {

constexpr const char* kSources = "Audio/Source";
constexpr const char* kSinks = "Audio/Sink";

// Started, or null while no device provider starts (no sound server yet). A provider that
// is not started is probed afresh on each question, and the sound server's probe leaves its
// connection open when the server does not answer (3 descriptors a question, so a program typing
// on a machine without sound ran out of them); a failed start releases everything, so each
// question tries to start the monitor instead.
GstDeviceMonitor* startedMonitor() {
    static GstDeviceMonitor* const watching = [] {
        if (!gst_is_initialized()) gst_init(nullptr, nullptr);
        GstDeviceMonitor* made = gst_device_monitor_new();
        gst_device_monitor_add_filter(made, kSources, nullptr);
        gst_device_monitor_add_filter(made, kSinks, nullptr);
        return made;
    }();
    static bool started = false;
    if (!started) {
        started = gst_device_monitor_start(watching);
        // Nobody reads its messages (the lists are asked for when needed), and a start opens its
        // bus: every device added or changed would wait there for the rest of the run.
        GstBus* bus = gst_device_monitor_get_bus(watching);
        gst_bus_set_flushing(bus, TRUE);
        gst_object_unref(bus);
    }
    return started ? watching : nullptr;
}

// The devices the started monitor knows (a cached list, no round trip); owned by the caller.
GList* knownDevices() {
    GstDeviceMonitor* watching = startedMonitor();
    return watching ? gst_device_monitor_get_devices(watching) : nullptr;
}

bool isMonitorSource(GstDevice* device) {
    GstStructure* properties = gst_device_get_properties(device);
    if (!properties) return false;
    const gchar* kind = gst_structure_get_string(properties, "device.class");
    const bool monitor_source = kind && std::strcmp(kind, "monitor") == 0;
    gst_structure_free(properties);
    return monitor_source;
}

bool isDefault(GstDevice* device) {
    GstStructure* properties = gst_device_get_properties(device);
    gboolean marked = FALSE;
    if (properties) {
        gst_structure_get_boolean(properties, "is-default", &marked);
        gst_structure_free(properties);
    }
    return marked;
}

}  // namespace

bool hasAudioOutput() {
    GList* devices = knownDevices();
    bool found = false;
    for (GList* item = devices; item && !found; item = item->next)
        found = gst_device_has_classes(GST_DEVICE(item->data), kSinks);
    g_list_free_full(devices, gst_object_unref);
    return found;
}

GstDevice* defaultAudioInput() {
    GList* devices = knownDevices();
    GstDevice* chosen = nullptr;
    for (GList* item = devices; item; item = item->next) {
        auto* device = GST_DEVICE(item->data);
        if (!gst_device_has_classes(device, kSources) || isMonitorSource(device)) continue;
        if (!chosen) chosen = device;
        if (isDefault(device)) {
            chosen = device;
            break;
        }
    }
    if (chosen) gst_object_ref(chosen);
    g_list_free_full(devices, gst_object_unref);
    return chosen;
}

}  // namespace qthost
