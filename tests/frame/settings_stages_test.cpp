/*
 * Checks how saved settings reach the main window and its menus. Each test builds its own
 * TrainerApp, writes a settings file where it needs one, and then runs either single stages
 * (ReadSettingsFile, then ApplyPostLoadSettings) or the whole of Start. The file has to be written
 * before the first stage, and a test that sets the canvas height does so before
 * ApplyPostLoadSettings, which limits the scroll offset by that height. Results are read from the
 * window's values and controls, such as captions, check marks and timer intervals.
 */
#include "frame/settings_stages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/printers.h"
#include "trainer_app.h"

namespace frame_test {
namespace {


// The size test comes first because the subtraction is unsigned: with a text shorter than the
// ending it would wrap and compare would throw. Matching the ending alone leaves the folder of a
// picture's path out of the checks.
bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The items of a family that are checked, by number.
std::vector<std::size_t> CheckedItems(const menus::Form2& holder, std::string_view family, std::size_t count,
                                      std::size_t first = 0) {
    // count is how many items to look at, not the last number: a count of 5 from first 1 covers
    // WriteSet1 to WriteSet5. The numbers come out in rising order, and an empty list means that
    // nothing in the family is checked.
    std::vector<std::size_t> out;
    for (std::size_t k = first; k < first + count; ++k)
        if (holder.menu(std::string(family) + std::to_string(k)).checked()) out.push_back(k);
    return out;
}

// One settings field, the text saved in it and the check to run on the window afterwards. text is
// a view, so a row has to give it storage that outlives the tests, as the literals here do.
// googletest finds PrintTo through the argument's type and shows the row's name.
struct FieldCase {
    const char* name;
    std::size_t field;
    std::u16string_view text;
    std::function<void(frame::MainWindow&)> check;
    friend void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }
};

class ReadSettingsFileTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ReadSettingsFileTest, AppliesFieldWithItsMarks) {
    const FieldCase& c = GetParam();
    TrainerApp app;
    app.WriteSettings(SettingsFields().Set(c.field, c.text));
    // Start is not called, so what the check sees is this stage's work on a freshly built window.
    app.w.settings().ReadSettingsFile();
    c.check(app.w);
    // Values that no menu item offers are accepted too, so they must not raise a notice.
    EXPECT_TRUE(app.host.messageBoxes().empty());
}

using V = std::vector<std::size_t>;

