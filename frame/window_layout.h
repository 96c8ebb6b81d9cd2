#pragma once
// Maximise and restore of the borderless main window. Both are plain geometry, never states of the
// window manager: maximised is the screen's width over the work area above a bottom taskbar,
// restored is the 12000 × 8550 design centred on the whole screen. Each lays out the title bar, the
// decoration pieces and every mode page afresh from its own column of the layout tables, places the
// lesson tree and runs the page re-flow. Which of MaxCommand and NormalCommand is shown is the
// window's record of its state; MaxFlag keeps it for the settings file.
#include <cstdint>

#include "frame/mode_tabs.h"
#include "frame/page_reflow.h"
#include "window/form1.h"

namespace frame {

class WindowLayout {
public:
    WindowLayout(trainer::Form1& window, ModeTabs& tabs, PageReflow& reflow)
        : w(window), tabs_(tabs), reflow_(reflow) {}

    void MaxCommand_Click();
    void NormalCommand_Click();

    // Pixels between the work area's bottom and the screen's: a taskbar at the top or a side gives 0.
    std::int16_t GetTaskbarHeight() const;

private:
    void HangBottomBand();
    void TileDecoration();

    trainer::Form1& w;
    ModeTabs& tabs_;
    PageReflow& reflow_;
};

}  // namespace frame
