#include "frame/settings_stages.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "content/relative_path.h"
#include "engine/content_files.h"
#include "frame/switch_pictures.h"
#include "platform/host.h"
#include "platform/text/content_path.h"
#include "platform/text/document.h"
#include "views/reading/page_scroller.h"

namespace frame {

namespace {

constexpr std::u16string_view kSettingsFolder = u"SETTING";
constexpr std::u16string_view kSettingsFile = u"Set.dat";
constexpr forms::Twips kClosedStripHeight = 15;
constexpr forms::Twips kEnglishStripMargin = 30;
constexpr forms::Twips kChineseStripMargin = 90;

// "3、9、12-33": the field numbers of a notice, runs joined.
std::u16string FieldList(const TrainerSettingsRead& read) {
    std::u16string out;
    for (std::size_t k = 1; k <= kSettingsFieldCount; ++k) {
        if (!read.tookDefault(k)) continue;
        std::size_t last = k;
        while (last < kSettingsFieldCount && read.tookDefault(last + 1)) ++last;
        if (!out.empty()) out += u"、";
        out += content::DecimalText(static_cast<long long>(k));
        if (last > k) out += u"-" + content::DecimalText(static_cast<long long>(last));
        k = last;
    }
    return out;
}

text::ContentPath SettingsPath(const std::filesystem::path& app, text::PathUse use) {
    return text::JoinContentPath(app, {kSettingsFolder, kSettingsFile}, use);
}

}  // namespace

void SettingsStages::ReadSettingsFile() {
    const std::filesystem::path app = w.host().appFolder();
    const text::ContentPath path = SettingsPath(app, text::PathUse::Read);
    const text::LoadedDocument loaded = path.ok() ? text::LoadDocument(path.path) : text::LoadedDocument{path.status, {}};
    const bool first_start = loaded.status.kind == text::FileErrorKind::Missing;
    read_ = ReadTrainerSettings(loaded.ok() ? std::u16string_view(loaded.document.text) : std::u16string_view());
    if (!first_start) TellAboutDefaults(!loaded.ok());

    ApplyRepeats();
    ApplyChineseSwitches();
    const TrainerSettings& s = read_.values;
    w.WriteEnglishCheck = s.WriteEnglishCheck;
    w.WriteChineseCheck = s.WriteChineseCheck;
    w.PlayMode = s.PlayMode;
    menus_.MarkPlayMode();
    ApplyVideoStrips();
    w.Label6 = forms::Color{s.KeyWordColor};
    holder_.CurrentWordChinese.setChecked(s.CurrentWordChinese);
    holder_.CurrentWordPron.setChecked(s.CurrentWordPron);
    holder_.CurrentWordEnglish.setChecked(s.CurrentWordEnglish);
    holder_.CurrentWordRead.setChecked(s.CurrentWordRead);

    w.LessonNodeIndex = s.LessonNodeIndex;
    w.StartSenIndex = s.StartSenIndex;
    w.ModeIndex = s.ModeIndex;
    w.PointMode = s.PointMode;
    w.SetFraction = s.SetFraction;
    // Compared as numbers: "90.0" marks "90分"; a value no item offers marks none and still holds.
    menus_.MarkPassMark();
    menus_.MarkCoverMode();
}

void SettingsStages::ApplyRepeats() {
    const TrainerSettings& s = read_.values;
    struct Repeat {
        int& count;
        forms::Timer& pause;
        int saved_count;
        int saved_pause_ms;
    };
    const Repeat repeats[] = {{w.SenReadCount, w.Timer3, s.SenReadCount, s.SenPauseMs},
                              {w.WriteReadCount, w.Timer4, s.WriteReadCount, s.WritePauseMs},
                              {w.AllReadCount, w.Timer5, s.AllReadCount, s.AllPauseMs},
                              {w.ClickReadCount, w.Timer6, s.ClickReadCount, s.ClickPauseMs},
                              {w.PenReadCount, w.Timer7, s.PenReadCount, s.PenPauseMs}};
    for (const Repeat& r : repeats) {
        r.count = r.saved_count;
        r.pause.setInterval(r.saved_pause_ms);
    }
    // A count or pause that no item offers marks none and is used as it stands.
    menus_.MarkRepeats();
}

void SettingsStages::ApplyChineseSwitches() {
    const TrainerSettings& s = read_.values;
    w.SenChineseCheck = s.SenChineseCheck;
    w.ClickChineseCheck = s.ClickChineseCheck;
    w.WordChineseCheck = s.WordChineseCheck;
    menus_.ShowChineseSwitches();
}

void SettingsStages::ApplyVideoStrips() {
    const TrainerSettings& s = read_.values;
    const std::filesystem::path app = w.host().appFolder();

    // Only exactly 1 opens the English strip; no lesson is loaded yet, so the last word label is
    // still the template and the load sizes the strip again from the sentence it shows.
    w.VideoEnglishCheck = s.VideoEnglishCheck;
    if (w.VideoEnglishCheck == 1) {
        w.Image12.setPicture(SwitchPicture(app, u"EnglishCheck_1.jpg"));
        const int last = w.VideoWordLabel.exists(w.LastWordLabelIndex) ? w.LastWordLabelIndex : 0;
        const forms::Label& word = w.VideoWordLabel(last);
        w.Picture2.setHeight(word.top() + word.height() + kEnglishStripMargin);
    } else {
        w.Image12.setPicture(SwitchPicture(app, u"EnglishCheck_0.jpg"));
        w.Picture2.setHeight(kClosedStripHeight);
    }

    // Only 0 collapses the Chinese strip.
    w.VideoChineseCheck = s.VideoChineseCheck;
    if (w.VideoChineseCheck == 0) {
        w.Image13.setPicture(SwitchPicture(app, u"ChineseCheck_0.jpg"));
        w.Picture3.setHeight(kClosedStripHeight);
    } else {
        w.Image13.setPicture(SwitchPicture(app, u"ChineseCheck_1.jpg"));
        w.Picture3.setHeight(w.VideoChineseLabel.top() + w.VideoChineseLabel.height() + kChineseStripMargin);
    }
}

void SettingsStages::ApplyPostLoadSettings() {
    const TrainerSettings& s = read_.values;
    w.MainPicture.setTop(s.MainPictureTop);
    w.MoveImage.setTop(s.MoveImageTop);
    // A saved offset past the canvas's travel would leave the rows out of view, perhaps with no
    // scroll bar to bring them back.
    reading::PageScroller{w.TextPicture, w.MainPicture, w.MoveImage, w.UpCommand, w.DownCommand}.KeepWithinTravel();
    w.MaxFlag = s.MaxFlag;
    // Start-up turns any value but 0 into 1 when it lays the full text out.
    w.AllChineseCheck = TextFieldEquals(s.AllChineseCheck, 0) ? 0 : 1;
}

void SettingsStages::ApplyWriteModeSetting() {
    // The reader turns a field naming neither variant into the dictation test.
    w.WriteMode = TextFieldEquals(read_.values.WriteMode, 1) ? 1 : 2;
    write_mode_from_file_ = w.WriteMode;

    // The two dictation tabs lie in one place: the variant decides which one serves, and both
    // variant menus mark it, so the menu of either page shows the variant in force.
    if (w.WriteMode == 1 && w.ModeIndex == trainer::WriteWordMode) w.ModeIndex = trainer::PenMode;
    if (w.WriteMode == 2 && w.ModeIndex == trainer::PenMode) w.ModeIndex = trainer::WriteWordMode;
    menus_.ShowWriteModeTab();
    if (w.ModeIndex == trainer::PenMode) {
        w.WriteModePicture.setVisible(true);
        w.WriteWordModePicture.setVisible(false);
    } else if (w.ModeIndex == trainer::WriteWordMode) {
        w.WriteWordModePicture.setVisible(true);
        w.WriteModePicture.setVisible(false);
    }
}

bool SettingsStages::MaximiseAtStart() const { return frame::MaximiseAtStart(read_.values.MaxFlag); }

TrainerSettings SettingsStages::Collect() const {
    TrainerSettings s;
    s.LessonNodeIndex = w.LessonNodeIndex;
    s.StartSenIndex = w.StartSenIndex;
    s.ModeIndex = w.ModeIndex;
    s.MainPictureTop = w.MainPicture.top();
    s.MoveImageTop = w.MoveImage.top();
    s.MaxFlag = w.MaxFlag;
    s.AllChineseCheck = w.AllChineseCheck == 0 ? u"0" : u"1";
    s.PointMode = w.PointMode;
    s.SetFraction = w.SetFraction;
    s.SenReadCount = w.SenReadCount;
    s.SenPauseMs = static_cast<int>(w.Timer3.interval());
    s.WriteReadCount = w.WriteReadCount;
    s.WritePauseMs = static_cast<int>(w.Timer4.interval());
    s.AllReadCount = w.AllReadCount;
    s.AllPauseMs = static_cast<int>(w.Timer5.interval());
    s.ClickReadCount = w.ClickReadCount;
    s.ClickPauseMs = static_cast<int>(w.Timer6.interval());
    s.PenReadCount = w.PenReadCount;
    s.PenPauseMs = static_cast<int>(w.Timer7.interval());
    s.SenChineseCheck = w.SenChineseCheck;
    s.ClickChineseCheck = w.ClickChineseCheck;
    s.WordChineseCheck = w.WordChineseCheck;
    s.WriteEnglishCheck = w.WriteEnglishCheck;
    s.WriteChineseCheck = w.WriteChineseCheck;
    s.PlayMode = w.PlayMode;
    s.VideoEnglishCheck = w.VideoEnglishCheck;
    s.VideoChineseCheck = w.VideoChineseCheck;
    s.KeyWordColor = w.Label6.value;
    s.CurrentWordChinese = holder_.CurrentWordChinese.checked();
    s.CurrentWordPron = holder_.CurrentWordPron.checked();
    s.CurrentWordEnglish = holder_.CurrentWordEnglish.checked();
    s.CurrentWordRead = holder_.CurrentWordRead.checked();
    // A variant the learner has not changed since start-up goes back as the file gave it.
    s.WriteMode = w.WriteMode == write_mode_from_file_ ? read_.values.WriteMode
                                                       : content::DecimalText(static_cast<long long>(w.WriteMode));
    return s;
}

void SettingsStages::SaveSettingsFile() {
    const std::filesystem::path app = w.host().appFolder();
    text::ContentPath path = SettingsPath(app, text::PathUse::Write);
    if (path.status.kind == text::FileErrorKind::Missing) {
        // No settings folder yet: make it, so the choices of this run are kept.
        std::error_code ignored;
        std::filesystem::create_directories(app / std::filesystem::path(kSettingsFolder), ignored);
        path = SettingsPath(app, text::PathUse::Write);
    }
    const text::FileStatus saved = path.ok() ? text::SaveDocument(path.path, WriteTrainerSettings(Collect())) : path.status;
    if (saved.ok()) return;
    w.host().messageBox(u"设置未能保存（\\SETTING\\Set.dat）：" + engine::FileProblemText(saved) +
                            u"下次启动将沿用上次保存的设置。",
                        u"提示", platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

void SettingsStages::TellAboutDefaults(bool file_unreadable) const {
    std::u16string notice;
    if (file_unreadable) {
        notice = u"无法读取设置文件 \\SETTING\\Set.dat，本次使用默认设置。";
    } else {
        const std::u16string fields = FieldList(read_);
        if (fields.empty()) return;
        notice = u"设置文件 \\SETTING\\Set.dat 不完整或有无法使用的设置（第 " + fields + u" 项），这些设置已改用默认值。";
    }
    w.host().messageBox(notice, u"提示", platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

}  // namespace frame