// A number or text is kept even when no item matches it, and the menu family is then left without
// a mark. The name function gives each test its row's name, which has to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Fields, ReadSettingsFileTest,
    ::testing::Values(
        FieldCase{"count_no_item_offers_is_kept", 10, u"4",
                  [](frame::MainWindow& w) {
                      EXPECT_EQ(w.SenReadCount, 4);
                      EXPECT_EQ(CheckedItems(w.menuHolder(), "SenModeRead", 8), V{});
                  }},
        FieldCase{"count_after_a_blank_checks_its_item", 10, u" 3",
                  [](frame::MainWindow& w) {
                      EXPECT_EQ(w.SenReadCount, 3);
                      EXPECT_EQ(CheckedItems(w.menuHolder(), "SenModeRead", 8), V{3});
                  }},
        FieldCase{"pause_rounded_half_to_even_onto_an_item", 11, u"2000.5",
                  [](frame::MainWindow& w) {
                      EXPECT_EQ(w.Timer3.interval(), 2000);
                      // 2000.5 rounds to the even 2000, which SenReadTime2 offers; 2001.5 in the
                      // next row becomes 2002, which has no item.
                      EXPECT_EQ(CheckedItems(w.menuHolder(), "SenReadTime", 9), V{2});
                  }},
        FieldCase{"pause_rounded_half_to_even_off_the_items", 11, u"2001.5",
                  [](frame::MainWindow& w) {
                      EXPECT_EQ(w.Timer3.interval(), 2002);
                      EXPECT_EQ(CheckedItems(w.menuHolder(), "SenReadTime", 9), V{});
                  }},
        FieldCase{"recall_pause_no_item_offers", 17, u"1500",
                  [](frame::MainWindow& w) {
                      EXPECT_EQ(w.Timer6.interval(), 1500);
                      EXPECT_EQ(CheckedItems(w.menuHolder(), "ClickReadTime", 9), V{});
                  }},
        FieldCase{"sentence_chinese_off_hides_line_note_and_placeholder", 20, u"0",
                  [](frame::MainWindow& w) {
                      // The caption names what a click would do, so it offers to show Chinese
                      // while Chinese is hidden.
                      EXPECT_EQ(w.menuHolder().SenModeChinese.caption(), u"显示中文");
                      EXPECT_TRUE(EndsWith(w.SenChineseCheckImage.picture(), "check_0.jpg"));
                      EXPECT_FALSE(w.SenChineseLabel.visible());
                      EXPECT_FALSE(w.SenNoteText.visible());
                      EXPECT_FALSE(w.NoneNotePicture.visible());
                  }},
        FieldCase{"sentence_chinese_any_other_number_shows", 20, u"2",
                  [](frame::MainWindow& w) {
                      // The number itself is kept, while the caption, the picture and the labels
                      // treat 2 as switched on.
                      EXPECT_EQ(w.SenChineseCheck, 2);
                      EXPECT_EQ(w.menuHolder().SenModeChinese.caption(), u"隐藏中文");
                      EXPECT_TRUE(EndsWith(w.SenChineseCheckImage.picture(), "check_1.jpg"));
                      EXPECT_TRUE(w.SenChineseLabel.visible());
                      EXPECT_TRUE(w.SenNoteText.visible());
                  }},
        FieldCase{"recall_chinese_off", 21, u"0",
                  [](frame::MainWindow& w) {
                      EXPECT_EQ(w.menuHolder().ClickSetChinese.caption(), u"显示中文");
                      EXPECT_FALSE(w.ClickWordChineseLabel.visible());
                  }},
        FieldCase{"dictation_chinese_on", 22, u"5",
                  [](frame::MainWindow& w) {
                      EXPECT_EQ(w.menuHolder().SenSetChinese.caption(), u"隐藏中文");
                      EXPECT_TRUE(w.WriteWordChineseLabel.visible());
                  }},
        FieldCase{"play_mode_2_checks_automatic", 25, u"2",
                  [](frame::MainWindow& w) {
                      EXPECT_EQ(w.PlayMode, 2);
                      EXPECT_FALSE(w.menuHolder().SetPlayMode1.checked());
                      EXPECT_TRUE(w.menuHolder().SetPlayMode2.checked());
                  }},
        FieldCase{"english_strip_opens_only_for_1", 26, u"2",
                  [](frame::MainWindow& w) {
                      // For this strip 2 does not count as open, so it stays collapsed at 15,
                      // whereas the Chinese strip further down opens for 2.
                      EXPECT_EQ(w.Picture2.height(), 15);
                      EXPECT_TRUE(EndsWith(w.Image12.picture(), "EnglishCheck_0.jpg"));
                  }},
        FieldCase{"english_strip_open_fits_the_template_word", 26, u"1",
                  [](frame::MainWindow& w) {
                      EXPECT_EQ(w.Picture2.height(), w.VideoWordLabel(0).top() + w.VideoWordLabel(0).height() + 30);
                      EXPECT_TRUE(EndsWith(w.Image12.picture(), "EnglishCheck_1.jpg"));
                  }},
        FieldCase{"chinese_strip_open_for_2", 27, u"2",
                  [](frame::MainWindow& w) {
                      EXPECT_EQ(w.Picture3.height(), w.VideoChineseLabel.top() + w.VideoChineseLabel.height() + 90);
                      EXPECT_TRUE(EndsWith(w.Image13.picture(), "ChineseCheck_1.jpg"));
                  }},
        FieldCase{"chinese_strip_collapsed_for_0", 27, u"0",
                  [](frame::MainWindow& w) { EXPECT_EQ(w.Picture3.height(), 15); }},
        FieldCase{"key_word_colour", 28, u"255", [](frame::MainWindow& w) { EXPECT_EQ(w.Label6, forms::Color{0xFF}); }},
        FieldCase{"fill_in_hint_true_in_any_case", 29, u"true",
                  [](frame::MainWindow& w) { EXPECT_TRUE(w.menuHolder().CurrentWordChinese.checked()); }},
        FieldCase{"fill_in_hint_zero_is_off", 30, u"0",
                  [](frame::MainWindow& w) { EXPECT_FALSE(w.menuHolder().CurrentWordPron.checked()); }},
        FieldCase{"pass_mark_no_item_offers_is_kept", 9, u"85",
                  [](frame::MainWindow& w) {
                      EXPECT_EQ(w.SetFraction, u"85");
                      // The WriteSet family is numbered from 1, so first is 1 here and in the RS
                      // row.
                      EXPECT_EQ(CheckedItems(w.menuHolder(), "WriteSet", 5, 1), V{});
                  }},
        FieldCase{"pass_mark_compared_as_a_number", 9, u"90.0",
                  [](frame::MainWindow& w) { EXPECT_EQ(CheckedItems(w.menuHolder(), "WriteSet", 5, 1), V{2}); }},
        FieldCase{"cover_mode_no_item_offers", 8, u"4",
                  [](frame::MainWindow& w) {
                      EXPECT_EQ(w.PointMode, u"4");
                      EXPECT_EQ(CheckedItems(w.menuHolder(), "RS", 3, 1), V{});
                  }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ApplyPostLoadSettings, TakesScrollPlaceMaximisedFlagAndFullTextSwitchAsRead) {
    TrainerApp app;
    app.WriteSettings(SettingsFields().Set(4, u"-120.5").Set(5, u"300").Set(6, u"1.0").Set(7, u"2"));
    // Without this travel the offset -120.5 would be moved to 0, as the next test shows for a
    // canvas that fits. 1000 twips let the top lie between -1000 and 0.
    app.w.MainPicture.setHeight(app.w.TextPicture.height() + 1000);  // a canvas with 1000 twips of travel
    app.w.settings().ReadSettingsFile();
    app.w.settings().ApplyPostLoadSettings();
    EXPECT_EQ(app.w.MainPicture.top(), -120.5);
    EXPECT_EQ(app.w.MoveImage.top(), 300);
    EXPECT_EQ(app.w.MaxFlag, u"1.0");
    // The saved 2 arrives as 1, while MaxFlag keeps its text 1.0.
    EXPECT_EQ(app.w.AllChineseCheck, 1);
    EXPECT_FALSE(app.w.settings().MaximiseAtStart());  // only exactly "1"
}

// Fault mended: a saved offset far outside the canvas's travel left the rows out of view, with no
// scroll bar when the canvas fits its window.
TEST(ApplyPostLoadSettings, TheSavedOffsetAndThumbStayWithinTheirTravel) {
    struct Case {
        const char* name;
        forms::Twips travel;  // of the canvas below its window; 0 when it fits
        std::u16string_view offset, thumb;
        forms::Twips offset_after, thumb_after;
    };
    // The thumb's track: 255 to 5435 - 555 = 4880.
    const Case cases[] = {
        {"canvas that fits goes to the top", 0, u"-5000", u"3000", 0, 3000},
        {"past the bottom stops there", 1000, u"-5000", u"300", -1000, 300},
        {"above the top stops there", 1000, u"400", u"300", 0, 300},
        {"thumb above its track", 1000, u"-10", u"-900", -10, 255},
        {"thumb below its track", 1000, u"-10", u"99999", -10, 4880},
    };
    // The canvas's top runs from minus the travel to 0, so with 1000 of travel -5000 stops at
    // -1000 and 400 stops at 0. The thumb is limited separately by its track, so -900 becomes 255
    // and 99999 becomes 4880.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrainerApp app;
        app.WriteSettings(SettingsFields().Set(4, c.offset).Set(5, c.thumb));
        app.w.MainPicture.setHeight(app.w.TextPicture.height() + c.travel);
        app.w.settings().ReadSettingsFile();
        app.w.settings().ApplyPostLoadSettings();
        EXPECT_EQ(app.w.MainPicture.top(), c.offset_after);
        EXPECT_EQ(app.w.MoveImage.top(), c.thumb_after);
    }
    // At start-up, on a lesson whose rows fit the window.
    TrainerApp app;
    app.WriteSettings(SettingsFields().Set(4, u"-60000").Set(5, u"-60000"));
    app.Start();
    // Makes sure the lesson really fits. With longer rows the offset would stop at the bottom of
    // the travel instead of 0, and the next check would fail for another reason.
    ASSERT_FALSE(app.w.MoveImage.visible());
    EXPECT_EQ(app.w.MainPicture.top(), 0);
    EXPECT_EQ(app.w.MoveImage.top(), 255);
}

