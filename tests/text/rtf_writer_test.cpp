/*
 * Checks WriteRtf mostly through ReadRtf: what is written must read back to the same UTF-16 text
 * and then write to the same bytes. The last tests look at the RTF itself, for what a round trip
 * cannot show: the character set in the header, the escapes and the closing paragraph mark.
 */
#include "platform/text/rtf_writer.h"

#include <gtest/gtest.h>

#include "platform/text/rtf_reader.h"

namespace text {
namespace {

struct RoundTrip {
    const char* name;
    std::u16string text;
};

void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

class RtfRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(RtfRoundTrip, ReadsBackExactly) {
    const std::u16string& text = GetParam().text;
    const std::string rtf = WriteRtf(text);
    const RtfText first = ReadRtf(rtf);
    EXPECT_EQ(first.text, text);
    EXPECT_EQ(first.undecodable, 0u);
    EXPECT_EQ(WriteRtf(first.text), rtf);  // read, write, read again: same document
}

// The CRLF rows hold because the writer adds one \par beyond those in the text and the reader
// drops the last. "a\r\n5b" needs something between \par and 5, or the digit would be read as the
// control word's number. The \x01 literal is split so that c is not taken as a hex digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, RtfRoundTrip,
    ::testing::Values(
        RoundTrip{"lesson_record", u"*^Good$good$^ ^morning$morning$◆^.^#早上好#0.8#2.35###*"},
        RoundTrip{"note_with_crlf_inside", u"*^A$a$^#甲#1#2#第一行\r\n第二行\r\n\r\n第四行#1#*"},
        RoundTrip{"text_ending_in_crlf", u"*R*\r\n"},
        RoundTrip{"text_ending_in_two_crlf", u"*R*\r\n\r\n"},
        RoundTrip{"text_starting_with_crlf", u"\r\n*R*"},
        RoundTrip{"only_crlf", u"\r\n"},
        RoundTrip{"empty_text", u""},
        RoundTrip{"settings_values", u"85/1/2/0/255/0/1/1/80/3/2000/"},
        RoundTrip{"digits_and_letters_after_a_paragraph", u"a\r\n5b\r\nc"},
        RoundTrip{"leading_and_double_spaces", u"  two  spaces  "},
        RoundTrip{"rtf_specials", u"\\par {x} \\'d4 \\u618?"},
        RoundTrip{"phonetics_outside_code_page_936", u"[ɡʊd ˈmɔːnɪŋ] /həˈləʊ/"},
        RoundTrip{"marks_and_fullwidth_punctuation", u"◆★☆|，。！？：“”€"},
        RoundTrip{"surrogate_pair", u"x\U0001F600y"},
        RoundTrip{"lone_cr_and_lf", u"a\rb\nc\n\r"},
        RoundTrip{"tab_and_control_characters", u"a\tb\x01" u"c\x7F"},
        RoundTrip{"high_unicode_with_negative_escape", u"\uFFFD\uE000\uA240"}),
    [](const ::testing::TestParamInfo<RoundTrip>& row) { return std::string(row.param.name); });

TEST(RtfWriter, WritesUnderTheChineseCharacterSet) {
    const std::string rtf = WriteRtf(u"早");
    EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\ansicpg936"));
    EXPECT_NE(rtf.find("\\fcharset134"), std::string::npos);
    EXPECT_NE(rtf.find("\\'d4\\'e7"), std::string::npos);  // Chinese as code page 936 bytes
}

TEST(RtfWriter, CharactersOutsideCodePage936BecomeUnicodeEscapes) {
    const std::string rtf = WriteRtf(u"ɪ\U0001F600");
    EXPECT_NE(rtf.find("\\uc1"), std::string::npos);
    EXPECT_NE(rtf.find("\\u618\\'3f\\u-10179\\'3f\\u-8704\\'3f"), std::string::npos);
}

TEST(RtfWriter, EveryLineBreakIsAParagraphAndOneMoreEndsTheDocument) {
    const std::string rtf = WriteRtf(u"a\r\nb");
    // One break gives two \par: the first ends a, the second ends b and the document.
    EXPECT_TRUE(rtf.ends_with("a\\par\r\nb\\par\r\n}\r\n"));
}

}  // namespace
}  // namespace text
