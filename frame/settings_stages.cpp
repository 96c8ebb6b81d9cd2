#include "frame/settings_stages.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/content/relative_path.h"
#include "engine/content_files.h"
#include "frame/switch_pictures.h"
#include "platform/host.h"
#include "platform/text/content_path.h"
#include "platform/text/document.h"

namespace frame {

namespace {

using trainer::MenuMarks;

constexpr std::u16string_view kSettingsFolder = u"SETTING";
constexpr std::u16string_view kSettingsFile = u"Set.dat";
constexpr std::u16string_view kShowChinese = u"显示中文";  // the item's caption while the line is hidden
constexpr std::u16string_view kHideChinese = u"隐藏中文";
constexpr forms::Twips kClosedStripHeight = 15;
constexpr forms::Twips kEnglishStripMargin = 30;
constexpr forms::Twips kChineseStripMargin = 90;
constexpr int kNoVariant = 0;  // a field 33 that names neither variant

// The check marks of a family: item k checked exactly when the value is the family's k-th value.
template <std::size_t N>
void CheckFamilyItem(MenuMarks& marks, std::string_view family, const std::array<int, N>& values, double value,
                     std::size_t first_item = 0) {
    const auto checked = CheckedItem(values, value);
    for (std::size_t k = 0; k < N; ++k) marks.setChecked(MenuMarks::Item(family, k + first_item), checked == k);
}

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
    marks_.setChecked("SetPlayMode1", s.PlayMode == 0);
    marks_.setChecked("SetPlayMode2", s.PlayMode != 0);
    ApplyVideoStrips();
    w.Label6 = forms::Color{s.KeyWordColor};
    marks_.setChecked("CurrentWordChinese", s.CurrentWordChinese);
    marks_.setChecked("CurrentWordPron", s.CurrentWordPron);
    marks_.setChecked("CurrentWordEnglish", s.CurrentWordEnglish);
    marks_.setChecked("CurrentWordRead", s.CurrentWordRead);

    w.LessonNodeIndex = s.LessonNodeIndex;
    w.StartSenIndex = s.StartSenIndex;
    w.ModeIndex = s.ModeIndex;
    w.PointMode = s.PointMode;
    w.SetFraction = s.SetFraction;
    ApplyPassMarkAndCoverMarks();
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
    for (std::size_t m = 0; m < std::size(repeats); ++m) {
        const Repeat& r = repeats[m];
        // A count or pause that no item offers checks none and is used as it stands.
        r.count = r.saved_count;
        CheckFamilyItem(marks_, trainer::kReadCountFamilies[m], kReadCountValues, r.count);
        r.pause.setInterval(r.saved_pause_ms);
        CheckFamilyItem(marks_, trainer::kPauseFamilies[m], kPauseValuesMs, static_cast<double>(r.pause.interval()));
    }
}

void SettingsStages::ApplyChineseSwitches() {
    const TrainerSettings& s = read_.values;
    const std::filesystem::path app = w.host().appFolder();

    w.SenChineseCheck = s.SenChineseCheck;
    const bool sen_shown = w.SenChineseCheck != 0;
    marks_.setCaption("SenModeChinese", std::u16string(sen_shown ? kHideChinese : kShowChinese));
    w.SenChineseCheckImage.setPicture(CheckPicture(app, sen_shown));
    w.SenChineseLabel.setVisible(sen_shown);
    w.NoneNotePicture.setVisible(sen_shown);
    w.SenNoteText.setVisible(sen_shown);

    w.ClickChineseCheck = s.ClickChineseCheck;
    marks_.setCaption("ClickSetChinese", std::u16string(w.ClickChineseCheck != 0 ? kHideChinese : kShowChinese));
    w.ClickWordChineseLabel.setVisible(w.ClickChineseCheck != 0);

    w.WordChineseCheck = s.WordChineseCheck;
    marks_.setCaption("SenSetChinese", std::u16string(w.WordChineseCheck != 0 ? kHideChinese : kShowChinese));
    w.WriteWordChineseLabel.setVisible(w.WordChineseCheck != 0);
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

void SettingsStages::ApplyPassMarkAndCoverMarks() {
    // Compared as numbers: "90.0" checks "90分"; a value no item offers checks none and still holds.
    const auto pass_mark = CheckedItem(kPassMarkValues, w.SetFraction);
    for (std::size_t k = 0; k < kPassMarkValues.size(); ++k)
        marks_.setChecked(MenuMarks::Item("WriteSet", k + 1), pass_mark == k);
    const auto cover_mode = CheckedItem(kCoverModeValues, w.PointMode);
    for (std::size_t k = 0; k < kCoverModeValues.size(); ++k)
        marks_.setChecked(MenuMarks::Item("RS", k + 1), cover_mode == k);
}

void SettingsStages::ApplyPostLoadSettings() {
    const TrainerSettings& s = read_.values;
    w.MainPicture.setTop(s.MainPictureTop);
    w.MoveImage.setTop(s.MoveImageTop);
    w.MaxFlag = s.MaxFlag;
    // Start-up turns any value but 0 into 1 when it lays the full text out.
    w.AllChineseCheck = TextFieldEquals(s.AllChineseCheck, 0) ? 0 : 1;
}

void SettingsStages::ApplyWriteModeSetting() {
    const std::u16string& write_mode = read_.values.WriteMode;
    w.WriteMode = TextFieldEquals(write_mode, 1) ? 1 : TextFieldEquals(write_mode, 2) ? 2 : kNoVariant;
    write_mode_from_file_ = w.WriteMode;

    // The two dictation tabs lie in one place: the variant decides which one serves. Any other
    // value leaves both tabs shown and no variant mark set.
    if (w.WriteMode == 1) {
        if (w.ModeIndex == trainer::WriteWordMode) w.ModeIndex = trainer::PenMode;
        w.TabImage(trainer::WriteWordMode).setVisible(false);
        marks_.setChecked("PenMode1", true);
        marks_.setChecked("PenMode2", false);
    } else if (w.WriteMode == 2) {
        if (w.ModeIndex == trainer::PenMode) w.ModeIndex = trainer::WriteWordMode;
        w.TabImage(trainer::PenMode).setVisible(false);
        marks_.setChecked("WordMode1", false);
        marks_.setChecked("WordMode2", true);
    }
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
    s.CurrentWordChinese = marks_.checked("CurrentWordChinese");
    s.CurrentWordPron = marks_.checked("CurrentWordPron");
    s.CurrentWordEnglish = marks_.checked("CurrentWordEnglish");
    s.CurrentWordRead = marks_.checked("CurrentWordRead");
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
