// Reading a 1 MB RTF lesson file to its text, beside the floor it is measured against: reading the
// same bytes and converting them with iconv as if they were plain code page 936 text.
#include <benchmark/benchmark.h>

#include <iconv.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/text/document.h"
#include "platform/text/rtf_writer.h"
#include "platform/text/substr.h"

namespace {

constexpr std::size_t kLessonFileBytes = 1024 * 1024;

// A lesson as the system saves one: records of English word pieces, Chinese, times and notes.
std::u16string LessonText(std::size_t rtf_bytes) {
    std::u16string text = u"*";
    for (int i = 0; text.size() * 3 < rtf_bytes; ++i) {
        const std::u16string n = text::FromUtf8(std::to_string(i));
        text += u"^Good$good$^ ^morning$morning$◆^, ^how$how$^ ^are$are$^ ^you$you$^?^#早上好，你今天好吗？#" + n +
                u".25#" + n + u".75#注意 morning 的发音\r\n[ɡʊd ˈmɔːnɪŋ]#1#*";
    }
    return text;
}

// The lesson file, written once for the run and removed at exit.
const std::filesystem::path& LessonFile() {
    static const struct File {
        File() {
            path = std::filesystem::temp_directory_path() / ("sorvane-bench-" + std::to_string(::getpid()) + ".dat");
            const std::string rtf = text::WriteRtf(LessonText(kLessonFileBytes));
            std::ofstream(path, std::ios::binary).write(rtf.data(), static_cast<std::streamsize>(rtf.size()));
        }
        ~File() { std::filesystem::remove(path); }
        std::filesystem::path path;
    } file;
    return file.path;
}

void BM_LoadRtfLesson(benchmark::State& state) {
    const auto& path = LessonFile();
    for (auto _ : state) {
        text::LoadedDocument loaded = text::LoadDocument(path);
        if (!loaded.ok()) state.SkipWithError(loaded.status.reason.c_str());
        benchmark::DoNotOptimize(loaded.document.text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(path)));
}
BENCHMARK(BM_LoadRtfLesson)->Unit(benchmark::kMillisecond);

void BM_ReadAndIconvSameBytes(benchmark::State& state) {
    const auto& path = LessonFile();
    const char* utf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
    iconv_t cd = iconv_open(utf16, "GBK");
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes(std::filesystem::file_size(path), '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::u16string out(bytes.size(), u'\0');
        char* src = bytes.data();
        std::size_t src_left = bytes.size();
        char* dst = reinterpret_cast<char*>(out.data());
        std::size_t dst_left = out.size() * sizeof(char16_t);
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &src, &src_left, &dst, &dst_left) == static_cast<std::size_t>(-1)) state.SkipWithError("iconv");
        benchmark::DoNotOptimize(out.data());
    }
    iconv_close(cd);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(path)));
}
BENCHMARK(BM_ReadAndIconvSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace
