#pragma once
// The trainer's main window with every partner wired, on a temporary app folder laid out with the
// content start-up reads: all 23 book lists, a few lessons with their recordings, the dictionary
// and the settings file. Start() shows the window, which runs start-up.
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "content/book_table.h"
#include "content/relative_path.h"
#include "frame/main_window.h"
#include "frame/settings_file.h"
#include "platform/testing/test_host.h"
#include "platform/text/document.h"
#include "platform/text/substr.h"
#include "text/files.h"

namespace frame_test {

inline constexpr std::u16string_view kPlainBook = u"英语900句";  // no video; nodes 81..140
inline constexpr int kPlainLesson1 = 81;
inline constexpr std::u16string_view kVideoBook = u"走遍美国";  // nodes 2..79
inline constexpr int kVideoLesson1 = 2;

inline constexpr std::u16string_view kThreeSentences =
    u"*^Good$good$^ ^morning$morning$◆^.^#早上好#0.8#2.35###"
    u"*^Hi$hi$^#你好#2.5#3.5##1#"
    u"*^It's$it's$^ ^twelve$twelve$^#十二点#3.5#12.5#a note##*";

// The 33 fields of a settings file, each as its text; Text() joins them as the file holds them.
struct SettingsFields {
    std::array<std::u16string, frame::kSettingsFieldCount> fields;

    // A complete, sound file that opens lesson 1 of the plain book at sentence 1 in sentence study.
    SettingsFields()
        : fields{u"81",  u"1",    u"2",  u"0",    u"255",  u"0",    u"1",     u"1",     u"100",   u"1",   u"10",
                 u"1",   u"10",   u"1",  u"10",   u"1",    u"10",   u"1",     u"10",    u"1",     u"1",   u"1",
                 u"0",   u"1",    u"0",  u"1",    u"1",    u"16761024", u"True", u"True", u"True", u"True", u"2"} {}

    SettingsFields& Set(std::size_t field, std::u16string_view text) {
        fields.at(field - 1) = std::u16string(text);
        return *this;
    }
    std::u16string Text() const {
        std::u16string text;
        for (const std::u16string& f : fields) text += f + u"/";
        return text;
    }
};

class TrainerApp {
public:
    TrainerApp() : host(folder.path()), w(host) {
        for (const content::BookRow& row : content::BookTable()) {
            std::u16string list = u"^";
            for (int i = 1; i <= row.lesson_count; ++i) list += u"Lesson " + content::DecimalText(i) + u"^";
            WritePlain({u"SETTING", u"BookList", std::u16string(row.title) + u".dat"}, text::ToUtf8(list));
        }
        Write({u"lib.dll"}, u"$good[ɡʊd]好的$morning[ˈmɔːnɪŋ]早晨$");
        WriteLesson(kPlainBook, 1, kThreeSentences);
        AddRecording(kPlainBook, u"1.mp3");
        WriteLesson(kVideoBook, 1, kThreeSentences);
        AddRecording(kVideoBook, u"1.wmv", true);
    }

    std::filesystem::path At(std::initializer_list<std::u16string_view> names) const {
        std::filesystem::path p = folder.path();
        for (std::u16string_view name : names) p /= text::ToUtf8(name);
        return p;
    }
    void Write(std::initializer_list<std::u16string_view> names, std::u16string_view content) const {
        const std::filesystem::path p = At(names);
        std::filesystem::create_directories(p.parent_path());
        if (!text::SaveDocument(p, content).ok()) throw std::runtime_error("cannot write " + p.string());
    }
    // ASCII content as plain text, which is also code page 936; no rich-text save, no flush.
    void WritePlain(std::initializer_list<std::u16string_view> names, std::string_view ascii) const {
        const std::filesystem::path p = At(names);
        std::filesystem::create_directories(p.parent_path());
        text::testing::WriteBytes(p, ascii);
    }
    void WriteLesson(std::u16string_view book, int lesson, std::u16string_view content) const {
        Write({u"Book", book, content::DecimalText(lesson) + u".dat"}, content);
    }
    void AddRecording(std::u16string_view book, std::u16string_view file_name, bool video = false) {
        const std::filesystem::path p = At({u"Sound", book, file_name});
        std::filesystem::create_directories(p.parent_path());
        text::testing::WriteBytes(p, "media");
        host.fakeMedia().addMedia(text::FromUtf8(p.string()), testing::FakeMediaFile{.length_s = 600, .has_video = video});
    }

    void WriteSettings(const SettingsFields& settings) const {
        WritePlain({u"SETTING", u"Set.dat"}, text::ToUtf8(settings.Text()));
    }
    std::filesystem::path SettingsPath() const { return At({u"SETTING", u"Set.dat"}); }
    // The settings file's plain text as saved; empty when there is none.
    std::u16string SavedSettings() const {
        const text::LoadedDocument loaded = text::LoadDocument(SettingsPath());
        return loaded.ok() ? loaded.document.text : std::u16string();
    }

    void Start() { w.show(); }

    // The sentence bar, started first, holds the scratch recording, not shareable.
    void HoldScratchRecordingElsewhere() {
        bar = std::make_unique<testing::FakeMediaServices>(host.clock());
        host.fakeMedia().shareFileLocksWith(*bar);
        bar_recorder = bar->createRecorder("bar");
        bar_recorder->open(text::FromUtf8(At({u"Recorder.wav"}).string()), false);
    }

    text::testing::TempFolder folder;
    testing::TestHost host;
    frame::MainWindow w;
    std::unique_ptr<testing::FakeMediaServices> bar;
    std::unique_ptr<media::RecorderBackend> bar_recorder;
};

}  // namespace frame_test
