/*
 * Changes records in BasicLabel, calls WriteLessonFile and checks that LessonText and the saved
 * file hold the text built from them. Opening the lesson again must give back the same records,
 * and a failed save must bring one message while the change stays in the window.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content/lesson_text.h"
#include "content/lesson_validation.h"
#include "lesson_app.h"

namespace engine_test {
namespace {

TEST(WriteLessonFile, ASavedLessonReadsBackTheSame) {
    LessonApp app;
    app.WriteLesson(kPlainBook, 1, kThreeSentences);
    app.Open(81);
    trainer::Form1& w = app.w;
    // The line break and the Chinese characters in the note must survive the RTF file.
    w.BasicLabel[1] = *content::SetNoteAndFlag(w.BasicLabel[1], u"two lines\r\nof 注释", u"1");
    w.BasicLabel[3] = *content::ClearDoneFlag(w.BasicLabel[3]);
    app.engine.WriteLessonFile();

    // Sentences are numbered from 1, so element 0 is left out.
    const std::u16string expected = content::BuildLessonText(std::span<const std::u16string>(w.BasicLabel).subspan(1));
    EXPECT_EQ(w.LessonText, expected);
    const text::LoadedDocument saved = text::LoadDocument(app.At({u"Book", kPlainBook, u"1.dat"}));
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.document.form, text::DocumentForm::Rtf);
    EXPECT_EQ(saved.document.text, expected);

    // Copied first, because opening the lesson again refills BasicLabel from the file.
    const std::vector<std::u16string> records = w.BasicLabel;
    app.Open(81);
    EXPECT_EQ(w.BasicLabel, records);
    EXPECT_TRUE(app.host.messageBoxes().empty());
}

TEST(WriteLessonFile, AFailedSaveIsReportedAndTheChangeIsKept) {
    LessonApp app;
    app.WriteLesson(kPlainBook, 1, kThreeSentences);
    app.Open(81);
    // Removed only after the lesson is open, so that the load succeeds and just the save fails.
    std::filesystem::remove_all(app.At({u"Book"}));
    app.w.BasicLabel[2] = *content::SetNoteAndFlag(app.w.BasicLabel[2], u"kept", u"1");

    app.engine.WriteLessonFile();

    ASSERT_EQ(app.host.messageBoxes().size(), 1u);
    EXPECT_EQ(app.host.messageBoxes()[0].title, u"提示");
    EXPECT_NE(app.w.LessonText.find(u"#kept#"), std::u16string::npos);
}

}  // namespace
}  // namespace engine_test
