/*
 * Checks which recording a lesson plays and at what volumes, depending on the book and the
 * program. ChooseLessonRecording is compared on its path, preview and volumes; SharedAudioFile is
 * tested on its own, for books whose audio files each hold a run of lessons. A final sweep uses
 * the lesson counts of the book table to confirm that the runs leave no lesson out.
 */
#include "content/recording_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "content/book_table.h"
#include "platform/text/substr.h"

namespace content {

// GoogleTest prints a value through a PrintTo overload when lookup finds one, so a failed
// comparison shows the joined path as readable text.
void PrintTo(const RelativePath& path, std::ostream* os) { *os << text::ToUtf8(path.text()); }

namespace {

struct ChoiceCase {
    const char* name;
    Program program;
    std::u16string book;
    int lesson;
    std::optional<std::u16string> main;  // joined path; nullopt: the player keeps its recording
    bool preview;                        // the preview gets the main recording too
    int volume;
};

// The same book can differ by program: "出国实用英语会话" plays at 70 in Trainer and at 100 in Bar. For
// shared audio the file number replaces the lesson number, so lesson 51 of "雅思口语900句" plays 6.mp3.
// A lesson that no file covers gives no path but still a volume.
TEST(RecordingChoice, RecordingAndVolumeByBook) {
    const ChoiceCase cases[] = {
        {"video book", Program::Trainer, u"走遍美国", 12, u"Sound\\走遍美国\\12.wmv", true, 50},
        {"volume 70", Program::Trainer, u"英语900句", 12, u"Sound\\英语900句\\12.mp3", false, 70},
        {"second volume-70 book", Program::Trainer, u"出国实用英语会话", 3, u"Sound\\出国实用英语会话\\3.mp3", false, 70},
        {"titles compare whole", Program::Trainer, u"新英语900句", 12, u"Sound\\新英语900句\\12.mp3", false, 100},
        {"default", Program::Trainer, u"轻松美语会话", 5, u"Sound\\轻松美语会话\\5.mp3", false, 100},
        {"shared audio", Program::Trainer, u"雅思口语900句", 51, u"Sound\\雅思口语900句\\6.mp3", false, 100},
        {"shared lesson no file covers", Program::Trainer, u"英语口语8000句", 185, std::nullopt, false, 100},
        {"bar video book", Program::Bar, u"走遍美国", 12, u"Sound\\走遍美国\\12.wmv", false, 50},
        {"bar volume 70", Program::Bar, u"英语900句", 12, u"Sound\\英语900句\\12.mp3", false, 70},
        {"bar gives the trainer's other volume-70 book 100", Program::Bar, u"出国实用英语会话", 12,
         u"Sound\\出国实用英语会话\\12.mp3", false, 100},
        {"bar shared audio", Program::Bar, u"常用英语会话", 88, u"Sound\\常用英语会话\\6.mp3", false, 100},
        {"bar shared lesson no file covers", Program::Bar, u"常用英语会话", 200, std::nullopt, false, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordingChoice choice = ChooseLessonRecording(c.book, c.lesson, c.program);
        // Stops the test on a mismatch, as the path is dereferenced below.
        ASSERT_EQ(choice.main.has_value(), c.main.has_value());
        if (c.main) {
            EXPECT_EQ(choice.main->text(), *c.main);
        }
        // The preview is either the very same path as the main recording or nothing; only
        // Trainer's video book has one here.
        EXPECT_EQ(choice.preview, c.preview ? choice.main : std::nullopt);
        EXPECT_EQ(choice.main_volume, c.volume);
        const bool trainer = c.program == Program::Trainer;
        // Trainer sets these two volumes even when no recording was found, while Bar leaves them
        // unset.
        EXPECT_EQ(choice.preview_volume, trainer ? std::optional<int>(0) : std::nullopt);
        EXPECT_EQ(choice.word_volume, trainer ? std::optional<int>(70) : std::nullopt);
    }
}

TEST(RecordingChoice, PathsComeAsComponentsForTheResolver) {
    const RecordingChoice choice = ChooseLessonRecording(u"走遍美国", 7, Program::Trainer);
    ASSERT_TRUE(choice.main);
    // The folder, the title and the file name stay separate, with the extension as part of the
    // last component.
    EXPECT_EQ(choice.main->components, (std::vector<std::u16string>{u"Sound", u"走遍美国", u"7.wmv"}));
}

struct SharedCase {
    const char* name;
    std::u16string book;
    int lesson;
    std::optional<int> file;
};

// The cases sit on both sides of a change of file: lessons 92 and 93 share file 14, while 50 ends
// file 5 and 51 starts file 6. Lesson 0 and a book without shared audio give no file.
TEST(RecordingChoice, SharedFilesHoldRunsOfLessons) {
    const SharedCase cases[] = {
        {"8000 first lesson", u"英语口语8000句", 1, 1},
        {"8000 last lesson", u"英语口语8000句", 184, 39},
        {"8000 run of two, first", u"英语口语8000句", 92, 14},
        {"8000 run of two, second", u"英语口语8000句", 93, 14},
        {"ielts end of a run", u"雅思口语900句", 50, 5},
        {"ielts start of a run", u"雅思口语900句", 51, 6},
        {"everyday end of a run", u"常用英语会话", 87, 5},
        {"everyday start of a run", u"常用英语会话", 88, 6},
        {"lesson 0", u"常用英语会话", 0, std::nullopt},
        {"not a shared book", u"英语900句", 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SharedAudioFile(c.book, c.lesson), c.file);
    }
}

TEST(RecordingChoice, SharedFilesCoverEveryLessonOfTheirBook) {
    for (std::u16string_view book : SharedAudioBooks) {
        SCOPED_TRACE(text::ToUtf8(book));
        const BookRow* row = FindBook(book);
        // Must hold before the lesson count is read through the pointer.
        ASSERT_NE(row, nullptr);
        int previous = 1;
        for (int lesson = 1; lesson <= row->lesson_count; ++lesson) {
            const auto file = SharedAudioFile(book, lesson);
            ASSERT_TRUE(file) << lesson;
            // From one lesson to the next the file number stays or rises by one, so no file is
            // skipped and none comes back later.
            EXPECT_TRUE(*file == previous || *file == previous + 1) << lesson;
            previous = *file;
        }
        // The last run must end with the book: one lesson further gives no file.
        EXPECT_EQ(SharedAudioFile(book, row->lesson_count + 1), std::nullopt);
    }
}

}  // namespace
}  // namespace content
