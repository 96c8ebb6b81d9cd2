#pragma once
// A busy desktop for the benchmarks: one shell spinning in a loop per core, started with the
// object and killed (each by its own pid) when it goes.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>
#include <vector>

extern char** environ;

namespace benchmedia {

class BusyLoad {
public:
    BusyLoad() {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < cores; ++i) {
            char sh[] = "/bin/sh";
            char c[] = "-c";
            char loop[] = "while :; do :; done";
            char* argv[] = {sh, c, loop, nullptr};
            pid_t pid = 0;
            if (posix_spawn(&pid, sh, nullptr, nullptr, argv, environ) == 0) pids_.push_back(pid);
        }
    }
    ~BusyLoad() {
        for (const pid_t pid : pids_) kill(pid, SIGKILL);
        for (const pid_t pid : pids_) waitpid(pid, nullptr, 0);
    }
    BusyLoad(const BusyLoad&) = delete;
    BusyLoad& operator=(const BusyLoad&) = delete;

    int processes() const { return static_cast<int>(pids_.size()); }

private:
    std::vector<pid_t> pids_;
};

}  // namespace benchmedia
