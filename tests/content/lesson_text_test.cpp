/*
 * Checks the lesson text format from the whole lesson down to single word pieces. Stars separate
 * records, "#" separates the fields of a record, carets separate the pieces of its English field,
 * and dollars enclose a piece's key. The tests first read these levels, then rewrite notes, done
 * flags and key word marks and compare the complete resulting record. The last test runs the
 * readers and the mark rewrites over damaged text and checks only limits on sizes.
 */
#include "content/lesson_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/text/substr.h"

namespace content {
namespace {

using Texts = std::vector<std::u16string>;

// Holds four pieces and six "#", the last three closing an end time, an empty note and an empty
// done flag.
const std::u16string kGoodMorning = u"^Good$good$^ ^morning$morning$◆^.^#早上好#0.8#2.35###";

// Position of the k-th "^" of a record: the WordEntryPos of piece k.
std::size_t NthCaret(std::u16string_view record, int k) {
    // Find returns a 1-based position, so `at` + 1 is the character after the last caret found,
    // and the first round starts at 1. `k` must not exceed the number of carets: a failed search
    // gives 0 and the next round would start over from the beginning.
    std::size_t at = 0;
    for (int i = 0; i < k; ++i) at = text::Find(record, u'^', at + 1);
    return at;
}

// The English field keeps its outer carets, and the identity is everything from the first "#" on.
// The blank between the words is a piece of its own, which is why joining the displayed pieces
// gives "Good morning." without adding spaces.
TEST(LessonText, ExampleRecordSplitsIntoFieldsAndPieces) {
    const RecordFields f = SplitRecord(kGoodMorning);
    EXPECT_EQ(f.chinese, u"早上好");
    EXPECT_EQ(f.start_time, u"0.8");
    EXPECT_EQ(f.end_time, u"2.35");
    EXPECT_EQ(f.note, u"");
    EXPECT_EQ(f.done_flag, u"");
    EXPECT_EQ(f.tail, u"");
    EXPECT_EQ(f.english, u"^Good$good$^ ^morning$morning$◆^.^");
    EXPECT_EQ(SentenceIdentity(kGoodMorning), u"#早上好#0.8#2.35###");

    const Texts pieces = CutPieces(kGoodMorning);
    ASSERT_EQ(pieces.size(), 4u);
    const Texts shown = {u"Good", u" ", u"morning", u"."};
    const bool words[] = {true, false, true, false};
    // Only "morning" carries the "◆", and the mark must not show in its displayed text.
    const bool painted[] = {false, false, true, false};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(PieceDisplayText(pieces[i]), shown[i]);
        EXPECT_EQ(IsWordPiece(pieces[i]), words[i]);
        EXPECT_EQ(IsKeyWordPiece(pieces[i]), painted[i]);
    }
    EXPECT_EQ(PieceWordKey(pieces[2]), u"morning");
    EXPECT_EQ(SentenceDisplayText(kGoodMorning), u"Good morning.");
}

TEST(LessonText, TailWithFurtherHashesIsKeptWhole) {
    const RecordFields f = SplitRecord(u"^a$a$^#中#1#2#note#1#x#y#");
    EXPECT_EQ(f.note, u"note");
    EXPECT_EQ(f.done_flag, u"1");
    EXPECT_EQ(f.tail, u"x#y#");
    // hash_pos is read by the number of the "#", counted from 1: the six stand at 7, 9, 11, 13, 18
    // and 20, and the tail begins right after the sixth.
    EXPECT_EQ(f.hash_pos[6], 20u);
}

struct CutCase {
    const char* name;
    std::u16string text;
    std::size_t count;
    Texts records;
};

// A record needs a star on both sides, so the unclosed "R2" is dropped and text after the last
// star is ignored. In these cases the count is one less than the number of stars, or 0 when there
// are none.
TEST(LessonText, RecordsAreCutBetweenStars) {
    const CutCase cases[] = {
        {"two records", u"*R1*R2*", 2, {u"R1", u"R2"}},
        {"empty text", u"", 0, {}},
        {"single star", u"*", 0, {}},
        {"empty record", u"**", 1, {u""}},
        {"line break inside a note", u"*a#b\r\nc*", 1, {u"a#b\r\nc"}},
        {"trailing line break after the last star", u"*R1*R2*\r\n", 2, {u"R1", u"R2"}},
        {"no closing star", u"*R1*R2", 1, {u"R1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SentenceCount(c.text), c.count);
        EXPECT_EQ(CutRecords(c.text), c.records);
    }
}

// Neighbouring records share one star. The second record has a line break in its note and further
// "#" in its tail, and both must survive the round trip. No records give a single star, which
// reads back as no sentence.
TEST(LessonText, RebuiltTextCutsBackToTheSameRecords) {
    const Texts records = {kGoodMorning, u"^Hi$hi$^#你好#3#4#note\r\nline#1#tail#x#"};
    const std::u16string lesson = BuildLessonText(records);
    EXPECT_EQ(lesson, u"*" + records[0] + u"*" + records[1] + u"*");
    EXPECT_EQ(CutRecords(lesson), records);
    EXPECT_EQ(BuildLessonText(Texts{}), u"*");
}

struct CaretCase {
    const char* name;
    std::u16string text;
    Texts items;
};

// Unlike records between stars, a last item without its closing caret is kept. A line break after
// the final caret makes no item, while one inside an item belongs to it.
TEST(LessonText, CaretListsAreCutBetweenCarets) {
    const CaretCase cases[] = {
        {"well formed", u"^A^B^", {u"A", u"B"}},
        {"two carets in a row give an empty item", u"^A^^B^", {u"A", u"", u"B"}},
        {"first character is skipped unexamined", u"xA^B^", {u"A", u"B"}},
        {"second character a caret gives an empty first item", u"x^A^", {u"", u"A"}},
        {"line break inside an item", u"^A\r\nB^", {u"A\r\nB"}},
        {"missing final caret keeps the last item", u"^A^B", {u"A", u"B"}},
        {"trailing line break after the final caret", u"^A^B^\r\n", {u"A", u"B"}},
        {"single caret", u"^", {}},
        {"empty", u"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CutCaretList(c.text), c.items);
    }
}

// An absent `key` and an empty one are different results: "a$$" has a key of no characters, while
// "a$b" lacks the second dollar and has none.
struct PieceCase {
    const char* name;
    std::u16string piece;
    std::u16string shown;
    std::optional<std::u16string> key;
    bool word;
    bool painted;
};

// The two tests on a piece are independent. "a◆" is a word but not painted because it has no
// dollar, and "◆a$a$" is painted but no word because it does not begin with a letter.
TEST(LessonText, PiecePartsAndTests) {
    const PieceCase cases[] = {
        {"empty piece", u"", u"", std::nullopt, false, false},
        {"word with a capital", u"Good$good$", u"Good", u"good", true, false},
        {"marked word", u"x$y$◆", u"x", u"y", true, true},
        {"digit with a key is no word", u"3$three$", u"3", u"three", false, false},
        {"mark without a dollar is not painted", u"a◆", u"a◆", std::nullopt, true, false},
        {"mark anywhere with a dollar is painted", u"◆a$a$", u"◆a", u"a", false, true},
        {"adjacent dollars give an empty key", u"a$$", u"a", u"", true, false},
        {"one dollar has no key", u"a$b", u"a", std::nullopt, true, false},
        {"Chinese is no word", u"中$中$", u"中", u"中", false, false},
        {"punctuation", u",", u",", std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PieceDisplayText(c.piece), c.shown);
        const auto key = PieceWordKey(c.piece);
        EXPECT_EQ(key.has_value(), c.key.has_value());
        // A difference in presence is already reported above; the guard keeps an empty optional
        // from being dereferenced.
        if (key && c.key) {
            EXPECT_EQ(*key, *c.key);
        }
        EXPECT_EQ(IsWordPiece(c.piece), c.word);
        EXPECT_EQ(IsKeyWordPiece(c.piece), c.painted);
    }
}

TEST(LessonText, OnlyExactlyOneCountsAsDone) {
    Texts records;
    // "11" and " 1" contain a 1 but must not count, so the flag is compared whole and without
    // trimming.
    for (const char16_t* flag : {u"1", u"", u"0", u"11", u" 1"})
        records.push_back(u"^a$a$^#中#1#2##" + std::u16string(flag) + u"#");
    EXPECT_EQ(DoneCount(records), 1u);
}

// The first record adds one marked piece and the second two; the third has its "◆" in the Chinese
// field and adds none, which makes 3.
TEST(LessonText, KeyWordCountAndPresence) {
    const Texts records = {kGoodMorning, u"^a$a$◆^ ^b$b$◆^#中#1#2###", u"^c$c$^#中◆#3#4###"};
    EXPECT_EQ(KeyWordCount(records), 3u);  // a "◆" outside the English field paints no piece
    EXPECT_TRUE(HasAnyKeyWord(BuildLessonText(records)));
    EXPECT_FALSE(HasAnyKeyWord(u"*^c$c$^#中#3#4###*"));
}

// A record whose Tail holds further "#", used by every rewrite form.
const std::u16string kFull = u"^Good$good$^ ^morning$morning$◆^.^#早上好#0.8#2.35#note#1#tail#more";

// An empty `result` means that the rewrite was refused, so refusals and rewritten records can
// share one comparison.
struct RewriteCase {
    const char* name;
    std::optional<std::u16string> result;
    std::optional<std::u16string> expected;
};

// SetNoteAndFlag writes both fields, so a flag survives a change of note only when the caller
// passes it again; passing an empty flag clears the 1 in kFull. The tail "tail#more" holds a "#"
// of its own and must come through each rewrite unchanged.
TEST(LessonText, EveryRewriteFormKeepsTheOtherFields) {
    const std::u16string no_note = u"^a$a$^#中#1#2##1#t#";
    const RewriteCase cases[] = {
        {"set note and flag", SetNoteAndFlag(kFull, u"new\r\nnote", u""),
         u"^Good$good$^ ^morning$morning$◆^.^#早上好#0.8#2.35#new\r\nnote##tail#more"},
        {"set note keeps a flag of 1", SetNoteAndFlag(no_note, u"n", u"1"), u"^a$a$^#中#1#2#n#1#t#"},
        {"empty note", SetNoteAndFlag(kFull, u"", u"1"), u"^Good$good$^ ^morning$morning$◆^.^#早上好#0.8#2.35##1#tail#more"},
        {"clear the dictation mark keeps the note", ClearDoneFlag(kFull),
         u"^Good$good$^ ^morning$morning$◆^.^#早上好#0.8#2.35#note##tail#more"},
        {"mark a key word", MarkKeyWord(kFull, NthCaret(kFull, 1)),
         u"^Good$good$◆^ ^morning$morning$◆^.^#早上好#0.8#2.35#note#1#tail#more"},
        {"unmark a key word", UnmarkKeyWord(kFull, NthCaret(kFull, 3)),
         u"^Good$good$^ ^morning$morning$^.^#早上好#0.8#2.35#note#1#tail#more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, c.expected);
    }
}

// The mark goes in behind the piece's opening caret, so `at` still points to the same piece in the
// longer record.
TEST(LessonText, MarkThenUnmarkRestoresTheRecord) {
    const std::size_t at = NthCaret(kFull, 1);
    const auto marked = MarkKeyWord(kFull, at);
    ASSERT_TRUE(marked);
    EXPECT_EQ(UnmarkKeyWord(*marked, at), kFull);
}

TEST(LessonText, RewritesRefuseRecordsWithoutWhatTheyNeed) {
    const std::u16string five_hashes = u"^a$a$^#中#1#2#note#";
    // Both field rewrites need the sixth "#", which closes the done flag. Marking needs a caret at
    // the given position and two dollars before the next caret; the fourth caret of kFull opens
    // ".", which has none.
    const RewriteCase cases[] = {
        {"note on five hashes", SetNoteAndFlag(five_hashes, u"n", u""), std::nullopt},
        {"clear on five hashes", ClearDoneFlag(five_hashes), std::nullopt},
        {"mark a piece without dollars", MarkKeyWord(kFull, NthCaret(kFull, 4)), std::nullopt},
        {"mark at a position that is no caret", MarkKeyWord(kFull, 2), std::nullopt},
        {"mark past the English field", MarkKeyWord(kFull, kFull.size() + 5), std::nullopt},
        {"mark at position 0", MarkKeyWord(kFull, 0), std::nullopt},
        // The dollars of the next piece must not be taken for this one's.
        {"mark a piece whose dollars are in the next piece", MarkKeyWord(u"^x^y$y$^#中#1#2###", 1), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, c.expected);
    }
}

// The first caret opens "Good", which carries no "◆", so the call gives nothing instead of an
// unchanged record.
TEST(LessonText, UnmarkOnlyRemovesAMark) {
    // Fault mended: unmarking an unmarked piece dropped its closing "^" and merged two pieces.
    EXPECT_EQ(UnmarkKeyWord(kFull, NthCaret(kFull, 1)), std::nullopt);
}

TEST(LessonText, NoteCannotCutTheRecordApart) {
    // Fault mended: a "#" or "*" in a note shifted every later field or split the lesson.
    const auto rewritten = SetNoteAndFlag(kGoodMorning, u"a#b*c", u"");
    ASSERT_TRUE(rewritten);
    // Both separators come back in their full-width forms, which no scan takes for a separator, so
    // the note stays one field and the tail stays empty.
    EXPECT_EQ(SplitRecord(*rewritten).note, u"a＃b＊c");
    EXPECT_EQ(SplitRecord(*rewritten).tail, u"");
    EXPECT_EQ(SentenceCount(BuildLessonText(Texts{*rewritten})), 1u);
}

TEST(LessonText, EveryScanStaysBoundedOnMalformedText) {
    // Fault mended: scans that expected a final separator ran past the text or never ended.
    Texts inputs = {u"R1*R2*", u"*R1*R2", u"***", u"*#*", u"*^#*", u"*^a$#*", u"^", u"$$$", u"*\r\n*\r\n", u"####"};
    const std::u16string lesson = u"*" + kFull + u"*" + kGoodMorning + u"*";
    // Adds every prefix of a valid lesson, from the empty text to the whole, so the text breaks
    // off once at each possible place in a field, piece or mark.
    for (std::size_t n = 0; n <= lesson.size(); ++n) inputs.push_back(lesson.substr(0, n));

    for (const auto& t : inputs) {
        SCOPED_TRACE(text::ToUtf8(t));
        const Texts records = CutRecords(t);
        EXPECT_LE(records.size(), SentenceCount(t));
        std::size_t chars = 0;
        for (const auto& r : records) {
            chars += r.size();
            const RecordFields f = SplitRecord(r);
            // These fields are separate parts of the record, so together they cannot be longer
            // than it; a larger sum would mean overlapping or overrun scans.
            EXPECT_LE(f.english.size() + f.chinese.size() + f.tail.size(), r.size());
            for (const auto& piece : CutPieces(r)) EXPECT_LE(piece.size(), r.size());
            // Runs from 0, which is no position, to one past the end, so both invalid edges are
            // tried along with each character.
            for (std::size_t at = 0; at <= r.size() + 1; ++at) {
                if (auto m = MarkKeyWord(r, at)) {
                    // An accepted mark inserts exactly one character and an accepted unmark
                    // removes exactly one; refusals are equally acceptable here.
                    EXPECT_EQ(m->size(), r.size() + 1);
                }
                if (auto u = UnmarkKeyWord(r, at)) {
                    EXPECT_EQ(u->size(), r.size() - 1);
                }
            }
        }
        // Records exclude their stars and do not overlap, so their total length is bounded by the
        // text.
        EXPECT_LE(chars, t.size());
        EXPECT_LE(CutCaretList(t).size(), t.size());
    }
}

}  // namespace
}  // namespace content
