// The pages' switches: Chinese lines, play mode, dictation variant, pass mark, notices, results.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "menus_app.h"
#include "support/printers.h"

namespace menus_test {
namespace {

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// What a Chinese switch shows after start-up and after each of two clicks.
struct ChineseState {
    int value;
    bool shown;
};
struct ChineseCase {
    const char* name;
    int mode;
    std::string item;
    std::size_t field;
    std::u16string_view saved;
    std::vector<ChineseState> states;  // at start, after one click, after two
    std::function<int(frame::MainWindow&)> value;
    std::function<bool(frame::MainWindow&)> line_shown;
};
void PrintTo(const ChineseCase& c, std::ostream* os) { *os << c.name; }

class ChineseSwitchTest : public ::testing::TestWithParam<ChineseCase> {};

TEST_P(ChineseSwitchTest, TwoClicksFromTheSavedValue) {
    const ChineseCase& c = GetParam();
    MenusApp app(c.mode, SettingsFields().Set(c.field, c.saved));
    for (std::size_t click = 0; click < c.states.size(); ++click) {
        SCOPED_TRACE(click);
        if (click > 0) app.Choose(c.item);
        const ChineseState& s = c.states[click];
        EXPECT_EQ(c.value(app.w), s.value);
        EXPECT_EQ(c.line_shown(app.w), s.shown);
        EXPECT_EQ(app.holder().menu(c.item).caption(), s.shown ? u"隐藏中文" : u"显示中文");
        // A click shows or hides the empty-note placeholder with the line, whatever the note holds.
        if (click > 0 && c.mode == trainer::SenMode) {
            EXPECT_EQ(app.w.NoneNotePicture.visible(), s.shown);
        }
    }
}

int SenValue(frame::MainWindow& w) { return w.SenChineseCheck; }
bool SenShown(frame::MainWindow& w) {
    const bool shown = w.SenChineseLabel.visible();
    // The note box goes with the line, and the check picture shows the switch.
    EXPECT_EQ(w.SenNoteText.visible(), shown);
    EXPECT_TRUE(EndsWith(w.SenChineseCheckImage.picture(), shown ? "check_1.jpg" : "check_0.jpg"));
    return shown;
}
int RecallValue(frame::MainWindow& w) { return w.ClickChineseCheck; }
bool RecallShown(frame::MainWindow& w) { return w.ClickWordChineseLabel.visible(); }
int DictationValue(frame::MainWindow& w) { return w.WordChineseCheck; }
bool DictationShown(frame::MainWindow& w) { return w.WriteWordChineseLabel.visible(); }

INSTANTIATE_TEST_SUITE_P(
    Switches, ChineseSwitchTest,
    ::testing::Values(
        ChineseCase{"sentence_from_0", trainer::SenMode, "SenModeChinese", 20, u"0",
                    {{0, false}, {1, true}, {0, false}}, SenValue, SenShown},
        ChineseCase{"sentence_from_1", trainer::SenMode, "SenModeChinese", 20, u"1",
                    {{1, true}, {0, false}, {1, true}}, SenValue, SenShown},
        // Sentence study tests for 1: a 2 shown at start stays shown at the first click.
        ChineseCase{"sentence_from_2", trainer::SenMode, "SenModeChinese", 20, u"2",
                    {{2, true}, {1, true}, {0, false}}, SenValue, SenShown},
        ChineseCase{"recall_from_0", trainer::ClickWordMode, "ClickSetChinese", 21, u"0",
                    {{0, false}, {1, true}, {0, false}}, RecallValue, RecallShown},
        ChineseCase{"recall_from_1", trainer::ClickWordMode, "ClickSetChinese", 21, u"1",
                    {{1, true}, {0, false}, {1, true}}, RecallValue, RecallShown},
        // The other two test for 0: a 2 is hidden by the first click.
        ChineseCase{"recall_from_2", trainer::ClickWordMode, "ClickSetChinese", 21, u"2",
                    {{2, true}, {0, false}, {1, true}}, RecallValue, RecallShown},
        ChineseCase{"dictation_from_0", trainer::WriteWordMode, "SenSetChinese", 22, u"0",
                    {{0, false}, {1, true}, {0, false}}, DictationValue, DictationShown},
        ChineseCase{"dictation_from_2", trainer::WriteWordMode, "SenSetChinese", 22, u"2",
                    {{2, true}, {0, false}, {1, true}}, DictationValue, DictationShown}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PlayModeItems, SetThePlayModeAndMarkOneOfTheTwo) {
    MenusApp app(trainer::SenMode);
    app.Choose("SetPlayMode2");
    EXPECT_EQ(app.w.PlayMode, 1);
    EXPECT_FALSE(app.holder().SetPlayMode1.checked());
    EXPECT_TRUE(app.holder().SetPlayMode2.checked());
    app.Choose("SetPlayMode1");
    EXPECT_EQ(app.w.PlayMode, 0);
    EXPECT_TRUE(app.holder().SetPlayMode1.checked());
    EXPECT_FALSE(app.holder().SetPlayMode2.checked());
}

// The variant in force: the tab that shows, its page, the marks of both menus, the mode.
void ExpectVariant(MenusApp& app, int write_mode) {
    frame::MainWindow& w = app.w;
    const bool spelling = write_mode == 1;
    EXPECT_EQ(w.WriteMode, write_mode);
    EXPECT_EQ(w.ModeIndex, spelling ? trainer::PenMode : trainer::WriteWordMode);
    EXPECT_EQ(w.TabImage(trainer::PenMode).visible(), spelling);
    EXPECT_EQ(w.TabImage(trainer::WriteWordMode).visible(), !spelling);
    EXPECT_EQ(w.WriteModePicture.visible(), spelling);
    EXPECT_EQ(w.WriteWordModePicture.visible(), !spelling);
    EXPECT_EQ(app.holder().WordMode1.checked(), spelling);
    EXPECT_EQ(app.holder().PenMode1.checked(), spelling);
    EXPECT_EQ(app.holder().WordMode2.checked(), !spelling);
    EXPECT_EQ(app.holder().PenMode2.checked(), !spelling);
}

TEST(VariantItems, SwitchTheSharedTabBothWaysWithoutATabChange) {
    MenusApp app(trainer::WriteWordMode);
    frame::MainWindow& w = app.w;
    const forms::Twips marker = w.CurrentSelectImage.left();

    app.Choose("WordMode1");  // "自由拼写模式" in the dictation test's menu
    ExpectVariant(app, 1);
    EXPECT_EQ(w.activeControl(), &w.WriteText);
    EXPECT_EQ(w.CurrentSelectImage.left(), marker);  // both tabs lie in one place

    app.Choose("PenMode2");  // "听写测试模式" in the free-spelling menu
    ExpectVariant(app, 2);
    EXPECT_EQ(w.activeControl(), &w.WriteWordText);
    EXPECT_EQ(w.CurrentSelectImage.left(), marker);
}

TEST(VariantItems, TheVariantInForceDoesNothing) {
    MenusApp app(trainer::WriteWordMode);
    app.Choose("WordMode2");
    ExpectVariant(app, 2);
    app.Choose("WordMode1");
    app.Choose("PenMode1");
    ExpectVariant(app, 1);
}

TEST(VariantItems, DictationBoxHiddenKeepsTheFocusWhereItIs) {
    MenusApp app(trainer::WriteWordMode);
    app.Choose("WordMode1");
    ASSERT_EQ(app.w.activeControl(), &app.w.WriteText);
    app.w.WriteWordText.setVisible(false);  // as when the dictation test has finished the sentence
    app.Choose("PenMode2");
    ExpectVariant(app, 2);
    // The spelling box went with its page; the hidden dictation box did not take the focus.
    EXPECT_EQ(app.w.activeControl(), nullptr);
}

// Fault mended: a repeat pending under one variant ran on under the other's count and pause.
TEST(VariantItems, SwitchStopsTheReadingAndItsRepeats) {
    MenusApp app(trainer::WriteWordMode, SettingsFields().Set(12, u"3").Set(13, u"1000"));
    frame::MainWindow& w = app.w;
    app.host.click(w.WriteReadCommand);
    app.host.advance(1000);
    w.WordPicture.setVisible(true);
    w.WordCuePicture.setVisible(true);

    app.Choose("WordMode1");
    for (forms::Timer* t : {&w.ReadTimer, &w.Timer3, &w.Timer4, &w.Timer5, &w.Timer6, &w.Timer7})
        EXPECT_FALSE(t->enabled()) << t->name();
    EXPECT_EQ(w.WindowsMediaPlayer1.playState(), media::PlayState::Paused);
    EXPECT_FALSE(w.WordPicture.visible());
    EXPECT_FALSE(w.WordCuePicture.visible());
    const auto heard = app.host.fakeMedia().heard("WindowsMediaPlayer1");
    app.host.advance(10000);
    EXPECT_EQ(app.host.fakeMedia().heard("WindowsMediaPlayer1"), heard);
}

TEST(PassMarkItems, EachSetsThePassMarkAndIsTheOnlyMark) {
    MenusApp app(trainer::WriteWordMode);
    const std::vector<std::pair<std::string, std::u16string>> items = {
        {"WriteSet5", u"60"}, {"WriteSet4", u"70"}, {"WriteSet3", u"80"}, {"WriteSet2", u"90"}, {"WriteSet1", u"100"}};
    for (const auto& [item, fraction] : items) {
        SCOPED_TRACE(item);
        app.Choose(item);
        EXPECT_EQ(app.w.SetFraction, fraction);
        EXPECT_EQ(app.holder().menu(item).caption(), fraction + u"分");
        for (const auto& [other, unused] : items) EXPECT_EQ(app.holder().menu(other).checked(), other == item) << other;
    }
}

TEST(NoticeItems, ScoringRulesPauseOnlyTheLessonPlayer) {
    MenusApp app(trainer::WriteWordMode, SettingsFields().Set(1, u"2"));  // the video book: its preview plays
    frame::MainWindow& w = app.w;
    w.WindowsMediaPlayer1.play();
    w.WindowsMediaPlayer3.play();
    app.Choose("WriteSet6");
    ASSERT_EQ(app.host.messageBoxes().size(), 1u);
    const testing::MessageBoxCall& box = app.host.messageBoxes().back();
    EXPECT_EQ(box.title, u"评分标准");
    // Mended: the rules said the score must be above the pass mark, while one equal to it passes.
    EXPECT_EQ(box.text,
              u"听写中使用渐进提示一次扣除1分，使用直接提示一次扣除5分，错误一次扣除3分，最后得分不低于设定的过关分数即可完成本句听写。");
    EXPECT_EQ(box.icon, platform::MessageIcon::Information);
    EXPECT_EQ(box.buttons, platform::MessageButtons::Ok);
    // Closing the box resumes nothing.
    EXPECT_EQ(w.WindowsMediaPlayer1.playState(), media::PlayState::Paused);
    EXPECT_EQ(w.WindowsMediaPlayer3.playState(), media::PlayState::Playing);
}

TEST(NoticeItems, KeyWordHelp) {
    MenusApp app(trainer::AllWordMode);
    app.Choose("SetKeyWord");
    ASSERT_EQ(app.host.messageBoxes().size(), 1u);
    const testing::MessageBoxCall& box = app.host.messageBoxes().back();
    EXPECT_EQ(box.title, u"提示");
    EXPECT_EQ(box.text, u"按住键盘上的Ctrl键，用鼠标右键点击单词即可将其设为重点词，再点击则取消。");
    EXPECT_EQ(box.icon, platform::MessageIcon::Information);
    EXPECT_EQ(box.buttons, platform::MessageButtons::Ok);
}

TEST(ResultsItem, OpensTheResultsPanel) {
    MenusApp app(trainer::WriteWordMode);
    ASSERT_FALSE(app.w.ResultsPicture.visible());
    app.Choose("LookResults");
    EXPECT_TRUE(app.w.ResultsPicture.visible());
}

}  // namespace
}  // namespace menus_test
