/*
 * Builds a small app folder on disk for each test and checks how content paths, written with
 * backslashes and in varying letter case, turn into real paths under it. ResolveContentPath takes
 * the path as one string, JoinContentPath takes its components one by one. The status tells
 * Missing, a well-formed path with nothing there, from Refused, a form that is not accepted.
 * PathUse decides whether the last component has to exist.
 */
#include "platform/text/content_path.h"

#include <gtest/gtest.h>

#include "platform/text/substr.h"
#include "tests/text/files.h"

namespace text {
namespace {

namespace fs = std::filesystem;

// An app folder laid out as the content is shipped: folder names in the case the files carry.
class ContentPathTest : public ::testing::Test {
protected:
    // Runs after folder and app are initialised, so the tree is in place before a test body
    // starts.
    ContentPathTest() {
        fs::create_directories(app / "Book" / "新概念英语第一册");
        fs::create_directories(app / "SETTING" / "BookList");
        fs::create_directories(app / "Word" / "g");
        testing::WriteBytes(app / "Book" / "新概念英语第一册" / "1.dat", "*");
        testing::WriteBytes(app / "SETTING" / "BookList" / "Tormel疯狂英语365句.dat", "^");
        testing::WriteBytes(app / "Word" / "g" / "Good.wav", "RIFF");
        testing::WriteBytes(app / "lib.dll", "");
    }

    testing::TempFolder folder;
    // Initialised from folder, so it must stay declared after it: members are built in declaration
    // order.
    const fs::path app = folder.path();
};

TEST_F(ContentPathTest, MatchesEveryComponentWithoutRegardToCase) {
    struct Case {
        const char* name;
        std::u16string_view path;
        fs::path want;
    } cases[] = {
        {"exact", u"\\Book\\新概念英语第一册\\1.dat", app / "Book" / "新概念英语第一册" / "1.dat"},
        {"lower-case folder as the bar spells it", u"\\book\\新概念英语第一册\\1.dat", app / "Book" / "新概念英语第一册" / "1.dat"},
        {"mixed case in every component", u"\\setting\\BOOKLIST\\tormel疯狂英语365句.DAT",
         app / "SETTING" / "BookList" / "Tormel疯狂英语365句.dat"},
        {"word recording", u"\\WORD\\G\\good.wav", app / "Word" / "g" / "Good.wav"},
        {"without leading separator", u"LIB.dll", app / "lib.dll"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ContentPath got = ResolveContentPath(app, c.path, PathUse::Read);
        ASSERT_TRUE(got.ok()) << got.status.reason;
        // fs::path compares spelling, not file identity, so this passes only if the result carries
        // the names as they are on disk: LIB.dll has to come back as lib.dll.
        EXPECT_EQ(got.path, c.want);
    }
}

TEST_F(ContentPathTest, ReadingNeedsTheFileAndItsFolders) {
    EXPECT_EQ(ResolveContentPath(app, u"\\Book\\新概念英语第一册\\2.dat", PathUse::Read).status.kind,
              FileErrorKind::Missing);
    EXPECT_EQ(ResolveContentPath(app, u"\\Sound\\新概念英语第一册\\1.mp3", PathUse::Read).status.kind,
              FileErrorKind::Missing);
    // A file where a folder is expected is no folder.
    EXPECT_EQ(ResolveContentPath(app, u"\\lib.dll\\x", PathUse::Read).status.kind, FileErrorKind::Missing);
}

TEST_F(ContentPathTest, WritingTakesTheExistingFileOrTheNameAsGiven) {
    // A save to 1.DAT must land on the 1.dat already there; keeping the given spelling would leave
    // two files on a case-sensitive file system.
    const ContentPath existing = ResolveContentPath(app, u"\\book\\新概念英语第一册\\1.DAT", PathUse::Write);
    ASSERT_TRUE(existing.ok());
    EXPECT_EQ(existing.path, app / "Book" / "新概念英语第一册" / "1.dat");

    // Set.dat does not exist yet: the folder takes its on-disk spelling, SETTING, and the new name
    // stays as given.
    const ContentPath fresh = ResolveContentPath(app, u"\\setting\\Set.dat", PathUse::Write);
    ASSERT_TRUE(fresh.ok());
    EXPECT_EQ(fresh.path, app / "SETTING" / "Set.dat");

    // Only the last component may be new: the folder Results is absent, so there is nowhere to
    // write x.dat.
    EXPECT_EQ(ResolveContentPath(app, u"\\SETTING\\Results\\x.dat", PathUse::Write).status.kind,
              FileErrorKind::Missing);
}

TEST_F(ContentPathTest, PathsThatWouldLeaveTheAppFolderAreRefused) {
    // Joined from pieces because a view made from a single literal would end at its first NUL and
    // drop the tail.
    const std::u16string with_nul = std::u16string(u"\\Book\\a") + u'\0' + u"\\1.dat";
    const std::u16string_view refused[] = {
        u"\\Book\\..\\..\\etc\\passwd",
        u"\\..\\secret.dat",
        u"\\Book\\.\\1.dat",
        u"\\Book\\a/../../x.dat",
        u"/etc/passwd",
        u"C:\\Windows\\win.ini",
        u"\\\\server\\share\\x.dat",
        u"\\Book\\\\1.dat",
        u"\\Book\\",
        u"",
        with_nul,
    };
    for (std::u16string_view path : refused) {
        SCOPED_TRACE(ToUtf8(path));
        // Refused, not Missing: the form of the path decides, whatever is on disk, so reading and
        // writing give the same answer.
        for (PathUse use : {PathUse::Read, PathUse::Write})
            EXPECT_EQ(ResolveContentPath(app, path, use).status.kind, FileErrorKind::Refused);
    }
}

TEST_F(ContentPathTest, JoinRefusesSeparatorsInsideAName) {
    // A book title or word key is one name, whatever it holds.
    struct Case {
        const char* name;
        std::u16string_view book;
    } cases[] = {
        {"backslash", u"..\\..\\x"},
        {"slash", u"a/b"},
        {"parent", u".."},
        {"current", u"."},
        {"empty title", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ContentPath got = JoinContentPath(app, {u"Book", c.book, u"1.dat"}, PathUse::Write);
        EXPECT_EQ(got.status.kind, FileErrorKind::Refused);
        EXPECT_TRUE(got.path.empty());
    }
    const ContentPath ok = JoinContentPath(app, {u"BOOK", u"新概念英语第一册", u"1.dat"}, PathUse::Read);
    ASSERT_TRUE(ok.ok()) << ok.status.reason;
    EXPECT_EQ(ok.path, app / "Book" / "新概念英语第一册" / "1.dat");
}

TEST_F(ContentPathTest, ExactNameWinsOverAnotherCase) {
    // Needs a case-sensitive file system, where book and Book are two folders; elsewhere this call
    // would just find Book again.
    fs::create_directories(app / "book" / "新概念英语第一册");
    EXPECT_EQ(ResolveContentPath(app, u"\\book\\新概念英语第一册", PathUse::Read).path, app / "book" / "新概念英语第一册");
    EXPECT_EQ(ResolveContentPath(app, u"\\Book\\新概念英语第一册", PathUse::Read).path, app / "Book" / "新概念英语第一册");
    // BOOK equals neither name exactly, so both match without regard to case; the answer is pinned
    // to Book and must not vary with directory order.
    EXPECT_EQ(ResolveContentPath(app, u"\\BOOK\\新概念英语第一册", PathUse::Read).path, app / "Book" / "新概念英语第一册");
}

}  // namespace
}  // namespace text
