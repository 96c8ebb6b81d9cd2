#include "gst_hooks.h"

#include <gst/gst.h>

namespace qttest {
namespace {

// A tracer only to hold hooks: GStreamer runs the hooks of every tracer registered.
GType hookHolderType() {
    static const GType type = g_type_register_static_simple(
        GST_TYPE_TRACER, "SorvaneTestHookHolder", sizeof(GstTracerClass), nullptr, sizeof(GstTracer), nullptr,
        static_cast<GTypeFlags>(0));
    return type;
}

}  // namespace

void hookGStreamer(const char* hook, GCallback callback) {
    if (!gst_is_initialized()) gst_init(nullptr, nullptr);
    auto* tracer = static_cast<GstTracer*>(g_object_new(hookHolderType(), nullptr));
    gst_tracing_register_hook(tracer, hook, callback);  // the hook holds the tracer
}

}  // namespace qttest
