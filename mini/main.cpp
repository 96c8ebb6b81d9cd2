// mini: the always-on-top sentence bar. main() picks the Qt host and opens the bar; showing the bar
// runs its start-up. The settings dialog, made and dropped while the bar runs, gets its window from
// the host by itself.
#include <memory>

#include "mini/bar.h"
#include "platform/qt/qt_program.h"

namespace {

std::unique_ptr<forms::Form> makeBar(platform::Host& host) { return std::make_unique<mini::Bar>(host); }

}  // namespace

int main(int argc, char** argv) { return qthost::runProgram(argc, argv, u"mini", makeBar); }
