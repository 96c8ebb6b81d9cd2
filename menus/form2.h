#pragma once
// Form2: the menu holder of the trainer as designed. A window that is never shown; its seven top
// menus, one per page with settings, serve only as pop-up menus, which the pages open from their
// settings buttons (a pop-up shows the items under a top menu, not the top menu's caption). The
// check marks and captions of its items are its only state: they show the values chosen, and the
// four fill-in hint marks are those switches' only store.
//
// It has no behaviour: settings_menus.h holds what its items do, and start-up, the fill-in page and
// the translation page read and set the marks by these names.
#include <array>

#include "menus/item_values.h"
#include "platform/forms/form.h"
#include "window/shared_state.h"

namespace platform {
class Host;
}

namespace menus {

// The five pages that read by themselves, each with a read-count and a pause group.
inline constexpr std::array<int, 5> kRepeatModes{trainer::AllWordMode, trainer::SenMode, trainer::WriteWordMode,
                                                 trainer::PenMode, trainer::ClickWordMode};

// The read-count and pause items of one of those pages.
struct RepeatItems {
    std::array<forms::Menu*, kReadCounts.size()> ModeRead{};  // "<page>ModeRead0" to "<page>ModeRead7"
    std::array<forms::Menu*, kPausesMs.size()> ReadTime{};    // "<page>ReadTime0" to "<page>ReadTime8"
};

class Form2 : public forms::Form {
public:
    explicit Form2(platform::Host& host);

    // The groups of the page of `mode`: full text, sentence study, dictation test, free spelling or
    // sentence recall. Any other mode has none: std::logic_error.
    const RepeatItems& Repeats(int mode) const;

private:
    bool built_;

public:
    // --- the top menus, in the holder's order ---
    forms::Menu& YL;                  // "英汉互译设置": translation
    forms::Menu& WriteSet;            // "听写测试设置": dictation test
    forms::Menu& ClickSet;            // "句子回想设置": sentence recall
    forms::Menu& SenModeSet;          // "句子浏览设置": sentence study
    forms::Menu& AllModeSet;          // "全文模式设置": full text
    forms::Menu& PenModeSet;          // "自由拼写设置": free spelling
    forms::Menu& CurrentWordModeSet;  // "单词填空设置": fill-in

    // --- the items, menu by menu ---
    std::array<forms::Menu*, kCoverModes.size()> RS;  // RS1-RS3: cover modes 1 to 3

    forms::Menu& WordMode1;  // dictation test's menu: "自由拼写模式"
    forms::Menu& WordMode2;  // "听写测试模式"
    std::array<forms::Menu*, kPassMarks.size()> PassMarks;  // WriteSet1-WriteSet5: 100 to 60 points
    forms::Menu& WriteSet6;       // "查看评分标准"
    forms::Menu& LookResults;     // "查看听写成绩"
    forms::Menu& SenSetChinese;   // the dictation test's Chinese line

    forms::Menu& ClickSetChinese;  // sentence recall's Chinese line

    forms::Menu& SenModeChinese;  // sentence study's Chinese line, note box and placeholder
    forms::Menu& SetPlayMode1;    // "手动进入下一句"
    forms::Menu& SetPlayMode2;    // "自动进入下一句"

    forms::Menu& SetKeyWord;    // "添加/取消重点词汇"
    forms::Menu& KeyWordColor;  // "设置重点词汇颜色"

    forms::Menu& PenMode1;  // free spelling's menu: "自由拼写模式"
    forms::Menu& PenMode2;  // "听写测试模式"

    forms::Menu& CurrentWordChinese;  // "提示词义"
    forms::Menu& CurrentWordRead;     // "提示读音"
    forms::Menu& CurrentWordPron;     // "提示音标"
    forms::Menu& CurrentWordEnglish;  // "提示单词"

private:
    std::array<RepeatItems, kRepeatModes.size()> repeats_;
};

}  // namespace menus