// mode is the mode the window ends in, which may differ from saved_mode. checked has to list its
// items in the order of the loop in the test, because the two lists are compared place by place.
struct VariantCase {
    const char* name;
    std::u16string_view write_mode;
    std::u16string_view saved_mode;
    int mode;
    bool dictation_tab;
    bool spelling_tab;
    std::vector<const char*> checked;  // of WordMode1, WordMode2, PenMode1, PenMode2
    friend void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.name; }
};

class ApplyWriteModeSettingTest : public ::testing::TestWithParam<VariantCase> {};

TEST_P(ApplyWriteModeSettingTest, ChoosesTheVariantThatHoldsTheDictationTab) {
    const VariantCase& c = GetParam();
    TrainerApp app;
    app.WriteSettings(SettingsFields().Set(33, c.write_mode).Set(3, c.saved_mode));
    app.Start();
    frame::MainWindow& w = app.w;
    EXPECT_EQ(w.ModeIndex, c.mode);
    EXPECT_EQ(w.TabImage(trainer::WriteWordMode).visible(), c.dictation_tab);
    EXPECT_EQ(w.TabImage(trainer::PenMode).visible(), c.spelling_tab);
    std::vector<const char*> checked;
    for (const char* item : {"WordMode1", "WordMode2", "PenMode1", "PenMode2"})
        if (w.menuHolder().menu(item).checked()) checked.push_back(item);
    // Converted to strings because comparing const char* values would compare addresses, which
    // need not match for equal literals.
    EXPECT_EQ(std::vector<std::string>(checked.begin(), checked.end()),
              std::vector<std::string>(c.checked.begin(), c.checked.end()));
    // For a row that ends in another mode, such as 2, the state of these two pages is not checked.
    if (c.mode == trainer::PenMode || c.mode == trainer::WriteWordMode) {
        EXPECT_EQ(w.WriteModePicture.visible(), c.mode == trainer::PenMode);
        EXPECT_EQ(w.WriteWordModePicture.visible(), c.mode == trainer::WriteWordMode);
    }
}

