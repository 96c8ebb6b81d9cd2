/*
 * Builds a hidden form that holds only menus, then looks each menu up by name and keeps a
 * reference or pointer to it. The rows come from two sources: a constant table for the fixed
 * menus, and a generated list for the numbered read-count and pause items, which hang under
 * submenus of that table. Names tie everything together, since the table, the generated rows and
 * the lookups must spell them alike. Building has to finish before the first lookup, and the order
 * of the members in the class ensures it.
 */
#include "menus/form2.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace menus {

using forms::Design;
using forms::Kind;

namespace {

// A menu row: a top menu (no parent), a submenu, an item or a separator ("-"). Items of the groups
// that hold values are marked as designed; start-up sets their marks from the settings.
constexpr Design Item(std::string_view name, std::string_view parent, std::u16string_view caption,
                      bool checked = false) {
    // An empty parent makes the row a top menu.
    return {.kind = Kind::Menu, .name = name, .container = parent, .caption = caption, .checked = checked};
}
// The row is a submenu whose items form one radio group; the items are separate rows that give
// this name as their parent.
constexpr Design Group(std::string_view name, std::string_view parent, std::u16string_view caption) {
    return {.kind = Kind::Menu, .name = name, .container = parent, .caption = caption, .radioGroup = true};
}
constexpr Design Separator(std::string_view name, std::string_view parent) { return Item(name, parent, u"-"); }

// The tree in display order, the read-count and pause groups without their items, which
// ExpandRepeatGroups adds from the value lists.
constexpr Design kDesign[] = {
    {.kind = Kind::Menu, .name = "YL", .caption = u"英汉互译设置", .radioGroup = true},
    Item("RS1", "YL", u"点出中文", true),
    Item("RS2", "YL", u"点出英文", true),
    Item("RS3", "YL", u"点出中文和英文", true),

    Item("WriteSet", "", u"听写测试设置"),
    Group("ModeSelect", "WriteSet", u"选择听写模式"),
    Item("WordMode1", "ModeSelect", u"自由拼写模式", true),
    Item("WordMode2", "ModeSelect", u"听写测试模式", true),
    Separator("ms7", "WriteSet"),
    Group("WriteSet0", "WriteSet", u"设置过关分数"),
    Item("WriteSet5", "WriteSet0", u"60分", true),
    Item("WriteSet4", "WriteSet0", u"70分", true),
    Item("WriteSet3", "WriteSet0", u"80分", true),
    Item("WriteSet2", "WriteSet0", u"90分", true),
    Item("WriteSet1", "WriteSet0", u"100分", true),
    Item("WriteSet6", "WriteSet", u"查看评分标准"),
    Item("LookResults", "WriteSet", u"查看听写成绩"),
    Separator("ms1", "WriteSet"),
    Item("SenSetChinese", "WriteSet", u"显示中文"),
    Separator("ms2", "WriteSet"),
    Group("WriteModeRead", "WriteSet", u"朗读次数"),
    Group("WriteReadTime", "WriteSet", u"间隔时间"),

    Item("ClickSet", "", u"句子回想设置"),
    Item("ClickSetChinese", "ClickSet", u"显示中文"),
    Separator("ms5", "ClickSet"),
    Group("ClickModeRead", "ClickSet", u"朗读次数"),
    Group("ClickReadTime", "ClickSet", u"间隔时间"),

    Item("SenModeSet", "", u"句子浏览设置"),
    Item("SenModeChinese", "SenModeSet", u"显示中文"),
    Separator("ms3", "SenModeSet"),
    Group("SenModeRead", "SenModeSet", u"朗读次数"),
    Group("SenReadTime", "SenModeSet", u"间隔时间"),
    Separator("ms4", "SenModeSet"),
    Group("SetPlayMode", "SenModeSet", u"播放模式"),
    Item("SetPlayMode1", "SetPlayMode", u"手动进入下一句", true),
    Item("SetPlayMode2", "SetPlayMode", u"自动进入下一句", true),

    Item("AllModeSet", "", u"全文模式设置"),
    Item("SetKeyWord", "AllModeSet", u"添加/取消重点词汇"),
    Item("KeyWordColor", "AllModeSet", u"设置重点词汇颜色"),
    Separator("ms6", "AllModeSet"),
    Group("AllModeRead", "AllModeSet", u"朗读次数"),
    Group("AllReadTime", "AllModeSet", u"间隔时间"),

    Item("PenModeSet", "", u"自由拼写设置"),
    Group("ModeSelect2", "PenModeSet", u"选择听写模式"),
    Item("PenMode1", "ModeSelect2", u"自由拼写模式", true),
    Item("PenMode2", "ModeSelect2", u"听写测试模式", true),
    Separator("ms8", "PenModeSet"),
    Group("PenModeRead", "PenModeSet", u"朗读次数"),
    Group("PenReadTime", "PenModeSet", u"间隔时间"),

    Item("CurrentWordModeSet", "", u"单词填空设置"),
    Item("CurrentWordChinese", "CurrentWordModeSet", u"提示词义", true),
    Item("CurrentWordRead", "CurrentWordModeSet", u"提示读音", true),
    Item("CurrentWordPron", "CurrentWordModeSet", u"提示音标", true),
    Item("CurrentWordEnglish", "CurrentWordModeSet", u"提示单词", true),
};

// The names of the two group submenus of each page of kRepeatModes, in its order; the items are the
// submenu's name followed by their place.
struct RepeatGroupNames {
    // Each name serves twice: as the parent of the generated items and as the prefix of their
    // names.
    std::string_view read_counts;
    std::string_view pauses;
};
// Row p must belong to the page at kRepeatModes[p], because the constructor fills and Repeats
// reads by that shared index. Two rows swapped would still compile and hand one page another
// page's items. This is not the order in which the menus are displayed. A mode added to
// kRepeatModes needs a row here too, as a missing one would compile as empty names.
constexpr RepeatGroupNames kRepeatGroups[kRepeatModes.size()] = {
    {"AllModeRead", "AllReadTime"},   {"SenModeRead", "SenReadTime"},   {"WriteModeRead", "WriteReadTime"},
    {"PenModeRead", "PenReadTime"},   {"ClickModeRead", "ClickReadTime"},
};

// The place is appended without padding or a separator: "SenReadTime" and 3 give "SenReadTime3".
std::string ItemName(std::string_view group, std::size_t k) { return std::string(group) + std::to_string(k); }

// The 85 items of the ten groups, made from the value lists' captions. As designed every one is
// marked but "ClickReadTime0".
void ExpandRepeatGroups(forms::Form& form) {
    // A deque leaves its elements where they are when it grows at the end. A vector could move the
    // strings, and the views already stored in the rows would dangle.
    std::deque<std::string> names;  // the rows' names point into it until build() has copied them
    std::vector<Design> rows;
    auto add = [&](std::string_view group, std::size_t k, std::u16string_view caption) {
        const std::string& name = names.emplace_back(ItemName(group, k));
        rows.push_back(Item(name, group, caption, name != "ClickReadTime0"));
    };
    // Each page adds 8 read counts and 9 pauses, so five pages give 5 × 17 = 85 rows. The
    // constructor looks the items up by the sizes of the value lists, so each caption list must be
    // at least as long as its value list.
    for (const RepeatGroupNames& g : kRepeatGroups) {
        for (std::size_t k = 0; k < kReadCountCaptions.size(); ++k) add(g.read_counts, k, kReadCountCaptions[k]);
        for (std::size_t k = 0; k < kPauseCaptions.size(); ++k) add(g.pauses, k, kPauseCaptions[k]);
    }
    form.build(rows);
}

// Returns a value only so that it can initialise a member, and so run before the menu references
// are bound. The fixed table goes first because the generated rows name its submenus as their
// parents.
bool Build(forms::Form& form) {
    form.setCaption(u"Form2");
    form.setVisible(false);
    form.build(kDesign);
    ExpandRepeatGroups(form);
    return true;
}

// Collects N items with consecutive numbers, starting at `first`. The group is only a name prefix,
// not necessarily the parent: "WriteSet" from 1 finds WriteSet1 to WriteSet5, which sit under
// WriteSet0. Pointers are used because an array cannot hold references.
template <std::size_t N>
std::array<forms::Menu*, N> Items(const forms::Form& form, std::string_view group, std::size_t first = 0) {
    std::array<forms::Menu*, N> items{};
    for (std::size_t k = 0; k < N; ++k) items[k] = &form.menu(ItemName(group, first + k));
    return items;
}

}  // namespace

