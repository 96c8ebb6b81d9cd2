/*
 * Checks which lessons are accepted, and what a caller receives on refusal. CheckLesson gives the
 * fault and the sentence concerned, ParseLesson adds the records, the done count and the cleaned
 * text, and DescribeLessonFault turns a fault into a message. The rules depend on the program:
 * Trainer asks more of a record than Bar does.
 */
#include "content/lesson_validation.h"

#include <gtest/gtest.h>


namespace content {
namespace {

// `record` counts sentences from 1; 0 goes with a fault of the lesson as a whole, or with no
// fault.
struct CheckCase {
    const char* name;
    Program program;
    std::u16string text;
    LessonFault fault;
    std::size_t record;
};

// Sentences are duplicates when they agree from the first "#" on: the two here differ in English
// ("a" and "b") and the second is still reported. Bar accepts "Good" without a key, which Trainer
// refuses, but an empty lesson is refused for both.
TEST(LessonValidation, MalformedLessonsAreRefusedWithTheirFault) {
    const std::u16string good = u"^Good$good$^ ^morning$morning$◆^.^#早上好#0.8#2.35###";
    const std::u16string other = u"^Hi$hi$^,^#你好#3#4#note#1#t#x#";
    const CheckCase cases[] = {
        {"well formed", Program::Trainer, u"*" + good + u"*" + other + u"*", LessonFault::None, 0},
        {"empty", Program::Trainer, u"", LessonFault::NoSentence, 0},
        {"single star", Program::Trainer, u"*", LessonFault::NoSentence, 0},
        {"no opening star", Program::Trainer, good + u"*", LessonFault::NoOpeningStar, 0},
        {"no closing star", Program::Trainer, u"*" + good, LessonFault::NoClosingStar, 0},
        {"five hashes", Program::Trainer, u"*" + good + u"*^a$a$^#中#1#2#n*", LessonFault::MissingFields, 2},
        {"English field without closing caret", Program::Trainer, u"*^a$a$#中#1#2###*", LessonFault::BadEnglishField, 1},
        {"English field of one caret", Program::Trainer, u"*^#中#1#2###*", LessonFault::BadEnglishField, 1},
        {"word without key", Program::Trainer, u"*^Good^#中#1#2###*", LessonFault::WordWithoutKey, 1},
        {"punctuation needs no key", Program::Trainer, u"*^a$a$^.^ ^3^#中#1#2###*", LessonFault::None, 0},
        {"duplicate sentence", Program::Trainer, u"*^a$a$^#中#1#2###*^b$b$^#中#1#2###*", LessonFault::DuplicateSentence, 2},
        {"bar needs four hashes only", Program::Bar, u"*^Good^#中#1#2#*", LessonFault::None, 0},
        {"bar refuses three hashes", Program::Bar, u"*" + good + u"*^a^#中#1*", LessonFault::MissingFields, 2},
        {"bar refuses an empty lesson", Program::Bar, u"*", LessonFault::NoSentence, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LessonCheck check = CheckLesson(c.text, c.program);
        EXPECT_EQ(check.fault, c.fault);
        EXPECT_EQ(check.record, c.record);
    }
}

TEST(LessonValidation, ParsedLessonHoldsRecordsAndDoneCount) {
    // The first record's flag is 1 and the second's is empty, hence a done count of 1 for two
    // records.
    const ParsedLesson lesson = ParseLesson(u"*^a$a$^#中#1#2##1#*^b$b$^#文#2#3###*");
    ASSERT_TRUE(lesson.ok());
    EXPECT_EQ(lesson.records.size(), 2u);
    EXPECT_EQ(lesson.done_count, 1u);
    EXPECT_EQ(lesson.text, u"*^a$a$^#中#1#2##1#*^b$b$^#文#2#3###*");
}

TEST(LessonValidation, ADoneFlagOtherThanOneIsAcceptedAndCountsAsNotDone) {
    // Fault mended: a done flag such as "0" made the whole lesson refused.
    const ParsedLesson lesson = ParseLesson(u"*^a$a$^#中#1#2##0#*^b$b$^#文#2#3##x#*^c$c$^#字#3#4##1#*");
    ASSERT_TRUE(lesson.ok());
    EXPECT_EQ(lesson.records.size(), 3u);
    EXPECT_EQ(lesson.done_count, 1u);
}

TEST(LessonValidation, FinalLineBreakAfterTheLastStarIsDropped) {
    // Fault mended: a final paragraph after the closing "*" made the whole lesson unreadable.
    const ParsedLesson lesson = ParseLesson(u"*^a$a$^#中#1#2###*\r\n");
    ASSERT_TRUE(lesson.ok());
    // The stored text loses the line break too, so it ends with the closing star.
    EXPECT_EQ(lesson.text, u"*^a$a$^#中#1#2###*");
    EXPECT_EQ(lesson.records.size(), 1u);
}

// Parsing is all or nothing: the first sentence is good, yet the fault in the second leaves both
// the records and the text empty.
TEST(LessonValidation, RefusedParseGivesNoRecords) {
    const ParsedLesson lesson = ParseLesson(u"*^a$a$^#中#1#2###*^a#*");
    EXPECT_FALSE(lesson.ok());
    EXPECT_EQ(lesson.check.record, 2u);
    EXPECT_TRUE(lesson.records.empty());
    EXPECT_TRUE(lesson.text.empty());
}

TEST(LessonValidation, FaultDescriptionNamesTheSentence) {
    EXPECT_EQ(DescribeLessonFault({LessonFault::MissingFields, 12}), u"第 12 句字段不完整（缺少“#”）。");
    EXPECT_EQ(DescribeLessonFault({LessonFault::NoSentence, 0}), u"课文中没有句子。");
    // A default check means no fault and gives an empty message.
    EXPECT_EQ(DescribeLessonFault({}), u"");
}

}  // namespace
}  // namespace content
