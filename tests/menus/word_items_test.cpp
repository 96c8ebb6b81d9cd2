// The key-word items of the full-text menu, the fill-in hints and the translation cover modes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "menus_app.h"
#include "platform/text/substr.h"
#include "support/printers.h"
#include "text/files.h"

namespace menus_test {
namespace {

constexpr forms::Color kSaved{16761024};  // the key-word colour of the test settings
constexpr forms::Color kBlack{0};
constexpr forms::Color kRed{0x000000FF};

// The colour of each word label of an array, from element 1 on.
std::vector<forms::Color> Colours(forms::ControlArray<forms::Label>& labels) {
    std::vector<forms::Color> out;
    for (int i : labels.indices())
        if (i >= 1) out.push_back(labels(i).foreColor());
    return out;
}

std::vector<forms::Color> Recoloured(std::vector<forms::Color> colours, forms::Color from, forms::Color to) {
    for (forms::Color& c : colours)
        if (c == from) c = to;
    return colours;
}

class KeyWordColourTest : public ::testing::Test {
protected:
    KeyWordColourTest() : app(trainer::AllWordMode) {
        all = Colours(app.w.AllWordTextLabel);
        sentence = Colours(app.w.SenWordLabel);
        // "morning" of sentence 1 is a key word on both pages.
        EXPECT_NE(std::count(all.begin(), all.end(), kSaved), 0);
        EXPECT_NE(std::count(sentence.begin(), sentence.end(), kSaved), 0);
    }
    MenusApp app;
    std::vector<forms::Color> all, sentence;
};

TEST_F(KeyWordColourTest, ChosenColourRepaintsTheKeyWordsOfBothPages) {
    app.host.answerColor(kRed);
    app.Choose("KeyWordColor");
    ASSERT_EQ(app.host.colorDialogs().size(), 1u);
    EXPECT_EQ(app.host.colorDialogs().back().initial, kSaved);  // it opens on the colour in force
    EXPECT_EQ(app.w.Label6, kRed);
    EXPECT_EQ(Colours(app.w.AllWordTextLabel), Recoloured(all, kSaved, kRed));
    EXPECT_EQ(Colours(app.w.SenWordLabel), Recoloured(sentence, kSaved, kRed));
}

// Fault mended: a cancelled dialog still set the colour it last held and repainted with it.
TEST_F(KeyWordColourTest, CancelChangesNothing) {
    app.host.answerColor(kRed);
    app.Choose("KeyWordColor");
    app.host.answerColor(std::nullopt);
    app.Choose("KeyWordColor");
    EXPECT_EQ(app.host.colorDialogs().back().initial, kRed);
    EXPECT_EQ(app.w.Label6, kRed);
    EXPECT_EQ(Colours(app.w.AllWordTextLabel), Recoloured(all, kSaved, kRed));
}

// Fault mended: black, the words' own colour, made every key word plain for good.
TEST_F(KeyWordColourTest, BlackIsRefusedWithANotice) {
    app.host.answerColor(kBlack);
    app.Choose("KeyWordColor");
    ASSERT_EQ(app.host.messageBoxes().size(), 1u);
    EXPECT_EQ(app.host.messageBoxes().back().title, u"提示");
    EXPECT_EQ(app.w.Label6, kSaved);
    EXPECT_EQ(Colours(app.w.AllWordTextLabel), all);
    EXPECT_EQ(Colours(app.w.SenWordLabel), sentence);
}

// The fill-in page on sentence 1, whose key word "morning" the dictionary knows, with its recording.
class FillInHintTest : public ::testing::Test {
protected:
    FillInHintTest() : app(trainer::CurrentWordMode) {
        const std::filesystem::path wav = app.At({u"Word", u"m", u"morning.wav"});
        std::filesystem::create_directories(wav.parent_path());
        text::testing::WriteBytes(wav, "RIFF");
        app.host.fakeMedia().addMedia(text::FromUtf8(wav.string()), testing::FakeMediaFile{.length_s = 0.5});
    }
    forms::Label& Hint(int k) { return app.w.CurrentWordTextLabel(k); }
    std::size_t WordPlays() {
        const auto ops = app.host.fakeMedia().ops("WindowsMediaPlayer2");
        return static_cast<std::size_t>(std::count_if(ops.begin(), ops.end(), [](const std::string& op) {
            return op.starts_with("WindowsMediaPlayer2 open ");
        }));
    }
    MenusApp app;
};

TEST_F(FillInHintTest, MeaningPhoneticsAndWordHintsFollowTheirMarks) {
    struct Case {
        std::string item;
        int hint;
        std::u16string shown;
    };
    const Case cases[] = {{"CurrentWordChinese", 1, u"早晨"}, {"CurrentWordPron", 2, u"ˈmɔːnɪŋ"}, {"CurrentWordEnglish", 0, u"morning"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(app.holder().menu(c.item).checked());
        const std::u16string on = Hint(c.hint).caption();
        EXPECT_NE(on.find(c.shown), std::u16string::npos);
        const forms::Twips phonetics_left = Hint(2).left();

        app.Choose(c.item);
        EXPECT_FALSE(app.holder().menu(c.item).checked());
        EXPECT_EQ(Hint(c.hint).caption(), u"");
        // SetCue laid the row out again: each hint follows the one before it.
        EXPECT_EQ(Hint(2).left() - Hint(1).left() - Hint(1).width(), Hint(0).left() - Hint(2).left() - Hint(2).width());
        if (c.hint == 1) {
            EXPECT_LT(Hint(2).left(), phonetics_left);
        }

        app.Choose(c.item);
        EXPECT_TRUE(app.holder().menu(c.item).checked());
        EXPECT_EQ(Hint(c.hint).caption(), on);
    }
}

TEST_F(FillInHintTest, ReadingHintReadsTheWordAtOnceWhenSwitchedOn) {
    app.host.advance(100);
    const std::size_t before = WordPlays();
    app.Choose("CurrentWordRead");  // off: nothing plays
    app.host.advance(100);
    EXPECT_FALSE(app.holder().CurrentWordRead.checked());
    EXPECT_EQ(WordPlays(), before);

    app.Choose("CurrentWordRead");  // on: the card's word is read
    app.host.advance(100);
    EXPECT_TRUE(app.holder().CurrentWordRead.checked());
    EXPECT_EQ(WordPlays(), before + 1);

}

struct CoverCase {
    const char* name;
    std::string item;
    std::u16string point_mode;
};
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

class CoverModeTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(CoverModeTest, CoversTheRowsMarksTheModeAndFocusesTheKeySink) {
    const CoverCase& c = GetParam();
    MenusApp app(trainer::TextMode);
    app.w.ResetCommand.setFocus();  // a button took the focus
    app.Choose(c.item);
    EXPECT_EQ(app.w.PointMode, c.point_mode);
    EXPECT_EQ(app.w.activeControl(), &app.w.Combo1);
    for (const char* rs : {"RS1", "RS2", "RS3"}) EXPECT_EQ(app.holder().menu(rs).checked(), rs == c.item) << rs;
}

INSTANTIATE_TEST_SUITE_P(Modes, CoverModeTest,
                         ::testing::Values(CoverCase{"chinese_covered", "RS1", u"1"},  // the mode in force already
                                           CoverCase{"english_covered", "RS2", u"2"},
                                           CoverCase{"both_covered", "RS3", u"3"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace menus_test
