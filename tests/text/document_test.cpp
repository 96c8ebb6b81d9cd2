/*
 * Checks that LoadDocument turns a file into text and reports which form it had, and that
 * SaveDocument writes text that loads back unchanged. The tests read fixtures or work in a
 * temporary folder. Failures come back as a status with a kind and a reason, and a failed load
 * leaves the text empty.
 */
#include "platform/text/document.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/text/substr.h"
#include "tests/text/files.h"

namespace text {
namespace {

TEST(LoadDocument, ReadsRtfAndPlainCodePage936Files) {
    const LoadedDocument rtf = LoadDocument(testing::FixturePath("lesson-libreoffice.rtf"));
    ASSERT_TRUE(rtf.ok()) << rtf.status.reason;
    EXPECT_EQ(rtf.document.form, DocumentForm::Rtf);
    EXPECT_EQ(rtf.document.text, FromUtf8(testing::ReadBytes(testing::FixturePath("lesson-libreoffice.txt"))));

    const LoadedDocument plain = LoadDocument(testing::FixturePath("lesson-cp936.dat"));
    ASSERT_TRUE(plain.ok()) << plain.status.reason;
    EXPECT_EQ(plain.document.form, DocumentForm::PlainCp936);
    EXPECT_EQ(plain.document.text, FromUtf8(testing::ReadBytes(testing::FixturePath("lesson-cp936.utf8.txt"))));
}

TEST(LoadDocument, FailureCarriesItsKindAndThePath) {
    testing::TempFolder folder;
    // A blocking open of a pipe for reading waits for a writer, and none comes here, so a loader
    // that opened it that way would hang this test.
    std::filesystem::create_directory(folder / "folder.dat");
    ::mkfifo((folder / "pipe.dat").c_str(), 0600);
    struct Case {
        const char* name;
        std::filesystem::path path;
        FileErrorKind kind;
    } cases[] = {
        {"missing file", folder / "1.dat", FileErrorKind::Missing},
        {"missing folder", folder / "Book" / "1.dat", FileErrorKind::Missing},
        {"folder in place of the file", folder / "folder.dat", FileErrorKind::Unreadable},
        {"pipe in place of the file", folder / "pipe.dat", FileErrorKind::Unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadedDocument loaded = LoadDocument(c.path);
        EXPECT_EQ(loaded.status.kind, c.kind);
        EXPECT_NE(loaded.status.reason.find(c.path.string()), std::string::npos) << loaded.status.reason;
        EXPECT_TRUE(loaded.document.text.empty());
    }
}

TEST(LoadDocument, RefusesAFileOverTheCapUnread) {
    testing::TempFolder folder;
    const std::filesystem::path big = folder / "big.dat";
    testing::WriteBytes(big, "*");
    std::filesystem::resize_file(big, kMaxDocumentBytes + 1);  // sparse: costs no disk
    const LoadedDocument loaded = LoadDocument(big);
    EXPECT_EQ(loaded.status.kind, FileErrorKind::TooLarge);
    EXPECT_TRUE(loaded.document.text.empty());

    // Exactly at the cap still loads: the limit is the largest size allowed, and one byte more is
    // too large.
    std::filesystem::resize_file(big, kMaxDocumentBytes);
    EXPECT_TRUE(LoadDocument(big).ok());
}

TEST(SaveDocument, SavedLessonLoadsBackExactly) {
    testing::TempFolder folder;
    const std::filesystem::path lesson = folder / "1.dat";
    // Starts from a plain file so that the Rtf form found below proves the save replaced it.
    testing::WriteBytes(lesson, "old plain text");
    const std::u16string text = u"*^Good$good$^#早上好#0.8#2.35#第一行\r\n[ɡʊd]#1#*";
    ASSERT_TRUE(SaveDocument(lesson, text).ok());
    const LoadedDocument loaded = LoadDocument(lesson);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.document.form, DocumentForm::Rtf);
    EXPECT_EQ(loaded.document.text, text);
}

TEST(SaveDocument, FailureIsReportedToTheCaller) {
    testing::TempFolder folder;
    // SETTING does not exist in the new folder. Saving reports that as WriteFailed, where loading
    // reports Missing.
    const FileStatus status = SaveDocument(folder / "SETTING" / "Set.dat", u"1/");
    EXPECT_EQ(status.kind, FileErrorKind::WriteFailed);
    EXPECT_FALSE(status.reason.empty());
}

}  // namespace
}  // namespace text
