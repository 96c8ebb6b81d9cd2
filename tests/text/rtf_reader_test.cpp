/*
 * Feeds ReadRtf short hand-written documents and LibreOffice files and checks the UTF-16 text it
 * returns. The table-driven cases share one header, kHead, and differ in the body put after it.
 * Besides text, the result counts undecodable bytes and tells when groups were nested too deeply.
 * Other tests cover how code pages are chosen and how many CodePage keeps.
 */
#include "platform/text/rtf_reader.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/text/codepage.h"
#include "platform/text/substr.h"
#include "tests/text/files.h"

namespace text {
namespace {

// A document as the system's rich-text box writes one: code page 936, Chinese as "\'xx" bytes.
constexpr std::string_view kHead = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n"
                                   "{\\colortbl ;\\red0\\green0\\blue0;}\r\n\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 ";

struct ReadCase {
    const char* name;
    std::string body;  // follows kHead; the document's closing "}" is added
    std::u16string want;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class RtfReaderBody : public ::testing::TestWithParam<ReadCase> {};

TEST_P(RtfReaderBody, ReadsPlainText) {
    const ReadCase& c = GetParam();
    // kHead leaves the document's group open and ends in the space that delimits \fs18, so a body
    // starts as text at once.
    const RtfText got = ReadRtf(std::string(kHead) + c.body + "}");
    EXPECT_EQ(got.text, c.want);
    EXPECT_EQ(got.undecodable, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfReaderBody,
    ::testing::Values(
        ReadCase{"last_paragraph_mark_adds_nothing", "*R1*\\par\r\n", u"*R1*"},
        ReadCase{"text_without_final_paragraph_mark", "*R1*", u"*R1*"},
        ReadCase{"inner_paragraph_marks_are_crlf", "a\\par b\\par\r\n\\par c\\par ", u"a\r\nb\r\n\r\nc"},
        ReadCase{"empty_last_paragraph_keeps_the_break_before_it", "a\\par\\par ", u"a\r\n"},
        ReadCase{"formatting_after_last_mark_still_ends_it", "a\\par \\pard\\plain{\\*\\x y}", u"a"},
        ReadCase{"chinese_in_code_page_936", "\\'d4\\'e7\\'c9\\'cf\\'ba\\'c3", u"早上好"},
        ReadCase{"ascii_second_byte_written_plain", "\\'b0A", u"癆"},
        ReadCase{"unicode_with_fallback_skipped", "\\u618?x \\u-24000\\'3f|", u"ɪx \uA240|"},
        ReadCase{"unicode_fallback_of_two_bytes", "{\\uc2\\u20013\\'d6\\'d0}x", u"中x"},
        ReadCase{"unicode_skip_ends_with_the_group", "{\\uc3\\u20013}ab", u"中ab"},
        ReadCase{"unicode_without_fallback", "\\uc0\\u20013\\u25991 x", u"中文x"},
        ReadCase{"surrogate_pair", "\\u-10179?\\u-8704?", u"\U0001F600"},
        ReadCase{"escaped_specials", "\\\\ \\{\\} a\\~b", u"\\ {} a\u00A0b"},
        ReadCase{"tab_and_line", "a\\tab b\\line c", u"a\tb\r\nc"},
        ReadCase{"quotes_and_dashes", "\\ldblquote x\\rdblquote \\emdash ", u"“x”—"},
        ReadCase{"source_line_ends_are_not_text", "a\r\nb\nc", u"abc"},
        ReadCase{"control_word_delimited_by_one_space", "\\b  two\\b0 x", u" twox"},
        ReadCase{"backslash_line_end_is_a_paragraph", "a\\\r\nb", u"a\r\nb"},
        ReadCase{"skipped_destinations",
                 "{\\info{\\title T}{\\author A}}{\\*\\generator G;}{\\stylesheet{\\s0 Normal;}}"
                 "{\\header H}{\\*\\unknown U}{\\pict\\wmetafile8 0102}x{\\field{\\*\\fldinst HYPERLINK}{\\fldrslt y}}",
                 u"xy"},
        ReadCase{"binary_data_with_braces_is_skipped", "{\\pict\\bin4 }{\\}}x", u"x"},
        ReadCase{"text_after_the_document_is_ignored", "a}b{\\rtf1 c", u"a"},
        ReadCase{"unknown_control_word_is_ignored", "\\foo12 a\\fooo-3 b", u"ab"}),
    [](const ::testing::TestParamInfo<ReadCase>& row) { return std::string(row.param.name); });

TEST(RtfReader, FontCharsetChoosesTheCodePageOfItsBytes) {
    // A Western document with a Chinese font: the bytes under \f1 are GBK, those under \f0 Latin-1.
    const std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fnil\\fcharset134 SimSun;}}"
        "caf\\'e9 {\\f1 \\'d6\\'d0\\'ce\\'c4} caf\\'e9}";
    // Leaving the group restores \f0, so the second \'e9 is é again, not the first half of a GBK
    // pair.
    EXPECT_EQ(ReadRtf(rtf).text, u"café 中文 café");
}

TEST(RtfReader, DefaultCodePageIs1252) {
    EXPECT_EQ(ReadRtf("{\\rtf1 caf\\'e9}").text, u"café");
}

TEST(RtfReader, UndecodableBytesAreCounted) {
    // D4 opens a two-byte character in code page 936, but the group closes before a second byte,
    // so it becomes one U+FFFD and counts once.
    const RtfText got = ReadRtf("{\\rtf1\\ansi\\ansicpg936 a\\'d4}");
    EXPECT_EQ(got.text, u"a\uFFFD");
    EXPECT_EQ(got.undecodable, 1u);
}

TEST(RtfReader, GroupsBeyondTheDepthCapAreSkippedAndReported) {
    std::string rtf = "{\\rtf1 a";
    // The document itself is depth 1, so these groups reach the cap + 11. Those up to the cap give
    // cap - 1 x's and the 11 deeper ones give none.
    for (std::size_t i = 0; i < kMaxRtfGroupDepth + 10; ++i) rtf += "{x";
    for (std::size_t i = 0; i < kMaxRtfGroupDepth + 10; ++i) rtf += "}";
    rtf += "b}";
    const RtfText got = ReadRtf(rtf);
    EXPECT_TRUE(got.too_deep);
    // The final b proves that braces in skipped groups are still matched: a miscount would end the
    // document early or leave b skipped.
    EXPECT_EQ(got.text, u"a" + std::u16string(kMaxRtfGroupDepth - 1, u'x') + u"b");
}

TEST(RtfReader, CodePagesThatDoNotExistAreNotKept) {
    // Fault mended: every code page a document named was kept, unknown numbers too, so a hostile
    // file naming a million of them took seconds and kept the memory.
    ReadRtf(std::string(kHead) + "\\'d4}");  // code page 936 and the default kept
    // KeptCount belongs to no reader object, so earlier tests may have added to it; only growth
    // from here on counts.
    const std::size_t kept = CodePage::KeptCount();
    std::string body = "{\\rtf1\\ansi ";
    // These numbers run from 70007 to 210000, above the 16-bit range; the next loop covers 20000
    // to 30000, where a few do exist.
    for (unsigned n = 1; n <= 20000; ++n) body += "\\ansicpg" + std::to_string(n * 7 + 70000) + " \\'e9";
    for (unsigned n = 20000; n <= 30000; ++n) body += "\\ansicpg" + std::to_string(n) + " \\'e9";
    body += "\\ansicpg936 \\'d4\\'e7}";
    const RtfText got = ReadRtf(body);
    EXPECT_EQ(got.text.substr(got.text.size() - 1), u"早") << "a code page that exists still reads";
    EXPECT_EQ(got.text.front(), u'\u00e9') << "an unknown one reads as the default";
    EXPECT_LE(CodePage::KeptCount(), kept + 5) << "only the few that exist among 20000 to 30000";
}

TEST(RtfReader, RecognisesOnlyTheRtfHeader) {
    EXPECT_TRUE(IsRtf("{\\rtf1\\ansi}"));
    EXPECT_FALSE(IsRtf(" {\\rtf1"));
    EXPECT_FALSE(IsRtf("*^Good$good$^#"));
    EXPECT_FALSE(IsRtf(""));
}

// Files written by LibreOffice (see tests/fixtures/text/README.md): every non-ASCII character is a
// "\uN" with a "\'3f" fallback, text runs sit in groups, and the document ends with "\par }".
TEST(RtfReader, LibreOfficeLessonReadsToItsSourceText) {
    for (const char* name : {"lesson-libreoffice", "booklist-libreoffice"}) {
        SCOPED_TRACE(name);
        const std::string source = testing::ReadBytes(testing::FixturePath(std::string(name) + ".txt"));
        const RtfText got = ReadRtf(testing::ReadBytes(testing::FixturePath(std::string(name) + ".rtf")));
        EXPECT_EQ(got.text, FromUtf8(source));
        EXPECT_EQ(got.undecodable, 0u);
    }
}

TEST(RtfReader, LibreOfficeLineBreakInANoteReadsAsCrLf) {
    // The break inside the note becomes CRLF, while the mark that ends the document adds nothing
    // after the last *.
    const RtfText got = ReadRtf(testing::ReadBytes(testing::FixturePath("note-line-break-libreoffice.rtf")));
    EXPECT_EQ(got.text, u"*^How$how$^ ^are$are$^ ^you$you$^?^#你好吗#2.5#4.1#第一行\r\n第二行 /həˈləʊ/#1#*");
}

}  // namespace
}  // namespace text
