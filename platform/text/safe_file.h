#pragma once
// Replaces a whole file so that a crash, a full disk or a failed write never leaves half a file:
// the bytes go to a new file beside the target, are flushed to the disk, and the new file is then
// renamed over the target. On failure the temporary is removed and the target is left as it was.
#include <cstddef>
#include <filesystem>
#include <string_view>

#include <sys/types.h>

#include "platform/text/file_status.h"

namespace text {

// write(2) or a stand-in with its contract, so a test can fail a save part-way as a full disk does.
using WriteFunction = ssize_t (*)(int fd, const void* data, std::size_t size);

// Completes before returning. The folder must exist; the file is created when missing, and keeps its
// permission bits when replaced. Returns WriteFailed (with the cause) when any step fails.
FileStatus ReplaceFile(const std::filesystem::path& path, std::string_view bytes, WriteFunction write = nullptr);

}  // namespace text
