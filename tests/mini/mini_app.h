#pragma once
// The sentence bar on a temporary app folder that each test lays out: book lists, lessons with
// their recordings in the fake media catalogue, and the settings file. Start() makes the bar and
// shows it, which runs its start-up; Close() closes it, which runs its shut-down.
//
// The standard lessons have sentences that each last exactly 750 ms, a multiple of the watcher's
// 30 ms: sentence i of a lesson runs from i s to i + 0.75 s of its recording.
#include <array>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/relative_path.h"
#include "mini/bar.h"
#include "mini/settings_dialog.h"
#include "platform/testing/test_host.h"
#include "platform/text/codepage936.h"
#include "platform/text/document.h"
#include "platform/text/substr.h"
#include "text/files.h"

namespace mini_test {

inline constexpr std::u16string_view kBook = u"新概念英语第一册";  // an ordinary book: .mp3, volume 100
inline constexpr std::u16string_view kVideoBook = u"走遍美国";     // the bar's first book and only video book
inline constexpr forms::Ms kReading_ms = 750;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kF1 = 112;
inline constexpr int kF8 = 119;
inline constexpr int kF9 = 120;

// Sentence i of a standard lesson: "Lesson <lesson> sentence <i>." from i s to i + 0.75 s.
inline std::u16string StandardRecord(int lesson, int i) {
    const std::u16string n = content::DecimalText(lesson);
    const std::u16string k = content::DecimalText(i);
    return u"^Lesson$lesson$^ ^" + n + u"^ ^sentence$sentence$^ ^" + k + u"^.^#第" + n + u"课第" + k + u"句#" + k +
           u"#" + k + u".75#note##";
}
inline std::u16string StandardLesson(int lesson, int sentences) {
    std::u16string text = u"*";
    for (int i = 1; i <= sentences; ++i) text += StandardRecord(lesson, i) + u"*";
    return text;
}

// The 12 fields of a settings file; Text() joins them as the file holds them.
struct BarFields {
    std::array<std::u16string, 12> fields{u"0", u"1", u"1", u"1", u"0", u"1", u"0", u"Lesson 3", u"0",
                                          std::u16string(kBook), u"12615808", u"0"};
    BarFields& Set(std::size_t field, std::u16string_view text) {
        fields.at(field - 1) = std::u16string(text);
        return *this;
    }
    std::u16string Text() const {
        std::u16string text;
        for (const std::u16string& f : fields) text += f + u"\\";
        return text;
    }
};

class MiniApp {
public:
    MiniApp() : host(folder.path()) { host.setProgramTitle(u"mini"); }

    std::filesystem::path At(std::initializer_list<std::u16string_view> names) const {
        std::filesystem::path p = folder.path();
        for (std::u16string_view name : names) p /= text::ToUtf8(name);
        return p;
    }
    // Plain code page 936 text, as content files may be; the bar reads it as it reads rich text.
    void Write(std::initializer_list<std::u16string_view> names, std::u16string_view content) const {
        const std::filesystem::path p = At(names);
        std::filesystem::create_directories(p.parent_path());
        const text::Cp936Encoding encoded = text::EncodeCp936(content);
        if (!encoded.complete()) throw std::logic_error("no code page 936 bytes for " + text::ToUtf8(content));
        text::testing::WriteBytes(p, encoded.bytes);
    }
    void WriteBookList(std::u16string_view book, int lessons) const {
        std::u16string list = u"^";
        for (int i = 1; i <= lessons; ++i) list += u"Lesson " + content::DecimalText(i) + u"^";
        Write({u"SETTING", u"BookList", std::u16string(book) + u".dat"}, list);
    }
    // The trainer's folder name "Book"; the bar asks for "book".
    void WriteLesson(std::u16string_view book, int lesson, std::u16string_view text) const {
        Write({u"Book", book, content::DecimalText(lesson) + u".dat"}, text);
    }
    // A media file on disk and in the fake catalogue; returns the path the bar gives its player.
    std::u16string AddMedia(std::initializer_list<std::u16string_view> names, double length_s) {
        const std::filesystem::path p = At(names);
        std::filesystem::create_directories(p.parent_path());
        text::testing::WriteBytes(p, "media");
        const std::u16string path = text::FromUtf8(p.string());
        host.fakeMedia().addMedia(path, testing::FakeMediaFile{.length_s = length_s});
        return path;
    }
    std::u16string AddRecording(std::u16string_view book, std::u16string_view file_name, double length_s = 600) {
        return AddMedia({u"Sound", book, file_name}, length_s);
    }
    // A book of `lessons` titles whose first `with_files` lessons have a file of `sentences`
    // standard sentences and a recording.
    void LayOutBook(std::u16string_view book, int lessons, int with_files, int sentences = 3) {
        WriteBookList(book, lessons);
        for (int n = 1; n <= with_files; ++n) {
            WriteLesson(book, n, StandardLesson(n, sentences));
            AddRecording(book, content::DecimalText(n) + u".mp3");
        }
    }
    std::u16string AddSound(std::u16string_view file_name) { return AddMedia({u"SETTING", u"Sound", file_name}, 0.2); }
    void WriteSettings(const BarFields& fields) const { Write({u"SETTING", u"mnset.dat"}, fields.Text()); }
    // The settings file's plain text as saved; empty when there is none.
    std::u16string SavedSettings() const {
        const text::LoadedDocument loaded = text::LoadDocument(At({u"SETTING", u"mnset.dat"}));
        return loaded.ok() ? loaded.document.text : std::u16string();
    }

    mini::Bar& Start() {
        bar = std::make_unique<mini::Bar>(host);
        bar->show();
        return *bar;
    }
    void Close() { bar->unload(); }

    // The sentence shown, as the bar holds it.
    int Sentence() const { return mini::CaptionNumber(bar->Label3); }
    int Lesson() const { return bar->List1.listIndex() + 1; }
    std::vector<testing::HeardStretch> Heard() { return host.fakeMedia().heard("WindowsMediaPlayer1"); }
    const testing::FakePlayer& Player() { return *host.fakeMedia().player("WindowsMediaPlayer1"); }

    text::testing::TempFolder folder;
    testing::TestHost host;
    std::unique_ptr<mini::Bar> bar;
};

}  // namespace mini_test
