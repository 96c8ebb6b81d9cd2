/*
 * Counts live pipelines in a process-wide atomic, raised by a GStreamer hook and lowered by a weak
 * reference, and counts descriptors and threads as entries in /proc/self folders.
 */
#include "held_resources.h"

#include <gst/gst.h>

#include <atomic>
#include <filesystem>

#include "gst_hooks.h"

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

int livePipelines() {
    // The static initializer installs the hook on the first call only, so no pipeline is counted
    // twice.
    static const bool hooked = (hookGStreamer("element-new", G_CALLBACK(&elementMade)), true);
    (void)hooked;
    return live_pipelines.load();
}

// A folder that cannot be opened counts as 0; for descriptors, the iterator's own is included.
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
