#pragma once
// A trainer window with its lesson engine on a temporary app folder, and helpers that lay out the
// content a lesson load reads: lesson files, book lists, results files and recordings.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/hooks.h"
#include "engine/lesson_engine.h"
#include "platform/testing/test_host.h"
#include "platform/text/document.h"
#include "platform/text/substr.h"
#include "text/files.h"
#include "window/form1.h"

namespace engine_test {

inline constexpr std::u16string_view kPlainBook = u"英语900句";        // volume 70, nodes 81..140
inline constexpr std::u16string_view kVideoBook = u"走遍美国";         // nodes 2..79
inline constexpr std::u16string_view kProseBook = u"新概念英语第二册";  // nodes 1317..1412

// Three sentences: a key word, an empty piece, a done flag, a Tail holding a further "#".
inline constexpr std::u16string_view kThreeSentences =
    u"*^Good$good$^ ^morning$morning$◆^.^#早上好#0.8#2.35###"
    u"*^^Hi$hi$^#你好#2.5#3.5##1#"
    u"*^It's$it's$^ ^12$twelve$◆^#十二点#3.5#12.5#a note#1#tail#x#*";

inline constexpr std::u16string_view kOneSentence = u"*^Yes$yes$^#是#0#1###*";

// A book list of `count` titles: stem 1, stem 2, ...
inline std::u16string BookListOf(int count, std::u16string_view stem) {
    std::u16string list = u"^";
    for (int i = 1; i <= count; ++i) list += std::u16string(stem) + text::FromUtf8(std::to_string(i)) + u"^";
    return list;
}

class LessonApp {
public:
    LessonApp() : host(folder.path()), w(host), engine(w, hooks) {}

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

    void WriteLesson(std::u16string_view book, int lesson, std::u16string_view content) const {
        Write({u"Book", book, text::FromUtf8(std::to_string(lesson) + ".dat")}, content);
    }
    void WriteBookList(std::u16string_view book, std::u16string_view content) const {
        Write({u"SETTING", u"BookList", std::u16string(book) + u".dat"}, content);
    }
    void WriteResults(std::u16string_view book, std::u16string_view content) const {
        Write({u"SETTING", u"Results", std::u16string(book) + u".dat"}, content);
    }

    // A recording the fake players can open; returns the URL the engine gives them.
    std::u16string AddRecording(std::u16string_view book, std::u16string_view file_name, bool video = false) {
        const std::filesystem::path p = At({u"Sound", book, file_name});
        std::filesystem::create_directories(p.parent_path());
        text::testing::WriteBytes(p, "media");
        const std::u16string url = text::FromUtf8(p.string());
        host.fakeMedia().addMedia(url, testing::FakeMediaFile{.length_s = 600, .has_video = video});
        return url;
    }

    // The tree with the lessons of `book` titled "Unit 1", "Unit 2", ...; the other books' lists are
    // missing, which gives one notice.
    void BuildTree(std::u16string_view book, int lesson_count) {
        WriteBookList(book, BookListOf(lesson_count, u"Unit "));
        engine.BuildLessonTree();
    }

    // Opens a lesson as start-up does: the node mapped, the load run at sentence `start`.
    void Open(int node_index, int start = 1) {
        w.LessonNodeIndex = node_index;
        engine.GetBookAndLesson();
        w.StartSenIndex = start;
        engine.LoadLesson();
    }

    text::testing::TempFolder folder;
    testing::TestHost host;
    trainer::Form1 w;
    engine::EngineHooks hooks;
    engine::LessonEngine engine;
};

}  // namespace engine_test
