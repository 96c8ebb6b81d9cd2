#pragma once
// A test's own look into every GStreamer pipeline of the process: `callback` is called at `hook`
// (a GStreamer tracer hook name, "element-new", "element-query-post", ...) with that hook's
// arguments, for the rest of the run. GStreamer is started first if it is not yet.
#include <glib-object.h>

namespace qttest {

void hookGStreamer(const char* hook, GCallback callback);

}  // namespace qttest
