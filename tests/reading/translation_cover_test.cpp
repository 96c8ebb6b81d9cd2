/*
 * Checks how the translation page covers and uncovers its lines, and what its speaker icons, reset
 * and menu buttons do. PointMode decides which side is covered: "1" the Chinese, "2" the English,
 * "3" both. Loading a lesson or choosing a mode covers that side, a click turns one line over, and
 * reset covers again. A mode meant for the load has to be set before OpenLesson, which applies it.
 * Two parameter tables run the same tests over the modes, and the unknown values "7" and "9" play
 * a damaged setting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reading_app.h"
#include "support/printers.h"

namespace reading_test {
namespace {

using forms::BackStyle;
using forms::MousePointer;

// A covered line is a grey bar: its text in its own back colour on an opaque ground.
bool Covered(const forms::Label& line) {
    return line.foreColor() == line.backColor() && line.backStyle() == BackStyle::Opaque;
}
// Not the plain opposite of Covered: the line must have got back the text colour of tmpl, the row
// 0 label, and a transparent ground. A line left half changed satisfies neither function.
bool Uncovered(const forms::Label& line, const forms::Label& tmpl) {
    return line.foreColor() == tmpl.foreColor() && line.backStyle() == BackStyle::Transparent;
}

// One row per mode. hint is the caption that the load and a new choice of mode put in Label1(8),
// and checked_item is the one item of RS1 to RS3 that should carry the mark.
struct CoverCase {
    const char* name;
    const char16_t* point_mode;
    bool chinese_covered;
    bool english_covered;
    const char16_t* hint;
    const char* checked_item;
    friend void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }
};

class CoverModeTest : public ::testing::TestWithParam<CoverCase> {
protected:
    // Looks at rows 1 to 4, so the lesson must have at least four sentences. Each side is tested
    // with Covered and with Uncovered, since a line can be neither.
    void ExpectEveryRow(ReadingApp& app) {
        const CoverCase& c = GetParam();
        trainer::Form1& w = app.w;
        for (int i = 1; i <= 4; ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            const forms::Label& chinese = w.ChineseTextLabel(i);
            const forms::Label& band = w.ChinesePointLabel(i);
            const forms::Label& english = w.EnglishTextLabel(i);
            EXPECT_EQ(Covered(chinese), c.chinese_covered);
            EXPECT_EQ(Uncovered(chinese, w.ChineseTextLabel(0)), !c.chinese_covered);
            // The band goes with the Chinese line: it has the same ground and the same pointer,
            // and it stays visible whether the line is covered or not.
            EXPECT_EQ(band.backStyle(), chinese.backStyle());
            EXPECT_EQ(Covered(english), c.english_covered);
            EXPECT_EQ(Uncovered(english, w.EnglishTextLabel(0)), !c.english_covered);
            // The covered side takes the click pointer, the other side the default one.
            const MousePointer chinese_pointer = c.chinese_covered ? MousePointer::Custom : MousePointer::Default;
            EXPECT_EQ(chinese.mousePointer(), chinese_pointer);
            EXPECT_EQ(band.mousePointer(), chinese_pointer);
            EXPECT_EQ(english.mousePointer(), c.english_covered ? MousePointer::Custom : MousePointer::Default);
            EXPECT_TRUE(chinese.visible() && band.visible());
            // Covering changes colours only.
            EXPECT_EQ(chinese.caption(), u"第" + content::DecimalText(i) + u"句");
        }
        EXPECT_EQ(w.Label1(8).caption(), c.hint);
        EXPECT_EQ(w.PointMode, c.point_mode);
    }
};

TEST_P(CoverModeTest, LessonLoadCoversTheSideOfTheSavedModeOnEveryRow) {
    ReadingApp app;
    app.w.PointMode = GetParam().point_mode;
    app.OpenLesson(kPlainBook, 4, trainer::TextMode);
    ExpectEveryRow(app);
}

TEST_P(CoverModeTest, ChoosingTheModeAgainCoversEveryRowAgain) {
    ReadingApp app;
    app.w.PointMode = GetParam().point_mode;
    app.OpenLesson(kPlainBook, 4, trainer::TextMode);
    // Uncover what a click can uncover on row 2, then apply the mode again.
    app.host.click(app.w.ChineseTextLabel(2));
    app.host.click(app.w.EnglishTextLabel(2));
    // Held as a string so that == compares the text; the case itself holds a bare pointer.
    const std::u16string mode = GetParam().point_mode;
    if (mode == u"1") app.translation.PointChinese();
    else if (mode == u"2") app.translation.PointEnglish();
    else app.translation.PointEnglishChinese();
    ExpectEveryRow(app);
}

TEST_P(CoverModeTest, ResetCoversAgainAndScrollsToTheTop) {
    ReadingApp app;
    app.w.PointMode = GetParam().point_mode;
    // Thirty sentences are taller than the window, so DownCommand moves the canvas and a return to
    // 0 proves something.
    app.OpenLesson(kPlainBook, 30, trainer::TextMode);
    app.host.click(app.w.ChineseTextLabel(1));
    app.host.click(app.w.EnglishTextLabel(3));
    // Choosing a mode writes its hint here. Reset must not, and this text would show it.
    app.w.Label1(8).setCaption(u"status kept");
    app.w.DownCommand.Click();
    app.w.TreeView1.setFocus();

    app.host.click(app.w.ResetCommand);

    const CoverCase& c = GetParam();
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(Covered(app.w.ChineseTextLabel(i)), c.chinese_covered);
        EXPECT_EQ(Covered(app.w.EnglishTextLabel(i)), c.english_covered);
    }
    EXPECT_EQ(app.w.Label1(8).caption(), u"status kept");
    EXPECT_EQ(app.w.MainPicture.top(), 0);
    EXPECT_EQ(app.w.MoveImage.top(), 255);
    EXPECT_TRUE(app.w.Combo1.hasFocus());
}

TEST_P(CoverModeTest, SettingsButtonMarksTheModeInForceAfterTheMenu) {
    ReadingApp app;
    app.OpenLesson(kPlainBook, 2, trainer::TextMode);
    // The menu's item runs inside the pop-up: here it chooses the case's mode.
    app.translation.PopupCoverModeMenu = [&] { app.w.PointMode = GetParam().point_mode; };
    // The mode changes while this click is still running, inside the pop-up. Marks set before it
    // opened would show the old mode.
    app.host.click(app.w.OptionCommand);
    for (const char* item : {"RS1", "RS2", "RS3"})
        EXPECT_EQ(app.holder.menu(item).checked(), std::string(item) == GetParam().checked_item) << item;
}

// gtest builds the test names from the name field, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, CoverModeTest,
    ::testing::Values(CoverCase{"chinese", u"1", true, false, u"点击遮挡的中文可显示或隐藏，按恢复重置界面", "RS1"},
                      CoverCase{"english", u"2", false, true, u"点击遮挡的英文可显示或隐藏，按恢复重置界面", "RS2"},
                      CoverCase{"both", u"3", true, true, u"点击喇叭图标朗读句子，点击遮挡的英文和中文可显示或隐藏",
                                "RS3"}),
    [](const auto& row) { return std::string(row.param.name); });

// --- clicks on the lines ---

enum class Line { Chinese, Band, English };

// acts tells whether a click turns the line over. It is true just where the mode covers that side:
// the English line acts in mode "2" but not in "1", and in "7" neither side does.
struct ClickCase {
    const char* name;
    const char16_t* point_mode;
    Line line;
    bool acts;
    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};

class LineClickTest : public ::testing::TestWithParam<ClickCase> {
protected:
    forms::Label& Target(trainer::Form1& w, int i) const {
        switch (GetParam().line) {
            case Line::Chinese: return w.ChineseTextLabel(i);
            case Line::Band: return w.ChinesePointLabel(i);
            case Line::English: break;
        }
        return w.EnglishTextLabel(i);
    }
    // The line whose state is judged. A click on the band turns the Chinese line over, so Band and
    // Chinese share one label here, while Target tells them apart.
    forms::Label& Shown(trainer::Form1& w, int i) const {
        return GetParam().line == Line::English ? w.EnglishTextLabel(i) : w.ChineseTextLabel(i);
    }
};

TEST_P(LineClickTest, ClickOnACoveredSideLineUncoversAndReCoversIt) {
    const ClickCase& c = GetParam();
    ReadingApp app;
    app.w.PointMode = c.point_mode;
    app.OpenLesson(kPlainBook, 3, trainer::TextMode);
    trainer::Form1& w = app.w;
    // Taken before the click, because the table does not say how a damaged mode leaves the line; a
    // click that does not act has to leave it as it was.
    const bool was_covered = Covered(Shown(w, 2));
    const forms::MousePointer pointer = Target(w, 2).mousePointer();

    app.host.click(Target(w, 2), forms::kRightButton);  // every button acts alike
    if (!c.acts) {
        EXPECT_TRUE(app.Sounds().empty());
        EXPECT_EQ(Covered(Shown(w, 2)), was_covered);
        return;
    }
    // One press and one release, each with its sound. The check comes before the second click,
    // which would add to the list.
    EXPECT_EQ(app.Sounds(), (std::vector<std::string>{"MouDown.wav", "MouUp.wav"}));
    EXPECT_FALSE(Covered(Shown(w, 2)));
    EXPECT_TRUE(Covered(Shown(w, 1)) && Covered(Shown(w, 3)));
    app.host.click(Target(w, 2));
    EXPECT_TRUE(Covered(Shown(w, 2)));
    EXPECT_EQ(Target(w, 2).mousePointer(), pointer);
}

INSTANTIATE_TEST_SUITE_P(Modes, LineClickTest,
                         ::testing::Values(ClickCase{"chinese_in_mode_1", u"1", Line::Chinese, true},
                                           ClickCase{"band_in_mode_1", u"1", Line::Band, true},
                                           ClickCase{"english_in_mode_1", u"1", Line::English, false},
                                           ClickCase{"chinese_in_mode_2", u"2", Line::Chinese, false},
                                           ClickCase{"band_in_mode_2", u"2", Line::Band, false},
                                           ClickCase{"english_in_mode_2", u"2", Line::English, true},
                                           ClickCase{"chinese_in_mode_3", u"3", Line::Chinese, true},
                                           ClickCase{"english_in_mode_3", u"3", Line::English, true},
                                           ClickCase{"chinese_in_a_damaged_mode", u"7", Line::Chinese, false},
                                           ClickCase{"english_in_a_damaged_mode", u"7", Line::English, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(TranslationPage, EnglishLineClickMakesItsSentenceCurrentWithoutPlayingOrScrolling) {
    ReadingApp app;
    app.w.PointMode = u"2";
    app.OpenLesson(kPlainBook, 30, trainer::TextMode);
    trainer::Form1& w = app.w;
    // Moves the canvas off the top first, so a scroll to sentence 12 or back to 0 would show.
    app.w.DownCommand.Click();
    const forms::Twips offset = w.MainPicture.top();
    int fill_in_calls = 0;
    app.hooks.SetupFillIn = [&] { ++fill_in_calls; };
    // The log already holds what the load did; an equal count afterwards shows that the click sent
    // the player nothing.
    const std::size_t player_ops = app.host.fakeMedia().ops("WindowsMediaPlayer1").size();

    app.host.click(w.EnglishTextLabel(12));

    EXPECT_EQ(w.CurrentSenIndex, 12);
    EXPECT_EQ(w.SenChineseLabel.caption(), u"第12句");
    EXPECT_TRUE(w.SenLine(12).visible());
    EXPECT_EQ(fill_in_calls, 1);
    EXPECT_EQ(app.host.fakeMedia().ops("WindowsMediaPlayer1").size(), player_ops);
    EXPECT_EQ(w.MainPicture.top(), offset);
    EXPECT_TRUE(w.Combo1.hasFocus());
}

TEST(TranslationPage, MissingClickSoundsPlayNothingAndTheClickGoesOn) {
    ReadingApp app;
    std::filesystem::remove_all(app.At({u"SETTING", u"Sound"}));
    app.w.PointMode = u"1";
    app.OpenLesson(kPlainBook, 2, trainer::TextMode);
    app.host.click(app.w.ChineseTextLabel(1));
    EXPECT_TRUE(app.Sounds().empty());
    EXPECT_FALSE(Covered(app.w.ChineseTextLabel(1)));
}

// --- the speaker icon ---

TEST(TranslationPage, SpeakerIconReadsItsSentenceOnceInEveryCoverMode) {
    for (const char16_t* mode : {u"1", u"2", u"3"}) {
        SCOPED_TRACE(ToUtf8ForTest(mode));
        ReadingApp app;
        app.w.PointMode = mode;
        app.OpenLesson(kPlainBook, 3, trainer::TextMode);
        // Sentence 1 runs from 1 to 1.8 s, so two seconds of waiting are enough.
        app.host.advance(2000);  // the reading the load started is over
        trainer::Form1& w = app.w;
        const forms::Twips left = w.HornImage(3).left();
        const forms::Twips top = w.HornImage(3).top();

        app.host.press(w.HornImage(3));
        // 15 twips are one pixel at 96 dpi: the icon moves down and right while it is held and
        // comes back on release.
        EXPECT_EQ(w.HornImage(3).left(), left + 15);
        EXPECT_EQ(w.HornImage(3).top(), top + 15);
        app.host.release(w.HornImage(3));
        EXPECT_EQ(w.HornImage(3).left(), left);
        EXPECT_EQ(w.HornImage(3).top(), top);
        EXPECT_EQ(w.CurrentSenIndex, 3);
        EXPECT_EQ(app.Sounds(), (std::vector<std::string>{"MouDown.wav", "MouUp.wav"}));

        app.host.advance(3000);
        // Sentence 1, read at the load, starts at 1 s and is dropped here. What is left must be
        // one stretch from 3 to 3.8 s, with 11 ms allowed for the stop.
        std::vector<testing::HeardStretch> since_click;
        for (const testing::HeardStretch& s : app.host.fakeMedia().heard("WindowsMediaPlayer1"))
            if (s.from_s >= SentenceStart(3) - 1e-9) since_click.push_back(s);
        ASSERT_EQ(since_click.size(), 1u);
        EXPECT_DOUBLE_EQ(since_click[0].from_s, SentenceStart(3));
        EXPECT_NEAR(since_click[0].to_s, SentenceEnd(3), 0.011);
        EXPECT_FALSE(app.host.fakeMedia().player("WindowsMediaPlayer1")->playing());
        EXPECT_FALSE(app.host.fakeMedia().player("WindowsMediaPlayer3")->playing());
    }
}

TEST(TranslationPage, SpeakerIconDoubleClickLeavesTheIconInPlace) {
    // Fault mended: a double click's second release, which has no press of its own, moved the icon
    // 15 twips up and left each time.
    ReadingApp app;
    app.OpenLesson(kPlainBook, 2, trainer::TextMode);
    forms::Image& horn = app.w.HornImage(2);
    const forms::Twips left = horn.left();
    const forms::Twips top = horn.top();
    app.host.doubleClick(horn);
    app.host.doubleClick(horn);
    EXPECT_EQ(horn.left(), left);
    EXPECT_EQ(horn.top(), top);
}

// --- the double click on an English line ---

TEST(TranslationPage, DoubleClickShowsTheChineseOnlyWhileTheFullTextHidesIt) {
    for (int all_chinese : {0, 1}) {
        SCOPED_TRACE(all_chinese);
        ReadingApp app;
        app.w.PointMode = u"1";  // English lines ignore presses and releases in this mode
        app.OpenLesson(kPlainBook, 3, trainer::TextMode);
        app.w.AllChineseCheck = all_chinese;
        // Boxes shown before the double click are counted, so the test can ask for exactly one
        // more, or for none.
        const std::size_t notices = app.host.messageBoxes().size();

        app.host.doubleClick(app.w.EnglishTextLabel(2));

        // Still sentence 1: in mode "1" the clicks within the double click do not act on an
        // English line, and the double click itself does not select row 2.
        EXPECT_EQ(app.w.CurrentSenIndex, 1);
        EXPECT_TRUE(Covered(app.w.ChineseTextLabel(2)));
        if (all_chinese == 1) {
            EXPECT_EQ(app.host.messageBoxes().size(), notices);
            continue;
        }
        ASSERT_EQ(app.host.messageBoxes().size(), notices + 1);
        const testing::MessageBoxCall& box = app.host.messageBoxes().back();
        EXPECT_EQ(box.text, u"第2句");
        EXPECT_EQ(box.title, u"中文");
        EXPECT_EQ(box.icon, platform::MessageIcon::Information);
        // The reading that the load started is not waited for here; it has to have stopped by the
        // time the box has been shown.
        EXPECT_FALSE(app.host.fakeMedia().player("WindowsMediaPlayer1")->playing());
        EXPECT_FALSE(app.host.fakeMedia().player("WindowsMediaPlayer3")->playing());
    }
}

TEST(TranslationPage, ResetWithADamagedCoverModeOnlyScrollsAndFocuses) {
    ReadingApp app;
    app.w.PointMode = u"1";
    app.OpenLesson(kPlainBook, 30, trainer::TextMode);
    app.host.click(app.w.ChineseTextLabel(2));
    // Row 2 is uncovered and row 3 covered when the mode becomes unknown. Reset then has no side
    // to cover, so both rows must stay as they are, while the canvas and the thumb still return to
    // 0 and 255.
    app.w.PointMode = u"9";
    app.w.DownCommand.Click();
    app.translation.ResetCommand_Click();
    EXPECT_FALSE(Covered(app.w.ChineseTextLabel(2)));
    EXPECT_TRUE(Covered(app.w.ChineseTextLabel(3)));
    EXPECT_EQ(app.w.MainPicture.top(), 0);
    EXPECT_EQ(app.w.MoveImage.top(), 255);

    // No item stands for "9", so none of the three may carry a mark.
    app.translation.OptionCommand_Click();
    for (const char* item : {"RS1", "RS2", "RS3"}) EXPECT_FALSE(app.holder.menu(item).checked()) << item;
}

}  // namespace
}  // namespace reading_test
