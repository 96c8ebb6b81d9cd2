/*
 * Connects menu clicks to operations on the main window and resets the start-up marks. Clicks do
 * nothing here until WireEvents has run; from then on each handler reaches the window, engine and
 * hooks through this one object. ClearStartUpMarks has to come before the functions that mark
 * saved values, since it would wipe their marks if run after them.
 */
#include "menus/settings_menus.h"

namespace menus {

// Only references are kept, so all five objects must outlive this one.
SettingsMenus::SettingsMenus(trainer::Form1& window, Form2& holder, engine::LessonEngine& lesson_engine,
                             engine::EngineHooks& engine_hooks, MenuHooks& menu_hooks)
    : w(window), m(holder), engine(lesson_engine), engineHooks(engine_hooks), hooks(menu_hooks) {}

void SettingsMenus::WireEvents() {
    for (int mode : kRepeatModes) {
        const RepeatItems& items = m.Repeats(mode);
        // mode and k are captured by value because both loop variables are gone when a click
        // arrives; this is captured as a pointer, so the object must live as long as the items can
        // be clicked.
        for (std::size_t k = 0; k < items.ModeRead.size(); ++k)
            items.ModeRead[k]->Click = [this, mode, k] { ModeRead_Click(mode, k); };
        for (std::size_t k = 0; k < items.ReadTime.size(); ++k)
            items.ReadTime[k]->Click = [this, mode, k] { ReadTime_Click(mode, k); };
    }
    // WriteSet_Click counts places from 1: k = 0 passes n = 1, which selects pass mark 100.
    for (std::size_t k = 0; k < m.PassMarks.size(); ++k)
        m.PassMarks[k]->Click = [this, n = static_cast<int>(k) + 1] { WriteSet_Click(n); };

    m.SenModeChinese.Click = [this] { SenModeChinese_Click(); };
    m.ClickSetChinese.Click = [this] { ClickSetChinese_Click(); };
    m.SenSetChinese.Click = [this] { SenSetChinese_Click(); };
    m.SetPlayMode1.Click = [this] { SetPlayMode1_Click(); };
    m.SetPlayMode2.Click = [this] { SetPlayMode2_Click(); };
    m.WordMode1.Click = [this] { WordMode1_Click(); };
    m.PenMode2.Click = [this] { PenMode2_Click(); };
    m.WriteSet6.Click = [this] { WriteSet6_Click(); };
    m.LookResults.Click = [this] { LookResults_Click(); };
    m.SetKeyWord.Click = [this] { SetKeyWord_Click(); };
    m.KeyWordColor.Click = [this] { KeyWordColor_Click(); };
    m.CurrentWordChinese.Click = [this] { CurrentWordChinese_Click(); };
    m.CurrentWordPron.Click = [this] { CurrentWordPron_Click(); };
    m.CurrentWordEnglish.Click = [this] { CurrentWordEnglish_Click(); };
    m.CurrentWordRead.Click = [this] { CurrentWordRead_Click(); };
    m.RS[0]->Click = [this] { RS1_Click(); };
    m.RS[1]->Click = [this] { RS2_Click(); };
    m.RS[2]->Click = [this] { RS3_Click(); };
}

void SettingsMenus::ClearStartUpMarks() {
    // The pass marks and cover modes keep their design marks until the settings set them.
    for (forms::Menu* item : {&m.SetPlayMode1, &m.SetPlayMode2, &m.WordMode1, &m.WordMode2, &m.PenMode1, &m.PenMode2,
                              &m.CurrentWordChinese, &m.CurrentWordEnglish, &m.CurrentWordRead, &m.CurrentWordPron})
        item->setChecked(false);
    for (int mode : kRepeatModes) {
        // nullopt leaves the group without a mark, and it stays so if the value in force matches
        // no item.
        MarkOnly(m.Repeats(mode).ModeRead, std::nullopt);
        MarkOnly(m.Repeats(mode).ReadTime, std::nullopt);
    }
}

}  // namespace menus
