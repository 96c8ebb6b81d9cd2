/*
 * Checks that the settings text of 33 slash-ended fields survives reading and writing. The two
 * tables swap one field of a sound text through SoundWith, read it, and look at that field's state
 * (Read or Bad) and at what the writer gives back; the other tests cover missing, short and
 * overlong texts and the lookups built on the values. Field numbers count from 1. The sound file
 * is held as text and again as typed values, so a change to one needs the matching change in the
 * other.
 */
#include "frame/settings_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/settings_text.h"
#include "menus/item_values.h"
#include "support/printers.h"

namespace frame {
namespace {

using content::FieldState;

// A sound file with a different value in nearly every field, in the form the writer gives.
const std::vector<std::u16string> kSoundFields = {
    u"500", u"7", u"4", u"-1200.5", u"300", u"1", u"0", u"2", u"90", u"3", u"2000", u"5", u"1000", u"2",
    u"3000", u"8", u"5000", u"10", u"10000", u"0", u"0", u"1", u"1", u"0", u"1", u"0", u"1", u"255",
    u"True", u"False", u"True", u"False", u"2"};

// Ends each field with a slash, the last one included, so 33 fields give 33 separators. An empty
// field still leaves its slash, which keeps the fields after it at their numbers.
std::u16string Join(const std::vector<std::u16string>& fields) {
    std::u16string text;
    for (const auto& f : fields) text += f + u"/";
    return text;
}

// Takes a field number from 1 to 33. Number 0 would wrap round to a huge index, and at() throws
// for that as it does for 34, so a mistyped number fails loudly.
std::u16string SoundWith(std::size_t field, const std::u16string& text) {
    std::vector<std::u16string> fields = kSoundFields;
    fields.at(field - 1) = text;
    return Join(fields);
}

// Returns the text between two separators as the writer put it, so a MaxFlag of " 1" shows its
// blank.
std::u16string WrittenField(const TrainerSettings& settings, std::size_t field) {
    const std::u16string text = WriteTrainerSettings(settings);
    const auto fields = content::CutFields(text, kSettingsSeparator, kSettingsFieldCount);
    return std::u16string(fields.at(field - 1));
}

// MaxFlag, AllChineseCheck, PointMode, SetFraction and WriteMode hold text, so 90 and 90.0 are
// different values there.
TrainerSettings SoundValues() {
    TrainerSettings s;
    s.LessonNodeIndex = 500;
    s.StartSenIndex = 7;
    s.ModeIndex = 4;
    s.MainPictureTop = -1200.5;
    s.MoveImageTop = 300;
    s.MaxFlag = u"1";
    s.AllChineseCheck = u"0";
    s.PointMode = u"2";
    s.SetFraction = u"90";
    s.SenReadCount = 3;
    s.SenPauseMs = 2000;
    s.WriteReadCount = 5;
    s.WritePauseMs = 1000;
    s.AllReadCount = 2;
    s.AllPauseMs = 3000;
    s.ClickReadCount = 8;
    s.ClickPauseMs = 5000;
    s.PenReadCount = 10;
    s.PenPauseMs = 10000;
    s.SenChineseCheck = 0;
    s.ClickChineseCheck = 0;
    s.WordChineseCheck = 1;
    s.WriteEnglishCheck = 1;
    s.WriteChineseCheck = 0;
    s.PlayMode = 1;
    s.VideoEnglishCheck = 0;
    s.VideoChineseCheck = 1;
    s.KeyWordColor = 255;
    s.CurrentWordChinese = true;
    s.CurrentWordPron = false;
    s.CurrentWordEnglish = true;
    s.CurrentWordRead = false;
    s.WriteMode = u"2";
    return s;
}

void ExpectAllRead(const TrainerSettingsRead& read) {
    for (std::size_t k = 1; k <= kSettingsFieldCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(read.state(k), FieldState::Read);
    }
}

TEST(TrainerSettingsFile, ReadsEveryFieldOfASoundFile) {
    const TrainerSettingsRead read = ReadTrainerSettings(Join(kSoundFields));
    EXPECT_EQ(read.values, SoundValues());
    ExpectAllRead(read);
}

TEST(TrainerSettingsFile, RoundTripKeepsEveryField) {
    EXPECT_EQ(WriteTrainerSettings(ReadTrainerSettings(Join(kSoundFields)).values), Join(kSoundFields));

    // Values the menus do not offer, such as 4 readings or a 1500 ms pause, along with fractions
    // and the texts 1.0 and 2.0. Starting from the values rather than from text shows that the
    // writer loses nothing the reader needs.
    TrainerSettings odd = SoundValues();
    odd.MainPictureTop = -1234.5678;
    odd.MoveImageTop = 255.25;
    odd.MaxFlag = u"1.0";
    odd.SetFraction = u"85";
    odd.SenReadCount = 4;
    odd.WritePauseMs = 1500;
    odd.WriteMode = u"2.0";
    const TrainerSettingsRead again = ReadTrainerSettings(WriteTrainerSettings(odd));
    EXPECT_EQ(again.values, odd);
    ExpectAllRead(again);
}

TEST(TrainerSettingsFile, SurplusAfterTheLastFieldIsIgnored) {
    // Join has already closed field 33, so each tail starts a 34th piece: one with its own
    // separator, a bare line end, and text that nothing closes.
    for (const std::u16string tail : {u"9/", u"\r\n", u"34th value"}) {
        SCOPED_TRACE(ToUtf8ForTest(tail));
        const TrainerSettingsRead read = ReadTrainerSettings(Join(kSoundFields) + tail);
        EXPECT_EQ(read.values, SoundValues());
        EXPECT_EQ(WriteTrainerSettings(read.values), Join(kSoundFields));
    }
}

TEST(TrainerSettingsFile, ValuesOutsideTheMenusAreKeptAndWrittenBack) {
    struct Case {
        const char* name;
        std::size_t field;
        std::u16string text;
        std::u16string written;
    };
    // Number fields come back in plain form, so 0500 in field 1 is written as 500, while text
    // fields such as 6 and 9 keep their spelling. Pauses that fall halfway go to the even
    // neighbour: 2000.5 gives 2000, where rounding halves up would give 2001, and 2001.5 gives
    // 2002.
    const Case cases[] = {
        {"count no item offers", 10, u"4", u"4"},
        {"count after a blank", 10, u" 3", u"3"},
        {"largest count", 10, u"1000", u"1000"},
        {"pause rounded down to even", 11, u"2000.5", u"2000"},
        {"pause rounded up to even", 11, u"2001.5", u"2002"},
        {"pause no item offers", 11, u"1500", u"1500"},
        {"longest pause a timer takes", 11, u"65535", u"65535"},
        {"leading zero", 1, u"0500", u"500"},
        {"maximised as a decimal", 6, u"1.0", u"1.0"},
        {"maximised after a blank", 6, u" 1", u" 1"},
        {"maximised as any text", 6, u"yes", u"yes"},
        {"full-text switch 2", 7, u"2", u"2"},
        {"cover mode no item offers", 8, u"4", u"4"},
        {"pass mark no item offers", 9, u"85", u"85"},
        {"pass mark with a zero fraction", 9, u"90.0", u"90.0"},
        {"Chinese switch 2", 20, u"2", u"2"},
        {"play mode 2", 25, u"2", u"2"},
        {"key-word colour", 28, u"16761024", u"16761024"},
        {"truth in lower case", 29, u"true", u"True"},
        {"truth as -1", 29, u"-1", u"True"},
        {"truth as 0", 29, u"0", u"False"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TrainerSettingsRead read = ReadTrainerSettings(SoundWith(c.field, c.text));
        EXPECT_EQ(read.state(c.field), FieldState::Read);
        EXPECT_EQ(WrittenField(read.values, c.field), c.written);
    }
    // The decimal text is 0xFF * 65536 + 0xC0 * 256 + 0xC0, the three bytes of one colour number.
    EXPECT_EQ(ReadTrainerSettings(SoundWith(28, u"16761024")).values.KeyWordColor, 0x00FFC0C0u);
}

TEST(TrainerSettingsFile, MenuItemFollowsTheSavedValue) {
    const TrainerSettings count_3 = ReadTrainerSettings(SoundWith(10, u" 3")).values;
    // The result is a position in the menu's list counted from 0, not the value itself: 3 readings
    // sit at position 3, but 20 readings at 7. A value without an item gives nullopt.
    EXPECT_EQ(menus::ItemOfValue(menus::kReadCounts, count_3.SenReadCount), 3u);
    EXPECT_EQ(menus::ItemOfValue(menus::kReadCounts, 4), std::nullopt);
    EXPECT_EQ(menus::ItemOfValue(menus::kReadCounts, 20), 7u);

    const TrainerSettings pause = ReadTrainerSettings(SoundWith(11, u"2000.5")).values;
    // Rounding happens when the file is read, so 2000.5 has become 2000 before the lookup and
    // finds position 2.
    EXPECT_EQ(menus::ItemOfValue(menus::kPausesMs, pause.SenPauseMs), 2u);
    EXPECT_EQ(menus::ItemOfValue(menus::kPausesMs, 2002), std::nullopt);
    EXPECT_EQ(menus::ItemOfValue(menus::kPausesMs, 1500), std::nullopt);
    EXPECT_EQ(menus::ItemOfValue(menus::kPausesMs, 10), 0u);

    // The text is compared as a number, so 90.0 finds its item. Item names count from 1, one more
    // than the position.
    EXPECT_EQ(menus::ItemOfValue(menus::kPassMarks, u"90.0"), 1u);  // WriteSet2
    EXPECT_EQ(menus::ItemOfValue(menus::kPassMarks, u"60"), 4u);    // WriteSet5
    EXPECT_EQ(menus::ItemOfValue(menus::kPassMarks, u"85"), std::nullopt);
    EXPECT_EQ(menus::ItemOfValue(menus::kCoverModes, u"3"), 2u);    // RS3
    EXPECT_EQ(menus::ItemOfValue(menus::kCoverModes, u"4"), std::nullopt);
}

TEST(TrainerSettingsFile, StartUpComparesTextFieldsAsNumbersButField6AsText) {
    EXPECT_TRUE(TextFieldEquals(u"1.0", 1));
    EXPECT_TRUE(TextFieldEquals(u" 1", 1));
    EXPECT_TRUE(TextFieldEquals(u"0", 0));
    EXPECT_FALSE(TextFieldEquals(u"2", 1));
    // Empty text is not a number, so it does not pass for 0.
    EXPECT_FALSE(TextFieldEquals(u"", 0));
    EXPECT_TRUE(MaximiseAtStart(u"1"));
    EXPECT_FALSE(MaximiseAtStart(u"1.0"));
    EXPECT_FALSE(MaximiseAtStart(u" 1"));
    EXPECT_FALSE(MaximiseAtStart(u"0"));
}

TEST(TrainerSettingsFile, MissingFileStartsOnUsableDefaults) {
    // Fault mended: without a settings file every separator search failed.
    const TrainerSettingsRead read = ReadTrainerSettings(u"");
    EXPECT_EQ(read.values, TrainerSettings{});
    for (std::size_t k = 1; k <= kSettingsFieldCount; ++k) EXPECT_EQ(read.state(k), FieldState::Missing) << k;

    const std::u16string written = WriteTrainerSettings(read.values);
    // Allows up to 99 pieces so that a surplus field would show in the count; a limit of 33 would
    // hide it.
    EXPECT_EQ(content::CutFields(written, kSettingsSeparator, 99).size(), kSettingsFieldCount);
    EXPECT_EQ(written.back(), kSettingsSeparator);
    const TrainerSettingsRead again = ReadTrainerSettings(written);
    EXPECT_EQ(again.values, TrainerSettings{});
    ExpectAllRead(again);
}

TEST(TrainerSettingsFile, ShortFileKeepsItsFieldsAndDefaultsTheRest) {
    // Fault mended: with fewer than 33 separators a field's length came out negative.
    std::vector<std::u16string> first_ten(kSoundFields.begin(), kSoundFields.begin() + 10);
    // The 200 is what is left of 2000. Without a closing separator it counts as Missing, for read
    // as it stands it would pass as a pause of 200 ms.
    const TrainerSettingsRead read = ReadTrainerSettings(Join(first_ten) + u"200");  // field 11 cut off
    for (std::size_t k = 1; k <= 10; ++k) EXPECT_EQ(read.state(k), FieldState::Read) << k;
    for (std::size_t k = 11; k <= kSettingsFieldCount; ++k) EXPECT_EQ(read.state(k), FieldState::Missing) << k;
    EXPECT_EQ(read.values.SenReadCount, 3);
    EXPECT_EQ(read.values.SenPauseMs, TrainerSettings{}.SenPauseMs);
    EXPECT_EQ(read.values.WriteMode, TrainerSettings{}.WriteMode);
}

TEST(TrainerSettingsFile, UnusableFieldTakesItsDefault) {
    // Fault mended: such values crashed start-up, stalled a mode or hid every key word.
    struct Case {
        const char* name;
        std::size_t field;
        std::u16string text;
    };
    // Several rows sit just past a limit whose last good value is accepted above: 1001 against
    // 1000 readings, 65536 against 65535 ms. A pause is judged after rounding, so 0.4 becomes 0
    // and is refused like 0 itself. The colour 16777216 is 2 to the power 24, one more than three
    // bytes can hold.
    const Case cases[] = {
        {"empty node", 1, u""},
        {"node 0", 1, u"0"},
        {"a book node", 1, u"494"},
        {"node past the tree", 1, u"1523"},
        {"start sentence 0", 2, u"0"},
        {"start sentence beyond any integer", 2, u"1e12"},
        {"mode 0", 3, u"0"},
        {"mode 10", 3, u"10"},
        {"mode not a number", 3, u"x"},
        {"canvas top too large to convert", 4, u"1e400"},
        {"thumb top not a number", 5, u"top"},
        {"full-text switch not a number", 7, u"yes"},
        {"empty cover mode", 8, u""},
        {"pass mark with a unit", 9, u"90分"},
        {"variant not a number", 33, u"two"},
        {"variant neither 1 nor 2", 33, u"3"},
        {"negative count", 10, u"-1"},
        {"count too large", 12, u"1001"},
        {"count not a number", 14, u"x"},
        {"count too large to convert", 16, u"1e400"},
        {"pause 0", 11, u"0"},
        {"pause rounding to 0", 13, u"0.4"},
        {"pause beyond a timer's interval", 15, u"65536"},
        {"negative pause", 17, u"-10"},
        {"empty pause", 19, u""},
        {"switch not a number", 20, u"on"},
        {"play mode empty", 25, u""},
        {"switch beyond 16 bits", 26, u"40000"},
        {"black key-word colour", 28, u"0"},
        {"colour beyond 24 bits", 28, u"16777216"},
        {"negative colour", 28, u"-1"},
        {"empty truth value", 29, u""},
        {"truth word", 30, u"yes"},
        {"number with text as truth value", 32, u"1x"},
    };
    const TrainerSettings defaults;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TrainerSettingsRead read = ReadTrainerSettings(SoundWith(c.field, c.text));
        // The other 32 fields must stay Read, which shows that one bad value neither shifts its
        // neighbours nor spoils them.
        for (std::size_t k = 1; k <= kSettingsFieldCount; ++k)
            EXPECT_EQ(read.state(k), k == c.field ? FieldState::Bad : FieldState::Read) << k;
        EXPECT_EQ(WrittenField(read.values, c.field), WrittenField(defaults, c.field));
    }
}

TEST(TrainerSettingsFile, TextValueCannotCutTheFileApart) {
    // Fault mended: a "/" inside a text value would shift every later field on the next start.
    TrainerSettings s;
    s.MaxFlag = u"1/0";
    const TrainerSettingsRead read = ReadTrainerSettings(WriteTrainerSettings(s));
    ExpectAllRead(read);
    // The writer drops the slash and keeps the rest, so 1/0 is stored as 10.
    EXPECT_EQ(read.values.MaxFlag, u"10");
    EXPECT_EQ(read.values.WriteMode, s.WriteMode);
}

}  // namespace
}  // namespace frame
