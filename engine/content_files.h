#pragma once
// Where the engine finds the content files it reads and writes: content paths built from book
// titles and lesson numbers, resolved under the app folder one name at a time (case-insensitive,
// never leaving the folder), and the learner's words for why a file could not be used.
#include <filesystem>
#include <string>

#include "engine/content/relative_path.h"
#include "platform/text/content_path.h"
#include "platform/text/file_status.h"

namespace engine {

// Every component is one name: a "\" inside a title is refused, never taken as a separator.
text::ContentPath ResolveContent(const std::filesystem::path& app_folder, const content::RelativePath& path,
                                 text::PathUse use);

// A path as the players take it.
std::u16string PathText(const std::filesystem::path& path);

// A short Chinese phrase for a failed file operation, for the learner's notice.
std::u16string FileProblemText(const text::FileStatus& status);

}  // namespace engine
