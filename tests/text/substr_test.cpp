/*
 * Pins down string helpers that count positions from 1, so that 0 can mean not found. Find
 * searches from a given position, the cutting functions clip their bounds to the text instead of
 * failing, and the UTF-8 conversions replace what they cannot decode.
 */
#include "platform/text/substr.h"

#include <gtest/gtest.h>

namespace text {
namespace {

TEST(Find, PositionZeroSearchesFromTheStart) {
    // The stars in a*b* stand at 2 and 4. Start 0 acts as 1.
    EXPECT_EQ(Find(u"a*b*", u'*', 0), 2u);
    EXPECT_EQ(Find(u"a*b*", u'*', 1), 2u);
}

TEST(Find, SearchStartsAtTheGivenPosition) {
    // The start itself is searched: from 2 the star at 2 is found, from 3 the one at 4.
    EXPECT_EQ(Find(u"a*b*", u'*', 2), 2u);
    EXPECT_EQ(Find(u"a*b*", u'*', 3), 4u);
    EXPECT_EQ(Find(u"*^ab^*", u"ab", 2), 3u);
}

TEST(Find, PastTheEndFindsNothing) {
    EXPECT_EQ(Find(u"a*b*", u'*', 5), 0u);
    EXPECT_EQ(Find(u"a*b*", u'*', 100), 0u);
    // From 3 only b* is left, too short for *b*, which starts at 2.
    EXPECT_EQ(Find(u"a*b*", u"*b*", 3), 0u);
    EXPECT_EQ(Find(u"", u'*'), 0u);
}

TEST(Find, EmptyNeedleIsFoundWhereTheSearchStarts) {
    EXPECT_EQ(Find(u"abc", u"", 2), 2u);
    // The place just after the last character, length + 1 = 4, still counts as a start; 5 does
    // not.
    EXPECT_EQ(Find(u"abc", u"", 4), 4u);
    EXPECT_EQ(Find(u"abc", u"", 5), 0u);
}

TEST(Cut, TakesOneBasedInclusiveRangesClippedToTheText) {
    // Seven characters. A start of 0 differs by function: Range(t, 0, 1) is cut to position 1 and
    // gives one character, while Mid(t, 0, 2) starts at 1 and still takes two.
    const std::u16string_view t = u"*R1*R2*";
    struct Case {
        const char* name;
        std::u16string_view got;
        std::u16string_view want;
    } cases[] = {
        {"range inside", Range(t, 2, 3), u"R1"},
        {"one character", Range(t, 4, 4), u"*"},
        {"range from position 0", Range(t, 0, 1), u"*"},
        {"range past the end", Range(t, 6, 99), u"2*"},
        {"range starting past the end", Range(t, 8, 9), u""},
        {"range backwards", Range(t, 3, 2), u""},
        {"range ending at 0", Range(t, 1, 0), u""},
        {"range of empty text", Range(u"", 1, 1), u""},
        {"mid inside", Mid(t, 5, 2), u"R2"},
        {"mid past the end", Mid(t, 6, 5), u"2*"},
        {"mid from position 0", Mid(t, 0, 2), u"*R"},
        {"mid starting past the end", Mid(t, 8, 1), u""},
        {"from the middle", From(t, 5), u"R2*"},
        {"from the last character", From(t, 7), u"*"},
        {"from past the end", From(t, 8), u""},
        {"from position 0", From(t, 0), t},
        {"head", Head(t, 3), u"*R1"},
        {"head longer than the text", Head(t, 99), t},
        {"head of nothing", Head(t, 0), u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(std::u16string(c.got), std::u16string(c.want));
    }
}

TEST(Count, CountsOverTheWholeText) {
    EXPECT_EQ(Count(u"*R1*R2*", u'*'), 3u);
    EXPECT_EQ(Count(u"*", u'*'), 1u);
    EXPECT_EQ(Count(u"", u'*'), 0u);
}

TEST(Utf8, ChineseAndSupplementaryCharactersRoundTrip) {
    const std::u16string t = u"早上好 ɡʊd ◆ \U0001F600";
    EXPECT_EQ(FromUtf8(ToUtf8(t)), t);
    // Fixed bytes, since a round trip alone would also pass if both directions shared an error.
    EXPECT_EQ(ToUtf8(u"中"), "\xE4\xB8\xAD");
}

TEST(Utf8, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        const char* name;
        std::string_view utf8;
        std::u16string want;
    } cases[] = {
        {"stray continuation byte", "a\x80z", u"a\uFFFDz"},
        {"truncated sequence at the end", "a\xE4\xB8", u"a\uFFFD\uFFFD"},
        // Fault: overlong forms decoded to the ASCII they hide, "\xC0\xAE" to ".".
        {"overlong dot", "\xC0\xAE\xC0\xAE", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"overlong three-byte form", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        // Fault: encoded surrogates passed through as lone surrogates.
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        // Fault: code points above U+10FFFF were cut to 16 bits.
        {"beyond Unicode", "\xF7\xBF\xBF\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    // Each bad byte gives its own U+FFFD: E4 B8 at the end gives two, not one for the cut
    // sequence.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FromUtf8(c.utf8), c.want);
    }
}

TEST(Utf8, LoneSurrogateBecomesReplacementCharacter) {
    EXPECT_EQ(ToUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
}

}  // namespace
}  // namespace text
