/*
 * Checks that ReplaceFile swaps in new contents whole or leaves the old file as it was. It takes
 * an optional write function, and two substitutes for ::write bring on a full disk and short,
 * interrupted writes. Counting the folder's entries shows whether a temporary was left behind.
 */
#include "platform/text/safe_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

#include "tests/text/files.h"

namespace text {
namespace {

std::size_t EntriesIn(const std::filesystem::path& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

// Writes half of what it is given, then fails as a full disk does.
ssize_t HalfThenDiskFull(int fd, const void* data, std::size_t size) {
    // Static, so it spans the calls of one save: the first writes half, the second fails and
    // resets it for a later save.
    static bool wrote_half = false;
    if (!wrote_half) {
        wrote_half = true;
        return ::write(fd, data, size / 2);
    }
    wrote_half = false;
    errno = ENOSPC;
    return -1;
}

// Accepts a byte at a time and is interrupted in between, as a slow device may.
ssize_t OneByteWithInterrupts(int fd, const void* data, std::size_t) {
    static bool interrupt = true;
    // Flipped before the check, so the first call writes and the second is interrupted. Seven
    // bytes take seven writes with six EINTR results between them.
    interrupt = !interrupt;
    if (interrupt) {
        errno = EINTR;
        return -1;
    }
    return ::write(fd, data, 1);
}

TEST(ReplaceFile, CreatesAndReplacesTheWholeFile) {
    testing::TempFolder folder;
    const std::filesystem::path file = folder / "Set.dat";
    ASSERT_TRUE(ReplaceFile(file, "first version, longer").ok());
    EXPECT_EQ(testing::ReadBytes(file), "first version, longer");
    // Shorter than the first text, so bytes left over from it would show.
    ASSERT_TRUE(ReplaceFile(file, "second").ok());
    EXPECT_EQ(testing::ReadBytes(file), "second");
    EXPECT_EQ(EntriesIn(folder.path()), 1u);
}

TEST(ReplaceFile, InterruptedSaveLeavesTheOldFileIntact) {
    testing::TempFolder folder;
    const std::filesystem::path file = folder / "1.dat";
    testing::WriteBytes(file, "the old lesson");
    const FileStatus status = ReplaceFile(file, std::string(100000, 'x'), HalfThenDiskFull);
    EXPECT_EQ(status.kind, FileErrorKind::WriteFailed);
    // The reason must come from the errno of the failed write, before cleaning up the temporary
    // can change it.
    EXPECT_NE(status.reason.find("No space left"), std::string::npos) << status.reason;
    EXPECT_EQ(testing::ReadBytes(file), "the old lesson");
    EXPECT_EQ(EntriesIn(folder.path()), 1u) << "the temporary is removed";
}

TEST(ReplaceFile, ShortAndInterruptedWritesStillSaveEverything) {
    testing::TempFolder folder;
    const std::filesystem::path file = folder / "1.dat";
    ASSERT_TRUE(ReplaceFile(file, "*R1*R2*", OneByteWithInterrupts).ok());
    EXPECT_EQ(testing::ReadBytes(file), "*R1*R2*");
}

TEST(ReplaceFile, FailureToReplaceLeavesNothingBehind) {
    testing::TempFolder folder;
    std::filesystem::create_directory(folder / "taken.dat");
    struct Case {
        const char* name;
        std::filesystem::path path;
    } cases[] = {
        {"missing folder", folder / "SETTING" / "Set.dat"},
        {"folder in place of the file", folder / "taken.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileStatus status = ReplaceFile(c.path, "text");
        EXPECT_EQ(status.kind, FileErrorKind::WriteFailed);
        EXPECT_NE(status.reason.find(c.path.string()), std::string::npos) << status.reason;
        // The one entry is taken.dat itself: no temporary remains and SETTING was not created.
        EXPECT_EQ(EntriesIn(folder.path()), 1u);
    }
}

TEST(ReplaceFile, KeepsThePermissionsOfTheFileItReplaces) {
    testing::TempFolder folder;
    const std::filesystem::path file = folder / "Set.dat";
    testing::WriteBytes(file, "old");
    ::chmod(file.c_str(), 0640);
    ASSERT_TRUE(ReplaceFile(file, "new").ok());
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // 0640 is neither the 0600 of mkstemp nor the usual 0644 of a new file, so it has to be
    // carried over. The mask drops the file type bits.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

}  // namespace
}  // namespace text
