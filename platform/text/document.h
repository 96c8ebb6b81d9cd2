#pragma once
// Loads and saves the content files as the rich-text box of the system did: a file is an RTF document
// or plain code page 936 text, and its plain text is what the formats parse; every save writes RTF.
// Formats work on the text; only this file touches the disk for them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/text/file_status.h"

namespace text {

// Larger files are refused unread (TooLarge) rather than cut short, as a cut lesson saved back would
// lose its end. The largest content file, the word dictionary, is a few megabytes.
inline constexpr std::uintmax_t kMaxDocumentBytes = 32u * 1024 * 1024;

enum class DocumentForm { Rtf, PlainCp936 };

struct DocumentText {
    std::u16string text;
    DocumentForm form = DocumentForm::PlainCp936;
    std::size_t undecodable = 0;  // bytes without a character, read as U+FFFD
    bool too_deep = false;        // RTF groups nested too deeply to read were skipped
};

// The plain text of a file's bytes: RTF when they begin with the RTF header, else code page 936.
DocumentText DecodeDocument(std::string_view bytes);

struct LoadedDocument {
    FileStatus status;  // Missing, Unreadable or TooLarge on failure, with the path in its reason
    DocumentText document;

    bool ok() const { return status.ok(); }
};

// Completes before returning.
LoadedDocument LoadDocument(const std::filesystem::path& path);

// Replaces the file with `text` as an RTF document (ReplaceFile: all or nothing). Completes before returning.
FileStatus SaveDocument(const std::filesystem::path& path, std::u16string_view text);

}  // namespace text
