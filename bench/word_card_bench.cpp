// The word card on a 20 MB dictionary: a lookup that goes through the suffix rules ("babies" finds
// "baby", the dictionary's last entry, at the fourth search), beside the same searches made by
// scanning the text from its start, and the one-off cost of indexing the text at the first lookup.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/hooks.h"
#include "engine/lesson_engine.h"
#include "platform/testing/test_host.h"
#include "platform/text/substr.h"
#include "window/form1.h"

namespace {

constexpr std::size_t kDictionaryChars = 20'000'000;

// Made-up headwords ("zz" and letters, so no suffix candidate of "babies" is one of them) with phonetics and a meaning of the length real entries have, then "baby".
const std::u16string& Dictionary() {
    static const std::u16string text = [] {
        std::u16string t;
        t.reserve(kDictionaryChars + 64);
        for (int i = 0; t.size() < kDictionaryChars; ++i) {
            std::u16string word;
            for (int n = i;; n /= 26) {
                word += static_cast<char16_t>(u'a' + n % 26);
                if (n < 26) break;
            }
            t += u"$zz" + word + u"[ˈwɜːd]n. 单词；词语；消息；诺言 v. 用词语表达；措辞";
        }
        t += u"$baby[ˈbeɪbi]n. 婴儿$";
        return t;
    }();
    return text;
}

void BM_WordCardThroughSuffixRules(benchmark::State& state) {
    testing::TestHost host(std::filesystem::temp_directory_path());
    trainer::Form1 w(host);
    engine::EngineHooks hooks;
    engine::LessonEngine engine(w, hooks);
    w.WordLibText = Dictionary();
    w.LookupWord = u"babies";
    engine.ShowWordCard();  // the first lookup indexes the text; BM_IndexAtFirstLookup times that
    for (auto _ : state) engine.ShowWordCard();
    if (w.WordEnglishTextLabel.caption() != u"baby") state.SkipWithError("baby was not found");
}
BENCHMARK(BM_WordCardThroughSuffixRules)->Unit(benchmark::kMicrosecond);

// The floor of the old way: the four searches of that lookup, each a scan from the text's start.
void BM_SameSearchesByScanning(benchmark::State& state) {
    const content::WordLibrary lib{Dictionary()};
    for (auto _ : state)
        for (const std::u16string_view word : {u"babies", u"babie", u"babi", u"baby"})
            benchmark::DoNotOptimize(lib.findByScan(word));
}
BENCHMARK(BM_SameSearchesByScanning)->Unit(benchmark::kMillisecond);

void BM_IndexAtFirstLookup(benchmark::State& state) {
    content::WordLibrary lib;
    for (auto _ : state) {
        state.PauseTiming();
        lib = Dictionary();
        state.ResumeTiming();
        benchmark::DoNotOptimize(lib.find(u"baby"));
    }
}
BENCHMARK(BM_IndexAtFirstLookup)->Unit(benchmark::kMillisecond);

}  // namespace
