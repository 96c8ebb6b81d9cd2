// Loading and unloading the elements of a label array, as a lesson's rows are made and removed:
// each element loaded, brought to the front and taken by the host's re-sync, then all unloaded from
// the highest index down. The 1,000-element run is the baseline: while every step is O(1) the time
// per element stays the same at 8,000.
#include <benchmark/benchmark.h>

#include "platform/forms/form.h"
#include "platform/testing/test_host.h"

namespace {

void BM_LabelArrayLoadUnload(benchmark::State& state) {
    const int elements = static_cast<int>(state.range(0));
    testing::TestHost host;
    forms::Form form(host, "Form1");
    auto& page = form.add<forms::PictureBox>("MainPicture");
    form.add<forms::TextBox>("TypingBox", &page);  // a windowed layer beside the labels
    form.addElement<forms::Label>("AllWordTextLabel", 0, &page).setCaption(u"word");
    auto& words = form.array<forms::Label>("AllWordTextLabel");
    form.show();
    form.takeChanged();

    for (auto _ : state) {
        for (int i = 1; i <= elements; ++i) words.load(i).bringToFront();
        benchmark::DoNotOptimize(form.takeChanged());
        for (int i = elements; i >= 1; --i) words.unload(i);
        benchmark::DoNotOptimize(form.takeChanged());
    }
    if (page.lightweightChildren().size() != 1) state.SkipWithError("elements were left behind");
    state.counters["per_element"] =
        benchmark::Counter(elements, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LabelArrayLoadUnload)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
