#pragma once
// The settings file applied to the running trainer and collected from it: read once at start-up
// in three stages placed around the lesson load, written once when the main window unloads.
//   ReadSettingsFile       fields 10 to 32, then 1, 2, 3, 8 and 9, with the menu marks
//   ApplyPostLoadSettings  fields 4 to 7, after the lesson load has put the canvas at its top
//   ApplyWriteModeSetting  field 33 and the dictation variant, the last step of start-up
//   SaveSettingsFile       all 33 fields, through the safe whole-file replace
// The text's format (cutting, readings, defaults) is settings_file.h; this class only moves values
// between it and the window and the menu holder, whose marks and captions the menus set from the
// values.
//
// Mended: a missing settings file is a first start and starts on the defaults without a word; an
// unreadable one, or one with fields that are missing or unusable, starts on the defaults for those
// fields and says so once; a save that fails says so instead of passing for done.
#include "frame/settings_file.h"
#include "menus/form2.h"
#include "menus/settings_menus.h"
#include "window/form1.h"

namespace frame {

class SettingsStages {
public:
    SettingsStages(trainer::Form1& window, menus::Form2& holder, menus::SettingsMenus& settings_menus)
        : w(window), holder_(holder), menus_(settings_menus) {}

    void ReadSettingsFile();
    void ApplyPostLoadSettings();
    void ApplyWriteModeSetting();
    void SaveSettingsFile();

    // The maximise timer's test: field 6 as the file gave it (not MaxFlag) is exactly "1".
    bool MaximiseAtStart() const;

    // The values read at start-up, with each field's state.
    const TrainerSettingsRead& read() const { return read_; }

private:
    void ApplyRepeats();
    void ApplyChineseSwitches();
    void ApplyVideoStrips();
    TrainerSettings Collect() const;
    void TellAboutDefaults(bool file_unreadable) const;

    trainer::Form1& w;
    menus::Form2& holder_;
    menus::SettingsMenus& menus_;
    TrainerSettingsRead read_;
    // WriteMode as field 33 set it: while it stays so, the field's text is written back as read.
    int write_mode_from_file_ = 0;
};

}  // namespace frame
