/*
 * Checks how the bar's twelve settings are read from one backslash-separated text and written
 * back. One sound record is the base: tests alter a field or the separators, pass the joined text
 * to ReadBarSettings, and look at both the values and the state kept for each field. Values are
 * then often sent through WriteBarSettings, so that the written text is checked as well as the
 * members. Field numbers are 1-based here, as in state(), while the vector that holds the record
 * is 0-based.
 */
#include "mini/bar_settings_file.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "content/settings_text.h"
#include "platform/text/codepage936.h"
#include "platform/text/substr.h"
#include "support/printers.h"

namespace mini {
namespace {

using content::FieldState;

// In file order: position, English switch, Chinese switch, first count and pause, second count and
// pause, end lesson, HN, book, background colour, text colour. The Chinese switch 0, count 2 and
// pause 5 differ from their presets 1, 1 and 0, so a field that silently fell back shows up.
// 12615808 is 0x00C08080, which is also the preset background.
const std::vector<std::u16string> kSoundFields = {u"3",       u"1", u"0",          u"2",        u"5", u"3",
                                                   u"20",      u"第十课", u"1", u"英语900句", u"12615808", u"0"};

// Ends each field with the separator, the last one too, so twelve fields give twelve separators.
std::u16string Join(const std::vector<std::u16string>& fields) {
    std::u16string text;
    for (const auto& f : fields) text += f + u"\\";
    return text;
}

// Changes a copy, so the shared record stays sound for the next case. A field of 0 wraps round to
// a huge index and at() throws, instead of a wrong field being replaced.
std::u16string SoundWith(std::size_t field, const std::u16string& text) {
    std::vector<std::u16string> fields = kSoundFields;
    fields.at(field - 1) = text;
    return Join(fields);
}

// Goes through the writer instead of a member, so a table of cases can name a field by its number
// whatever its type. The written form is checked on the way: a position read from "2.5" comes out
// as "2".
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
    // Text to values to text: the same characters have to come back, the final separator included.
    EXPECT_EQ(WriteBarSettings(ReadBarSettings(Join(kSoundFields)).values), Join(kSoundFields));

