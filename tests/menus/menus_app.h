#pragma once
// The trainer started on its test content, with helpers that use the settings menus as a learner
// does: show a page by its tab, press its settings button and pick an item of the pop-up.
#include <string>

#include "frame/trainer_app.h"

namespace menus_test {

using frame_test::SettingsFields;
using frame_test::TrainerApp;

// The settings button of the page of `mode`; the video and follow-read pages have none.
inline forms::Control& SettingsButton(frame::MainWindow& w, int mode) {
    switch (mode) {
        case trainer::AllWordMode: return w.AllSetImage;
        case trainer::SenMode: return w.SenModeSetImage;
        case trainer::TextMode: return w.OptionCommand;
        case trainer::WriteWordMode: return w.WriteSetImage;
        case trainer::PenMode: return w.PrintSetImage;
        case trainer::ClickWordMode: return w.ClickWordSetImage;
        case trainer::CurrentWordMode: return w.Image3;
        default: throw std::logic_error("the page of mode " + std::to_string(mode) + " has no settings button");
    }
}

class MenusApp : public TrainerApp {
public:
    // Starts on `settings` (lesson 1 of the plain book, three sentences) with the page of `mode`
    // shown by its tab; the free-spelling page needs the variant that holds the tab.
    explicit MenusApp(int mode = trainer::SenMode, SettingsFields settings = SettingsFields()) {
        if (mode == trainer::PenMode) settings.Set(33, u"1");
        WriteSettings(settings);
        Start();
        ShowPage(mode);
    }

    void ShowPage(int mode) { host.click(w.TabImage(mode)); }

    // Presses the settings button of the page shown and picks `item` from its pop-up, the menu
    // staying open `open_ms` first; an empty name dismisses it.
    void Choose(std::string item, forms::Ms open_ms = 0) {
        host.pickPopupItem(std::move(item), open_ms);
        host.click(SettingsButton(w, w.ModeIndex));
    }

    menus::Form2& holder() { return w.menuHolder(); }
};

}  // namespace menus_test
