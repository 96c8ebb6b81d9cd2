// The pages' switches: the Chinese lines, sentence study's play mode, the dictation variant, the
// pass mark, and the dictation test's notices and results.
#include "content/content_files.h"
#include "content/relative_path.h"
#include "menus/settings_menus.h"
#include "platform/host.h"

namespace menus {

namespace {
constexpr std::u16string_view kShowChinese = u"显示中文";  // the caption while the line is hidden
constexpr std::u16string_view kHideChinese = u"隐藏中文";

constexpr std::u16string_view kScoringRulesTitle = u"评分标准";
constexpr std::u16string_view kScoringRules =
    u"听写中使用渐进提示一次扣除1分，使用直接提示一次扣除5分，错误一次扣除3分，最后得分不低于设定的过关分数即可完成本句听写。";
constexpr std::u16string_view kKeyWordHelp =
    u"按住键盘上的Ctrl键，用鼠标右键点击单词即可将其设为重点词，再点击则取消。";

std::u16string ChineseCaption(bool shown) { return std::u16string(shown ? kHideChinese : kShowChinese); }
}  // namespace

// --- Chinese lines ---

void SettingsMenus::ShowSenChinese(bool shown) {
    m.SenModeChinese.setCaption(ChineseCaption(shown));
    w.SenChineseCheckImage.setPicture(content::PicturePath(w.host().appFolder(), shown ? u"check_1.jpg" : u"check_0.jpg"));
    // The placeholder shows with the line whatever the note holds; the next sentence shown puts it
    // back to the note's state.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&w.SenChineseLabel, &w.NoneNotePicture, &w.SenNoteText})
        c->setVisible(shown);
}

void SettingsMenus::ShowClickChinese(bool shown) {
    m.ClickSetChinese.setCaption(ChineseCaption(shown));
    w.ClickWordChineseLabel.setVisible(shown);
}

void SettingsMenus::ShowWordChinese(bool shown) {
    m.SenSetChinese.setCaption(ChineseCaption(shown));
    w.WriteWordChineseLabel.setVisible(shown);
}

void SettingsMenus::ShowChineseSwitches() {
    ShowSenChinese(w.SenChineseCheck != 0);
    ShowClickChinese(w.ClickChineseCheck != 0);
    ShowWordChinese(w.WordChineseCheck != 0);
}

void SettingsMenus::SenModeChinese_Click() {
    const bool shown = w.SenChineseCheck != 1;
    w.SenChineseCheck = shown ? 1 : 0;
    ShowSenChinese(shown);
}

void SettingsMenus::ClickSetChinese_Click() {
    const bool shown = w.ClickChineseCheck == 0;
    ShowClickChinese(shown);
    w.ClickChineseCheck = shown ? 1 : 0;
}

void SettingsMenus::SenSetChinese_Click() {
    const bool shown = w.WordChineseCheck == 0;
    ShowWordChinese(shown);
    w.WordChineseCheck = shown ? 1 : 0;
}

// --- play mode ---

void SettingsMenus::MarkPlayMode() {
    m.SetPlayMode1.setChecked(w.PlayMode == 0);
    m.SetPlayMode2.setChecked(w.PlayMode != 0);
}

void SettingsMenus::SetPlayMode1_Click() {
    w.PlayMode = 0;
    MarkPlayMode();
}

void SettingsMenus::SetPlayMode2_Click() {
    w.PlayMode = 1;
    MarkPlayMode();
}

// --- dictation variant ---

void SettingsMenus::ShowWriteModeTab() {
    if (w.WriteMode != 1 && w.WriteMode != 2) return;
    const bool spelling = w.WriteMode == 1;
    w.TabImage(trainer::WriteWordMode).setVisible(!spelling);
    w.TabImage(trainer::PenMode).setVisible(spelling);
    m.WordMode1.setChecked(spelling);
    m.PenMode1.setChecked(spelling);
    m.WordMode2.setChecked(!spelling);
    m.PenMode2.setChecked(!spelling);
}

void SettingsMenus::SwitchVariant(int write_mode) {
    // What a tab change stops, so a repeat pending under one variant cannot run on under the other.
    w.ReadTimer.setEnabled(false);
    engine.DisarmPauseTimers();
    w.WindowsMediaPlayer1.pause();
    w.WindowsMediaPlayer3.pause();
    w.WordCuePicture.setVisible(false);
    w.WordPicture.setVisible(false);

    const bool spelling = write_mode == 1;
    w.WriteWordModePicture.setVisible(!spelling);
    w.WriteModePicture.setVisible(spelling);
    w.ModeIndex = spelling ? trainer::PenMode : trainer::WriteWordMode;
    w.WriteMode = write_mode;
    ShowWriteModeTab();
}

void SettingsMenus::WordMode1_Click() {
    SwitchVariant(1);
    w.WriteText.setFocus();
}

void SettingsMenus::PenMode2_Click() {
    SwitchVariant(2);
    // The dictation test hides its box once a sentence is done: the focus then stays where it is.
    if (w.WriteWordText.visible()) w.WriteWordText.setFocus();
}

// --- pass mark, scoring rules, results, key-word help ---

void SettingsMenus::MarkPassMark() { MarkOnly(m.PassMarks, ItemOfValue(kPassMarks, w.SetFraction)); }

void SettingsMenus::WriteSet_Click(int n) {
    const std::size_t k = static_cast<std::size_t>(n - 1);
    MarkOnly(m.PassMarks, k);
    w.SetFraction = content::DecimalText(kPassMarks.at(k));
}

void SettingsMenus::WriteSet6_Click() {
    // Only the lesson player: the muted preview runs on.
    w.WindowsMediaPlayer1.pause();
    Notice(kScoringRules, kScoringRulesTitle);
}

void SettingsMenus::LookResults_Click() { hooks.ShowResults(); }

void SettingsMenus::SetKeyWord_Click() { Notice(kKeyWordHelp, u"提示"); }

void SettingsMenus::Notice(std::u16string_view text, std::u16string_view title) {
    w.host().messageBox(text, title, platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

}  // namespace menus
