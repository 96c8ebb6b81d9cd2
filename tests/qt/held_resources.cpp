#include "held_resources.h"

#include <gst/gst.h>

#include <atomic>
#include <filesystem>

namespace qttest {
namespace {

std::atomic<int> live_pipelines{0};

void pipelineFreed(gpointer, GObject*) { --live_pipelines; }

// The signature GStreamer calls the "element-new" hook with.
void elementMade(GObject*, GstClockTime, GstElement* element) {
    if (!GST_IS_PIPELINE(element)) return;
    ++live_pipelines;
    g_object_weak_ref(G_OBJECT(element), &pipelineFreed, nullptr);
}

// A tracer only to hold the hook: GStreamer runs the hooks of every tracer registered.
GType counterType() {
    static const GType type = g_type_register_static_simple(
        GST_TYPE_TRACER, "SorvaneTestPipelineCounter", sizeof(GstTracerClass), nullptr, sizeof(GstTracer), nullptr,
        static_cast<GTypeFlags>(0));
    return type;
}

int livePipelines() {
    static const bool counting = [] {
        if (!gst_is_initialized()) gst_init(nullptr, nullptr);
        auto* tracer = static_cast<GstTracer*>(g_object_new(counterType(), nullptr));
        gst_tracing_register_hook(tracer, "element-new", G_CALLBACK(&elementMade));
        return true;  // the hook holds the tracer for the rest of the run
    }();
    return counting ? live_pipelines.load() : 0;
}

int entries(const char* folder) {
    int count = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        ++count;
    return count;
}

}  // namespace

HeldResources heldNow() {
    const int pipelines = livePipelines();
    return {entries("/proc/self/fd"), entries("/proc/self/task"), pipelines};
}

}  // namespace qttest
