// mini: the always-on-top sentence bar. main() picks the Qt host and opens the bar; showing the bar
// runs its start-up. The settings dialog, made and dropped while the bar runs, gets its window from
// the host by itself.
#include <memory>

#include "mini/bar.h"
#include "platform/qt/qt_program.h"

namespace {

std::unique_ptr<forms::Form> makeBar(platform::Host& host) { return std::make_unique<mini::Bar>(host); }

}  // namespace

// One bar per content folder: each writes mnset.dat when it closes, so a second would overwrite the
// first's settings. Starting it again, from the trainer or by hand, brings the running bar forward.
int main(int argc, char** argv) {
    return qthost::runProgram(argc, argv, u"mini", makeBar, qthost::Copies::OnePerAppFolder);
}
