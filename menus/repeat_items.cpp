// The read-count and pause groups of the five pages that read by themselves.
#include <stdexcept>
#include <string>

#include "menus/settings_menus.h"

namespace menus {

namespace {

// Where a page's two values live in the main window.
struct RepeatValues {
    int mode;
    int trainer::SharedState::*count;
    // Returns the window's own timer by reference, so an interval set through it takes effect on
    // that timer; the lambdas below capture nothing, which lets them convert to this plain
    // function pointer.
    forms::Timer& (*pause)(trainer::Form1&);
};
constexpr RepeatValues kRepeatValues[] = {
    {trainer::AllWordMode, &trainer::SharedState::AllReadCount, [](trainer::Form1& w) -> forms::Timer& { return w.Timer5; }},
    {trainer::SenMode, &trainer::SharedState::SenReadCount, [](trainer::Form1& w) -> forms::Timer& { return w.Timer3; }},
    {trainer::WriteWordMode, &trainer::SharedState::WriteReadCount,
     [](trainer::Form1& w) -> forms::Timer& { return w.Timer4; }},
    {trainer::PenMode, &trainer::SharedState::PenReadCount, [](trainer::Form1& w) -> forms::Timer& { return w.Timer7; }},
    {trainer::ClickWordMode, &trainer::SharedState::ClickReadCount,
     [](trainer::Form1& w) -> forms::Timer& { return w.Timer6; }},
};

// Callers must pass a mode of the table above; another mode throws before any value or mark has
// changed.
const RepeatValues& ValuesOf(int mode) {
    for (const RepeatValues& v : kRepeatValues)
        if (v.mode == mode) return v;
    throw std::logic_error("the page of mode " + std::to_string(mode) + " does not repeat");
}

}  // namespace

void MarkOnly(std::span<forms::Menu* const> group, std::optional<std::size_t> k) {
    // An empty optional equals no index, so nullopt unchecks the whole group; k = 2 checks the
    // third item and unchecks the rest.
    for (std::size_t i = 0; i < group.size(); ++i) group[i]->setChecked(k == i);
}

void SettingsMenus::ModeRead_Click(int mode, std::size_t k) {
    // k = 5 stores 8. A place past the list makes at() throw before the store, so count and mark
    // stay in step.
    w.*ValuesOf(mode).count = kReadCounts.at(k);
    MarkOnly(m.Repeats(mode).ModeRead, k);
}

void SettingsMenus::ReadTime_Click(int mode, std::size_t k) {
    ValuesOf(mode).pause(w).setInterval(kPausesMs.at(k));
    MarkOnly(m.Repeats(mode).ReadTime, k);
}

void SettingsMenus::MarkRepeats() {
    for (const RepeatValues& v : kRepeatValues) {
        const RepeatItems& items = m.Repeats(v.mode);
        MarkOnly(items.ModeRead, ItemOfValue(kReadCounts, w.*v.count));
        // The timer's interval is the only record of the pause: 5000 marks item 4, while 4000 is
        // in no list place and clears the group.
        MarkOnly(items.ReadTime, ItemOfValue(kPausesMs, static_cast<double>(v.pause(w).interval())));
    }
}

}  // namespace menus
