// Start-up and shut-down of the bar: the settings file read once when the bar is made and written
// once when it closes, the book list and the first lesson.
//
// What start-up mends, each told in one notice at its end (a first start without a settings file
// is told nothing): an unreadable, incomplete or damaged settings file, whose unusable fields take
// their defaults; a book list that cannot be read, which leaves the bar without lessons until a
// book is chosen in the dialog; a saved lesson or start lesson past the end of the list, taken as
// the last lesson; a saved lesson that cannot be loaded, or whose recording cannot play, after
// which the next lesson of the range that can be read is read.
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "content/lesson_text.h"
#include "content/relative_path.h"
#include "mini/bar.h"
#include "mini/bar_settings_file.h"
#include "mini/content_files.h"
#include "mini/settings_dialog.h"
#include "platform/host.h"
#include "platform/text/content_path.h"
#include "platform/text/document.h"
#include "platform/text/substr.h"

namespace mini {

namespace {

constexpr std::u16string_view kSettingsFolder = u"SETTING";
constexpr std::u16string_view kSettingsFile = u"mnset.dat";

// "1、9、11": the fields that took their defaults.
std::u16string DefaultedFields(const BarSettingsRead& read) {
    std::u16string out;
    for (std::size_t k = 1; k <= kBarSettingsFieldCount; ++k) {
        if (!read.tookDefault(k)) continue;
        if (!out.empty()) out += u"、";
        out += content::DecimalText(static_cast<long long>(k));
    }
    return out;
}

}  // namespace

void Bar::Form_Load() {
    startUpProblems_.clear();
    setBackColor(forms::Color{kPresetBackColor});
    setAlwaysOnTop(true);
    setLeft(kStartLeft);
    setTop(kStartTop);

    const BarSettings s = ReadSettingsFile();
    Combo1.setText(s.BookTitle);
    setBackColor(forms::Color{s.BackColor});
    Label1.setForeColor(forms::Color{s.TextColor});
    Label2.setForeColor(Label1.foreColor());
    WindowsMediaPlayer1.setRate(1.0);
    ReadCounter = 0;
    Check1.setValue(s.EnglishSwitch);
    Check1_Click();
    Check2.setValue(s.ChineseSwitch);
    AR9.setChecked(s.ChineseSwitch == 1);
    Check2_Click();
    Mode1Count = s.Mode1Count;
    Mode1Pause = s.Mode1Pause;
    Mode2Count = s.Mode2Count;
    Mode2Pause = s.Mode2Pause;

    LoadBookList();
    PlaceSavedLesson(s.CurrentLesson, s.HN);
    Combo6.setText(ListedEndLesson(s.EndLesson));

    show();
    // The read count still holds its preset "1" here, so the first sentence is read once whatever
    // count was saved; the load puts the saved count and pause in force at its end.
    if (List1.listCount() > 0) {
        const LessonLoad first = loadlesson();
        if (!first.problem.empty()) startUpProblems_.push_back(first.problem);
        if (!first.loaded || !LessonReadable()) MoveOnInRange(first.loaded, startUpProblems_);
    }
    // The recorder is left alone: nothing of the bar records, and a trainer started while the bar
    // runs needs the scratch recording for its follow-read.
    TellStartUpProblems();
}

BarSettings Bar::ReadSettingsFile() {
    const content::RelativePath path{{std::u16string(kSettingsFolder), std::u16string(kSettingsFile)}};
    const text::LoadedDocument loaded = LoadContent(host().appFolder(), path);
    RichTextBox3 = loaded.ok() ? loaded.document.text : std::u16string();
    const BarSettingsRead read = ReadBarSettings(RichTextBox3);

    if (loaded.status.kind == text::FileErrorKind::Missing) return read.values;  // a first start
    if (!loaded.ok()) {
        startUpProblems_.push_back(u"无法读取设置文件 \\SETTING\\mnset.dat（" + FileProblemText(loaded.status) +
                                   u"），本次使用默认设置。");
    } else if (read.damaged) {
        // Written again whole at the end of this run.
        startUpProblems_.push_back(u"设置文件 \\SETTING\\mnset.dat 已损坏（分隔符“\\”的数目不对），第 " +
                                   DefaultedFields(read) + u" 项设置已改用默认值。");
    } else if (const std::u16string fields = DefaultedFields(read); !fields.empty()) {
        startUpProblems_.push_back(u"设置文件 \\SETTING\\mnset.dat 不完整或有无法使用的设置（第 " + fields +
                                   u" 项），这些设置已改用默认值。");
    }
    return read.values;
}

void Bar::LoadBookList() {
    const std::u16string book = Combo1.text();
    const text::LoadedDocument loaded = LoadContent(host().appFolder(), content::BookListPath(book));
    RichTextBox2 = loaded.ok() ? loaded.document.text : std::u16string();
    List1.clear();
    for (std::u16string& title : content::CutCaretList(RichTextBox2)) List1.addItem(std::move(title));

    if (!loaded.ok()) {
        startUpProblems_.push_back(u"无法读取书本“" + book + u"”的课文列表 \\SETTING\\BookList\\" + book +
                                   u".dat（" + FileProblemText(loaded.status) + u"）。请在“选项”中选择书本。");
    } else if (List1.listCount() == 0) {
        startUpProblems_.push_back(u"书本“" + book + u"”的课文列表中没有课文。请在“选项”中选择书本。");
    }
}

void Bar::PlaceSavedLesson(int saved_lesson, int saved_start) {
    HN = saved_start;
    const int count = List1.listCount();
    if (count == 0) return;  // nothing to place: the values are kept as read
    bool past_end = false;
    if (saved_lesson >= count) {
        saved_lesson = count - 1;
        past_end = true;
    }
    if (HN >= count) {
        HN = count - 1;
        past_end = true;
    }
    // -1 is the position of a run that had no lesson: the book starts at its first.
    List1.setListIndex(saved_lesson < 0 ? 0 : saved_lesson);
    if (past_end)
        startUpProblems_.push_back(u"设置文件中的课文位置超出了书本“" + Combo1.text() + u"”的课文列表（共 " +
                                   content::DecimalText(count) + u" 课），已改为最后一课。");
}

std::u16string Bar::ListedEndLesson(const std::u16string& saved) const {
    auto without_backslash = [](std::u16string title) {
        std::erase(title, kBarSettingsSeparator);
        return title;
    };
    for (int i = 0; i < List1.listCount(); ++i)
        if (List1.list(i) == saved) return saved;
    for (int i = 0; i < List1.listCount(); ++i)
        if (without_backslash(List1.list(i)) == saved) return List1.list(i);
    return saved;
}

void Bar::TellStartUpProblems() {
    const std::vector<std::u16string> problems = std::exchange(startUpProblems_, {});
    Notice(problems);
}

void Bar::Form_Unload() {
    // Closing the bar closes its dialog too, so the program ends with the bar.
    if (dialog_) dialog_->unload();
    SaveSettingsFile();
}

void Bar::SaveSettingsFile() {
    BarSettings s;
    s.CurrentLesson = List1.listIndex();
    s.EnglishSwitch = Check1.value();
    s.ChineseSwitch = Check2.value();
    s.Mode1Count = Mode1Count;
    s.Mode1Pause = Mode1Pause;
    s.Mode2Count = Mode2Count;
    s.Mode2Pause = Mode2Pause;
    s.EndLesson = Combo6.text();
    s.HN = HN;
    s.BookTitle = Combo1.text();
    s.BackColor = backColor().value;
    s.TextColor = Label1.foreColor().value;
    RichTextBox3 = WriteBarSettings(s);

    const std::filesystem::path app = host().appFolder();
    text::ContentPath path = text::JoinContentPath(app, {kSettingsFolder, kSettingsFile}, text::PathUse::Write);
    if (path.status.kind == text::FileErrorKind::Missing) {
        // No settings folder yet: make it, so the choices of this run are kept.
        std::error_code ignored;
        std::filesystem::create_directories(app / std::filesystem::path(kSettingsFolder), ignored);
        path = text::JoinContentPath(app, {kSettingsFolder, kSettingsFile}, text::PathUse::Write);
    }
    const text::FileStatus saved = path.ok() ? text::SaveDocument(path.path, RichTextBox3) : path.status;
    if (saved.ok()) return;
    Notice(u"设置未能保存（\\SETTING\\mnset.dat）：" + FileProblemText(saved) + u"下次启动将沿用上次保存的设置。");
}

}  // namespace mini
