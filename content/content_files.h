#pragma once
// Where both programs find the content files they read and write: content paths built from titles
// and numbers, resolved under the app folder one name at a time (case-insensitive, so the bar's
// "\book\" is the trainer's "\Book\"; never leaving the folder), and the learner's words for why a
// file could not be used.
#include <filesystem>
#include <string>
#include <string_view>

#include "content/relative_path.h"
#include "platform/text/content_path.h"
#include "platform/text/document.h"
#include "platform/text/file_status.h"

namespace content {

// Every component is one name: a "\" inside a title is refused, never taken as a separator.
text::ContentPath ResolveContent(const std::filesystem::path& app_folder, const RelativePath& path,
                                 text::PathUse use);

// Reads a content file (rich text or plain code page 936); a path the resolver refuses or does not
// find fails with its status, and nothing is read.
text::LoadedDocument LoadContent(const std::filesystem::path& app_folder, const RelativePath& path);

// A path as the players take it.
std::u16string PathText(const std::filesystem::path& path);

// The path a player or the sound routine is given for a content file: the real file when it is
// there; the name as written when it is missing (the player then fails softly and stays silent);
// empty for a name that would leave the app folder.
std::u16string MediaPathText(const std::filesystem::path& app_folder, const RelativePath& path);

// The picture `name` of \Bitmap\, as a picture control takes it. A missing picture keeps its path:
// the control paints without it.
std::string PicturePath(const std::filesystem::path& app_folder, std::u16string_view name);

// A short Chinese phrase for a failed file operation, for the learner's notice.
std::u16string FileProblemText(const text::FileStatus& status);

}  // namespace content
