#pragma once
// What a program's first frame does not need, held back while it starts: the players' engines and
// the video surfaces. Loading the media framework, its codecs and an engine per player costs more
// than the rest of the first frame. The host holds from the start of its run until the main
// window has painted once; outside a hold, work runs at once. Work holds nothing the model sees:
// a player reports opened() later in any case.
#include <functional>
#include <memory>
#include <vector>

namespace qthost {

class StartUpHold {
public:
    bool holding() const { return holding_; }
    void hold() { holding_ = true; }
    // Runs `work` now, or, while holding, once release() comes, unless `life` has expired by then.
    void later(std::weak_ptr<const void> life, std::function<void()> work);
    // Ends the hold and runs the held work in the order it was given.
    void release();

private:
    struct Held {
        std::weak_ptr<const void> life;
        std::function<void()> work;
    };
    bool holding_ = false;
    std::vector<Held> held_;
};

}  // namespace qthost
