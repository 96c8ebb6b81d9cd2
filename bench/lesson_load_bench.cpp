// Loading a 200-sentence lesson headless: reading and parsing it and building its rows on every page
// (the whole of LoadLesson with the later pages' hooks empty), beside the floor it is measured
// against: reading and decoding the same file alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "engine/hooks.h"
#include "engine/lesson_engine.h"
#include "platform/testing/test_host.h"
#include "platform/text/document.h"
#include "platform/text/substr.h"
#include "window/form1.h"

namespace {

constexpr int kSentences = 200;
constexpr int kLessonNode = 81;  // lesson 1 of "英语900句"
constexpr std::u16string_view kBook = u"英语900句";

// A lesson as learners meet it: a dozen pieces a sentence with word keys, a key word, Chinese,
// times, now and then a note and a dictation mark.
std::u16string LessonText() {
    std::u16string text = u"*";
    for (int i = 0; i < kSentences; ++i) {
        const std::u16string n = text::FromUtf8(std::to_string(i));
        text += u"^Good$good$^ ^morning$morning$◆^, ^how$how$^ ^are$are$^ ^you$you$^ ^doing$doing$^ ^this$this$^ "
                u"^fine$fine$^ ^day$day$^?^#早上好，你今天过得好吗？#" +
                n + u".25#" + n + u".75#" + (i % 5 == 0 ? u"注意 morning 的发音" : u"") + u"#" +
                (i % 3 == 0 ? u"1" : u"") + u"#*";
    }
    return text;
}

// An app folder holding the lesson, laid out once for the run and removed at exit.
struct AppFolder {
    AppFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sorvane-load-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        root = pattern;
        lesson = root / "Book" / text::ToUtf8(kBook) / "1.dat";
        std::filesystem::create_directories(lesson.parent_path());
        if (!text::SaveDocument(lesson, LessonText()).ok()) throw std::runtime_error("cannot write the lesson");
    }
    ~AppFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path root;
    std::filesystem::path lesson;
};

const AppFolder& Folder() {
    static const AppFolder folder;
    return folder;
}

void BM_LoadLesson200(benchmark::State& state) {
    testing::TestHost host(Folder().root);
    trainer::Form1 w(host);
    engine::EngineHooks hooks;
    engine::LessonEngine engine(w, hooks);
    w.LessonNodeIndex = kLessonNode;
    engine.GetBookAndLesson();
    for (auto _ : state) {
        w.StartSenIndex = 1;
        engine.LoadLesson();  // each load also removes the rows of the one before, as a tree click does
        // The real host takes the changed controls after every event; so does the run.
        benchmark::DoNotOptimize(w.takeChanged());
    }
    if (w.SenCountLabel != text::FromUtf8(std::to_string(kSentences))) state.SkipWithError("the lesson was refused");
    state.counters["labels"] = w.AllWordTextLabel.count();
}
BENCHMARK(BM_LoadLesson200)->Unit(benchmark::kMillisecond);

void BM_ReadAndDecode200(benchmark::State& state) {
    const std::filesystem::path& path = Folder().lesson;
    for (auto _ : state) {
        text::LoadedDocument loaded = text::LoadDocument(path);
        benchmark::DoNotOptimize(loaded.document.text.data());
    }
}
BENCHMARK(BM_ReadAndDecode200)->Unit(benchmark::kMillisecond);

}  // namespace
