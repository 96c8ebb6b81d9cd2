#include "frame/main_window.h"

namespace frame {

MainWindow::MainWindow(platform::Host& host)
    : trainer::Form1(host),
      engine_(*this, engineHooks_),
      tabs_(*this, frameHooks_),
      settings_(*this, marks_),
      startUp_({*this, engine_, engineHooks_, frameHooks_, marks_, tabs_, settings_}) {
    WireEngine();
    WireModeTabs();
    WireStartUpAndShutDown();
}

void MainWindow::WireEngine() {
    engine_.WireEvents();
    engineHooks_.ShowModePage = [this] { tabs_.ShowModePage(); };
    engineHooks_.SetModeFocus = [this] { tabs_.SetModeFocus(); };
}

void MainWindow::WireModeTabs() {
    TabImage.Click = [this](int index) { tabs_.TabImage_Click(index); };
    SetFocusTimer.Tick = [this] { tabs_.SetFocusTimer_Timer(); };
}

void MainWindow::WireStartUpAndShutDown() {
    Load = [this] { startUp_.Form_Load(); };
    Unload = [this] { startUp_.Form_Unload(); };
    WinTimer.Tick = [this] { startUp_.WinTimer_Timer(); };
    ExitCommand.Click = [this] { startUp_.ExitCommand_Click(); };
}

}  // namespace frame
