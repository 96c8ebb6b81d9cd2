/*
 * Checks conversion between code page 936 bytes and UTF-16 in both directions, then the code page
 * tables underneath. Bad input does not stop a conversion: decoding puts in U+FFFD and counts it,
 * encoding puts in a question mark and lists the position. The later tests sweep the whole 16-bit
 * range and decode from several threads at once.
 */
#include "platform/text/codepage936.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/text/codepage.h"
#include "platform/text/substr.h"
#include "tests/text/files.h"

namespace text {
namespace {

TEST(DecodeCp936, ReadsChineseAsciiAndMarks) {
    const Cp936Decoding d = DecodeCp936("*^Good$good$\xA1\xF4^#\xD4\xE7\xC9\xCF\xBA\xC3#\r\n\x80");
    EXPECT_EQ(d.text, u"*^Good$good$◆^#早上好#\r\n€");
    EXPECT_EQ(d.undecodable, 0u);
}

// A bad pair costs one replacement for both bytes, but a lead byte before CR gives up only itself,
// so the line break survives. The literals are split before b because \x takes in every hex digit
// that follows, and b is one.
TEST(DecodeCp936, BytesWithoutCharacterBecomeCountedReplacements) {
    struct Case {
        const char* name;
        std::string_view bytes;
        std::u16string want;
        std::size_t undecodable;
    } cases[] = {
        {"byte 0xFF", "a\xFF" "b", u"a\uFFFD" u"b", 1},
        {"lead byte at the end", "a\xD4", u"a\uFFFD", 1},
        {"lead byte before a line end keeps the line end", "\xD4\r\n", u"\uFFFD\r\n", 1},
        {"pair without a character", "\xD4\xFF" "b", u"\uFFFD" u"b", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Cp936Decoding d = DecodeCp936(c.bytes);
        EXPECT_EQ(d.text, c.want);
        EXPECT_EQ(d.undecodable, c.undecodable);
    }
}

TEST(DecodeCp936, PlainFixtureReadsToItsText) {
    const Cp936Decoding d = DecodeCp936(testing::ReadBytes(testing::FixturePath("lesson-cp936.dat")));
    EXPECT_EQ(d.text, FromUtf8(testing::ReadBytes(testing::FixturePath("lesson-cp936.utf8.txt"))));
    EXPECT_EQ(d.undecodable, 0u);
}

TEST(EncodeCp936, ListsEveryCharacterItCannotHold) {
    // ɪ and ˈ are IPA symbols outside code page 936; the emoji is a surrogate pair.
    const Cp936Encoding e = EncodeCp936(u"早ɪa\U0001F600ˈ");
    EXPECT_FALSE(e.complete());
    // Positions count UTF-16 units: 早 is 0, ɪ 1, a 2, the surrogate pair 3 and 4, ˈ 5. Each listed
    // unit gives its own question mark, so the emoji gives two.
    EXPECT_EQ(e.unencodable, (std::vector<std::size_t>{1, 3, 4, 5}));
    EXPECT_EQ(e.bytes, "\xD4\xE7?a???");
}

TEST(EncodeCp936, EveryCharacterWithBytesDecodesBackToItself) {
    std::size_t encodable = 0;
    // c is wider than char16_t so that it can reach 0x10000 and end the loop.
    for (unsigned c = 0; c < 0x10000; ++c) {
        char bytes[2];
        const std::size_t n = EncodeCp936Char(static_cast<char16_t>(c), bytes);
        // Zero means the character has no bytes in this code page.
        if (n == 0) continue;
        ++encodable;
        const Cp936Decoding d = DecodeCp936(std::string_view(bytes, n));
        ASSERT_EQ(d.text, std::u16string(1, static_cast<char16_t>(c))) << "U+" << std::hex << c;
    }
    // Fails the test if the loop skipped nearly everything and so proved little.
    EXPECT_GT(encodable, 21000u);  // GBK holds some 21,900 characters
}

TEST(CodePage, UnknownCodePageIsNotFound) {
    EXPECT_EQ(CodePage::Find(4242), nullptr);
    ASSERT_NE(CodePage::Find(1252), nullptr);
    EXPECT_EQ(CodePage::Find(1252)->Single(0xE9), u'é');
}

TEST(CodePage, PairsMetFirstByManyThreadsAtOnceDecodeAlike) {
    // Big5, which nothing else here reads: its pairs are converted as these threads first meet them.
    const CodePage* big5 = CodePage::Find(950);
    ASSERT_NE(big5, nullptr);
    std::string bytes;
    // 35 lead bytes by 191 trail bytes make 6685 pairs, among them trail values that Big5 does not
    // use.
    for (unsigned lead = 0xA4; lead <= 0xC6; ++lead)
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
            bytes += static_cast<char>(lead);
            bytes += static_cast<char>(trail);
        }
    // Sized before any thread starts, because each thread writes to its own element by reference
    // and growing the vector would invalidate it. bytes is shared but only read.
    std::vector<std::u16string> texts(4);
    std::vector<std::thread> threads;
    for (std::u16string& text : texts)
        threads.emplace_back([&bytes, &text, big5] {
            ByteDecoder decoder(*big5, text);
            decoder.Put(bytes);
            decoder.Flush();
        });
    // Every thread must be done before its string is read below.
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(texts[0].substr(0, 2), u"一乙");  // A4 40, A4 41
    for (const std::u16string& text : texts) EXPECT_EQ(text, texts[0]);
}

}  // namespace
}  // namespace text
