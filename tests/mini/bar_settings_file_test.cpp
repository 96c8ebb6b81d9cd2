#include "mini/bar_settings_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/settings_text.h"
#include "support/printers.h"

namespace mini {
namespace {

using content::FieldState;

const std::vector<std::u16string> kSoundFields = {u"3",       u"1", u"0",          u"2",        u"5", u"3",
                                                   u"20",      u"第十课", u"1", u"英语900句", u"12615808", u"0"};

std::u16string Join(const std::vector<std::u16string>& fields) {
    std::u16string text;
    for (const auto& f : fields) text += f + u"\\";
    return text;
}

std::u16string SoundWith(std::size_t field, const std::u16string& text) {
    std::vector<std::u16string> fields = kSoundFields;
    fields.at(field - 1) = text;
    return Join(fields);
}

std::u16string WrittenField(const BarSettings& settings, std::size_t field) {
    const std::u16string text = WriteBarSettings(settings);
    return std::u16string(content::CutFields(text, kBarSettingsSeparator, kBarSettingsFieldCount).at(field - 1));
}

void ExpectAllRead(const BarSettingsRead& read) {
    for (std::size_t k = 1; k <= kBarSettingsFieldCount; ++k) EXPECT_EQ(read.state(k), FieldState::Read) << k;
}

TEST(BarSettingsFile, ReadsEveryFieldOfASoundFile) {
    BarSettings expected;
    expected.CurrentLesson = 3;
    expected.EnglishSwitch = 1;
    expected.ChineseSwitch = 0;
    expected.Mode1Count = 2;
    expected.Mode1Pause = 5;
    expected.Mode2Count = 3;
    expected.Mode2Pause = 20;
    expected.EndLesson = u"第十课";
    expected.HN = 1;
    expected.BookTitle = u"英语900句";
    expected.BackColor = 0x00C08080u;
    expected.TextColor = 0;
    const BarSettingsRead read = ReadBarSettings(Join(kSoundFields));
    EXPECT_EQ(read.values, expected);
    ExpectAllRead(read);
}

TEST(BarSettingsFile, RoundTripKeepsEveryField) {
    EXPECT_EQ(WriteBarSettings(ReadBarSettings(Join(kSoundFields)).values), Join(kSoundFields));

    BarSettings odd;
    odd.CurrentLesson = -1;
    odd.Mode1Pause = 2.5;
    odd.Mode2Count = 0;
    odd.EndLesson = u" 第一课  ";
    odd.BookTitle = u"英语900句 ";
    odd.TextColor = 0x00FFFFFFu;
    const BarSettingsRead again = ReadBarSettings(WriteBarSettings(odd));
    EXPECT_EQ(again.values, odd);
    ExpectAllRead(again);
}

TEST(BarSettingsFile, TextAfterTheTwelfthSeparatorIsIgnoredAndDropped) {
    const BarSettingsRead read = ReadBarSettings(Join(kSoundFields) + u"more\\values\\\r\n");
    ExpectAllRead(read);
    EXPECT_EQ(WriteBarSettings(read.values), Join(kSoundFields));
}

TEST(BarSettingsFile, NumberFieldsReadTheirLeadingNumber) {
    struct Case {
        const char* name;
        std::size_t field;
        std::u16string text;
        std::u16string written;
    };
    const Case cases[] = {
        {"count with text after it", 4, u"7x", u"7"},
        {"empty count", 4, u"", u"0"},
        {"second count not a number", 6, u"x", u"0"},
        {"leading zero", 7, u"03", u"3"},
        {"blank inside stops the bar", 5, u"1 5", u"1"},
        {"fraction kept", 5, u"2.5", u"2.5"},
        {"position rounded to even", 1, u"2.5", u"2"},
        {"no lesson selected", 1, u"-1", u"-1"},
        {"switch after a blank", 2, u" 0", u"0"},
        {"colour with a zero fraction", 11, u"255.0", u"255"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BarSettingsRead read = ReadBarSettings(SoundWith(c.field, c.text));
        EXPECT_EQ(read.state(c.field), FieldState::Read);
        EXPECT_EQ(WrittenField(read.values, c.field), c.written);
    }
}

TEST(BarSettingsFile, TitlesAreTakenExactlyAsTheyStand) {
    EXPECT_EQ(ReadBarSettings(SoundWith(8, u" 第十课 ")).values.EndLesson, u" 第十课 ");
    EXPECT_EQ(ReadBarSettings(SoundWith(10, u"英语900句 ")).values.BookTitle, u"英语900句 ");
}

TEST(BarSettingsFile, MissingFileStartsOnThePresets) {
    // Fault mended: a first run without a settings file had nothing to read.
    const BarSettingsRead read = ReadBarSettings(u"");
    for (std::size_t k = 1; k <= kBarSettingsFieldCount; ++k) EXPECT_EQ(read.state(k), FieldState::Missing) << k;
    const BarSettings& s = read.values;
    EXPECT_EQ(s.EnglishSwitch, 1);
    EXPECT_EQ(s.ChineseSwitch, 1);
    EXPECT_EQ(s.Mode1Count, 1);
    EXPECT_EQ(s.Mode1Pause, 0);
    EXPECT_EQ(s.BackColor, 0x00C08080u);
    EXPECT_EQ(s.TextColor, 0u);
    EXPECT_EQ(s.BookTitle, content::BookTable()[0].title);

    const BarSettingsRead again = ReadBarSettings(WriteBarSettings(s));
    EXPECT_EQ(again.values, s);
    ExpectAllRead(again);
}

TEST(BarSettingsFile, ShortFileKeepsItsFieldsAndDefaultsTheRest) {
    // Fault mended: with fewer than twelve separators the fields were cut from failed searches.
    const std::vector<std::u16string> first_five(kSoundFields.begin(), kSoundFields.begin() + 5);
    const BarSettingsRead read = ReadBarSettings(Join(first_five) + u"3");
    for (std::size_t k = 1; k <= 5; ++k) EXPECT_EQ(read.state(k), FieldState::Read) << k;
    for (std::size_t k = 6; k <= kBarSettingsFieldCount; ++k) EXPECT_EQ(read.state(k), FieldState::Missing) << k;
    EXPECT_EQ(read.values.Mode1Pause, 5);
    EXPECT_EQ(read.values.BookTitle, BarSettings{}.BookTitle);
}

TEST(BarSettingsFile, UnusableFieldTakesItsDefault) {
    // Fault mended: such values broke the lines, the pause timer or the colours.
    struct Case {
        const char* name;
        std::size_t field;
        std::u16string text;
    };
    const Case cases[] = {
        {"position below -1", 1, u"-2"},
        {"English switch 2", 2, u"2"},
        {"Chinese switch -1", 3, u"-1"},
        {"negative count", 4, u"-1"},
        {"count too large", 6, u"1001"},
        {"pause past the timer", 5, u"66"},
        {"negative pause", 7, u"-0.5"},
        {"negative start lesson", 9, u"-1"},
        {"colour with a fraction", 11, u"12615808.5"},
        {"colour not a number", 11, u"abc"},
        {"empty colour", 12, u""},
        {"colour beyond 24 bits", 11, u"16777216"},
        {"negative colour", 12, u"-1"},
        {"colour with text after it", 12, u"0x0"},
    };
    const BarSettings defaults;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BarSettingsRead read = ReadBarSettings(SoundWith(c.field, c.text));
        for (std::size_t k = 1; k <= kBarSettingsFieldCount; ++k)
            EXPECT_EQ(read.state(k), k == c.field ? FieldState::Bad : FieldState::Read) << k;
        EXPECT_EQ(WrittenField(read.values, c.field), WrittenField(defaults, c.field));
    }
}

}  // namespace
}  // namespace mini
