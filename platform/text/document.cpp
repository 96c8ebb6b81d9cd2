/*
 * Reads a content file into memory, decodes it to UTF-16 text and writes text back as RTF.
 * LoadDocument passes the bytes to DecodeDocument only when ReadBytes succeeded, so after a
 * failure the document keeps its empty defaults. SaveDocument joins WriteRtf to ReplaceFile, so a
 * file loaded as plain text becomes RTF on its first save.
 */
#include "platform/text/document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/text/codepage936.h"
#include "platform/text/rtf_reader.h"
#include "platform/text/rtf_writer.h"
#include "platform/text/safe_file.h"

namespace text {

namespace {

FileStatus ReadFailure(const std::filesystem::path& path, int error) {
    // ENOTDIR means that a folder on the path is really a file, so nothing can exist below it.
    const FileErrorKind kind = error == ENOENT || error == ENOTDIR ? FileErrorKind::Missing : FileErrorKind::Unreadable;
    return FileStatus::Failed(kind, "cannot read " + path.string() + ": " + std::strerror(error));
}

FileStatus TooLarge(const std::filesystem::path& path) {
    return FileStatus::Failed(FileErrorKind::TooLarge, "cannot read " + path.string() + ": larger than " +
                                                           std::to_string(kMaxDocumentBytes) + " bytes");
}

// The whole file, refused when it is not a regular file or larger than kMaxDocumentBytes.
FileStatus ReadBytes(const std::filesystem::path& path, std::string& bytes) {
    // Non-blocking, so a FIFO in place of a file cannot hang the program in open().
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return ReadFailure(path, errno);
    FileStatus status;
    struct stat st {};
    // Asks the open descriptor, not the path, so the checks apply to the very file that is read
    // below.
    if (::fstat(fd, &st) != 0) {
        status = ReadFailure(path, errno);
    } else if (!S_ISREG(st.st_mode)) {
        status = FileStatus::Failed(FileErrorKind::Unreadable, "cannot read " + path.string() + ": not a file");
    } else if (static_cast<std::uintmax_t>(st.st_size) > kMaxDocumentBytes) {
        status = TooLarge(path);
    } else {
        // The size only guides the buffer: a file that grows meanwhile is read up to the cap plus one.
        bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
        // The spare byte lets the end be seen without growing the buffer: a 10-byte file gets 11
        // bytes, the first read returns 10 and the second returns 0.
        std::size_t got = 0;
        for (;;) {
            if (got == bytes.size()) {
                // The buffer stops growing at the cap plus one byte. When even that is full the
                // file is too large, which the check after the loop reports.
                if (bytes.size() > kMaxDocumentBytes) break;
                bytes.resize(bytes.size() * 2 > kMaxDocumentBytes + 1 ? kMaxDocumentBytes + 1 : bytes.size() * 2);
            }
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            // A signal interrupted the read before any data came, so the same read is tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                status = ReadFailure(path, errno);
                break;
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        bytes.resize(got);
        if (status.ok() && got > kMaxDocumentBytes) status = TooLarge(path);
    }
    ::close(fd);
    // A failed read leaves no partial content that a caller could take for the file.
    if (!status.ok()) bytes.clear();
    return status;
}

}  // namespace

DocumentText DecodeDocument(std::string_view bytes) {
    DocumentText document;
    if (IsRtf(bytes)) {
        RtfText rtf = ReadRtf(bytes);
        document.text = std::move(rtf.text);
        document.form = DocumentForm::Rtf;
        document.undecodable = rtf.undecodable;
        document.too_deep = rtf.too_deep;
    } else {
        Cp936Decoding plain = DecodeCp936(bytes);
        document.text = std::move(plain.text);
        // The form and too_deep keep their defaults here, PlainCp936 and false.
        document.undecodable = plain.undecodable;
    }
    return document;
}

LoadedDocument LoadDocument(const std::filesystem::path& path) {
    LoadedDocument loaded;
    std::string bytes;
    loaded.status = ReadBytes(path, bytes);
    if (loaded.ok()) loaded.document = DecodeDocument(bytes);
    return loaded;
}

FileStatus SaveDocument(const std::filesystem::path& path, std::u16string_view text) {
    return ReplaceFile(path, WriteRtf(text));
}

}  // namespace text
