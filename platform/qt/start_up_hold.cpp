/*
 * Queues work while a hold is on and runs it on release.
 */
#include "platform/qt/start_up_hold.h"

#include <utility>

namespace qthost {

void StartUpHold::later(std::weak_ptr<const void> life, std::function<void()> work) {
    if (!holding_) {
        work();
        return;
    }
    held_.push_back({std::move(life), std::move(work)});
}

void StartUpHold::release() {
    holding_ = false;
    // The list is taken out first, so held work that calls later() cannot change it during the
    // loop.
    const std::vector<Held> held = std::exchange(held_, {});
    for (const Held& h : held)
        if (!h.life.expired()) h.work();
}

}  // namespace qthost
