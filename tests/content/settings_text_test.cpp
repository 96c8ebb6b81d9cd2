/*
 * Runs the helpers that cut fields, read numbers and truth values, and write numbers through
 * tables of cases. Each table test loops over its rows and puts the row's name, value or text in a
 * SCOPED_TRACE, so a failed EXPECT shows its row and the remaining rows still run. Numbers are
 * read under two rules, Program::Trainer and Program::Bar, which may give different values for one
 * text. The last test joins both directions: what WriteNumber writes must come back as the same
 * double under either rule.
 */
#include "content/settings_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "support/printers.h"

namespace content {
namespace {

// A field counts only when its separator follows it: u"1/2/30" asked for three fields gives "1"
// and "2", and the 30 is dropped. Text after the third separator adds nothing, so a line break at
// the end of a file does no harm.
TEST(SettingsText, CutFieldsTakesOnlyClosedFieldsUpToTheCount) {
    struct Case {
        const char* name;
        std::u16string text;
        std::vector<std::u16string> fields;
    };
    const Case cases[] = {
        {"exact", u"1/2/3/", {u"1", u"2", u"3"}},
        {"empty fields", u"//x/", {u"", u"", u"x"}},
        {"a fourth value ignored", u"1/2/3/4/", {u"1", u"2", u"3"}},
        {"trailing line break ignored", u"1/2/3/\r\n", {u"1", u"2", u"3"}},
        {"short text", u"1/2/", {u"1", u"2"}},
        {"an unclosed last value is no field", u"1/2/30", {u"1", u"2"}},
        {"empty text", u"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fields = CutFields(c.text, u'/', 3);
        EXPECT_EQ(std::vector<std::u16string>(fields.begin(), fields.end()), c.fields);
    }
}

// The trainer's rule passes over a blank between digits and takes an exponent, while the bar's
// rule stops at either, so "1 500" is 1500 for one and 1 for the other. Both agree on found, which
// is what tells "0" from a text without a digit, as the value is 0 in both cases.
TEST(SettingsText, LeadingNumberFollowsEachProgramsRule) {
    struct Case {
        const char* name;
        std::u16string text;
        double trainer;
        double bar;
        bool found;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"leading blank", u" 3", 3, 3, true},
        {"fraction", u"2000.5", 2000.5, 2000.5, true},
        {"stops at a letter", u"7x", 7, 7, true},
        {"leading zero", u"03", 3, 3, true},
        {"negative", u"-1", -1, -1, true},
        {"plus sign", u"+2", 2, 2, true},
        {"no whole part", u".5", 0.5, 0.5, true},
        {"no fraction digits", u"5.", 5, 5, true},
        {"second point stops", u"1.2.3", 1.2, 1.2, true},
        {"blank inside: only the trainer reads on", u"1 500", 1500, 1, true},
        {"exponent: only the trainer takes it", u"1.5e3", 1500, 1.5, true},
        {"exponent without digits", u"1e", 1, 1, true},
        {"too large for a double", u"1e400", inf, 1, true},
        {"too small for a double", u"1e-400", 0, 1, true},
        {"empty", u"", 0, 0, false},
        {"letters", u"abc", 0, 0, false},
        {"sign alone", u"-", 0, 0, false},
        {"point alone", u".", 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LeadingNumber trainer = ReadLeadingNumber(c.text, Program::Trainer);
        const LeadingNumber bar = ReadLeadingNumber(c.text, Program::Bar);
        EXPECT_EQ(trainer.value, c.trainer);
        EXPECT_EQ(bar.value, c.bar);
        EXPECT_EQ(trainer.found, c.found);
        EXPECT_EQ(bar.found, c.found);
    }
}

// Unlike ReadLeadingNumber, which gives infinity for "1e400" under the trainer's rule, this reader
// gives no value for it.
TEST(SettingsText, NumberTextMustBeTheWholeText) {
    struct Case {
        const char* name;
        std::u16string text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"zero fraction", u"1.0", 1.0},
        {"blanks around", u" 90 ", 90.0},
        {"text after the number", u"1x", std::nullopt},
        {"no number", u"abc", std::nullopt},
        {"empty", u"", std::nullopt},
        {"too large to hold", u"1e400", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadNumberText(c.text, Program::Trainer), c.value);
    }
}

// 2000.5 lies midway between 2000 and 2001 and goes to the even 2000, while 2001.5 goes up to
// 2002. A long long ends near 9.22e18, so 9.0e18 still fits and 1.0e19 must give no value.
TEST(SettingsText, RoundingTakesHalvesToTheEvenNeighbour) {
    struct Case {
        double value;
        std::optional<long long> rounded;
    };
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {2000.5, 2000},
        {2001.5, 2002},
        {1500.4, 1500},
        {-0.6, -1},
        {9.0e18, 9'000'000'000'000'000'000LL},
        {1.0e19, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded);
    }
}

// An empty result is kept apart from false: "0.0" is a number and means false, but "yes" and "1x"
// are neither word nor number.
TEST(SettingsText, TruthValueIsAWordInAnyCaseOrANumber) {
    struct Case {
        std::u16string text;
        std::optional<bool> value;
    };
    const Case cases[] = {
        {u"True", true},       {u"true", true},         {u"FALSE", false}, {u"-1", true},
        {u"0", false},         {u"2", true},            {u"0.0", false},   {u" True ", true},
        {u"", std::nullopt},   {u"yes", std::nullopt},  {u"1x", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8ForTest(c.text));
        EXPECT_EQ(ReadTruthValue(c.text), c.value);
    }
}

TEST(SettingsText, WrittenNumbersArePlainDecimals) {
    struct Case {
        double value;
        std::u16string text;
    };
    const Case cases[] = {
        {3, u"3"},
        {-5, u"-5"},
        {2000.5, u"2000.5"},
        {16761024, u"16761024"},
        {0.1, u"0.1"},
        {-0.0, u"0"},
        {1e21, u"1000000000000000000000"},
        {1e-7, u"0.0000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(WriteNumber(c.value), c.text);
    }
}

TEST(SettingsText, WrittenNumbersReadBackExactlyInBothPrograms) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the value tested is its
    // neighbour 9007199254740992. The tiny and huge values matter because the bar's rule stops at
    // an "e": 1e-7 written with an exponent would read back as 1.
    for (double value : {-123.456, 1.0 / 3.0, 2.0 / 3.0 * 1e10, 1e-7, 9007199254740993.0, -4500.25, 1e300}) {
        SCOPED_TRACE(value);
        const std::u16string text = WriteNumber(value);
        EXPECT_EQ(ReadLeadingNumber(text, Program::Trainer).value, value);
        EXPECT_EQ(ReadLeadingNumber(text, Program::Bar).value, value);
        // The reader must have used up the whole text; an equal value alone would not show that.
        EXPECT_EQ(ReadLeadingNumber(text, Program::Trainer).length, text.size());
    }
}

}  // namespace
}  // namespace content