// Members are initialised in the order the class declares them, so built_ must stay declared ahead
// of every menu member; otherwise the lookups would run before the menus exist. PassMarks follows
// the item numbers, so index 0 is the 100-point item and index 4 the 60-point one, the reverse of
// the displayed order.
Form2::Form2(platform::Host& host)
    : forms::Form(host, "Form2"),
      built_(Build(*this)),
      YL(menu("YL")),
      WriteSet(menu("WriteSet")),
      ClickSet(menu("ClickSet")),
      SenModeSet(menu("SenModeSet")),
      AllModeSet(menu("AllModeSet")),
      PenModeSet(menu("PenModeSet")),
      CurrentWordModeSet(menu("CurrentWordModeSet")),
      RS(Items<kCoverModes.size()>(*this, "RS", 1)),
      WordMode1(menu("WordMode1")),
      WordMode2(menu("WordMode2")),
      PassMarks(Items<kPassMarks.size()>(*this, "WriteSet", 1)),
      WriteSet6(menu("WriteSet6")),
      LookResults(menu("LookResults")),
      SenSetChinese(menu("SenSetChinese")),
      ClickSetChinese(menu("ClickSetChinese")),
      SenModeChinese(menu("SenModeChinese")),
      SetPlayMode1(menu("SetPlayMode1")),
      SetPlayMode2(menu("SetPlayMode2")),
      SetKeyWord(menu("SetKeyWord")),
      KeyWordColor(menu("KeyWordColor")),
      PenMode1(menu("PenMode1")),
      PenMode2(menu("PenMode2")),
      CurrentWordChinese(menu("CurrentWordChinese")),
      CurrentWordRead(menu("CurrentWordRead")),
      CurrentWordPron(menu("CurrentWordPron")),
      CurrentWordEnglish(menu("CurrentWordEnglish")) {
    // Filled here rather than in the initialiser list because the names depend on p; until then
    // the pointers are null.
    for (std::size_t p = 0; p < repeats_.size(); ++p) {
        repeats_[p].ModeRead = Items<kReadCounts.size()>(*this, kRepeatGroups[p].read_counts);
        repeats_[p].ReadTime = Items<kPausesMs.size()>(*this, kRepeatGroups[p].pauses);
    }
}

// Finds the page's index in kRepeatModes and returns the entry at the same index: SenMode is at 1,
// which holds SenModeRead0 to 7 and SenReadTime0 to 8. The reference points into this form and is
// valid only as long as the form lives.
const RepeatItems& Form2::Repeats(int mode) const {
    for (std::size_t p = 0; p < repeats_.size(); ++p)
        if (kRepeatModes[p] == mode) return repeats_[p];
    throw std::logic_error("the page of mode " + std::to_string(mode) + " has no read-count menu");
}

}  // namespace menus
