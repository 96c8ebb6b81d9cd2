/*
 * Checks that ParseSeconds reads plain decimal seconds, refuses anything else, and gives the same
 * result whatever the process's numeric locale is.
 */
#include "content/record_time.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>

namespace content {
namespace {

// No value in `seconds` means that the text must be refused, which differs from a time of 0.
struct TimeCase {
    const char* name;
    std::u16string text;
    std::optional<double> seconds;
};

TEST(RecordTime, SecondsAreDecimalWithAPoint) {
    const TimeCase cases[] = {
        {"fraction", u"2.35", 2.35},
        {"under one", u"0.8", 0.8},
        {"leading zero in the fraction", u"0.05", 0.05},
        {"whole", u"12", 12.0},
        {"no whole part", u".5", 0.5},
        {"no fraction digits", u"3.", 3.0},
        {"spaces around", u" 2.35 ", 2.35},
        {"long fraction", u"1.00000000000000000001", 1.0},
        {"empty", u"", std::nullopt},
        {"point alone", u".", std::nullopt},
        {"comma", u"2,35", std::nullopt},
        {"two points", u"1.2.3", std::nullopt},
        {"sign", u"-1", std::nullopt},
        {"letters", u"2.35s", std::nullopt},
        {"whole part too long", u"12345678901234567", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The comparison is exact, so a parsed fraction must be the same double as the literal in
        // the table.
        EXPECT_EQ(ParseSeconds(c.text), c.seconds);
    }
}

TEST(RecordTime, ParsingIgnoresTheLocale) {
    // Fault mended: under a locale with a decimal comma "2.35" was read as 2.
    const char* const previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because later setlocale calls may overwrite the string returned.
    const std::string saved = previous ? previous : "C";
    bool comma_locale = false;
    // setlocale returns null for a locale that is not installed, so the first one available is
    // used.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            comma_locale = true;
            break;
        }
    const auto seconds = ParseSeconds(u"2.35");
    // Restored before the skip or the check, so that later tests in this process keep their
    // locale.
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!comma_locale) GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(seconds, 2.35);
}

}  // namespace
}  // namespace content
