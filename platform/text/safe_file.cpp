/*
 * Replaces a file as a whole, so that its name leads to either the old content or the new.
 * ReplaceFile writes a temporary file in the same folder, flushes and closes it, renames it over
 * the target and then syncs the folder. The flush must come before the rename, or a crash could
 * leave the final name on incomplete data. If a step up to the rename fails, the temporary is
 * unlinked and the target keeps its content.
 */
#include "platform/text/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

namespace text {

namespace {

FileStatus Failure(const std::filesystem::path& path, const char* step, int error) {
    return FileStatus::Failed(FileErrorKind::WriteFailed,
                              "cannot save " + path.string() + ": " + step + ": " + std::strerror(error));
}

// Opens a new file beside `path` that no one else uses.
int OpenTemporary(const std::filesystem::path& path, std::filesystem::path& temporary) {
    static std::atomic<unsigned> counter{0};
    std::string stem = ".";  // appended piece by piece: GCC 12 warns falsely on a chain of "+" here
    stem += path.filename().string();
    stem += ".saving-";
    stem += std::to_string(::getpid());
    stem += '-';
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Stays in the target's folder because rename cannot cross file systems.
        temporary = path.parent_path() / (stem + std::to_string(counter++));
        // O_EXCL makes open fail with EEXIST when the name is taken, and the next attempt uses the
        // next number.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteAll(int fd, std::string_view bytes, WriteFunction write, int& error) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // A write may take only part: if 4 of 10 bytes go out, the next round sends the other 6.
        const ssize_t n = write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so it is reported as a full disk instead of
            // being repeated forever.
            error = n < 0 ? errno : ENOSPC;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself last across a crash; a failure here leaves the new file in place.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileStatus ReplaceFile(const std::filesystem::path& path, std::string_view bytes, WriteFunction write) {
    if (write == nullptr) write = ::write;
    if (!path.has_filename()) return Failure(path, "no file name", EINVAL);

    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode)) return Failure(path, "a folder has this name", EISDIR);

    std::filesystem::path temporary;
    const int fd = OpenTemporary(path, temporary);
    if (fd < 0) return Failure(path, "create a file beside it", errno);

    int error = 0;
    const char* step = nullptr;
    // The new file got default permissions when it was created. Copying the old mode bits keeps a
    // save from changing who may open the file.
    if (replacing && S_ISREG(old.st_mode) && ::fchmod(fd, old.st_mode & 07777) != 0) {
        error = errno;
        step = "keep its permissions";
    } else if (!WriteAll(fd, bytes, write, error)) {
        step = "write";
    } else if (::fsync(fd) != 0) {
        error = errno;
        step = "flush to disk";
    }
    // Closes in every case, but an error here counts only when no earlier step failed, so the
    // first cause is the one reported.
    if (::close(fd) != 0 && step == nullptr) {
        error = errno;
        step = "close";
    }
    if (step == nullptr && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
        step = "replace";
    }
    if (step != nullptr) {
        ::unlink(temporary.c_str());
        // Uses the saved error, as unlink may have changed errno.
        return Failure(path, step, error);
    }
    SyncFolder(path.parent_path());
    return {};
}

}  // namespace text