    // The other direction, values to text to values, with what the sound record lacks: -1 for no
    // lesson, a fraction, blanks around the end lesson that must survive, and white text. The book
    // has to be a known title, or reading it back would give the preset.
    BarSettings odd;
    odd.CurrentLesson = -1;
    odd.Mode1Pause = 2.5;
    odd.Mode2Count = 0;
    odd.EndLesson = u" 第一课  ";
    odd.BookTitle = u"新概念英语第四册";
    odd.TextColor = 0x00FFFFFFu;
    const BarSettingsRead again = ReadBarSettings(WriteBarSettings(odd));
    EXPECT_EQ(again.values, odd);
    ExpectAllRead(again);
}

TEST(BarSettingsFile, TextAfterTheTwelfthSeparatorIsIgnoredAndDropped) {
    // The tail has separators of its own, so a surplus of separators must not count against the
    // file; the first twelve settle the fields.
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
    // These values are odd but still count as Read. Counts and pauses stop at the first character
    // that cannot belong to the number, so "7x" gives 7 and "1 5" gives 1. Fields 6 and 7 even
    // turn "x" and empty text into 0, where fields 4 and 5 refuse text without a number.
    const Case cases[] = {
        {"count with text after it", 4, u"7x", u"7"},
        {"second count not a number", 6, u"x", u"0"},
        {"empty second pause", 7, u"", u"0"},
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

TEST(BarSettingsFile, TheEndLessonIsTakenExactlyAndTheBookWithoutTheBlanksAroundIt) {
    // Blanks are part of the end lesson, but the book is trimmed before it is matched with the
    // known titles, so the blank before it and the tab after it do not make it Bad.
    EXPECT_EQ(ReadBarSettings(SoundWith(8, u" 第十课 ")).values.EndLesson, u" 第十课 ");
    const BarSettingsRead read = ReadBarSettings(SoundWith(10, u" 英语900句\t"));
    EXPECT_EQ(read.values.BookTitle, u"英语900句");
    EXPECT_EQ(read.state(10), FieldState::Read);
}

TEST(BarSettingsFile, MissingFileStartsOnThePresets) {
    // Fault mended: a first run without a settings file had nothing to read.
    const BarSettingsRead read = ReadBarSettings(u"");
    // With no text at all the state is Missing. Bad is for a field that is there but unusable,
    // which includes an empty one between two separators.
    for (std::size_t k = 1; k <= kBarSettingsFieldCount; ++k) EXPECT_EQ(read.state(k), FieldState::Missing) << k;
    const BarSettings& s = read.values;
    EXPECT_EQ(s.EnglishSwitch, 1);
    EXPECT_EQ(s.ChineseSwitch, 1);
    EXPECT_EQ(s.Mode1Count, 1);
    EXPECT_EQ(s.Mode1Pause, 0);
    EXPECT_EQ(s.BackColor, 0x00C08080u);
    EXPECT_EQ(s.TextColor, 0u);
    EXPECT_EQ(s.BookTitle, content::BookTable()[0].title);

    // The presets have to be acceptable to the reader themselves, or settings saved after a first
    // start would fall back again at the second.
    const BarSettingsRead again = ReadBarSettings(WriteBarSettings(s));
    EXPECT_EQ(again.values, s);
    ExpectAllRead(again);
}

// Fault mended: a file with a separator too few (a double-byte character of another encoding
// swallowed a "\\") shifted every later field: the bar turned black on black, read the wrong book,
// and wrote the shifted values back for good.
TEST(BarSettingsFile, ADamagedFileGivesOnlyTheFieldsBeforeItsFirstTitle) {
    struct Case {
        const char* name;
        std::u16string text;
    };
    // Index 7 is field 8. It becomes "第十课1" and field 9 goes, which leaves eleven fields and
    // eleven separators. Counted from the front, the book title would now stand in the place of
    // HN.
    std::vector<std::u16string> merged_after_end_lesson = kSoundFields;
    merged_after_end_lesson[7] += merged_after_end_lesson[8];
    merged_after_end_lesson.erase(merged_after_end_lesson.begin() + 8);
    // The same one title later: field 10 becomes "英语900句12615808", and the text colour 0 would
    // stand in the place of the background.
    std::vector<std::u16string> merged_after_book = kSoundFields;
    merged_after_book[9] += merged_after_book[10];
    merged_after_book.erase(merged_after_book.begin() + 10);
    // The file saved in UTF-8 and read as code page 936: the last byte of "课" takes the "\\" as its pair.
    const text::Cp936Decoding utf8_read_as_936 = text::DecodeCp936(text::ToUtf8(Join(kSoundFields)));
    // Five whole fields, then a "3" with no separator after it: the text ends inside field 6.
    const std::vector<std::u16string> first_five(kSoundFields.begin(), kSoundFields.begin() + 5);
    const Case cases[] = {
        {"separator swallowed after the end lesson", Join(merged_after_end_lesson)},
        {"separator swallowed after the book", Join(merged_after_book)},
        {"saved in another encoding", utf8_read_as_936.text},
        {"cut short", Join(first_five) + u"3"},
    };
    const BarSettings presets;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BarSettingsRead read = ReadBarSettings(c.text);
        EXPECT_TRUE(read.damaged);
        const BarSettings& s = read.values;
        EXPECT_EQ(s.EnglishSwitch, 1);
        // The English switch equals its preset, so it is this value, the count and the pause that
        // prove the early fields really came from the file.
        EXPECT_EQ(s.ChineseSwitch, 0);
        EXPECT_EQ(s.Mode1Count, 2);
        EXPECT_EQ(s.Mode1Pause, 5);
        for (std::size_t k = 2; k <= 5; ++k) EXPECT_EQ(read.state(k), FieldState::Read) << k;
        // The position stands before the first title and is readable, yet it falls back too. The
        // book is back at its preset, and the old position would point into another book's list.
        EXPECT_EQ(s.CurrentLesson, presets.CurrentLesson);
        EXPECT_EQ(s.EndLesson, presets.EndLesson);
        EXPECT_EQ(s.HN, presets.HN);
        EXPECT_EQ(s.BookTitle, presets.BookTitle);
        EXPECT_EQ(s.BackColor, presets.BackColor);
        EXPECT_EQ(s.TextColor, presets.TextColor);
        // Asks tookDefault instead of comparing a state, so the test leaves open whether such a
        // field is Bad or Missing.
        for (std::size_t k : {1u, 8u, 9u, 10u, 11u, 12u}) EXPECT_TRUE(read.tookDefault(k)) << k;
        // What is written back is a whole file.
        EXPECT_FALSE(ReadBarSettings(WriteBarSettings(s)).damaged);
    }
    EXPECT_FALSE(ReadBarSettings(Join(kSoundFields)).damaged);
    EXPECT_FALSE(ReadBarSettings(u"").damaged);  // no file: a first start
}

// One spoiled field: the text takes the place of the 1-based field in the sound record.
struct UnusableCase {
    const char* name;
    std::size_t field;
    std::u16string text;
};

// Each field alone unusable: it takes its default, and the others are read.
void ExpectDefaulted(std::span<const UnusableCase> cases) {
    const BarSettings defaults;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BarSettingsRead read = ReadBarSettings(SoundWith(c.field, c.text));
        for (std::size_t k = 1; k <= kBarSettingsFieldCount; ++k)
            EXPECT_EQ(read.state(k), k == c.field ? FieldState::Bad : FieldState::Read) << k;
        // A Bad state does not tell which value was taken, so the default is compared as well, in
        // its written form.
        EXPECT_EQ(WrittenField(read.values, c.field), WrittenField(defaults, c.field));
    }
}

// Colours are held to 24 bits: 16777216 is 0x1000000, one above the white that the round trip
// accepts. They are also stricter than counts: "0x0" is Bad although it begins with a 0, while
// "7x" passes as a count.
TEST(BarSettingsFile, UnusableFieldTakesItsDefault) {
    // Fault mended: such values broke the lines, the pause timer or the colours.
    const UnusableCase cases[] = {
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
    ExpectDefaulted(cases);
}

// A book has to match a known title, so being non-empty is not enough. The switches, first count,
// first pause, position and HN refuse text without a number, unlike the second count and pause.
TEST(BarSettingsFile, ABookThatIsNoneOfTheTwentyThreeOrANumberThatIsNoneTakesItsPreset) {
    // Fault mended: such a book left the bar empty at every start, and such a number read 0 (no
    // reading, the English line hidden for good).
    const UnusableCase cases[] = {
        {"garbage book", 10, u"¥¥¥"},
        {"book leaving the folder", 10, u".."},
        {"the results folder", 10, u"Results"},
        {"empty book", 10, u""},
        {"English switch not a number", 2, u"x"},
        {"empty Chinese switch", 3, u""},
        {"count not a number", 4, u"x"},
        {"empty count", 4, u""},
        {"pause not a number", 5, u"abc"},
        {"position not a number", 1, u"x"},
        {"start lesson not a number", 9, u"a1"},
    };
    ExpectDefaulted(cases);
    // States the value outright, because the helper compares with whatever BarSettings holds and
    // would accept a preset changed to 0.
    EXPECT_EQ(ReadBarSettings(SoundWith(2, u"x")).values.EnglishSwitch, 1);
}

TEST(BarSettingsFile, TextTheColourOfItsBackgroundIsNeverTaken) {
    // Fault mended: a background equal to the text colour hid both lines for good.
    const BarSettingsRead read = ReadBarSettings(SoundWith(11, u"0"));
    EXPECT_EQ(read.values.BackColor, BarSettings{}.BackColor);
    EXPECT_EQ(read.values.TextColor, BarSettings{}.TextColor);
    EXPECT_EQ(read.state(11), FieldState::Bad);
    EXPECT_EQ(read.state(12), FieldState::Bad);
}

}  // namespace
}  // namespace mini
