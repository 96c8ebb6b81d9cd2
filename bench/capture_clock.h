#pragma once
// When each sample of a monitor capture (heard_audio.h) came in, on the steady clock: a thread
// notes the capture's size every half millisecond, so the time a sample was heard can be set
// beside the time a key was pressed. By arrival, the resolution is the capture's own delivery
// (about 10 ms of samples at a time) plus half a millisecond; the time a sample was played places
// it within its delivery.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "heard_audio.h"

namespace benchmedia {

inline std::int64_t steadyNow_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class CaptureClock {
public:
    explicit CaptureClock(const heard::MonitorCapture& capture)
        : capture_(capture), thread_([this] { note(); }) {}
    ~CaptureClock() {
        stop_ = true;
        thread_.join();
    }
    CaptureClock(const CaptureClock&) = delete;
    CaptureClock& operator=(const CaptureClock&) = delete;

    // When sample `index` had come in; empty when it has not yet.
    std::optional<std::int64_t> arrival_ns(std::size_t index) const {
        const std::optional<Seen> delivery = deliveryOf(index);
        if (!delivery) return std::nullopt;
        return delivery->at_ns;
    }
    // When sample `index` was played: the arrival of the delivery that brought it, less the time
    // of the samples after it in that delivery.
    std::optional<std::int64_t> played_ns(std::size_t index) const {
        const std::optional<Seen> delivery = deliveryOf(index);
        if (!delivery) return std::nullopt;
        const auto after = static_cast<std::int64_t>(delivery->size - 1 - index);
        return delivery->at_ns - after * 1'000'000'000 / heard::kRate_hz;
    }

private:
    struct Seen {
        std::size_t size;  // samples come in by then
        std::int64_t at_ns;
    };

    std::optional<Seen> deliveryOf(std::size_t index) const {
        const std::lock_guard<std::mutex> guard(lock_);
        const auto at = std::upper_bound(seen_.begin(), seen_.end(), index,
                                         [](std::size_t i, const Seen& s) { return i < s.size; });
        if (at == seen_.end()) return std::nullopt;
        return *at;
    }

    void note() {
        while (!stop_) {
            const std::size_t size = capture_.size();
            {
                const std::lock_guard<std::mutex> guard(lock_);
                if (seen_.empty() || seen_.back().size != size) seen_.push_back({size, steadyNow_ns()});
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    const heard::MonitorCapture& capture_;
    mutable std::mutex lock_;
    std::vector<Seen> seen_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace benchmedia