// The variant decides which of the two tabs shows, and a saved mode that belongs to the other
// variant is exchanged: variant 1 turns 4 into 7, variant 2 turns 7 into 4. Mode 2 belongs to
// neither and stays. The text 2.0 counts as 2, and 3 is handled like 2.
INSTANTIATE_TEST_SUITE_P(
    Variants, ApplyWriteModeSettingTest,
    ::testing::Values(
        VariantCase{"free_spelling_takes_a_saved_dictation_mode", u"1", u"4", 7, false, true, {"WordMode1", "PenMode1"}},
        VariantCase{"dictation_takes_a_saved_spelling_mode", u"2", u"7", 4, true, false, {"WordMode2", "PenMode2"}},
        VariantCase{"variant_as_decimal_text", u"2.0", u"2", 2, true, false, {"WordMode2", "PenMode2"}},
        // Fault mended: a variant that is neither left both tabs shown, one over the other.
        VariantCase{"neither_variant_is_the_dictation_test", u"3", u"7", 4, true, false, {"WordMode2", "PenMode2"}}),
    [](const auto& row) { return std::string(row.param.name); });

// Fault mended: a first start landed on free spelling, with no way to reach the dictation test,
// its results or the clearing of results.
TEST(ApplyWriteModeSetting, FirstStartHoldsTheDictationTest) {
    // No settings file is written, so the variant comes from the defaults.
    TrainerApp app;
    app.Start();
    frame::MainWindow& w = app.w;
    EXPECT_EQ(w.WriteMode, 2);
    EXPECT_TRUE(w.TabImage(trainer::WriteWordMode).visible());
    EXPECT_FALSE(w.TabImage(trainer::PenMode).visible());
    EXPECT_TRUE(w.menuHolder().WordMode2.checked());
    EXPECT_TRUE(w.menuHolder().PenMode2.checked());
    // Each pair of items carries a single mark, so the items of variant 1 have to be clear.
    EXPECT_FALSE(w.menuHolder().WordMode1.checked());
    EXPECT_FALSE(w.menuHolder().PenMode1.checked());
}

}  // namespace
}  // namespace frame_test
