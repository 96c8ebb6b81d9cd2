/*
 * Fills a map from item name to caption and check mark in the constructor; after that no item is
 * added or removed. Readers and setters share one lookup, so a misspelt name throws instead of
 * creating an entry.
 */
#include "window/menu_marks.h"

#include <stdexcept>

namespace trainer {

MenuMarks::MenuMarks() {
    for (std::string_view family : kReadCountFamilies)
        for (std::size_t k = 0; k < std::size(kReadCountCaptions); ++k)
            add(Item(family, k), std::u16string(kReadCountCaptions[k]), true);
    // The condition is false for one name alone, ClickReadTime0; ClickReadTime1 and SenReadTime0
    // start checked.
    for (std::string_view family : kPauseFamilies)
        for (std::size_t k = 0; k < std::size(kPauseCaptions); ++k)
            add(Item(family, k), std::u16string(kPauseCaptions[k]), family != "ClickReadTime" || k != 0);
    add("SetPlayMode1", u"手动进入下一句", true);
    add("SetPlayMode2", u"自动进入下一句", true);
    const std::u16string_view pass_marks[] = {u"100分", u"90分", u"80分", u"70分", u"60分"};
    // These items count from 1, hence k + 1: k = 0 gives WriteSet1 with 100分, k = 4 gives
    // WriteSet5 with 60分.
    for (std::size_t k = 0; k < std::size(pass_marks); ++k) add(Item("WriteSet", k + 1), std::u16string(pass_marks[k]), true);
    add("RS1", u"点出中文", true);
    add("RS2", u"点出英文", true);
    add("RS3", u"点出中文和英文", true);
    for (const char* item : {"SenModeChinese", "ClickSetChinese", "SenSetChinese"}) add(item, u"显示中文", false);
    add("WordMode1", u"自由拼写模式", true);
    add("WordMode2", u"听写测试模式", true);
    add("PenMode1", u"自由拼写模式", true);
    add("PenMode2", u"听写测试模式", true);
    add("CurrentWordChinese", u"提示词义", true);
    add("CurrentWordPron", u"提示音标", true);
    add("CurrentWordEnglish", u"提示单词", true);
    add("CurrentWordRead", u"提示读音", true);
}

void MenuMarks::add(std::string name, std::u16string caption, bool checked) {
    // emplace keeps the first entry, so adding a name twice would silently drop the second caption
    // and mark.
    marks_.emplace(std::move(name), Mark{std::move(caption), checked});
}

std::string MenuMarks::Item(std::string_view family, std::size_t k) { return std::string(family) + std::to_string(k); }

const MenuMarks::Mark& MenuMarks::mark(std::string_view item) const {
    const auto it = marks_.find(item);
    if (it == marks_.end()) throw std::logic_error("the menu holder has no item " + std::string(item));
    return it->second;
}

MenuMarks::Mark& MenuMarks::mark(std::string_view item) {
    // Reuses the const lookup and its throw; casting const away is allowed because this overload
    // runs on a non-const object.
    return const_cast<Mark&>(static_cast<const MenuMarks&>(*this).mark(item));
}

bool MenuMarks::checked(std::string_view item) const { return mark(item).checked; }
// Changes this one mark only: checking an item leaves its siblings checked, so the caller must
// clear them.
void MenuMarks::setChecked(std::string_view item, bool on) { mark(item).checked = on; }
const std::u16string& MenuMarks::caption(std::string_view item) const { return mark(item).caption; }
void MenuMarks::setCaption(std::string_view item, std::u16string caption) { mark(item).caption = std::move(caption); }

}  // namespace trainer
