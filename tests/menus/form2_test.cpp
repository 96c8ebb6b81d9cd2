// The menu holder's tree and the settings buttons that open it.
#include "menus/form2.h"

#include <gtest/gtest.h>

#include <string>

#include "menus_app.h"
#include "platform/testing/test_host.h"
#include "platform/text/substr.h"
#include "support/printers.h"

namespace menus_test {
namespace {

// One line per menu, indented by depth: name, caption, "(radio)" for a group; the items of the
// read-count and pause groups only counted.
void Outline(const forms::Menu& menu, int depth, std::string& out) {
    // Two spaces per level, so a menu at depth 2 such as WordMode1 starts after four. The caption
    // is converted to UTF-8 to compare with the plain literals below.
    out += std::string(2 * static_cast<std::size_t>(depth), ' ') + menu.name() + " " + text::ToUtf8(menu.caption());
    if (menu.radioGroup()) out += " (radio)";
    const auto items = menu.items();
    // Recognised by caption, not by name: five menus hold such a pair under different names but
    // with the same two captions. A changed caption would list the items in full and alter the
    // outline.
    const bool repeat_group = menu.caption() == u"朗读次数" || menu.caption() == u"间隔时间";
    if (repeat_group) out += " [" + std::to_string(items.size()) + "]";
    out += "\n";
    // Goes depth first in item order, so each submenu's lines follow its parent directly; a menu
    // without items ends the recursion.
    if (!repeat_group)
        for (const forms::Menu* item : items) Outline(*item, depth + 1, out);
}

TEST(Form2, HoldsTheSevenTopMenusInTheirOrder) {
    testing::TestHost host;
    menus::Form2 holder(host);
    std::string outline;
    // All seven trees go into one string, so a single comparison covers them.
    for (const forms::Menu* top : {&holder.YL, &holder.WriteSet, &holder.ClickSet, &holder.SenModeSet,
                                   &holder.AllModeSet, &holder.PenModeSet, &holder.CurrentWordModeSet})
        Outline(*top, 0, outline);
    // Names, captions, nesting, item order and radio groups are all fixed here, so adding, moving
    // or renaming a menu means changing this text. Lines whose caption is "-" are separators,
    // which have names of their own. In the read-count and pause groups only the number of items
    // is checked, 8 and 9.
    EXPECT_EQ(outline,
              "YL 英汉互译设置 (radio)\n"
              "  RS1 点出中文\n"
              "  RS2 点出英文\n"
              "  RS3 点出中文和英文\n"
              "WriteSet 听写测试设置\n"
              "  ModeSelect 选择听写模式 (radio)\n"
              "    WordMode1 自由拼写模式\n"
              "    WordMode2 听写测试模式\n"
              "  ms7 -\n"
              "  WriteSet0 设置过关分数 (radio)\n"
              "    WriteSet5 60分\n"
              "    WriteSet4 70分\n"
              "    WriteSet3 80分\n"
              "    WriteSet2 90分\n"
              "    WriteSet1 100分\n"
              "  WriteSet6 查看评分标准\n"
              "  LookResults 查看听写成绩\n"
              "  ms1 -\n"
              "  SenSetChinese 显示中文\n"
              "  ms2 -\n"
              "  WriteModeRead 朗读次数 (radio) [8]\n"
              "  WriteReadTime 间隔时间 (radio) [9]\n"
              "ClickSet 句子回想设置\n"
              "  ClickSetChinese 显示中文\n"
              "  ms5 -\n"
              "  ClickModeRead 朗读次数 (radio) [8]\n"
              "  ClickReadTime 间隔时间 (radio) [9]\n"
              "SenModeSet 句子浏览设置\n"
              "  SenModeChinese 显示中文\n"
              "  ms3 -\n"
              "  SenModeRead 朗读次数 (radio) [8]\n"
              "  SenReadTime 间隔时间 (radio) [9]\n"
              "  ms4 -\n"
              "  SetPlayMode 播放模式 (radio)\n"
              "    SetPlayMode1 手动进入下一句\n"
              "    SetPlayMode2 自动进入下一句\n"
              "AllModeSet 全文模式设置\n"
              "  SetKeyWord 添加/取消重点词汇\n"
              "  KeyWordColor 设置重点词汇颜色\n"
              "  ms6 -\n"
              "  AllModeRead 朗读次数 (radio) [8]\n"
              "  AllReadTime 间隔时间 (radio) [9]\n"
              "PenModeSet 自由拼写设置\n"
              "  ModeSelect2 选择听写模式 (radio)\n"
              "    PenMode1 自由拼写模式\n"
              "    PenMode2 听写测试模式\n"
              "  ms8 -\n"
              "  PenModeRead 朗读次数 (radio) [8]\n"
              "  PenReadTime 间隔时间 (radio) [9]\n"
              "CurrentWordModeSet 单词填空设置\n"
              "  CurrentWordChinese 提示词义\n"
              "  CurrentWordRead 提示读音\n"
              "  CurrentWordPron 提示音标\n"
              "  CurrentWordEnglish 提示单词\n");
    EXPECT_EQ(holder.caption(), u"Form2");
    // Building the holder does not show it; it serves as a container for menus that are popped up
    // elsewhere.
    EXPECT_FALSE(holder.visible());
}

// Pairs a trainer mode with the name of the top menu its settings button must pop up.
struct OpenerCase {
    const char* name;
    int mode;
    const char* top_menu;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OpenerCase; failures then print the row's name instead of raw bytes.
void PrintTo(const OpenerCase& c, std::ostream* os) { *os << c.name; }

class OpenerTest : public ::testing::TestWithParam<OpenerCase> {};

TEST_P(OpenerTest, SettingsButtonOpensItsPagesMenu) {
    const OpenerCase& c = GetParam();
    MenusApp app(c.mode);
    app.Choose("");  // dismissed: nothing runs
    // Has to be an ASSERT: back() on an empty list is undefined, so the test must stop here if
    // nothing popped up.
    ASSERT_FALSE(app.host.popups().empty());
    EXPECT_EQ(app.host.popups().back().menu, c.top_menu);
    // An empty choice records the dismissal, and the absence of message boxes below shows that the
    // button itself raised none.
    EXPECT_EQ(app.host.popups().back().chosen, "");
    EXPECT_TRUE(app.host.messageBoxes().empty());
}

// Seven modes map to the seven top menus, each used once, so a new page with its own menu needs a
// row here. The row names become part of the test names, so they must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pages, OpenerTest,
                         ::testing::Values(OpenerCase{"full_text", trainer::AllWordMode, "AllModeSet"},
                                           OpenerCase{"sentence_study", trainer::SenMode, "SenModeSet"},
                                           OpenerCase{"translation", trainer::TextMode, "YL"},
                                           OpenerCase{"dictation_test", trainer::WriteWordMode, "WriteSet"},
                                           OpenerCase{"free_spelling", trainer::PenMode, "PenModeSet"},
                                           OpenerCase{"sentence_recall", trainer::ClickWordMode, "ClickSet"},
                                           OpenerCase{"fill_in", trainer::CurrentWordMode, "CurrentWordModeSet"}),
                         [](const auto& row) { return std::string(row.param.name); });

// Loaded and visible are separate states: the holder stays loaded but hidden while the program
// runs, and the exit button unloads it. The app object outlives that click, so the holder can
// still be asked afterwards.
TEST(Form2, LoadedFromStartUpUntilShutDown) {
    MenusApp app;
    EXPECT_TRUE(app.holder().loaded());
    EXPECT_FALSE(app.holder().visible());
    app.host.click(app.w.ExitCommand);
    EXPECT_FALSE(app.holder().loaded());
}

}  // namespace
}  // namespace menus_test
