#pragma once
// The outcome of a file operation: a kind a caller can act on and a reason a person can read.
#include <string>
#include <utility>

namespace text {

// None         the operation succeeded.
// Missing      the file (or a folder on its path) does not exist.
// Unreadable   it exists but cannot be read: no permission, not a regular file, an I/O error.
// TooLarge     it is larger than the reader accepts; nothing was read.
// Refused      a name would leave the app folder ("..", a separator inside a name, ...).
// WriteFailed  a save did not complete; the file it was to replace is unchanged.
enum class FileErrorKind { None, Missing, Unreadable, TooLarge, Refused, WriteFailed };

struct FileStatus {
    FileErrorKind kind = FileErrorKind::None;
    std::string reason;  // empty on success; names the file and the cause otherwise

    bool ok() const { return kind == FileErrorKind::None; }
    static FileStatus Failed(FileErrorKind kind, std::string reason) { return {kind, std::move(reason)}; }
};

}  // namespace text
