/*
 * Runs LocateWordEntry on a window holding one sentence record and checks the two results it
 * leaves there: where the chosen piece opens in the record, and the lookup key stored with it.
 * Punctuation and blanks count as pieces, so a word's number depends on them. A number with no
 * piece gives position 0 and an empty key.
 */
#include <gtest/gtest.h>

#include <string>

#include "sentence_window.h"
#include "support/printers.h"

namespace engine_test {
namespace {

struct EntryCase {
    const char* name;
    std::u16string_view record;
    int word_pos;
    // The 1-based place of the "^" that opens the piece, 0 for none. In marked_entry,
    // "^Hello$hello$" fills 1 to 13 and "^," fills 14 and 15, so piece 3 opens at 16.
    std::size_t entry_pos;
    std::u16string_view key;
    friend void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }
};

class LocateWordEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(LocateWordEntryTest, FindsTheEntryAndItsLookupForm) {
    const EntryCase& c = GetParam();
    SentenceWindow s({c.record});
    s.w.CurrentSenIndex = 1;
    // A leftover key makes the rows that expect an empty one prove that the call clears it.
    s.w.WordKey = u"stale";
    s.w.SenWordPos = c.word_pos;
    s.engine.LocateWordEntry();
    EXPECT_EQ(s.w.WordEntryPos, c.entry_pos);
    EXPECT_EQ(s.w.WordKey, c.key);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, LocateWordEntryTest,
    ::testing::Values(
        EntryCase{"first_entry", u"^Hello$hello$^,^world$world$◆^#你好#0#1###", 1, 1, u"hello"},
        EntryCase{"marked_entry", u"^Hello$hello$^,^world$world$◆^#你好#0#1###", 3, 16, u"world"},
        EntryCase{"punctuation_counts", u"^Yes$yes$^,^sir$sir$^#是#0#1###", 3, 12, u"sir"},
        EntryCase{"key_kept_as_stored", u"^Where$where$^ ^TV$Tv$^#哪#0#1###", 3, 16, u"Tv"},
        EntryCase{"keys_side_by_side", u"^Hm$$^#嗯#0#1###", 1, 1, u""},
        EntryCase{"entry_without_key", u"^,^#逗#0#1###", 1, 1, u""},
        EntryCase{"after_an_unmarked_entry", u"^a$a$^ ^b$b$^#甲乙#0#1###", 3, 8, u"b"},
        EntryCase{"after_a_marked_entry", u"^a$a$◆^ ^b$b$^#甲乙#0#1###", 3, 9, u"b"},
        // Fault mended: the scan ran past the English field into the note and read its "^" and "$".
        EntryCase{"past_the_last_piece", u"^Hi$hi$^#你好#0#1#^x$note$^#1#", 2, 0, u""},
        EntryCase{"far_past_the_last_piece", u"^Hi$hi$^#你好#0#1#^x$note$^#1#", 3, 0, u""},
        EntryCase{"below_one", u"^Hi$hi$^#你好#0#1###", 0, 0, u""}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace engine_test
