// The key-word items of the full-text menu, the fill-in hints and the translation cover modes.
#include <exception>

#include "menus/settings_menus.h"
#include "platform/host.h"

namespace menus {

namespace {

constexpr std::u16string_view kBlackRefused =
    u"重点词汇不能使用黑色：普通单词就是黑色，重点词汇将无法分辨。请选择其他颜色。";

// A step of the colour item: one that fails is skipped and the next runs.
template <class Step>
void IgnoringFailure(Step step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

// Every word label of the array whose colour differs from its template's is a key word: it takes
// the new colour. Labels in the template's colour are plain words and stay so.
void RepaintKeyWords(forms::ControlArray<forms::Label>& labels, forms::Color colour) {
    const forms::Color plain = labels(0).foreColor();
    for (int i : labels.indices())
        if (i >= 1 && labels(i).foreColor() != plain) labels(i).setForeColor(colour);
}

}  // namespace

void SettingsMenus::KeyWordColor_Click() {
    // The dialog opens on the colour in force. Cancel keeps it and repaints nothing.
    std::optional<forms::Color> chosen;
    IgnoringFailure([&] { chosen = w.host().chooseColor(w.Label6); });
    if (!chosen) return;
    // The words' own colour would make every key word look plain, and a later choice could no longer
    // tell them apart; it would also be saved for good.
    if (*chosen == w.AllWordTextLabel(0).foreColor() || *chosen == w.SenWordLabel(0).foreColor()) {
        Notice(kBlackRefused, u"提示");
        return;
    }
    w.Label6 = *chosen;
    IgnoringFailure([&] { RepaintKeyWords(w.AllWordTextLabel, w.Label6); });
    IgnoringFailure([&] { RepaintKeyWords(w.SenWordLabel, w.Label6); });
}

// --- fill-in hints: the marks are the switches; SetCue lays the hint row out again ---

void SettingsMenus::ToggleHint(forms::Menu& item, forms::Label& hint, const forms::Label& card_text) {
    const bool on = !item.checked();
    item.setChecked(on);
    hint.setCaption(on ? card_text.caption() : u"");
    hooks.SetCue();
}

void SettingsMenus::CurrentWordChinese_Click() {
    ToggleHint(m.CurrentWordChinese, w.CurrentWordTextLabel(1), w.WordChineseTextLabel);
}

void SettingsMenus::CurrentWordPron_Click() {
    ToggleHint(m.CurrentWordPron, w.CurrentWordTextLabel(2), w.WordPronTextLabel);
}

void SettingsMenus::CurrentWordEnglish_Click() {
    ToggleHint(m.CurrentWordEnglish, w.CurrentWordTextLabel(0), w.WordEnglishTextLabel);
}

void SettingsMenus::CurrentWordRead_Click() {
    // Switched on, it reads the card's word at once; switched off, a reading under way goes on.
    const bool on = !m.CurrentWordRead.checked();
    m.CurrentWordRead.setChecked(on);
    if (on) engine.ReadWord();
}

// --- cover modes; the translation page marks the mode in force once its pop-up returns ---

void SettingsMenus::MarkCoverMode() { MarkOnly(m.RS, ItemOfValue(kCoverModes, w.PointMode)); }

void SettingsMenus::RS1_Click() {
    engineHooks.PointChinese();
    w.Combo1.setFocus();
}

void SettingsMenus::RS2_Click() {
    engineHooks.PointEnglish();
    w.Combo1.setFocus();
}

void SettingsMenus::RS3_Click() {
    engineHooks.PointEnglishChinese();
    w.Combo1.setFocus();
}

}  // namespace menus
