#pragma once
// What the two programs' main() share: the process set-up Qt needs before it starts, the
// application, the host on the executable's folder, and the run until no form is loaded.
#include <functional>
#include <memory>
#include <string>

namespace forms {
class Form;
}
namespace platform {
class Host;
}

namespace qthost {

// Before the QApplication: on a Wayland session uses X11 (through XWayland) unless QT_QPA_PLATFORM
// names a platform, as the windows are placed and kept on top through X11.
void prepareProcess();

// Makes the program's main window on `host`. Further forms made on the host, now or later, get
// their windows by themselves.
using MainFormMaker = std::function<std::unique_ptr<forms::Form>(platform::Host& host)>;

// How many copies of a program may run on one app folder. With OnePerAppFolder a copy started
// while another runs brings the running one to the front and ends at once (single_instance.h).
enum class Copies { Any, OnePerAppFolder };

// Runs a program: prepares the process, starts Qt, makes the main form on a QtHost whose app
// folder is the executable's folder, shows it and runs until no form is loaded. SIGTERM and SIGHUP
// unload the main form, as a close does, so its shut-down runs. Returns the process exit code.
int runProgram(int argc, char** argv, std::u16string title, const MainFormMaker& makeMainForm,
               Copies copies = Copies::Any);

}  // namespace qthost
