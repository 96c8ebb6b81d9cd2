#pragma once
// What this process holds that a leak makes grow: open descriptors, threads, and the GStreamer
// pipelines alive. Pipelines are counted from the first call on (a tracer sees each one made, a
// weak reference sees it freed), so one kept alive by a reference nobody drops stays counted.
#include <ostream>

namespace qttest {

struct HeldResources {
    int descriptors = 0;
    int threads = 0;
    int pipelines = 0;
    // Nothing more than `before` held.
    bool noMoreThan(const HeldResources& before) const {
        return descriptors <= before.descriptors && threads <= before.threads && pipelines <= before.pipelines;
    }
};

HeldResources heldNow();

inline std::ostream& operator<<(std::ostream& out, const HeldResources& held) {
    return out << held.descriptors << " descriptors, " << held.threads << " threads, " << held.pipelines
               << " pipelines";
}

}  // namespace qttest
