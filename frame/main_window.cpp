#include "frame/main_window.h"

namespace frame {

MainWindow::MainWindow(platform::Host& host)
    : trainer::Form1(host),
      engine_(*this, engineHooks_),
      tabs_(*this, frameHooks_),
      settings_(*this, marks_),
      startUp_({*this, engine_, engineHooks_, frameHooks_, marks_, tabs_, settings_}),
      keyboardMap_(*this, engine_, frameHooks_),
      windowHandling_(*this, frameHooks_, tabs_),
      reflow_(*this, engine_, engineHooks_, frameHooks_, tabs_),
      layout_(*this, tabs_, reflow_) {
    WireEngine();
    WireModeTabs();
    WireStartUpAndShutDown();
    WireKeyboardMap();
    WireWindowHandling();
    WireWindowLayout();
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

void MainWindow::WireKeyboardMap() {
    KeyDown = [this](int& keyCode, int shift) { keyboardMap_.Form_KeyDown(keyCode, shift); };
    KeyUp = [this](int& keyCode, int shift) { keyboardMap_.Form_KeyUp(keyCode, shift); };
}

void MainWindow::WireWindowHandling() {
    WindowHandling& h = windowHandling_;
    MouseDown = [&h](int button, int shift, forms::Twips x, forms::Twips y) { h.Form_MouseDown(button, shift, x, y); };
    MouseMove = [&h](int buttons, int shift, forms::Twips x, forms::Twips y) { h.Form_MouseMove(buttons, shift, x, y); };
    DblClick = [&h] { h.Form_DblClick(); };
    IconImage.MouseDown = [&h](int index, int button, int shift, forms::Twips x, forms::Twips y) {
        h.IconImage_MouseDown(index, button, shift, x, y);
    };
    IconImage.MouseMove = [&h](int index, int buttons, int shift, forms::Twips x, forms::Twips y) {
        h.IconImage_MouseMove(index, buttons, shift, x, y);
    };
    IconImage.DblClick = [&h](int index) { h.IconImage_DblClick(index); };
    FaceImage.DblClick = [&h](int index) { h.FaceImage_DblClick(index); };
    MiniCommand.Click = [&h] { h.MiniCommand_Click(); };
    MiniLabel.MouseDown = [&h](int button, int shift, forms::Twips x, forms::Twips y) {
        h.MiniLabel_MouseDown(button, shift, x, y);
    };
    MiniLabel.MouseUp = [&h](int button, int shift, forms::Twips x, forms::Twips y) {
        h.MiniLabel_MouseUp(button, shift, x, y);
    };
    mailLabel.Click = [&h] { h.mailLabel_Click(); };
    Picture6.MouseUp = [&h](int button, int shift, forms::Twips x, forms::Twips y) {
        h.Picture6_MouseUp(button, shift, x, y);
    };
}

void MainWindow::WireWindowLayout() {
    MaxCommand.Click = [this] { layout_.MaxCommand_Click(); };
    NormalCommand.Click = [this] { layout_.NormalCommand_Click(); };
    // The start-up timer's maximise and the window's double clicks.
    frameHooks_.MaxCommand_Click = [this] { layout_.MaxCommand_Click(); };
    frameHooks_.NormalCommand_Click = [this] { layout_.NormalCommand_Click(); };
}

}  // namespace frame
