// Sorvane: the trainer. main() picks the Qt host and opens the main window from the model.
#include <memory>

#include "frame/main_window.h"
#include "platform/qt/qt_program.h"

namespace {

// The seam where the real main window plugs in: it returns the program's main form.
std::unique_ptr<forms::Form> makeMainWindow(platform::Host& host) {
    auto window = std::make_unique<frame::MainWindow>(host);
    window->setCaption(u"Sorvane");
    return window;
}

}  // namespace

int main(int argc, char** argv) { return qthost::runProgram(argc, argv, u"Sorvane", makeMainWindow); }
